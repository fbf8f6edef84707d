/*
 * Runs the lucky draw page with its money and diamond sides, each offering a single draw that is
 * sometimes free and a paid ten-draw. On showing, the page asks the lobby for the draw state;
 * HandleSyncInfo turns the answer into due times, and Step compares them with the clock every
 * frame to set the free flags, costs and count-downs. RefreshUI fills in the prices and click
 * handlers, which read those flags at the click. A successful draw shows the items won and asks
 * for the state again, so the due times come from the lobby's answers alone.
 */
#include "frontend/shops/ChouJiangManager.h"

#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/DailyLuckDrawConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/hallui/UIGetNewItems.h"
#include "frontend/shops/ActivityClock.h"
#include "frontend/shops/BonusPanels.h"
#include "frontend/shops/BonusUI.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Accepts null because the page's widgets are optional and Resolve may find none.
template <class W>
void Show(W* widget, bool shown)
{
    if (widget)
        widget->GetGameObject().SetActive(shown);
}

void Draw(std::int32_t type, bool isFree)
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestLuckDraw, type, isFree);
}

}

std::span<const WidgetPath> ChouJiangManager::WidgetPaths() const
{
    using W = ChouJiangManager;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::moneyOnceButton>("Money/Once", O, "moneyOnceButton"),
        Widget<&W::moneyTenButton>("Money/Ten", O, "moneyTenButton"),
        Widget<&W::moneyOnceFree>("Money/Free", O, "moneyOnceFree"),
        Widget<&W::moneyOnceCost>("Money/OnceCost", O, "moneyOnceCost"),
        Widget<&W::moneyTenCost>("Money/TenCost", O, "moneyTenCost"),
        Widget<&W::moneyLeftTime>("Money/LeftTime", O, "moneyLeftTime"),
        Widget<&W::diamondOnceButton>("Diamond/Once", O, "diamondOnceButton"),
        Widget<&W::diamondTenButton>("Diamond/Ten", O, "diamondTenButton"),
        Widget<&W::diamondOnceFree>("Diamond/Free", O, "diamondOnceFree"),
        Widget<&W::diamondOnceCost>("Diamond/OnceCost", O, "diamondOnceCost"),
        Widget<&W::diamondTenCost>("Diamond/TenCost", O, "diamondTenCost"),
        Widget<&W::diamondLeftTime>("Diamond/LeftTime", O, "diamondLeftTime"),
    };
    return s_Widgets;
}

// Everything learned in an earlier showing is dropped, so old due times cannot mark a draw as free
// before the new answer arrives.
void ChouJiangManager::OnShow()
{
    moneyTimeOfFree = 0;
    diamondTimeOfFree = 0;
    isMoneyFree = false;
    isDiamondFree = false;
    haveMoneyFreeTimes = true;
    m_Synced = false;
    // A window loaded hidden is active for a moment while it is made: the
    // question to the lobby waits for a frame of a shown window.
    m_Pending = true;
    // If the window is already visible the question goes out at once; otherwise m_Pending stays
    // set and OnFrame sends it on the first frame that finds the window visible.
    if (UIManager::Instance().IsWindowVisible(BonusUI::c_WindowName))
        Activate();
    // Puts the page into its paid, unsynced look straight away instead of leaving what the last
    // showing displayed until the next frame.
    Step();
}

void ChouJiangManager::OnInit()
{
    SubscribeWhileShown(
        GfxTopics::GeRequestLuckDrawResult,
        [this](std::int32_t result, std::int32_t type, bool isFree, const std::vector<std::int32_t>& ids,
               const std::vector<std::int32_t>& counts) { HandleLuckDraw(result, type, isFree, ids, counts); });
    SubscribeWhileShown(GfxTopics::GeSyncLuckyDrawInfo, [this] { HandleSyncInfo(); });
}

void ChouJiangManager::Activate()
{
    // Cleared before the request so that OnFrame asks once per showing and not on every frame.
    m_Pending = false;
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestLuckDrawInfo);
    // The prices and the draw buttons; the free notes wait for the answer.
    RefreshUI();
}

// A page hidden before its window became visible gives up its waiting question; the next OnShow
// sets it again.
void ChouJiangManager::OnHide() { m_Pending = false; }

void ChouJiangManager::OnFrame()
{
    if (m_Pending && UIManager::Instance().IsWindowVisible(BonusUI::c_WindowName))
        Activate();
    Step();
}

// Without a role nothing changes, and the page stays in whichever state it had, synced or not.
void ChouJiangManager::HandleSyncInfo()
{
    LuckyDraw draw;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { draw = role.Progress().m_LuckyDrawInfo; }))
        return;
    // The lobby sends remaining times, which are fixed here as points on the clock so that Step
    // needs no further messages. With now at 1000 and 90 remaining, the due time is 1090.
    const std::int64_t now = ActivityClock::Now();
    moneyTimeOfFree = now + draw.NextFreeMoneyLuckyDrawRemainTime;
    diamondTimeOfFree = now + draw.NextFreeDiamondLuckyDrawRemainTime;
    haveMoneyFreeTimes = draw.TodayFreeMoneyLuckyDrawTimes > 0;
    // Set only after both due times and the free count are stored, since Step trusts them as soon
    // as this is true.
    m_Synced = true;
    RefreshUI();
    Step();
}

// Needs a role for the count of free draws, so without one neither prices nor handlers are set.
// The two sides are independent: a missing table row leaves only its own side unfilled.
void ChouJiangManager::RefreshUI()
{
    int freeTimes = 0;
    if (!LobbyClient::Instance().ReadRole(
            [&](const RoleInfo& role) { freeTimes = role.Progress().m_LuckyDrawInfo.TodayFreeMoneyLuckyDrawTimes; }))
        return;
    const StrDictionaryProvider& texts = StrDictionaryProvider::Instance();
    // Each single draw reads its side's flag at the click, not at this build.
    if (const DailyLuckDrawConfig* money = DailyLuckDrawConfigProvider::Instacne().GetDataById(MONEY_DATA_ID)) {
        // The free draws left of the day's free draws (the free interval, in
        // seconds, after the draws left would read as a count of draws).
        SetText(moneyOnceFree.Resolve(*this),
                texts.Format(c_MoneyFreeText,
                             MakeArgs(std::to_string(freeTimes) + "/" + std::to_string(money->DailyFreeCount))));
        SetText(moneyOnceCost.Resolve(*this), std::to_string(money->SingleCost));
        SetText(moneyTenCost.Resolve(*this), std::to_string(money->TenCost));
        if (Ui::UIButton* button = moneyOnceButton.Resolve(*this))
            button->onClick.Set([this] { Draw(c_MoneyOnce, isMoneyFree); });
        // A ten-draw is always sent as paid, so it needs neither the page nor its flags.
        if (Ui::UIButton* button = moneyTenButton.Resolve(*this))
            button->onClick.Set([] { Draw(c_MoneyTen, false); });
    }
    // The diamond note is a fixed text without a count, as this side has no daily number of free
    // draws to show.
    if (const DailyLuckDrawConfig* diamond = DailyLuckDrawConfigProvider::Instacne().GetDataById(DIAMOND_DATA_ID)) {
        SetText(diamondOnceFree.Resolve(*this), texts.GetDictString(c_DiamondFreeText));
        SetText(diamondOnceCost.Resolve(*this), std::to_string(diamond->SingleCost));
        SetText(diamondTenCost.Resolve(*this), std::to_string(diamond->TenCost));
        if (Ui::UIButton* button = diamondOnceButton.Resolve(*this))
            button->onClick.Set([this] { Draw(c_DiamondOnce, isDiamondFree); });
        if (Ui::UIButton* button = diamondTenButton.Resolve(*this))
            button->onClick.Set([] { Draw(c_DiamondTen, false); });
    }
}

// Derives both sides from the clock and the stored state alone, so it can run on every frame and
// after every event. It also keeps the flags current that the single-draw handlers send.
void ChouJiangManager::Step()
{
    if (!m_Synced) {
        // Nothing is known yet: both sides are paid, no count-down (due
        // times of 0 would show a free draw the lobby has not granted and
        // send a click as free).
        isMoneyFree = false;
        isDiamondFree = false;
        Show(moneyLeftTime.Resolve(*this), false);
        Show(moneyOnceCost.Resolve(*this), true);
        Show(moneyOnceFree.Resolve(*this), false);
        SetText(diamondLeftTime.Resolve(*this), std::string());
        Show(diamondOnceCost.Resolve(*this), true);
        Show(diamondOnceFree.Resolve(*this), false);
        return;
    }
    std::int64_t now = ActivityClock::Now();
    // With no free draws left today the money side is paid even when its due time has passed, and
    // the count-down is hidden because waiting would not bring a free draw.
    if (!haveMoneyFreeTimes) {
        isMoneyFree = false;
        Show(moneyLeftTime.Resolve(*this), false);
    } else {
        // For a due time of 1090, a clock of 1030 shows a span of 60 and the price; from 1090 on
        // the span is held at 0, never negative, and the free note replaces the price.
        isMoneyFree = now >= moneyTimeOfFree;
        Ui::UILabel* left = moneyLeftTime.Resolve(*this);
        Show(left, true);
        SetText(left, ActivityClock::Span(isMoneyFree ? 0 : moneyTimeOfFree - now));
    }
    Show(moneyOnceCost.Resolve(*this), !isMoneyFree);
    Show(moneyOnceFree.Resolve(*this), isMoneyFree);
    now = ActivityClock::Now();
    // Only the due time decides here; the diamond side has no daily count to run out.
    isDiamondFree = now >= diamondTimeOfFree;
    SetText(diamondLeftTime.Resolve(*this), ActivityClock::Span(isDiamondFree ? 0 : diamondTimeOfFree - now));
    Show(diamondOnceCost.Resolve(*this), !isDiamondFree);
    Show(diamondOnceFree.Resolve(*this), isDiamondFree);
}

// Handles the answer to any of the four draws alike, since the ids and counts already hold what
// was won. A failed draw returns early: no window opens and no new state is requested.
void ChouJiangManager::HandleLuckDraw(std::int32_t result, std::int32_t type, bool isFree,
                                      const std::vector<std::int32_t>& ids, const std::vector<std::int32_t>& counts)
{
    (void)type;
    (void)isFree;
    if (result != 0)
        return;
    UIManager& windows = UIManager::Instance();
    // Loaded hidden when it is not loaded yet.
    Engine::GameObject* object = windows.TryGetWindowGameObject(UIGetNewItems::c_WindowName);
    // The items are handed over before the window is shown, so it opens with this draw's content.
    // If the window object or its component is not available, the show request is still made.
    if (auto* items = object ? object->GetComponent<UIGetNewItems>() : nullptr)
        items->SetNewItems(ids, counts, 0, 0, 0, 0);
    windows.ShowWindowByName(UIGetNewItems::c_WindowName);
    // The free draws changed: ask again.
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestLuckDrawInfo);
}
