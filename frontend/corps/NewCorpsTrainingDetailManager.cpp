/*
 * Fills the window of one challenge from two sources: SetDetail writes the boss and title from the
 * config tables at once, while attempts, fight status and ranking arrive with the server reply.
 * SetDetail has to run before the window's first frame, since OnFrame sends m_index with the
 * request and the reply handler compares against it. The ranking is kept in m_rankList, so
 * RefreshRankList can rebuild the rows for either panel size without asking again.
 */
#include "frontend/corps/NewCorpsTrainingDetailManager.h"

#include <sstream>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Corps/CorpsChallengeConfigProvider.h"
#include "Common/DataTable/Corps/CorpsChallengeDamageRewardConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/corps/NewCorpsTrainingManager.h"
#include "frontend/corps/NewCorpsTrainingRankItem.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// A float in its default text form: 1250, 12.5.
std::string FloatText(float value)
{
    // Default stream formatting keeps six significant digits and drops trailing zeros: 12.50 gives
    // 12.5 and 12.3456789 gives 12.3457.
    std::ostringstream text;
    text << value;
    return text.str();
}

// Lets callers write to a label without checking that it resolved; a label that is absent is
// passed over.
void SetText(Ui::WidgetRef<Ui::UILabel>& ref, WindowBase& window, const std::string& text)
{
    if (Ui::UILabel* label = ref.Resolve(window))
        label->SetText(text);
}

}

// ---- the window ----

std::span<const WidgetPath> NewCorpsTrainingDetailManager::WidgetPaths() const
{
    using W = NewCorpsTrainingDetailManager;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::closeButton>("Close", WidgetNeed::Required),
        Widget<&W::rankDetailButton>("Rank/RankDetail", WidgetNeed::Required),
        Widget<&W::challengeButton>("Challenge", WidgetNeed::Required),
        Widget<&W::bossPortrait>("Boss/Portrait", WidgetNeed::Required),
        Widget<&W::titleLabel>("Title", WidgetNeed::Required),
        Widget<&W::hpLabel>("Boss/Hp", WidgetNeed::Required),
        Widget<&W::attackLabel>("Boss/Attack", WidgetNeed::Required),
        Widget<&W::defenseLabel>("Boss/Defense", WidgetNeed::Required),
        Widget<&W::challenageCountLabel>("Count", WidgetNeed::Required),
        Widget<&W::isFightObj>("IsFight", WidgetNeed::Required),
        Widget<&W::hpProgressBar>("Boss/HpBar", WidgetNeed::Required),
        Widget<&W::attackProgressBar>("Boss/AttackBar", WidgetNeed::Required),
        Widget<&W::defenseProgressBar>("Boss/DefenseBar", WidgetNeed::Required),
        Widget<&W::tweens>("Rank/RankPanel", WidgetNeed::Optional),
        Widget<&W::m_myRankPanel>("Rank/MyRank", WidgetNeed::Required),
        Widget<&W::myRankIndexLabel>("Rank/MyRank/Rank", WidgetNeed::Required),
        Widget<&W::myRankNameLabel>("Rank/MyRank/Name", WidgetNeed::Required),
        Widget<&W::myRankDamageLabel>("Rank/MyRank/Damage", WidgetNeed::Required),
    };
    return s_Widgets;
}

void NewCorpsTrainingDetailManager::OnInit()
{
    if (Ui::UIButton* button = closeButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnCloseClick", [this] { OnCloseClick(); }); });
    if (Ui::UIButton* button = rankDetailButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnRankDetailClick", [this] { OnRankDetailClick(); }); });
    if (Ui::UIButton* button = challengeButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnChallengeClick", [this] { OnChallengeClick(); }); });
    Subscribe(GfxTopics::GeRequestCorpsChallengeDetailResult,
              [this](std::int32_t index, std::uint64_t coolDown, std::int32_t remain, std::int32_t total,
                     std::int32_t status, const std::vector<CorpsDamageRank>& ranks) {
                  HandleRequestTrainingDetailInfo(index, coolDown, remain, total, status, ranks);
              });
    Subscribe(GfxTopics::GeCorpsTrainingChallengeResult,
              [this](std::int32_t result) { HandleCorpsTrainingChallenge(result); });
}

// Asked in the first frame shown: a window loaded hidden passes through a
// showing that no player saw.
void NewCorpsTrainingDetailManager::OnShow() { m_AskOnFrame = true; }

// A showing that ends before its first frame sends no request.
void NewCorpsTrainingDetailManager::OnHide() { m_AskOnFrame = false; }

void NewCorpsTrainingDetailManager::OnFrame()
{
    if (!m_AskOnFrame)
        return;
    // Cleared before publishing, so one showing sends one request however many frames follow.
    m_AskOnFrame = false;
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestCorpsChallengeDetail, m_index);
}

void NewCorpsTrainingDetailManager::SetDetail(std::int32_t index)
{
    // Stored before the table lookups, so requests and replies use the new challenge even when its
    // boss has no NPC row.
    m_index = index;
    const int boss = CorpsChallengeConfigProvider::Instance().GetFinalBossById(index);
    if (const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(boss)) {
        if (Ui::UITexture* portrait = bossPortrait.Resolve(*this))
            if (auto texture = GamePokeyManager::GetTextureByPicName(npc->m_FullPortrait))
                portrait->SetMainTexture(texture);
        // The values are those of the boss at its own level, computed from a base of 0.
        SetText(hpLabel, *this, FloatText(npc->m_AttrData.GetAddHpMax(0.0f, npc->m_Level)));
        SetText(attackLabel, *this, FloatText(npc->m_AttrData.GetAddAd(0.0f, npc->m_Level)));
        SetText(defenseLabel, *this, FloatText(npc->m_AttrData.GetAddADp(0.0f, npc->m_Level)));
        // The three bars get fixed fill levels; the labels above carry the boss's actual figures.
        if (Ui::UIProgressBar* bar = hpProgressBar.Resolve(*this))
            bar->SetValue(0.8f);
        if (Ui::UIProgressBar* bar = attackProgressBar.Resolve(*this))
            bar->SetValue(0.65f);
        if (Ui::UIProgressBar* bar = defenseProgressBar.Resolve(*this))
            bar->SetValue(0.5f);
    }
    // The challenge's own name (the scene row 0 names no challenge).
    if (const CorpsChallengeConfig* row = CorpsChallengeConfigProvider::Instance().GetDataById(index))
        SetText(titleLabel, *this, row->m_Name);
}

void NewCorpsTrainingDetailManager::OnCloseClick()
{
    // Closing leads back to the training window and requests its info again, so that its progress
    // can be brought up to date.
    UIManager::Instance().HideWindowByName(c_WindowName);
    UIManager::Instance().ShowWindowByName(NewCorpsTrainingManager::c_WindowName);
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestCorpsTrainingInfo);
}

void NewCorpsTrainingDetailManager::OnRankDetailClick()
{
    Ui::TweenPosition* tween = tweens.Resolve(*this);
    // isTweenForward tells what the next click does, not where the panel stands. It starts true,
    // so the first click opens the large panel with 15 rows and the second returns to 5. It flips
    // even when the optional tween is absent, so the row count still alternates.
    if (isTweenForward) {
        if (tween)
            tween->PlayForward();
        RefreshRankList(bigPanelRankItemCount);
    } else {
        if (tween)
            tween->PlayReverse();
        RefreshRankList(smallPanelRankItemCount);
    }
    isTweenForward = !isTweenForward;
}

void NewCorpsTrainingDetailManager::OnChallengeClick()
{
    // m_index is 0 until SetDetail has chosen a challenge, and ids begin at 1; before that the
    // click sends nothing.
    if (m_index >= 1)
        LogicSystem::PublishLogicEvent(LogicTopics::GeCorpsTrainingChallenge, m_index);
}

void NewCorpsTrainingDetailManager::HandleCorpsTrainingChallenge(std::int32_t result)
{
    // 0 means the request was accepted and needs no message; other values are error codes for the
    // tip.
    if (result != 0)
        ErrorTipHelper::Instance().PublishErrorTip(result);
}

void NewCorpsTrainingDetailManager::HandleRequestTrainingDetailInfo(std::int32_t index, std::uint64_t,
                                                                    std::int32_t remain, std::int32_t total,
                                                                    std::int32_t status,
                                                                    const std::vector<CorpsDamageRank>& ranks)
{
    // A reply can arrive after the player has moved on. If challenge 1 was asked and SetDetail has
    // since chosen 2, the late answer for 1 is dropped and does not overwrite the window.
    if (index != m_index)
        return;
    SetText(challenageCountLabel, *this, std::to_string(remain) + "/" + std::to_string(total));
    if (Engine::Transform* marker = isFightObj.Resolve(*this)) {
        // Status 1 and 3 hide the marker and 2 shows it; another value leaves it as it was.
        if (status == 1 || status == 3)
            marker->GetGameObject().SetActive(false);
        else if (status == 2)
            marker->GetGameObject().SetActive(true);
    }
    // Kept as a copy because OnRankDetailClick rebuilds the rows later, when the reply's own list
    // is gone.
    m_rankList = ranks;
    RefreshRankList(smallPanelRankItemCount);
}

void NewCorpsTrainingDetailManager::ClearRows()
{
    // The rows are destroyed before the map is cleared, as the map is what remembers them;
    // clearing it first would leave them in the grid.
    for (auto& [rank, row] : rankItemDict)
        if (Engine::GameObject* object = row.Get())
            Engine::DestroyNow(object);
    rankItemDict.clear();
    // Without this, a player who has dropped out of the ranking would still be shown with the old
    // record.
    m_myRankData.reset();
}

void NewCorpsTrainingDetailManager::RefreshRankList(int count)
{
    // Starts from nothing at each call, so rows from the previous list cannot mix with the new
    // ones.
    ClearRows();
    m_PanelCount = count;
    std::string nickname;
    // The nickname is copied out inside the callback, so the role is not needed while the rows are
    // built.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { nickname = role.m_Nickname; });
    Engine::Transform* grid = GetGameObject().GetTransform().Find(c_GridPath);
    auto original =
        ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(NewCorpsTrainingRankItem::c_TemplatePath, true);
    bool mineShown = false;
    for (std::size_t i = 0; i < m_rankList.size(); ++i) {
        const CorpsDamageRank& record = m_rankList[i];
        // The player is recognised by name. The empty check keeps a record with a blank name from
        // counting as the player's while no nickname is known.
        const bool mine = !nickname.empty() && record.name == nickname;
        // Noted before the grid and template are checked, so the own-rank panel can still be
        // filled when no rows can be made.
        if (mine)
            m_myRankData = record;
        if (!grid || !original)
            continue;
        Engine::GameObject* row = Engine::Instantiate(*original, grid);
        auto* item = row ? row->GetComponent<NewCorpsTrainingRankItem>() : nullptr;
        if (!item)
            continue;
        // rankItemDict holds one row per rank. When two records share a rank, the later one wins,
        // and the earlier row is destroyed first because nothing would refer to it once its entry
        // is overwritten.
        if (auto old = rankItemDict.find(record.rank); old != rankItemDict.end())
            if (Engine::GameObject* twin = old->second.Get())
                Engine::DestroyNow(twin);
        rankItemDict[record.rank] = row;
        // The challenge index goes along with the record because a rank's rewards differ from
        // challenge to challenge.
        item->SetRankInfo(record, m_index);
        item->SetBackgoundVisible(mine);
        // Every record has its row; the panel's size shows the first ones.
        mineShown = mineShown || (mine && static_cast<int>(i) < count);
    }
    // The layout is done once, after the last row has been added.
    if (grid)
        if (auto* layout = grid->GetGameObject().GetComponent<Ui::UIGrid>())
            layout->Reposition();
    // The player's own record beyond the rows shown stands in its own panel.
    const bool ownPanel = m_myRankData && !mineShown;
    // Example: the player's record is eighth in the list, so i is 7. With 5 rows it is not among
    // those shown and the panel appears; with 15 it is, and the panel is hidden.
    if (Engine::Transform* panel = m_myRankPanel.Resolve(*this))
        panel->GetGameObject().SetActive(ownPanel);
    if (ownPanel) {
        SetText(myRankIndexLabel, *this, std::to_string(m_myRankData->rank));
        // The name is text chosen by a player, so it is escaped to keep the label from reading
        // parts of it as markup. Rank and damage are plain numbers and need none of this.
        SetText(myRankNameLabel, *this, Ui::Markup::Escape(m_myRankData->name));
        SetText(myRankDamageLabel, *this, std::to_string(m_myRankData->damage));
    }
}
