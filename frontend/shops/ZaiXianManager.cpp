/*
 * Shows the online-time rewards of the current week day, one row per reward, with a count-down to
 * the first one not reached. Each showing rebuilds the rows and remembers the day they were built
 * for. From then on the frame hook recomputes the count-down from the role's data, and that same
 * walk sets the claim state of the rows, so the text and the buttons follow one source.
 */
#include "frontend/shops/ZaiXianManager.h"

#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/OnlineDurationRewardConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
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
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/shops/ActivityClock.h"
#include "frontend/shops/BonusOnlinePanel.h"
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/ShopFeedback.h"

using Status = ZaiXianItemManager::ZaiXianItemStatus;

std::span<const WidgetPath> ZaiXianManager::WidgetPaths() const
{
    using W = ZaiXianManager;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::grid>("Grid", O, "grid"),
        Widget<&W::timeHint>("TimeLeft", O, "timeHint"),
    };
    return s_Widgets;
}

void ZaiXianManager::OnInit()
{
    m_RowTemplate = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_RowTemplate, true);
    if (!m_RowTemplate)
        Engine::Console::LogError(std::string("online page: no row template ") + c_RowTemplate);
    // The rows follow the role at every frame; an answer only shows sooner.
    SubscribeWhileShown(GfxTopics::GeGetActivityReward, [this](std::int32_t result, std::int32_t type, std::int32_t) {
        if (result == 0 && type == ZaiXianItemManager::c_ClaimType)
            OnFrame();
    });
}

void ZaiXianManager::OnShow() { RefreshUI(); }

void ZaiXianManager::OnFrame()
{
    if (Ui::UILabel* label = timeHint.Resolve(*this))
        label->SetText(GetLeftTime());
}

const OnlineDurationRewardConfig* ZaiXianManager::Config() const
{
    return m_ConfigDay < 0 ? nullptr
                           : OnlineDurationRewardConfigProvider::Instance().GetOnlineRewardConfigByDay(m_ConfigDay);
}

// Null for an index past the list, for a row object that is gone and for a row without the
// component, so callers need one check only.
ZaiXianItemManager* ZaiXianManager::Row(std::size_t index) const
{
    Engine::GameObject* row = index < itemList.size() ? itemList[index].Get() : nullptr;
    return row ? row->GetComponent<ZaiXianItemManager>() : nullptr;
}

void ZaiXianManager::DestroyRows()
{
    for (const auto& ref : itemList)
        if (Engine::GameObject* row = ref.Get()) {
            // Gone at once for the lookups of the new build.
            row->SetActive(false);
            row->SetName("removed");
            Engine::Destroy(row);
        }
    itemList.clear();
}

void ZaiXianManager::RefreshUI()
{
    Ui::UIGrid* rows = grid.Resolve(*this);
    // The empty callback only asks whether there is a role. Without one the rows and the
    // remembered day stay as they are.
    if (!rows || !m_RowTemplate || !LobbyClient::Instance().ReadRole([](const RoleInfo&) {}))
        return;
    const int day = ActivityClock::WeekDay();
    const OnlineDurationRewardConfig* today =
        OnlineDurationRewardConfigProvider::Instance().GetOnlineRewardConfigByDay(day);
    // Stored before GetLeftTime runs below, since that looks up today's row through Config().
    m_ConfigDay = today ? day : -1;
    // Rows of another day would claim rewards today does not have.
    DestroyRows();
    if (today) {
        for (int index = 0; index < today->RewardCount; ++index) {
            Engine::GameObject* row = Ui::UITools::AddChild(rows->GetGameObject(), *m_RowTemplate);
            if (!row)
                continue;
            row->SetName(ShopFeedback::CellName(index));
            if (auto* item = row->GetComponent<ZaiXianItemManager>()) {
                item->Init(index);
                // A new row starts as not claimable; GetLeftTime then raises the rows whose time
                // is reached.
                item->SetClaimButton(Status::NotCaim);
            }
            itemList.emplace_back(row);
        }
        rows->SetRepositionNow(true);
    }
    if (Ui::UILabel* label = timeHint.Resolve(*this))
        label->SetText(GetLeftTime());
}

// Walks the thresholds in table order and stops at the first one not reached, so the table's times
// have to rise. Rows from that one on are not touched.
std::string ZaiXianManager::GetLeftTime()
{
    std::int64_t online = 0;
    std::int64_t login = 0;
    int next = 0;
    // The values are copied out in the callback, so the table lookups and widget changes below
    // happen outside the read.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            online = role.Progress().m_LoginAndOnlineRewardInfo.OnlineTime;
            login = role.m_LoginTimestamp;
            next = role.Progress().m_LoginAndOnlineRewardInfo.OnlineTimeRewardIndex;
        }))
        return {};
    const OnlineDurationRewardConfig* today = Config();
    if (!today)
        return ActivityClock::Span(0);
    // The stored online time plus the time since login: 600 stored and a login 300 ago make 900.
    const std::int64_t elapsed = online + ActivityClock::Now() - login;
    for (int i = 0; i < today->RewardCount && static_cast<std::size_t>(i) < today->TimeList.size(); ++i) {
        // Scaled by 60 to the unit of elapsed, and widened first so the product cannot overflow an
        // int. An entry of 30 needs 1800, so 900 elapsed leaves 900.
        const std::int64_t need = static_cast<std::int64_t>(today->TimeList[static_cast<std::size_t>(i)]) * 60;
        if (elapsed < need)
            return ActivityClock::Span(need - elapsed);
        if (ZaiXianItemManager* row = Row(static_cast<std::size_t>(i))) {
            // Rewards are claimed in order. With three times reached and next at 1, row 0 is
            // claimed, row 1 can be claimed and row 2 keeps its state until the index moves on.
            if (i == next)
                row->SetClaimButton(Status::CanClaim);
            else if (i < next)
                row->SetClaimButton(Status::Claimed);
        }
    }
    return ActivityClock::Span(0);
}
