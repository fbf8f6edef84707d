/*
 * A shop window that keeps the goods of one shop in a map and shows them in a table of cells. The
 * shop type is set at construction, and the virtual methods let a derived panel change how a cell
 * is set up, painted and clicked and what follows a purchase. Shop data comes in through the
 * public handlers, apart from the window's own init and show calls.
 */
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITable.h"
#include "frontend/shops/MallPanels.h"
#include "frontend/shops/StoreInfo.h"
#include "frontend/windows/WindowBase.h"

class PropMallManager : public WindowBase {
public:
    static constexpr const char* c_CellTemplate = "UI/Store/MallCorpsItem";

    PropMallManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    PropMallManager(const PropMallManager& other) = default;

    void HandleRequestShopInfo(std::int32_t shopType, std::uint64_t nextRefresh, std::int32_t remaining);
    void AddItem(int slot, int itemId, int count, int price, int left);
    virtual void StoreItemClick(Engine::GameObject& priceArea);
    void HandleBuyCorpsItem(std::int32_t result, std::int32_t slot, std::int32_t left);

    std::int32_t ShopTypeId() const { return m_shopType; }
    // Gives the live map, not a copy, so the reference must not outlive the window.
    const std::map<int, storeInfo>& StoreDic() const { return m_storeDic; }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UITable> itemContainer;
    Ui::WidgetRef<Ui::UILabel> m_currencyCount;

protected:
    // For derived panels: the type passed here replaces the ToolShop default of m_shopType.
    explicit PropMallManager(std::int32_t shopType)
        : WindowBase(WindowFamily::Toolkit)
        , m_shopType(shopType)
    { }
    void OnInit() override;
    void OnShow() override;

    // What a panel of another shop does differently.
    virtual void PaintCell(Engine::GameObject& cell, int slot, int itemId, int count, int left, int price);
    virtual void OnNewCell(Engine::GameObject& cell, int slot);
    void Buy(const storeInfo& slot);
    virtual void AfterPurchase(int itemId);

    std::int32_t m_shopType = static_cast<std::int32_t>(ShopType::ToolShop);
    std::map<int, storeInfo> m_storeDic;
    std::string m_currencySprite = "bao-shi-tu-biao";

private:
    Engine::GameObject* FreeCell();
};
