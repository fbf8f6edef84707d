/*
 * Fills the altar window from two sources: the role's corps record, copied again on each showing
 * and each successful answer, and the counts carried by the lobby's answers. Showing the window
 * writes what the record already holds and asks for the altar info; that answer sets the blessings
 * left, the text of each god and the experience bar. Pressing a god only publishes a request, and
 * the display changes when the result event arrives. The count of blessings left is kept here
 * between answers, so the info answer has to set it before a success can count it down.
 */
#include "frontend/corps/NewCorpsAltarManager.h"

#include <algorithm>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Corps/GodAsylumAttrConfigProvider.h"
#include "Common/DataTable/Corps/GodAsylumConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/corps/CorpsWindowKit.h"
#include "frontend/corps/NewCorpsMapManager.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"

using CorpsWindowKit::SetText;

namespace {

// The order is shared: index 0 to 2 selects the path here, the button in OnInit and the column in
// the config lists, so reordering one means reordering all of them.
const char* const c_GodPaths[NewCorpsAltarManager::c_Gods] = {"Gods/Aishen", "Gods/Zhanshen", "Gods/Tianshen"};

// Reads 0 when there is no current role, because the callback then leaves the initial value.
int Reputation()
{
    int reputation = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { reputation = role.m_Reputation; });
    return reputation;
}

}

std::span<const WidgetPath> NewCorpsAltarManager::WidgetPaths() const
{
    using W = NewCorpsAltarManager;
    using N = WidgetNeed;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::returnButton>("Return", N::Required),
        Widget<&W::AishenButton>("Gods/Aishen", N::Required),
        Widget<&W::ZhanshenButton>("Gods/Zhanshen", N::Required),
        Widget<&W::TianshenButton>("Gods/Tianshen", N::Required),
        Widget<&W::corpsLevel>("Info/CorpsLevel", N::Optional),
        Widget<&W::corpsExpLabel>("Info/CorpsExp", N::Optional),
        Widget<&W::myExpLabel>("Info/MyExp", N::Optional),
        Widget<&W::myReputation>("Info/MyReputation", N::Optional),
        Widget<&W::altarLevel>("Info/AltarLevel", N::Optional),
        Widget<&W::todayLeft>("Info/TodayLeft", N::Optional),
        Widget<&W::ExpBar>("Info/ExpBar", N::Optional),
        Widget<&W::ExpBarLabel>("Info/ExpBar/Label", N::Optional),
    };
    return s_Widgets;
}

// Builds a path such as "Gods/Zhanshen/Cost" for god 1. An index outside 0 to 2 gives null, which
// SetText ignores.
Ui::UILabel* NewCorpsAltarManager::GodLabel(int god, const char* name)
{
    if (god < 0 || god >= c_Gods)
        return nullptr;
    // The joined string is a temporary that lives until the end of this statement, long enough for
    // LabelAt to use its characters; keeping the pointer for later would leave it dangling.
    return CorpsWindowKit::LabelAt(GetGameObject(), (std::string(c_GodPaths[god]) + "/" + name).c_str());
}

void NewCorpsAltarManager::OnInit()
{
    if (Ui::UIButton* button = returnButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("Return", [this] { OnReturn(); }); });
    // Same order as c_GodPaths, so that the button pressed and the labels written belong to the
    // same god.
    Ui::WidgetRef<Ui::UIButton>* gods[c_Gods] = {&AishenButton, &ZhanshenButton, &TianshenButton};
    for (int god = 0; god < c_Gods; ++god) {
        // The request carries the god's number counted from 1, while the arrays count from 0: the
        // button at index 2 sends 3.
        if (Ui::UIButton* button = gods[god]->Resolve(*this))
            button->onClick.Add([this, god] { Guarded("OnGodAsylum", [this, god] { OnGodAsylum(god + 1); }); });
    }
    SubscribeWhileShown(GfxTopics::GeRequestGodAsylumInfoResult,
                        [this](std::int32_t done, std::int32_t limit, const std::vector<std::int32_t>& list) {
                            HandleRequestAltarInfo(done, limit, list);
                        });
    SubscribeWhileShown(GfxTopics::GeGodAsylumResult,
                        [this](std::int32_t result, std::int32_t money, std::int32_t diamond, std::int32_t bound,
                               std::int32_t reputation, std::int32_t level, std::int32_t exp,
                               std::int32_t contribution) {
                            HandleGodAsylum(result, money, diamond, bound, reputation, level, exp, contribution);
                        });
}

void NewCorpsAltarManager::OnShow()
{
    // Copied afresh because level, experience or contribution may have changed while the window
    // was hidden. Without a corps record nothing is written and nothing is asked.
    m_corpsInfo = CorpsWindowKit::RoleCorps();
    if (!m_corpsInfo)
        return;
    // The bar is left alone here and moves when the lobby's answer arrives; the labels already
    // show the values on hand.
    ShowCorps(false);
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestGodAsylumInfo);
}

// The corps map is refreshed before this window hides, so it shows current values when it comes
// back into view.
void NewCorpsAltarManager::OnReturn()
{
    NewCorpsMapManager::RefreshLoaded();
    UIManager::Instance().HideWindowByName(c_WindowName);
}

// Writes the labels from the stored copy and does nothing without one. With bar false the progress
// bar keeps its value while its label is still updated.
void NewCorpsAltarManager::ShowCorps(bool bar)
{
    if (!m_corpsInfo)
        return;
    const CorpsInfo& corps = *m_corpsInfo;
    SetText(corpsExpLabel.Resolve(*this), std::to_string(corps.Experience));
    SetText(myReputation.Resolve(*this), std::to_string(Reputation()));
    SetText(altarLevel.Resolve(*this), std::to_string(corps.AltarLevel));
    SetText(corpsLevel.Resolve(*this), std::to_string(corps.Level));
    SetText(myExpLabel.Resolve(*this), std::to_string(corps.MyContribution));
    // A level without a config row leaves the bar and its label as they were. With a row,
    // experience 300 against a cost of 1200 reads "300/1200" and fills a quarter of the bar.
    if (const CorpsLevelConfig* level = CorpsLevelConfigProvider::Instance().GetConfigById(corps.Level)) {
        SetText(ExpBarLabel.Resolve(*this),
                std::to_string(corps.Experience) + "/" + std::to_string(level->m_LevelupCost));
        if (Ui::UIProgressBar* expBar = ExpBar.Resolve(*this); expBar && bar)
            expBar->SetValue(CorpsWindowKit::Ratio(corps.Experience, level->m_LevelupCost));
    }
}

void NewCorpsAltarManager::HandleRequestAltarInfo(std::int32_t done, std::int32_t limit,
                                                  const std::vector<std::int32_t>& list)
{
    (void)list;
    // The copy may come back empty if the role has gone; the ShowCorps call at the end then writes
    // nothing.
    m_corpsInfo = CorpsWindowKit::RoleCorps();
    // One row, id 1, serves all three gods, each taking its own position in the row's lists.
    // Without that row the count of blessings left is not updated either.
    const GodAsylumConfig* row = GodAsylumConfigProvider::Instance().GetConfigById(1);
    if (!row)
        return;
    // Clamped so that more done than allowed shows none left: limit 3 with 5 done gives 0, not -2.
    m_AsylumLeft = std::max(0, limit - done);
    SetText(todayLeft.Resolve(*this), Dict::Format(c_LeftText, m_AsylumLeft));
    for (int god = 0; god < c_Gods; ++god) {
        const auto at = static_cast<std::size_t>(god);
        // Each list is checked by its own length, so a short list leaves that god's label
        // untouched instead of reading past the end.
        if (at < row->m_CorpsExpList.size())
            SetText(GodLabel(god, "Exp"), Dict::Format(c_ExpText, row->m_CorpsExpList[at]));
        if (at < row->m_PopularityList.size())
            SetText(GodLabel(god, "Reputation"), Dict::Format(c_ReputationText, row->m_PopularityList[at]));
        // Money, or bound diamonds where the god costs no money.
        const int money = at < row->m_CostMoneyList.size() ? row->m_CostMoneyList[at] : 0;
        // With money {500, 0, 0} and bound diamonds {0, 20}, the gods show "500", "20" and "0":
        // the third has a money entry of 0 and no diamond entry. A god found in neither list keeps
        // its label as it is.
        const bool hasMoney = at < row->m_CostMoneyList.size();
        const bool hasBound = at < row->m_CostBindDiamondList.size();
        if (hasMoney && money != 0)
            SetText(GodLabel(god, "Cost"), std::to_string(money));
        else if (hasBound)
            SetText(GodLabel(god, "Cost"), std::to_string(row->m_CostBindDiamondList[at]));
        else if (hasMoney)
            SetText(GodLabel(god, "Cost"), "0");
    }
    ShowCorps(true);
}

void NewCorpsAltarManager::OnGodAsylum(std::int32_t index) { LogicSystem::PublishLogicEvent(LogicTopics::GeGodAsylum, index); }

void NewCorpsAltarManager::HandleGodAsylum(std::int32_t result, std::int32_t money, std::int32_t diamond,
                                           std::int32_t boundDiamond, std::int32_t reputation, std::int32_t level,
                                           std::int32_t exp, std::int32_t contribution)
{
    (void)money, (void)diamond, (void)boundDiamond, (void)reputation, (void)level, (void)exp;
    // A refused blessing shows the error tip and changes neither the count nor the labels.
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    // Counted down locally because this answer does not carry the number left; the next info
    // answer replaces it with the lobby's figure.
    m_AsylumLeft = std::max(0, m_AsylumLeft - 1);
    SetText(todayLeft.Resolve(*this), Dict::Format(c_LeftText, m_AsylumLeft));
    m_corpsInfo = CorpsWindowKit::RoleCorps();
    ShowCorps(true);
    // Must follow ShowCorps, which writes the contribution from the role's record to the same
    // label; the answer's own figure is the one that stays.
    SetText(myExpLabel.Resolve(*this), std::to_string(contribution));
    NewCorpsMapManager::RefreshLoaded();
}
