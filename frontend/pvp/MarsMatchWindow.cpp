/*
 * Runs the match window: it fills the player's texts and drives one toggle, Matching, which starts
 * or stops the wait for a PvP match. The match button, a result and a failed lobby request all
 * lead to that toggle, so the last two check ismatching first. While the wait lasts, OnFrame runs
 * the clock, and Return, ChangeShow and ShowSkill only show a busy dialog. Requests leave as logic
 * events; answers come in through the subscriptions made in OnStart.
 */
#include "frontend/pvp/MarsMatchWindow.h"

#include <any>
#include <cmath>
#include <cstdint>
#include <optional>

#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Pvp/GowConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/RealTime.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/pvp/Ranking.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// A null label is skipped, so callers can pass the result of Resolve unchecked.
void SetText(Ui::UILabel* label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

// Pads one-character text only: 5 gives "05", while 75 and 120 stay as they are.
std::string TwoDigits(long long value)
{
    std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

// The scene type the lobby client starts as a single-player stage.
constexpr int c_SinglePlayerSceneType = 1;

}

std::span<const WidgetPath> MarsMatchWindow::WidgetPaths() const
{
    using W = MarsMatchWindow;
    // Only the match button is required. The other widgets may be absent, and each use below
    // checks for null.
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // Static storage keeps the returned span valid after the call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::timelabel>("Right0/Time/Clock", O, "timelabel"),
        Widget<&W::matchlabel>("Right0/Time/Matching", O, "matchlabel"),
        Widget<&W::myscorelabel>("LeftFrame/Score", O, "myscorelabel"),
        Widget<&W::myRanklabel>("LeftFrame/Rank", O, "myRanklabel"),
        Widget<&W::lblAwardDiamond>("LeftFrame/Award/Diamond", O, "lblAwardDiamond"),
        Widget<&W::lblAwardMoney>("LeftFrame/Award/Money", O, "lblAwardMoney"),
        Widget<&W::nameLabel>("Head/name_label", O),
        Widget<&W::headPic>("Head/headPic", O),
        Widget<&W::heroLabel>("LeftFrame/Top/Label1", O),
        Widget<&W::matchButtonLabel>("Right0/Button/Label", O),
        Widget<&W::timeGroup>("Right0/Time", O),
        Widget<&W::rankingButtonLabel>("Button/Label", O),
        Widget<&W::titleLabel>("TitleBack/Title", O),
        Widget<&W::matchButton>("Right0/Button", R),
        Widget<&W::backButton>("Back", O),
        Widget<&W::rankingButton>("Button", O),
        Widget<&W::skillButton>("Skill", O),
    };
    return s_Widgets;
}

void MarsMatchWindow::ReadWindowFields(Engine::FieldReader& fields)
{
    // The constructor has already set sceneId; a value among the window's fields can take its
    // place.
    fields.Read("sceneId", sceneId);
}

std::string MarsMatchWindow::ClockText(float seconds)
{
    // Zero, negative, NaN and infinite times all read "00:00", and the check keeps them out of the
    // integer cast. Fractions are cut: 125.9 becomes 125, shown as "02:05"; 6000 gives "100:00".
    const long long whole = seconds > 0.0f && std::isfinite(seconds) ? static_cast<long long>(seconds) : 0;
    return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

int MarsMatchWindow::DotCount(float seconds)
{
    // The negated comparison also catches NaN.
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        return 0;
    // Steps ten times a second through 0 to 6 dots and starts over: 0.35 s gives 3.5, so 3 dots;
    // 0.75 s gives 7.5, which wraps to 0.5, so none.
    return static_cast<int>(std::fmod(seconds * 10.0f, 7.0f));
}

void MarsMatchWindow::OnInit()
{
    // The handler copies the site name and the method pointer, because bind's parameters are gone
    // by the time of a click. It runs the method through Guarded under that name.
    const auto bind = [this](Ui::UIButton* button, const char* site, void (MarsMatchWindow::*click)()) {
        if (button)
            button->onClick.Add([this, site, click] { Guarded(site, [this, click] { (this->*click)(); }); });
    };
    bind(matchButton.Resolve(*this), "Matching", &MarsMatchWindow::Matching);
    bind(backButton.Resolve(*this), "Return", &MarsMatchWindow::Return);
    bind(rankingButton.Resolve(*this), "ChangeShow", &MarsMatchWindow::ChangeShow);
    bind(skillButton.Resolve(*this), "ShowSkill", &MarsMatchWindow::ShowSkill);
}

void MarsMatchWindow::OnStart()
{
    Guarded("Start", [this] {
        Subscribe(GfxTopics::GePvpmatchResult, [this](GowMatchResult type) { PvpMatchResult(type); });
        // A match the link could not keep (the log-in stopped, or it could
        // not go again after a lost link) is answered by no one: stop waiting.
        Subscribe(GfxTopics::GeLobbyRequestFailed, [this](std::int32_t request) {
            // Matching is a toggle, so without the ismatching check a late failure would start a
            // new match instead of ending one.
            if (ismatching && request == static_cast<std::int32_t>(JsonMessageID::RequestMatch))
                Matching();
        });
        // No subscription here takes the list; SetAwardProperty reads the ranking from the role.
        LogicSystem::PublishLogicEvent(LogicTopics::GeGetGowstarList, 0, c_TopListCount);
        SetStaticProperty();
    });
}

void MarsMatchWindow::OnShow()
{
    // Run at each show, unlike the name and portrait, which are set once at start, so that score
    // and place follow the role.
    SetAwardProperty();
}

void MarsMatchWindow::SetStaticProperty()
{
    std::optional<std::string> nick;
    int heroId = 0;
    // The callback copies the values out and the widgets are touched after it. Without a role the
    // method ends here, leaving the button text alone too; past this point nick is set.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            nick = role.m_Nickname;
            heroId = role.m_HeroId;
        }))
        return;
    // The nickname is free text, so it is escaped to keep the label from reading markup in it.
    SetText(nameLabel.Resolve(*this), Ui::Markup::Escape(*nick));
    if (const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId)) {
        SetText(heroLabel.Resolve(*this), hero->m_Name);
        if (Ui::UISprite* pic = headPic.Resolve(*this))
            pic->SetSpriteName(hero->m_Portrait);
    }
    SetText(matchButtonLabel.Resolve(*this), Dict::Get(c_IdleButtonTextId));
}

void MarsMatchWindow::SetAwardProperty()
{
    int elo = 0;
    int rankId = 0;
    int place = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            elo = role.Progress().m_Gow.GowElo;
            rankId = role.Progress().m_Gow.RankId;
            // The place is the index of the player's own guid plus one: a match at index 2 gives
            // place 3. If the list lacks the guid, place stays 0 and the "not ranked" text is
            // shown.
            for (std::size_t i = 0; i < role.Progress().m_Gow.GowTop.size(); ++i) {
                if (role.Progress().m_Gow.GowTop[i].m_Guid == role.m_Guid) {
                    place = static_cast<int>(i) + 1;
                    break;
                }
            }
        }))
        return;
    SetText(myscorelabel.Resolve(*this), std::to_string(elo));
    SetText(myRanklabel.Resolve(*this), place > 0 ? std::to_string(place) : Dict::Get(c_NotRankedTextId));
    // With no prize row for the rank, the award labels keep their old text, though score and place
    // are already updated.
    const GowPrizeConfig* prize = GowConfigProvider::Instance().FindGowPrizeConfig(rankId);
    if (!prize)
        return;
    // The diamond label takes the prize's Gold field.
    SetText(lblAwardDiamond.Resolve(*this), std::to_string(prize->Gold));
    SetText(lblAwardMoney.Resolve(*this), std::to_string(prize->Money));
}

void MarsMatchWindow::OnFrame()
{
    if (!ismatching)
        return;
    time += Ui::RealTime::DeltaTime();
    SetText(timelabel.Resolve(*this), ClockText(time));
    // DotCount gives no negative number, which the cast to an unsigned string length relies on.
    if (Ui::UILabel* label = matchlabel.Resolve(*this))
        label->SetText(Dict::Get(c_MatchingTextId) + std::string(static_cast<std::size_t>(DotCount(time)), '.'));
}

// Checked at each start of a match, because SetSceneId can change the scene after construction.
bool MarsMatchWindow::SceneCanMatch() const
{
    const Data_SceneConfig* scene = SceneConfigProvider::Instance().GetSceneConfigById(sceneId);
    if (!scene) {
        LogSystem::Error("{0}: scene {1} has no row in the scene table; no match is asked for", m_OwnWindowName,
                         sceneId);
        return false;
    }
    if (scene->m_Type == c_SinglePlayerSceneType) {
        LogSystem::Error("{0}: scene {1} is a single-player stage; no match is asked for", m_OwnWindowName, sceneId);
        return false;
    }
    return true;
}

// Toggles between idle and waiting. The branch acts on the old state, then the flag flips, and the
// lines after it use the new state.
void MarsMatchWindow::Matching()
{
    std::string buttonText;
    if (!ismatching) {
        // Returns before anything changes, so a scene that can't be matched leaves the window
        // idle.
        if (!SceneCanMatch())
            return;
        buttonText = Dict::Get(c_MatchingButtonTextId);
        LogicSystem::PublishLogicEvent(LogicTopics::GeSelectScene, sceneId);
    } else {
        buttonText = Dict::Get(c_IdleButtonTextId);
        // The cancel is skipped after a TYPE_ALREADYATTEMPT result, which clears the flag. The
        // next line sets it again, so the skip holds for one stop only.
        if (iscancancelmatch)
            LogicSystem::PublishLogicEvent(LogicTopics::GeCancelMatch, static_cast<MatchSceneEnum>(sceneId));
        iscancancelmatch = true;
        SetText(timelabel.Resolve(*this), "00:00");
        SetText(matchlabel.Resolve(*this), std::string());
    }
    // Reset on both start and stop, so each wait counts from zero.
    time = 0.0f;
    ismatching = !ismatching;
    SetText(matchButtonLabel.Resolve(*this), buttonText);
    // The clock group shows only while waiting.
    if (Engine::Transform* group = timeGroup.Resolve(*this))
        group->GetGameObject().SetActive(ismatching);
}

void MarsMatchWindow::ShowDialog(int messageId)
{
    // The callback passed is an empty action, so answering the dialog runs nothing in this window.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog, Dict::Get(messageId),
                                              Dict::Get(c_DialogButtonTextId), std::any(), std::any(),
                                              MyAction<std::int32_t>(), false);
}

void MarsMatchWindow::Return()
{
    // The player has to end the wait with the match button before leaving.
    if (ismatching) {
        ShowDialog(c_BusyTextId);
        return;
    }
    UIManager::Instance().HideWindowByName(m_OwnWindowName);
}

void MarsMatchWindow::ChangeShow()
{
    if (ismatching) {
        ShowDialog(c_BusyTextId);
        return;
    }
    SetText(rankingButtonLabel.Resolve(*this), Dict::Get(c_RankingButtonTextId));
    SetText(titleLabel.Resolve(*this), Dict::Get(c_RankingTitleTextId));
    // The window is shown first and then looked up; OpenType runs only if the lookup finds an
    // object with a Ranking component.
    UIManager::Instance().ShowWindowByName(Ranking::c_WindowName);
    if (Engine::GameObject* window = UIManager::Instance().GetWindowGoByName(Ranking::c_WindowName))
        if (auto* ranking = window->GetComponent<Ranking>())
            ranking->OpenType(Ranking::c_OpenMars);
}

void MarsMatchWindow::ShowSkill()
{
    if (ismatching) {
        ShowDialog(c_BusyTextId);
        return;
    }
    UIManager::Instance().HideWindowByName(m_OwnWindowName);
    UIManager::Instance().ShowWindowByName("SkillPanel");
}

void MarsMatchWindow::PvpMatchResult(GowMatchResult type)
{
    // The default for any result without a case of its own below.
    int message = c_RefusedTextId;
    switch (type) {
    case GowMatchResult::TYPE_ALREADYGOW:
        message = c_AlreadyGowTextId;
        break;
    case GowMatchResult::TYPE_LEVELWRONG:
        message = c_LevelWrongTextId;
        break;
    case GowMatchResult::TYPE_ALREADYATTEMPT:
        message = c_AlreadyAttemptTextId;
        // Must be cleared before the call to Matching below, which reads it to decide whether to
        // send a cancel.
        iscancancelmatch = false;
        break;
    default:
        break;
    }
    ShowDialog(message);
    // Only a running wait is stopped; when idle, the toggle would ask for a match.
    if (ismatching)
        Matching();
}
