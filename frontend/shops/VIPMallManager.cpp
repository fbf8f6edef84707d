/*
 * Fills in what sets the gift shop apart from the shared mall panel: how a cell is painted, what a
 * click on its price area requests and what appears after a purchase. Each cell carries its slot
 * number in a VipMallItem, written when the cell is made and read back by the click, so the
 * request names a slot and not an item id. After a purchase the gift's table row leads to a drop
 * row, whose contents go to the new-items window.
 */
#include "frontend/shops/VIPMallManager.h"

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
#include "frontend/hallui/UIGetNewItems.h"
#include "frontend/shops/MallPanels.h"
#include "frontend/shops/ShopFeedback.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/QORItemIconUtils.h"

std::span<const WidgetPath> VIPMallManager::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&VIPMallManager::itemContainer>("Table", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void VIPMallManager::OnNewCell(Engine::GameObject& cell, int slot)
{
    // A cell that already has the component keeps it, so the click handler finds one component
    // holding the latest slot.
    VipMallItem* item = cell.GetComponent<VipMallItem>();
    if (!item)
        item = cell.AddComponent<VipMallItem>();
    item->index = slot;
}

void VIPMallManager::PaintCell(Engine::GameObject& cell, int slot, int itemId, int count, int left, int price)
{
    (void)slot;
    (void)count;
    // An id is painted when either the item table or the gift table knows it. With neither, the
    // cell keeps whatever it showed before.
    if (!ItemConfigProvider::Instance().GetDataById(itemId) && !VipShopConfigProvider::Instance().GetDataById(itemId))
        return;
    if (auto* name = ChildOf<Ui::UILabel>(cell, "name")) {
        name->SetText(StrDictionaryProvider::Instance().Format(1441, {std::any(itemId)}));
        name->SetColor(StoreQualityColour(5));
    }
    if (auto* texture = ChildOf<Ui::UITexture>(cell, "kuang/Texture"))
        texture->SetMainTexture(ResourceSystem::GetSharedResource<Engine::Texture>(c_GiftTexture, true));
    if (auto* frame = ChildOf<Ui::UISprite>(cell, "kuang"))
        frame->SetSpriteName("EquipFrame5");
    if (auto* limit = ChildOf<Ui::UILabel>(cell, "kuang/Limit"))
        limit->SetText(std::to_string(left));
    if (auto* label = ChildOf<Ui::UILabel>(cell, "Price/Label"))
        label->SetText(std::to_string(price));
    // Both marks are set on every paint, so a reused cell loses them again: left 0 shows them,
    // left 1 hides them.
    ActivateChild(cell, "SellOut", left < 1);
    ActivateChild(cell, "Matte", left < 1);
    if (auto* sprite = ChildOf<Ui::UISprite>(cell, "Price/Currency"))
        sprite->SetSpriteName(m_currencySprite);
}

void VIPMallManager::StoreItemClick(Engine::GameObject& priceArea)
{
    // The slot number sits on the direct parent of the clicked area. A price area without a
    // parent, or under one without the component, publishes nothing.
    Engine::Transform* parent = priceArea.GetTransform().Parent();
    const VipMallItem* item = parent ? parent->GetGameObject().GetComponent<VipMallItem>() : nullptr;
    if (!item)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeNewBuyItem, std::int32_t{item->index}, std::int32_t{0}, m_shopType);
}

void VIPMallManager::AfterPurchase(int itemId)
{
    const VipShopConfig* gift = VipShopConfigProvider::Instance().GetDataById(itemId);
    const Data_SceneDropOut* drop =
        gift ? SceneConfigProvider::Instance().GetSceneDropOutById(gift->m_DropId) : nullptr;
    if (!drop)
        return;
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* object = windows.TryGetWindowGameObject(UIGetNewItems::c_WindowName);
    UIGetNewItems* items = object ? object->GetComponent<UIGetNewItems>() : nullptr;
    // Stays 0 without a role. As 0 matches none of the three classes, ids is then null and no
    // contents are handed over.
    int hero = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { hero = role.m_HeroId; });
    const std::vector<int>* ids = hero == 1   ? &drop->m_WarriorItemIdList
                                  : hero == 2 ? &drop->m_RogueItemIdList
                                  : hero == 3 ? &drop->m_MageItemIdList
                                              : nullptr;
    if (items && ids)
        items->SetNewItems(*ids, drop->m_ItemCountList, drop->m_GoldSum, drop->m_Diamond, drop->m_Exp,
                           drop->m_Popularity);
    // Shown after the contents are set, and also when there were none to set; only a missing gift
    // or drop row keeps the window closed.
    windows.ShowWindowByName(UIGetNewItems::c_WindowName);
}
