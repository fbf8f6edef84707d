/*
 * Runs the corps base window: three tabs, the info page, the editors for declaration and notice,
 * and leaving or dissolving the corps. Each showing asks the lobby for the corps record, and
 * HandleCorpsInfo fills the page from the answer and swaps the loading view for it. m_CorpsInfo
 * keeps the record last shown; the editors and the leave requests take their guid and texts from
 * it. Buttons only publish requests or open dialogs, and the window reacts when the result events
 * arrive. Title rights and the leave rules are read from the current role at the moment they are
 * needed.
 */
#include "frontend/corps/NewCorpsBaseManager.h"

#include <any>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Corps/CorpsIconConfigProvider.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/corps/CorpsWindowKit.h"
#include "frontend/corps/NewCorpsDialogManager.h"
#include "frontend/corps/NewCorpsMapManager.h"
#include "frontend/corps/NewCorpsMembersManager.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"

using CorpsWindowKit::SetText;

std::span<const WidgetPath> NewCorpsBaseManager::WidgetPaths() const
{
    using W = NewCorpsBaseManager;
    using N = WidgetNeed;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::returnButton>("Return", N::Required),
        Widget<&W::infoTab>("Tabs/Info", N::Optional),
        Widget<&W::membersTab>("Tabs/Members", N::Optional),
        Widget<&W::applyTab>("Tabs/Apply", N::Optional),
        Widget<&W::infoPanel>("Base", N::Required),
        Widget<&W::membersPanel>("Members", N::Optional),
        Widget<&W::applyPanel>("Apply", N::Optional),
        Widget<&W::infoContainer>("Base/Info", N::Required),
        Widget<&W::loadContainer>("Base/Loading", N::Required),
        Widget<&W::nameLabel>("Base/Info/Name", N::Optional),
        Widget<&W::fightValueLabel>("Base/Info/FightValue", N::Optional),
        Widget<&W::icon>("Base/Info/Icon", N::Optional),
        Widget<&W::levelBigLabel>("Base/Info/LevelBig", N::Optional),
        Widget<&W::expBar>("Base/Info/ExpBar", N::Optional),
        Widget<&W::expBarLabel>("Base/Info/ExpBar/Label", N::Optional),
        Widget<&W::quitCorpsButton>("Base/Info/Quit", N::Required),
        Widget<&W::leaderLabel>("Base/Info/Leader", N::Optional),
        Widget<&W::memebersLabel>("Base/Info/Members", N::Optional),
        Widget<&W::rankLabel>("Base/Info/Rank", N::Optional),
        Widget<&W::expLabel>("Base/Info/Exp", N::Optional),
        Widget<&W::levelLabel>("Base/Info/Level", N::Optional),
        Widget<&W::baseLevelLabel>("Base/Info/BaseLevel", N::Optional),
        Widget<&W::trainingLevelLabel>("Base/Info/TrainingLevel", N::Optional),
        Widget<&W::altarLevelLabel>("Base/Info/AltarLevel", N::Optional),
        Widget<&W::storeLevelLabel>("Base/Info/StoreLevel", N::Optional),
        Widget<&W::magicLevelLabel>("Base/Info/MagicLevel", N::Optional),
        Widget<&W::professionLabel>("Base/Info/Profession", N::Optional),
        Widget<&W::contributionLabel>("Base/Info/Contribution", N::Optional),
        Widget<&W::reputationLabel>("Base/Info/Reputation", N::Optional),
        Widget<&W::declarationLabel>("Base/Info/Declaration", N::Optional),
        Widget<&W::changeDeclarationButton>("Base/Info/ChangeDeclaration", N::Optional),
        Widget<&W::manifestoLabel>("Base/Info/Manifesto", N::Optional),
        Widget<&W::changeManifestoButton>("Base/Info/ChangeManifesto", N::Optional),
    };
    return s_Widgets;
}

// Delegates to the members list, so a title reads the same on this page and in the list of
// members.
std::string NewCorpsBaseManager::GetCorpsProfession(int title)
{
    return NewCorpsMemberListManager::GetCorpsProfession(static_cast<LegionTitle>(title));
}

// Subscribes to the lobby's answers and binds the buttons. Handlers go through Guarded under a
// name of their own.
void NewCorpsBaseManager::OnInit()
{
    // Dissolving and quitting arrive as separate events but end in the same handling.
    Subscribe(GfxTopics::GeDissloveCorpsResult, [this](std::int32_t result) { HandleQuitCorps(result); });
    Subscribe(GfxTopics::GeQuitCorpsResult, [this](std::int32_t result) { HandleQuitResult(result); });
    Subscribe(GfxTopics::GeSyncCorpsBasementInfo, [this](const CorpsInfo& info) { HandleCorpsInfo(info); });
    Subscribe(GfxTopics::GeUpdateCorpsNoticeAndDeclarationResult,
              [this](std::int32_t result, std::uint64_t guid, const std::string& notice,
                     const std::string& declaration) { HandleNDChange(result, guid, notice, declaration); });
    if (Ui::UIButton* button = returnButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("Return", [] { UIManager::Instance().HideWindowByName(c_WindowName); }); });
    if (Ui::UIButton* button = quitCorpsButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("QuitCorps", [this] { QuitCorps(); }); });
    if (Ui::UIButton* button = changeDeclarationButton.Resolve(*this))
        button->onClick.Add(
            [this] { Guarded("ChangeDeclaration", [this] { OpenEditor(CorpsChangeDialogType::Declaration); }); });
    if (Ui::UIButton* button = changeManifestoButton.Resolve(*this))
        button->onClick.Add(
            [this] { Guarded("ChangeManifesto", [this] { OpenEditor(CorpsChangeDialogType::Manifesto); }); });
    const std::pair<Ui::WidgetRef<Ui::UIButton>*, const char*> tabs[] = {
        {&infoTab, "Info"}, {&membersTab, "Members"}, {&applyTab, "Apply"}};
    // The names must match the strings ShowTab compares with. A tab button the template lacks is
    // skipped.
    for (const auto& [ref, name] : tabs) {
        if (Ui::UIButton* button = ref->Resolve(*this))
            button->onClick.Add([this, tab = std::string(name)] { Guarded("Tab", [&] { ShowTab(tab); }); });
    }
}

void NewCorpsBaseManager::OnShow()
{
    // Replaced only when the role has a record, so an earlier one is kept otherwise; the lobby's
    // answer overwrites it later.
    if (std::optional<CorpsInfo> corps = CorpsWindowKit::RoleCorps())
        m_CorpsInfo = std::move(corps);
    // Done at the first showing only. Later showings keep the chosen tab, and the page shows its
    // previous contents until the new answer refills it.
    if (!m_Shown) {
        // Until the first answer only the loading view shows.
        m_Shown = true;
        CorpsWindowKit::SetShown(infoContainer.Resolve(*this), false);
        CorpsWindowKit::SetShown(loadContainer.Resolve(*this), true);
        ShowTab("Info");
    }
    // Asked at every showing, not only the first: a window object kept from
    // an earlier showing would otherwise show the last corps' answer, even
    // after the player left it and joined another.
    LogicSystem::PublishLogicEvent(LogicTopics::GeQueryCorpsBasementInfo);
}

// Sets all three panels on each call, so at most one is visible. A name that matches none hides
// them all.
void NewCorpsBaseManager::ShowTab(const std::string& tab)
{
    CorpsWindowKit::SetShown(infoPanel.Resolve(*this), tab == "Info");
    CorpsWindowKit::SetShown(membersPanel.Resolve(*this), tab == "Members");
    CorpsWindowKit::SetShown(applyPanel.Resolve(*this), tab == "Apply");
}

// Takes over a new record and writes it to the whole info page, which is revealed only at the end.
// Labels the template lacks are passed over by SetText.
void NewCorpsBaseManager::HandleCorpsInfo(const CorpsInfo& info)
{
    const CorpsLevelConfig* level = CorpsLevelConfigProvider::Instance().GetConfigById(info.Level);
    const CorpsIconConfig* iconRow = CorpsIconConfigProvider::Instance().GetDataById(info.IconIndex);
    // Both rows are checked before anything is stored or written, so a record that fails leaves
    // the previous page complete. At the first showing that means the loading view stays.
    if (!level || !iconRow) {
        LogSystem::Warn("NewCorpsBaseManager: no level row {0} or icon row {1}; the corps is not shown", info.Level,
                        info.IconIndex);
        return;
    }
    m_CorpsInfo = info;
    // Run for each answer because the player's title, and with it the right to edit, may have
    // changed.
    InitDMChangeButton();
    // The same text goes to three labels below, the big level, the level and the base level; the
    // other buildings have levels of their own.
    const std::string levelText = std::to_string(info.Level) + c_LevelSuffix;
    // Names and the two corps texts are escaped so that markup characters in them appear as text
    // instead of changing the label.
    SetText(nameLabel.Resolve(*this), Ui::Markup::Escape(info.Name));
    SetText(fightValueLabel.Resolve(*this), std::to_string(info.Score));
    if (Ui::UISprite* sprite = icon.Resolve(*this))
        sprite->SetSpriteName(iconRow->ImageName);
    SetText(levelBigLabel.Resolve(*this), levelText);
    SetText(levelLabel.Resolve(*this), levelText);
    SetText(baseLevelLabel.Resolve(*this), levelText);
    // Bar and label use the same pair: experience 450 against a cost of 600 fills 0.75 and reads
    // "450/600". Experience above the cost keeps the bar at 1 while the label shows the true
    // numbers.
    if (Ui::UIProgressBar* bar = expBar.Resolve(*this))
        bar->SetValue(CorpsWindowKit::Ratio(info.Experience, level->m_LevelupCost));
    SetText(expBarLabel.Resolve(*this), std::to_string(info.Experience) + "/" + std::to_string(level->m_LevelupCost));
    SetText(leaderLabel.Resolve(*this), Ui::Markup::Escape(info.LeaderName));
    SetText(memebersLabel.Resolve(*this), std::to_string(info.MemberCount));
    SetText(rankLabel.Resolve(*this), std::to_string(info.Rank));
    SetText(expLabel.Resolve(*this), std::to_string(info.Experience));
    SetText(trainingLevelLabel.Resolve(*this), std::to_string(info.TrainLevel) + c_LevelSuffix);
    SetText(altarLevelLabel.Resolve(*this), std::to_string(info.AltarLevel) + c_LevelSuffix);
    SetText(storeLevelLabel.Resolve(*this), std::to_string(info.ShopLevel) + c_LevelSuffix);
    SetText(magicLevelLabel.Resolve(*this), std::to_string(info.MagicLevel) + c_LevelSuffix);
    SetText(professionLabel.Resolve(*this), GetCorpsProfession(info.MyTitle));
    SetText(contributionLabel.Resolve(*this), std::to_string(info.MyContribution));
    int reputation = 0;
    // Reputation belongs to the role, not to the corps record, so it is read separately; without a
    // role the label keeps its text.
    if (LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { reputation = role.m_Reputation; }))
        SetText(reputationLabel.Resolve(*this), std::to_string(reputation));
    SetText(declarationLabel.Resolve(*this), Ui::Markup::Escape(info.Declaration));
    SetText(manifestoLabel.Resolve(*this), Ui::Markup::Escape(info.Notice));
    // Revealed after the labels are filled, so that half-written contents are not shown.
    CorpsWindowKit::SetShown(infoContainer.Resolve(*this), true);
    CorpsWindowKit::SetShown(loadContainer.Resolve(*this), false);
}

// Shows each edit button only to titles holding its right. Both are hidden first and then shown
// again one by one, so a missing rights row or a lost right leaves them hidden.
void NewCorpsBaseManager::InitDMChangeButton()
{
    // Without a role the buttons keep their present state.
    if (!LobbyClient::Instance().HasCurrentRole())
        return;
    Ui::UIButton* declaration = changeDeclarationButton.Resolve(*this);
    Ui::UIButton* notice = changeManifestoButton.Resolve(*this);
    if (declaration)
        declaration->GetGameObject().SetActive(false);
    if (notice)
        notice->GetGameObject().SetActive(false);
    const CorpsMemberConfig* rights = CorpsWindowKit::TitleRights();
    if (!rights)
        return;
    if (declaration && rights->m_Declaration)
        declaration->GetGameObject().SetActive(true);
    if (notice && rights->m_Notice)
        notice->GetGameObject().SetActive(true);
}

// Opens the shared editor window for one of the two texts. It needs a stored record, since the
// guid and the current texts come from there.
void NewCorpsBaseManager::OpenEditor(CorpsChangeDialogType type)
{
    if (!m_CorpsInfo)
        return;
    UIManager& windows = UIManager::Instance();
    // The window's object may be missing or lack the editor component; both cases end as a null
    // editor and skip Init.
    Engine::GameObject* object = windows.TryGetWindowGameObject(NewCorpsChangeDialogManager::c_WindowName);
    // Init comes before the window is shown, so it opens already holding the texts. Both texts are
    // handed over whichever is being edited, and type tells which one that is.
    if (NewCorpsChangeDialogManager* editor = object ? object->GetComponent<NewCorpsChangeDialogManager>() : nullptr)
        editor->Init(m_CorpsInfo->Guid, m_CorpsInfo->Declaration, m_CorpsInfo->Notice, type);
    windows.ShowWindowByName(NewCorpsChangeDialogManager::c_WindowName);
}

// Chooses between three ways out. A leader who is the only member is offered to dissolve the
// corps; a leader with others, say 5 members, only gets a tip; anyone else is asked to confirm
// leaving.
void NewCorpsBaseManager::QuitCorps()
{
    // Title and member count come from the role's current record, since the one on display may be
    // older. The request itself uses the guid of the displayed record, so both must exist.
    const std::optional<CorpsInfo> corps = CorpsWindowKit::RoleCorps();
    if (!m_CorpsInfo || !corps)
        return;
    // Copied for the dissolve dialog's callback, which then needs neither this window nor its
    // record when it runs.
    const std::uint64_t guid = m_CorpsInfo->Guid;
    if (corps->MyTitle == static_cast<int>(LegionTitle::Leader) && corps->MemberCount == 1) {
        NewCorpsDialogManager::Open(Dict::Get(c_DissolveContent), Dict::Get(c_DissolveKey),
                                    [guid] { LogicSystem::PublishLogicEvent(LogicTopics::GeDissolveCorps, guid); });
        return;
    }
    // Reached only with a member count other than 1, because the case of the lone leader has
    // returned above.
    if (corps->MyTitle == static_cast<int>(LegionTitle::Leader)) {
        CorpsWindowKit::Tip(Dict::Get(c_LeaderLeaveTip));
        return;
    }
    // The dialog may be answered after this window is gone. A weak pointer lets the callback
    // notice that and do nothing, where a captured this would dangle.
    std::weak_ptr<NewCorpsBaseManager*> self = m_Self;
    // Locking keeps the shared pointer alive for the whole call. Guarded is called on the window
    // found this way, not on a captured one.
    MyAction<std::int32_t> answer([self](std::int32_t button) {
        if (std::shared_ptr<NewCorpsBaseManager*> window = self.lock())
            (*window)->Guarded("HandleLeaveAnswer", [&] { (*window)->HandleLeaveAnswer(button); });
    });
    // The question's text passes through WithLineBreaks because the dictionary writes a break as a
    // backslash and an n. The callback travels with the event, and nothing is sent to the lobby
    // here.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog,
                                              CorpsWindowKit::WithLineBreaks(Dict::Get(c_LeaveQuestion)),
                                              std::string(), std::any(Dict::Get(c_YesText)),
                                              std::any(Dict::Get(c_NoText)), answer, false);
}

// Button 1 means yes; other values leave everything as it is. The record is checked again because
// the answer comes later than the question.
void NewCorpsBaseManager::HandleLeaveAnswer(std::int32_t button)
{
    // The windows close when the lobby agrees (HandleQuitResult): closing
    // them before the answer would show a refused leave as done, with no tip.
    if (button == 1 && m_CorpsInfo)
        LogicSystem::PublishLogicEvent(LogicTopics::GeQuitCorps, m_CorpsInfo->Guid);
}

// Hides the corps map along with this window, since both show a corps the player no longer belongs
// to.
void NewCorpsBaseManager::CloseCorpsWindows()
{
    UIManager& windows = UIManager::Instance();
    windows.HideWindowByName(c_WindowName);
    windows.HideWindowByName(NewCorpsMapManager::c_WindowName);
}

// Common end of dissolving and quitting: an error shows its tip and keeps the windows open, and 0
// closes them.
void NewCorpsBaseManager::HandleQuitCorps(std::int32_t result)
{
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    CloseCorpsWindows();
}

void NewCorpsBaseManager::HandleQuitResult(std::int32_t result) { HandleQuitCorps(result); }

void NewCorpsBaseManager::HandleNDChange(std::int32_t result, std::uint64_t guid, const std::string& notice,
                                         const std::string& declaration)
{
    (void)guid;
    // A rejected edit leaves the labels and the stored texts as they were.
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    // The labels take the escaped texts, while the record below keeps them unescaped.
    SetText(declarationLabel.Resolve(*this), Ui::Markup::Escape(declaration));
    SetText(manifestoLabel.Resolve(*this), Ui::Markup::Escape(notice));
    // The editor opens on the texts now in force.
    if (m_CorpsInfo) {
        // Stored as received, because OpenEditor passes these to the editor: escaped copies would
        // show the player escape characters and be escaped once more after saving.
        m_CorpsInfo->Notice = notice;
        m_CorpsInfo->Declaration = declaration;
    }
}
