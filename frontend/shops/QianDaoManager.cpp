/*
 * Shows the current month as a table of day cells, with hints for the sign-ins made and the one
 * still open today. Each show rebuilds the whole table from the date and the role data. A
 * successful sign-in answer only refreshes the hints and marks the cell that the last build
 * remembered as today's.
 */
#include "frontend/shops/QianDaoManager.h"

#include <chrono>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/SignInRewardConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UITools.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/shops/ShopFeedback.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/shops/SignInPanels.h"

namespace {

// A function-local static is built on first use, so it is ready whenever the setter or Today()
// runs.
std::function<SignInDate()>& SignInDateSource()
{
    static std::function<SignInDate()> s_Date;
    return s_Date;
}

}

void QianDaoManager::SetDateForTests(std::function<SignInDate()> date) { SignInDateSource() = std::move(date); }

SignInDate QianDaoManager::Today()
{
    if (SignInDateSource())
        return SignInDateSource()();
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The tm fields count years from 1900 and months from 0: tm_year 125 with tm_mon 0 gives
    // {2025, 1}.
    return {local.tm_year + 1900, local.tm_mon + 1};
}

int QianDaoManager::DaysInMonth(int year, int month)
{
    using namespace std::chrono;
    // The calendar type knows leap years: 2024 with month 2 gives 29, 2023 gives 28. Months count
    // from 1, as in Today().
    const year_month_day_last last{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                   std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::span<const WidgetPath> QianDaoManager::WidgetPaths() const
{
    using W = QianDaoManager;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // Static, because the returned span only points at this array. The table is required since
    // InitUI can build nothing without it; the labels are checked for null at each use.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::table>("Table", R, "table"),
        Widget<&W::title>("Title", O, "title"),
        Widget<&W::signedHint>("Signed", O, "signedHint"),
        Widget<&W::canSignCountHint>("CanSign", O, "canSignCountHint"),
    };
    return s_Widgets;
}

void QianDaoManager::OnInit()
{
    SubscribeWhileShown(
        GfxTopics::GeGetActivityReward,
        [this](std::int32_t result, std::int32_t type, std::int32_t arg) { HandleDailySignIn(result, type, arg); });
}

void QianDaoManager::OnShow() { InitUI(); }

void QianDaoManager::ShowCounts()
{
    // These values stand if the callback does not run. Both callers check first that a role can be
    // read.
    int count = 0;
    bool signedToday = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        count = role.Progress().m_LoginAndOnlineRewardInfo.MonthSignInCount;
        signedToday = role.Progress().m_LoginAndOnlineRewardInfo.TodaySignInState;
    });
    if (Ui::UILabel* label = signedHint.Resolve(*this))
        label->SetText(Texts().Format(c_SignedText, MakeArgs(count)));
    // At most one sign-in is open per day, so the hint shows 1 before today's sign-in and 0 after
    // it.
    if (Ui::UILabel* label = canSignCountHint.Resolve(*this))
        label->SetText(Texts().Format(c_CanSignText, MakeArgs(std::string(signedToday ? "0" : "1"))));
}

void QianDaoManager::InitUI()
{
    Ui::UITable* cells = table.Resolve(*this);
    const auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_CellTemplate, true);
    // The empty callback is there only for ReadRole's result. Leaving here, before the old cells
    // are removed, keeps the previous build on screen.
    if (!cells || !original || !LobbyClient::Instance().ReadRole([](const RoleInfo&) {}))
        return;
    const SignInDate today = Today();
    if (Ui::UILabel* label = title.Resolve(*this))
        label->SetText(Texts().Format(c_TitleText, MakeArgs(today.Month)));
    ShowCounts();
    for (const auto& ref : cellList)
        if (Engine::GameObject* cell = ref.Get()) {
            // Gone at once for the lookups of the new build.
            cell->SetActive(false);
            cell->SetName("removed");
            Engine::Destroy(cell);
        }
    // Emptied together with todaySignInGo, so that neither refers to a cell of the old build.
    cellList.clear();
    todaySignInGo = {};
    const int days = DaysInMonth(today.Year, today.Month);
    for (int day = 1; day <= days; ++day) {
        Engine::GameObject* cell = Ui::UITools::AddChild(cells->GetGameObject(), *original);
        // A cell that could not be made is skipped, so an index in cellList need not be the day
        // minus one.
        if (!cell)
            continue;
        cell->SetName(ShopFeedback::CellName(day));
        // The cell whose Init returns true is the one HandleDailySignIn marks later.
        if (auto* manager = cell->GetComponent<QianDaoCellManager>())
            if (manager->Init(today.Month, day))
                todaySignInGo = Engine::ObjectRef<Engine::GameObject>(cell);
        cellList.emplace_back(cell);
    }
    cells->SetRepositionNow(true);
}

void QianDaoManager::HandleDailySignIn(std::int32_t result, std::int32_t type, std::int32_t arg)
{
    (void)arg;
    // Only result 0 with type 6 counts; any other answer leaves the window as it is.
    if (result != 0 || type != 6 || !LobbyClient::Instance().ReadRole([](const RoleInfo&) {}))
        return;
    ShowCounts();
    // The rest of the table is unchanged by a sign-in, so no rebuild is needed. The reference is
    // empty if the last build found no cell for today.
    if (Engine::GameObject* cell = todaySignInGo.Get())
        if (auto* manager = cell->GetComponent<QianDaoCellManager>())
            manager->SetSigned();
}
