/*
 * Fills a shop table with one cell per slot and handles buying from it. A showing drops the old
 * slot records and requests the shop's contents; the answer copies the slots out of the role data
 * and passes each to AddItem, which repaints a known slot or finds a cell for a new one. A click
 * on a price area looks up the cell's record in m_storeDic and opens the item pop-up, and a
 * successful purchase result later repaints that one slot.
 */
#include "frontend/shops/PropMallManager.h"

#include <optional>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Shop/VipShopConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/bag/ItemPropertyExchangeTarget.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/hallui/UIGetNewItems.h"
#include "frontend/shops/ShopFeedback.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Uses find because operator[] does not work on a const map; a slot missing from the table counts
// as 0.
int ValueAt(const std::map<int, int>& table, int slot)
{
    auto found = table.find(slot);
    return found == table.end() ? 0 : found->second;
}

// A copy of one shop slot that can be used after ReadRole has returned. SlotOf fills it by
// position, so the field order matters.
struct Slot {
    int Index = 0;
    int ItemId = 0;
    int Count = 0;
    int Price = 0;
    int Left = 0;
};

Slot SlotOf(const RoleInfo& role, int k)
{
    return {k, ValueAt(role.m_GoodsId, k), ValueAt(role.m_GoodsCount, k), ValueAt(role.m_GoodsPrice, k),
            ValueAt(role.m_BuyTimes, k)};
}

}

std::span<const WidgetPath> PropMallManager::WidgetPaths() const
{
    using W = PropMallManager;
    constexpr auto O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::itemContainer>("Table", O),
        Widget<&W::m_currencyCount>("Diamond/Label", O),
    };
    return s_Widgets;
}

void PropMallManager::OnInit()
{
    SubscribeWhileShown(GfxTopics::GeRequestShopInfoResult,
                        [this](std::int32_t shopType, std::uint64_t nextRefresh, std::int32_t remaining) {
                            HandleRequestShopInfo(shopType, nextRefresh, remaining);
                        });
    SubscribeWhileShown(
        GfxTopics::GeNewBuyItemResult,
        [this](std::int32_t result, std::int32_t slot, std::int32_t left) { HandleBuyCorpsItem(result, slot, left); });
}

void PropMallManager::OnShow()
{
    // Cleared before the request, so an answer handled at once would not be wiped out. The cells
    // stay under the table, where FreeCell finds them unrecorded and gives them out again.
    m_storeDic.clear();
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestShopInfo, m_shopType);
    int gold = 0;
    const bool role = LobbyClient::Instance().ReadRole([&](const RoleInfo& r) { gold = r.m_Gold; });
    if (Ui::UILabel* label = m_currencyCount.Resolve(*this); label && role)
        label->SetText(std::to_string(gold));
}

void PropMallManager::HandleRequestShopInfo(std::int32_t shopType, std::uint64_t nextRefresh, std::int32_t remaining)
{
    (void)nextRefresh;
    (void)remaining;
    // The topic can carry answers for other shop types, which must not fill this table.
    if (shopType != m_shopType)
        return;
    std::vector<Slot> slots;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            // The loop takes keys 0 to count - 1, so it relies on goods being numbered from 0
            // without gaps: three goods are read as slots 0, 1 and 2.
            const int count = static_cast<int>(role.m_GoodsId.size());
            slots.reserve(static_cast<std::size_t>(count));
            for (int k = 0; k < count; ++k)
                slots.push_back(SlotOf(role, k));
        }))
        return;
    for (const Slot& slot : slots)
        AddItem(slot.Index, slot.ItemId, slot.Count, slot.Price, slot.Left);
    if (Ui::UITable* table = itemContainer.Resolve(*this))
        table->Reposition();
}

// A cell is free when no record in m_storeDic points to it. When each child is taken this gives
// null, and AddItem then makes a cell from the template.
Engine::GameObject* PropMallManager::FreeCell()
{
    Ui::UITable* table = itemContainer.Resolve(*this);
    if (!table)
        return nullptr;
    for (Engine::Transform* child : table->GetTransform().Children()) {
        bool used = false;
        for (const auto& [slot, info] : m_storeDic)
            used = used || info.go.Get() == &child->GetGameObject();
        if (!used)
            return &child->GetGameObject();
    }
    return nullptr;
}

void PropMallManager::AddItem(int slot, int itemId, int count, int price, int left)
{
    auto found = m_storeDic.find(slot);
    // A slot already recorded keeps its cell and click handler; only the painting and the record
    // are brought up to date.
    if (found != m_storeDic.end()) {
        if (Engine::GameObject* cell = found->second.go.Get())
            PaintCell(*cell, slot, itemId, count, left, price);
        found->second.ChangeTimes(left);
        found->second.ID = itemId;
        found->second.Price = price;
        found->second.Index = slot;
        return;
    }
    Ui::UITable* table = itemContainer.Resolve(*this);
    if (!table)
        return;
    Engine::GameObject* cell = FreeCell();
    if (!cell) {
        auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_CellTemplate, true);
        if (!original) {
            LogSystem::Error("{0}: the cell template {1} is missing", WindowName(), std::string(c_CellTemplate));
            return;
        }
        cell = Engine::Instantiate(*original, &table->GetTransform());
        if (!cell)
            return;
    }
    cell->SetActive(true);
    cell->SetName(ShopFeedback::CellName(slot));
    if (Engine::Transform* priceArea = cell->GetTransform().Find("Price")) {
        if (auto* button = priceArea->GetGameObject().GetComponent<Ui::UIButton>()) {
            // A reused cell still has the handler from its earlier use; without clearing, one
            // click would run StoreItemClick twice.
            button->onClick.Clear();
            // The handler holds a reference it can test at click time, as the price area may be
            // gone by then.
            Engine::ObjectRef<Engine::GameObject> target(&priceArea->GetGameObject());
            button->onClick.Add([this, target] {
                Guarded("StoreItemClick", [&] {
                    if (Engine::GameObject* live = target.Get())
                        StoreItemClick(*live);
                });
            });
        }
    }
    OnNewCell(*cell, slot);
    // PaintCell takes left before price, while AddItem takes price before left. All are int, so a
    // swap would compile: a price of 120 with 1 left would be painted as price 1.
    PaintCell(*cell, slot, itemId, count, left, price);
    // From now on FreeCell treats the cell as taken, so the next new slot gets another one.
    m_storeDic.emplace(slot, storeInfo(left, itemId, cell, price, slot));
}

// Called when a new slot has its cell and before the first painting; does nothing here.
void PropMallManager::OnNewCell(Engine::GameObject& cell, int slot)
{
    (void)cell;
    (void)slot;
}

void PropMallManager::PaintCell(Engine::GameObject& cell, int slot, int itemId, int count, int left, int price)
{
    (void)slot;
    const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(itemId);
    if (!item)
        return;
    if (auto* name = ChildOf<Ui::UILabel>(cell, "name")) {
        name->SetText(item->m_ItemName);
        name->SetColor(StoreQualityColour(item->m_PropertyRank));
    }
    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Store_item, &cell, itemId, count);
    if (auto* label = ChildOf<Ui::UILabel>(cell, "Price/Label"))
        label->SetText(std::to_string(price));
    // Both marks are on at 0 purchases left and off at 1 or more.
    ActivateChild(cell, "SellOut", left < 1);
    ActivateChild(cell, "Matte", left < 1);
    if (auto* sprite = ChildOf<Ui::UISprite>(cell, "Price/Currency"))
        sprite->SetSpriteName(m_currencySprite);
}

void PropMallManager::StoreItemClick(Engine::GameObject& priceArea)
{
    // The click comes from the price area, but the records hold the whole cell, which is its
    // parent.
    Engine::Transform* parent = priceArea.GetTransform().Parent();
    if (!parent)
        return;
    for (const auto& [slot, info] : m_storeDic) {
        if (info.go.Get() == &parent->GetGameObject() && info.CanBuyTime != 0) {
            Buy(info);
            return;
        }
    }
}

// Hands the offer to the item pop-up, with shop type and slot index to identify it. The result
// comes back separately, through HandleBuyCorpsItem.
void PropMallManager::Buy(const storeInfo& slot)
{
    if (!ItemConfigProvider::Instance().GetDataById(slot.ID))
        return;
    UIManager& windows = UIManager::Instance();
    windows.ShowWindowByName("ItemProperty");
    Engine::GameObject* popup = windows.GetWindowGoByName("ItemProperty");
    auto* target = popup ? popup->GetComponent<ItemPropertyExchangeTarget>() : nullptr;
    if (!target) {
        LogSystem::Error("{0}: the item pop-up cannot offer slot {1}", WindowName(), slot.Index);
        return;
    }
    target->ExchangeGoodsSetItemProperty(m_currencySprite, slot.ID, slot.ID, 0, 0, 0, slot.Price, false, m_shopType,
                                         slot.Index);
}

void PropMallManager::HandleBuyCorpsItem(std::int32_t result, std::int32_t slot, std::int32_t left)
{
    // Comes before the result test so that a failed purchase turns the hint off as well.
    ShopFeedback::ConnectHint(false);
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    ShopFeedback::ScreenTip(StrDictionaryProvider::Instance().GetDictString(1425));
    std::optional<Slot> bought;
    // The lobby client has recorded the slot's purchases left; the panel reads.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { bought = SlotOf(role, slot); });
    if (!bought)
        return;
    (void)left;
    // For a slot already in the table this repaints the cell in place, so no new layout is needed.
    AddItem(slot, bought->ItemId, bought->Count, bought->Price, bought->Left);
    AfterPurchase(bought->ItemId);
}

// Runs after a successful purchase, once the slot has been refreshed; does nothing here.
void PropMallManager::AfterPurchase(int itemId) { (void)itemId; }
