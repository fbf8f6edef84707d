/*
 * Carries the common life of the reward list pages, while a derived page supplies the row
 * template, the row count, the claim type and whether fresh base info rebuilds the list. The
 * template is fetched once at initialisation, and each showing rebuilds the rows from it. A reward
 * answer takes the shorter path and refreshes a single existing row.
 */
#include "frontend/shops/ActivityRewardPage.h"

#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/WeeklyLoginConfigProvider.h"
#include "Common/DataTable/Recharge/DailyRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/TotalRechargeRewardConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UITools.h"
#include "frontend/shops/BonusPanels.h"
#include "frontend/shops/BonusRechargeTabs.h"
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/ShopFeedback.h"

std::span<const WidgetPath> ActivityRewardPage::WidgetPaths() const
{
    using W = ActivityRewardPage;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::grid>("Grid", O, "grid"),
    };
    return s_Widgets;
}

void ActivityRewardPage::OnInit()
{
    m_RowTemplate = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(std::string(RowTemplate()), true);
    // A failed load is only logged here. InitUI tests the pointer and returns, so the page then
    // stays without rows.
    if (!m_RowTemplate)
        Engine::Console::LogError("activity page: no row template " + std::string(RowTemplate()));
    SubscribeWhileShown(GfxTopics::GeGetActivityReward,
                        [this](std::int32_t result, std::int32_t type, std::int32_t argument) {
                            HandleReward(result, type, argument);
                        });
    if (RebuildsOnBaseInfo())
        SubscribeWhileShown(GfxTopics::GeRequestUserBaseInfoResult, [this] { InitUI(); });
}

void ActivityRewardPage::OnShow() { InitUI(); }

void ActivityRewardPage::InitUI()
{
    Ui::UIGrid* rows = grid.Resolve(*this);
    // The empty callback only asks whether a role can be read. The tests come before the removal
    // below, so a build that cannot finish does not clear the list.
    if (!rows || !m_RowTemplate || !LobbyClient::Instance().ReadRole([](const RoleInfo&) {}))
        return;
    for (const auto& ref : itemList)
        if (Engine::GameObject* row = ref.Get()) {
            // Gone at once for the lookups of the new build.
            row->SetActive(false);
            row->SetName("removed");
            Engine::Destroy(row);
        }
    itemList.clear();
    const int count = RowCount();
    // Keys run from 1 to count, so a count of zero or less leaves the page empty.
    for (int key = 1; key <= count; ++key) {
        Engine::GameObject* row = Ui::UITools::AddChild(rows->GetGameObject(), *m_RowTemplate);
        if (!row)
            continue;
        row->SetName(ShopFeedback::CellName(key));
        if (auto* item = row->GetComponent<ActivityRewardRow>())
            item->Init(key);
        itemList.emplace_back(row);
    }
    rows->SetRepositionNow(true);
}

void ActivityRewardPage::HandleReward(std::int32_t result, std::int32_t type, std::int32_t argument)
{
    // The argument counts from 0 and the keys from 1: with all rows built, argument 2 refreshes
    // the row with key 3. Failed claims, other pages' claim types and indexes outside the list are
    // ignored.
    if (result != 0 || type != ClaimType() || argument < 0 || static_cast<std::size_t>(argument) >= itemList.size())
        return;
    if (Engine::GameObject* row = itemList[static_cast<std::size_t>(argument)].Get())
        if (auto* item = row->GetComponent<ActivityRewardRow>())
            item->RefreshUI();
}
