/*
 * Runs the daily meal page: InitUI writes the two meal times and opens the claim button for a meal
 * that is being served and not yet taken. A click sends the claim to the lobby, and
 * HandleFoodReward receives the answer while the page is shown, tells the player the stamina
 * gained and greys the button. The times and amounts come from row 1 of the food table, the
 * claimed meals from the role.
 */
#include "frontend/shops/MeiShiManager.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/FoodTimeConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

std::function<int()>& HourSource()
{
    // Created at first use, so it is ready whenever it is called; while it is empty, LocalHour
    // reads the device's clock.
    static std::function<int()> s_Hour;
    return s_Hour;
}

}

void MeiShiManager::SetHourForTests(std::function<int()> hour) { HourSource() = std::move(hour); }

int MeiShiManager::LocalHour()
{
    if (HourSource())
        return HourSource()();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Converts to the device's time zone and writes into the local buffer, where plain localtime
    // would return one shared by all threads.
    localtime_r(&seconds, &local);
    return local.tm_hour;
}

std::span<const WidgetPath> MeiShiManager::WidgetPaths() const
{
    using W = MeiShiManager;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::timeHint1>("Meal0", O, "timeHint1"),
        Widget<&W::timeHint2>("Meal1", O, "timeHint2"),
        Widget<&W::claimButton>("Claim", O, "claimButton"),
    };
    return s_Widgets;
}

void MeiShiManager::OnInit()
{
    SubscribeWhileShown(
        GfxTopics::GeGetActivityReward,
        [this](std::int32_t result, std::int32_t type, std::int32_t arg) { HandleFoodReward(result, type, arg); });
}

void MeiShiManager::OnShow() { InitUI(); }

void MeiShiManager::InitUI()
{
    // The role's record of claimed meals, one bit per meal: BitOf is asked for bit 0 for the first
    // meal and bit 1 for the second.
    std::optional<std::vector<std::uint8_t>> taken;
    if (!LobbyClient::Instance().ReadRole(
            [&](const RoleInfo& role) { taken = role.Progress().m_LoginAndOnlineRewardInfo.DailyFoodRewardRecord; }))
        return;
    const FoodTimeConfig* config = FoodTimeConfigProvider::Instacne().GetDataById(1);
    if (!config)
        return;
    if (Ui::UILabel* label = timeHint1.Resolve(*this))
        label->SetText(Texts().Format(c_FirstMealText, MakeArgs(config->GetMealTimeText(0))));
    if (Ui::UILabel* label = timeHint2.Resolve(*this))
        label->SetText(Texts().Format(c_SecondMealText, MakeArgs(config->GetMealTimeText(1))));
    Ui::UIButton* button = claimButton.Resolve(*this);
    if (!button)
        return;
    // Grey is the starting state, so the button stays closed when neither meal passes the loop
    // below.
    RechargeActivityKit::Grey(button);
    const int hour = LocalHour();
    for (int meal = 0; meal < 2; ++meal) {
        // Takes the first meal that is open and unclaimed. If meal 0 is already taken, the loop
        // goes on to meal 1 and the button claims that one, provided its hours include the current
        // hour.
        if (!config->IsMealOpen(meal, hour) || RechargeActivityKit::BitOf(taken, meal))
            continue;
        RechargeActivityKit::Ungrey(button);
        // Set replaces the handler of an earlier showing; adding one each time would send several
        // claims for one click. For the second meal the event carries 12 and 1.
        button->onClick.Set([meal] {
            LogicSystem::PublishLogicEvent(LogicTopics::GeGetActivityReward, std::int32_t{12}, std::int32_t{meal});
        });
        return;
    }
}

void MeiShiManager::HandleFoodReward(std::int32_t result, std::int32_t type, std::int32_t arg)
{
    // The topic also carries answers for other rewards; 12 is the type sent with the claim above.
    // A failed claim shows no tip here and leaves the button as it was.
    if (result != 0 || type != 12)
        return;
    if (const FoodTimeConfig* config = FoodTimeConfigProvider::Instacne().GetDataById(1))
        LogicSystem::EventChannelForGfx().Publish(
            GfxTopics::GeScreenTipInvoke,
            Texts().Format(c_StaminaText, MakeArgs(arg == 0 ? config->VigorNum0 : config->VigorNum1)),
            UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
    // Outside the config check, so the button closes after a successful claim even when the table
    // row for the tip is missing.
    RechargeActivityKit::Grey(claimButton.Resolve(*this));
}
