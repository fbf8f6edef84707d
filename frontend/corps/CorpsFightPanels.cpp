// The corps battle window's three side panels and the dispatcher of their
// six buttons.

#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Corps/CorpsBattleConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UITable.h"
#include "frontend/corps/CorpsFightUI.h"
#include "frontend/corps/NewCorpsWarAwardRankItem.h"
#include "frontend/corps/NewCorpsWarRankItem.h"

// Called from the constructor, so it only stores paths; the widgets are looked up later, when each
// reference is resolved.
void CorpsFightUI::BindPanelPaths()
{
    // A button's place in this list is the index that OnButtonsClick switches on, so the order
    // must agree with the case values: three opening buttons first, then the three closing ones.
    const char* buttons[c_Buttons] = {"MainPanel/RankButton", "MainPanel/LastButton", "MainPanel/AwardButton",
                                      "RankingInfo/Close",    "LastFightInfo/Close",  "AwardRankingInfo/Close"};
    for (int i = 0; i < c_Buttons; ++i)
        Buttons[static_cast<std::size_t>(i)].SetPath(buttons[i]);
    // The panel and its tween share one path: the first reference switches the object on and off,
    // the second moves it.
    rankingInfo.SetPath("RankingInfo");
    RankingInfoPos.SetPath("RankingInfo");
    RankTable.SetPath("RankingInfo/RankTable");
    awardRankingInfo.SetPath("AwardRankingInfo");
    AwardRankingInfoPos.SetPath("AwardRankingInfo");
    AwardTable.SetPath("AwardRankingInfo/AwardTable");
    // Row nodes are numbered from 0, so entry 2 looks for AwardRankingInfo/AwardTable/Row2.
    for (int i = 0; i < c_AwardRows; ++i)
        m_AwardRankItemList[static_cast<std::size_t>(i)].SetPath("AwardRankingInfo/AwardTable/Row" + std::to_string(i));
    LastFightInfoGo.SetPath("LastFightInfo");
    lastLeftCorpsName.SetPath("LastFightInfo/LeftName");
    lastRightCorpsName.SetPath("LastFightInfo/RightName");
    for (int i = 0; i < c_Rooms; ++i) {
        LastBattleLeftCorpsScoreLable[static_cast<std::size_t>(i)].SetPath("LastFightInfo/Left/Room" +
                                                                           std::to_string(i));
        LastBattleRightCorpsScoreLabel[static_cast<std::size_t>(i)].SetPath("LastFightInfo/Right/Room" +
                                                                            std::to_string(i));
    }
    lastLeftTotal.SetPath("LastFightInfo/LeftTotal");
    lastRightTotal.SetPath("LastFightInfo/RightTotal");
    lastLeftResult.SetPath("LastFightInfo/LeftResult");
    lastRightResult.SetPath("LastFightInfo/RightResult");
}

// Finds which button was pressed by comparing its object with that of each resolved button, then
// runs the case for that position.
void CorpsFightUI::OnButtonsClick(Engine::GameObject* clicked)
{
    int index = 0;
    for (int i = 0; i < c_Buttons; ++i)
        if (Ui::UIButton* button = Buttons[static_cast<std::size_t>(i)].Resolve(*this))
            if (&button->GetGameObject() == clicked)
                index = i;
    switch (index) {
    case OpenRanking:
        ShowRankingInfo();
        break;
    case OpenLastResult:
        ShowLastBattleResult();
        break;
    case OpenAward:
        ShowAwardRankingInfo();
        break;
    case CloseRanking:
        if (Ui::TweenPosition* tween = RankingInfoPos.Resolve(*this)) {
            // Added once per closing: a second press while the panel is still moving finds the id
            // set and adds no second handler. The panel is hidden when the movement ends, not at
            // the click.
            if (m_HideRankingId == Ui::CallbackList::kNone)
                m_HideRankingId =
                    tween->OnFinished().Add([this] { Guarded("HideRankingInfo", [this] { HideRankingInfo(); }); });
            tween->PlayReverse();
        } else {
            // With no tween there is no finish to wait for, so the panel is hidden at once.
            HideRankingInfo();
        }
        break;
    case CloseLastResult:
        if (Engine::Transform* panel = LastFightInfoGo.Resolve(*this))
            panel->GetGameObject().SetActive(false);
        break;
    case CloseAward:
        if (Ui::TweenPosition* tween = AwardRankingInfoPos.Resolve(*this)) {
            if (m_HideAwardId == Ui::CallbackList::kNone)
                m_HideAwardId = tween->OnFinished().Add(
                    [this] { Guarded("HideAwardRankingInfo", [this] { HideAwardRankingInfo(); }); });
            tween->PlayReverse();
        } else {
            HideAwardRankingInfo();
        }
        break;
    default:
        break;
    }
}

void CorpsFightUI::ClearRankRows()
{
    Engine::Transform* table = RankTable.Resolve(*this);
    if (!table)
        return;
    // Runs from the last child to the first, so that removing one does not shift the indices still
    // to come: three rows go as 2, 1, 0.
    for (int i = table->ChildCount() - 1; i >= 0; --i)
        Engine::DestroyNow(&table->GetChild(i)->GetGameObject());
}

void CorpsFightUI::ShowRankingInfo()
{
    Ui::TweenPosition* tween = RankingInfoPos.Resolve(*this);
    // Takes off the hide handler of an earlier close before the panel opens again; the id is then
    // forgotten so that the next close adds a new one.
    if (tween && m_HideRankingId != Ui::CallbackList::kNone)
        tween->OnFinished().Remove(m_HideRankingId);
    m_HideRankingId = Ui::CallbackList::kNone;
    // Opened again without closing: the rows of the last opening go first.
    ClearRankRows();
    Engine::Transform* table = RankTable.Resolve(*this);
    auto original =
        ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(NewCorpsWarRankItem::c_TemplatePath, true);
    if (!original)
        LogicSystem::LogicErrorLog("CorpsFightUI: the ranking row \"{0}\" did not load",
                                   NewCorpsWarRankItem::c_TemplatePath);
    // A missing table or template skips the rows only; the panel below still opens.
    if (table && original) {
        for (const CorpsBattleRankInfo& info : RankList()) {
            Engine::GameObject* row = Engine::Instantiate(*original, table);
            if (!row)
                continue;
            if (auto* item = row->GetComponent<NewCorpsWarRankItem>())
                item->SetRankItemInfo(info);
        }
        // Laid out once, after the last row is in.
        if (auto* layout = table->GetGameObject().GetComponent<Ui::UITable>())
            layout->Reposition();
    }
    if (Engine::Transform* panel = rankingInfo.Resolve(*this))
        panel->GetGameObject().SetActive(true);
    // Played after the panel is switched on, so the opening movement is seen.
    if (tween)
        tween->PlayForward();
}

// Drops the rows as well as hiding the panel; the next opening builds them anew from the rank
// list.
void CorpsFightUI::HideRankingInfo()
{
    ClearRankRows();
    if (Engine::Transform* panel = rankingInfo.Resolve(*this))
        panel->GetGameObject().SetActive(false);
}

void CorpsFightUI::ShowAwardRankingInfo()
{
    Ui::TweenPosition* tween = AwardRankingInfoPos.Resolve(*this);
    if (tween && m_HideAwardId != Ui::CallbackList::kNone)
        tween->OnFinished().Remove(m_HideAwardId);
    m_HideAwardId = Ui::CallbackList::kNone;
    if (const CorpsBattleConfig* config = CorpsBattleConfigProvider::Instance().GetConfigById(1)) {
        const std::vector<int>& rewards = config->m_SeasonRankReward;
        // With 12 rewards and 10 rows, say, rows 0 to 9 are filled and rewards 10 and 11 are only
        // reported here.
        if (rewards.size() > m_AwardRankItemList.size())
            LogicSystem::LogicErrorLog("CorpsFightUI: {0} season rewards for {1} award rows; the rest are not shown",
                                       static_cast<int>(rewards.size()), static_cast<int>(m_AwardRankItemList.size()));
        for (std::size_t i = 0; i < rewards.size() && i < m_AwardRankItemList.size(); ++i) {
            Engine::Transform* row = m_AwardRankItemList[i].Resolve(*this);
            auto* item = row ? row->GetGameObject().GetComponent<NewCorpsWarAwardRankItem>() : nullptr;
            // The rank handed over counts from 0, so the first row gets 0 together with
            // rewards[0].
            if (item)
                item->SetAwardRankItem(static_cast<std::int32_t>(i), rewards[i]);
        }
    }
    if (Engine::Transform* panel = awardRankingInfo.Resolve(*this))
        panel->GetGameObject().SetActive(true);
    if (tween)
        tween->PlayForward();
}

// No rows are cleared here, unlike the ranking: the award rows belong to the window and are filled
// again at the next opening.
void CorpsFightUI::HideAwardRankingInfo()
{
    if (Engine::Transform* panel = awardRankingInfo.Resolve(*this))
        panel->GetGameObject().SetActive(false);
}

void CorpsFightUI::ShowLastBattleResult()
{
    std::string ownName;
    bool inCorps = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        inCorps = role.Social().m_Corps.Guid != 0;
        ownName = role.Social().m_Corps.Name;
    });
    if (inCorps)
        SetLabel(lastLeftCorpsName, Ui::Markup::Escape(ownName));
    SetLabel(lastRightCorpsName, Ui::Markup::Escape(PreBattleCorpsName()));
    int left = 0;
    int right = 0;
    for (int i = 0; i < c_Rooms; ++i) {
        // Scores lie in pairs, own corps first: room 2 reads positions 4 and 5 of the stored
        // result.
        const int mineScore = getLastBattleScore(PreBattleResult(), 2 * i);
        const int theirs = getLastBattleScore(PreBattleResult(), 2 * i + 1);
        SetLabel(LastBattleLeftCorpsScoreLable[static_cast<std::size_t>(i)], std::to_string(mineScore));
        SetLabel(LastBattleRightCorpsScoreLabel[static_cast<std::size_t>(i)], std::to_string(theirs));
        left += mineScore;
        right += theirs;
    }
    SetLabel(lastLeftTotal, std::to_string(left));
    SetLabel(lastRightTotal, std::to_string(right));
    Ui::UISprite* leftSprite = lastLeftResult.Resolve(*this);
    Ui::UISprite* rightSprite = lastRightResult.Resolve(*this);
    // A draw has no winner, so equal totals hide both result sprites and their names are left
    // alone; totals of 7 and 5 show the win sprite on the left and the lose sprite on the right.
    for (Ui::UISprite* sprite : {leftSprite, rightSprite})
        if (sprite)
            sprite->GetGameObject().SetActive(left != right);
    if (left != right) {
        if (leftSprite)
            leftSprite->SetSpriteName(left > right ? c_WinSprite : c_LoseSprite);
        if (rightSprite)
            rightSprite->SetSpriteName(left > right ? c_LoseSprite : c_WinSprite);
    }
    if (Engine::Transform* panel = LastFightInfoGo.Resolve(*this))
        panel->GetGameObject().SetActive(true);
}
