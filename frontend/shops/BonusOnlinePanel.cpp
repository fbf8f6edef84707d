#include "frontend/shops/BonusOnlinePanel.h"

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
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/ShopFeedback.h"

namespace Kit = RechargeActivityKit;
using Status = ZaiXianItemManager::ZaiXianItemStatus;

// ---- a row -----------------------------------------------------------------

ZaiXianItemManager::ZaiXianItemManager()
{
    timeHint.SetPath("Time");
    claimButton.SetPath("Claim");
    claimedHint.SetPath("Taken");
    awardIcons.SetPath("Icons");
}

void ZaiXianItemManager::ReadFields(Engine::FieldReader& fields)
{
    timeHint.Read(fields, "timeHint");
    claimButton.Read(fields, "claimButton");
    claimedHint.Read(fields, "claimedHint");
    awardIcons.Read(fields, "awardIcons");
}

void ZaiXianItemManager::Init(int index)
{
    int hero = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { hero = role.m_HeroId; }))
        return;
    OnlineDurationRewardConfigProvider::Instance().GetOnlineRewardByCount(index, time, dropId,
                                                                          ActivityClock::WeekDay());
    if (Ui::UILabel* label = timeHint.Resolve(*this))
        label->SetText(StrDictionaryProvider::Instance().Format(c_TimeText, MakeArgs(std::to_string(time))));
    PaintIcons(hero);
}

void ZaiXianItemManager::PaintIcons(int hero)
{
    Engine::Transform* icons = awardIcons.Resolve(*this);
    if (!icons)
        return;
    for (int i = 0; i < icons->ChildCount(); ++i)
        icons->GetChild(i)->GetGameObject().SetActive(false);
    const Data_SceneDropOut* drop = SceneConfigProvider::Instance().GetSceneDropOutById(dropId);
    if (!drop)
        return;
    int next = 0;
    auto paint = [&](int itemId, int count) {
        Engine::GameObject& icon = icons->GetChild(next++)->GetGameObject();
        icon.SetActive(true);
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Common_t, &icon, itemId, count);
    };
    // An empty item slot of the drop (id 0) is no reward and takes no cell.
    if (const std::vector<int>* ids = drop->GetRewardItemByHeroId(hero))
        for (std::size_t j = 0; j < ids->size() && next < icons->ChildCount(); ++j)
            if ((*ids)[j] > 0)
                paint((*ids)[j], j < drop->m_ItemCountList.size() ? drop->m_ItemCountList[j] : 0);
    const std::pair<int, int> extras[] = {{ItemConfigProvider::GetGoldId(), drop->m_GoldSum},
                                          {ItemConfigProvider::GetDiamondId(), drop->m_Diamond},
                                          {ItemConfigProvider::GetExpId(), drop->m_Exp},
                                          {ItemConfigProvider::GetPopularityId(), drop->m_Popularity}};
    for (const auto& [itemId, amount] : extras)
        if (amount > 0 && next < icons->ChildCount())
            paint(itemId, amount);
}

void ZaiXianItemManager::SetClaimButton(ZaiXianItemStatus status)
{
    if (m_StatusShown && status == m_Status)
        return;
    Ui::UIButton* button = claimButton.Resolve(*this);
    Engine::Transform* hint = claimedHint.Resolve(*this);
    if (!button || !hint)
        return;
    m_Status = status;
    m_StatusShown = true;
    hint->GetGameObject().SetActive(status == Status::Claimed);
    button->GetGameObject().SetActive(status != Status::Claimed);
    if (status != Status::CanClaim) {
        Kit::Grey(button);
        button->onClick.Clear();
        return;
    }
    Kit::Ungrey(button);
    button->onClick.Set([] {
        std::int32_t index = 0;
        // The index at the click: the lobby may have moved it since.
        if (!LobbyClient::Instance().ReadRole(
                [&](const RoleInfo& role) { index = role.m_LoginAndOnlineRewardInfo.OnlineTimeRewardIndex; }))
            return;
        LogicSystem::PublishLogicEvent(LogicTopics::GeGetActivityReward, c_ClaimType, index);
    });
}

// ---- the page --------------------------------------------------------------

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
    if (!rows || !m_RowTemplate || !LobbyClient::Instance().ReadRole([](const RoleInfo&) {}))
        return;
    const int day = ActivityClock::WeekDay();
    const OnlineDurationRewardConfig* today =
        OnlineDurationRewardConfigProvider::Instance().GetOnlineRewardConfigByDay(day);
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
                item->SetClaimButton(Status::NotCaim);
            }
            itemList.emplace_back(row);
        }
        rows->SetRepositionNow(true);
    }
    if (Ui::UILabel* label = timeHint.Resolve(*this))
        label->SetText(GetLeftTime());
}

std::string ZaiXianManager::GetLeftTime()
{
    std::int64_t online = 0;
    std::int64_t login = 0;
    int next = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            online = role.m_LoginAndOnlineRewardInfo.OnlineTime;
            login = role.m_LoginTimestamp;
            next = role.m_LoginAndOnlineRewardInfo.OnlineTimeRewardIndex;
        }))
        return {};
    const OnlineDurationRewardConfig* today = Config();
    if (!today)
        return ActivityClock::Span(0);
    const std::int64_t elapsed = online + ActivityClock::Now() - login;
    for (int i = 0; i < today->RewardCount && static_cast<std::size_t>(i) < today->TimeList.size(); ++i) {
        const std::int64_t need = static_cast<std::int64_t>(today->TimeList[static_cast<std::size_t>(i)]) * 60;
        if (elapsed < need)
            return ActivityClock::Span(need - elapsed);
        if (ZaiXianItemManager* row = Row(static_cast<std::size_t>(i))) {
            if (i == next)
                row->SetClaimButton(Status::CanClaim);
            else if (i < next)
                row->SetClaimButton(Status::Claimed);
        }
    }
    return ActivityClock::Span(0);
}
