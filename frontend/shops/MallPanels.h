#pragma once
// The panels of the mall window "Mall".  The tool shop (PropMallManager,
// shop type 1) and the VIP gift shop (VIPMallManager, shop type 5) show the
// lobby's slots (item, count, price, purchases left) from the role's shop
// tables; the tool shop sells through the item pop-up, the VIP shop asks the
// lobby at once and then shows the gift's contents.  Each panel subscribes
// and asks while it is shown.  The mystery, experience and honour panels
// only lay out a fixed number of empty cells.  Main thread.

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITable.h"
#include "frontend/shops/StoreInfo.h"
#include "frontend/windows/WindowBase.h"

// The shop kinds of the lobby's shop messages.
enum class ShopType : std::int32_t { ToolShop = 1, SecretShop = 2, StoryShop = 3, HonorShop = 4, VipShop = 5, Legion = 6 };

class PropMallManager : public WindowBase {
public:
    static constexpr const char* c_CellTemplate = "UI/Store/MallCorpsItem";

    PropMallManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    PropMallManager(const PropMallManager& other) = default;

    void HandleRequestShopInfo(std::int32_t shopType, std::uint64_t nextRefresh, std::int32_t remaining);
    void AddItem(int slot, int itemId, int count, int price, int left);
    void StoreItemClick(Engine::GameObject& priceArea);
    void HandleBuyCorpsItem(std::int32_t result, std::int32_t slot, std::int32_t left);

    std::int32_t ShopTypeId() const { return m_shopType; }
    const std::map<int, storeInfo>& StoreDic() const { return m_storeDic; }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UITable> itemContainer;
    Ui::WidgetRef<Ui::UILabel> m_currencyCount;

protected:
    explicit PropMallManager(std::int32_t shopType)
        : WindowBase(WindowFamily::Toolkit)
        , m_shopType(shopType)
    { }
    void OnInit() override;
    void OnShow() override;

    // What a panel of another shop does differently.
    virtual void PaintCell(Engine::GameObject& cell, int slot, int itemId, int count, int left, int price);
    virtual void OnNewCell(Engine::GameObject& cell, int slot);
    virtual void Buy(const storeInfo& slot);
    virtual void AfterPurchase(int itemId);

    std::int32_t m_shopType = static_cast<std::int32_t>(ShopType::ToolShop);
    std::map<int, storeInfo> m_storeDic;
    std::string m_currencySprite = "bao-shi-tu-biao";

private:
    Engine::GameObject* FreeCell();
};

// The VIP gift shop's cell: its slot index.
class VipMallItem : public Engine::Component {
public:
    int index = 0;
};

class VIPMallManager : public PropMallManager {
public:
    static constexpr const char* c_GiftTexture = "UI/GoodsPhoto/lingjiang";

    VIPMallManager()
        : PropMallManager(static_cast<std::int32_t>(ShopType::VipShop))
    { }
    VIPMallManager(const VIPMallManager& other) = default;

    // The gift shop shows no owned diamonds.
    std::span<const WidgetPath> WidgetPaths() const override;

protected:
    void PaintCell(Engine::GameObject& cell, int slot, int itemId, int count, int left, int price) override;
    void OnNewCell(Engine::GameObject& cell, int slot) override;
    void Buy(const storeInfo& slot) override;
    void AfterPurchase(int itemId) override;
};

// A panel of a fixed number of empty cells under its table.
class FixedCellsMallPanel : public WindowBase {
public:
    std::span<const WidgetPath> WidgetPaths() const override;
    Ui::WidgetRef<Ui::UITable> itemContainer;

protected:
    FixedCellsMallPanel(const char* cellTemplate, int count)
        : WindowBase(WindowFamily::Toolkit)
        , m_Template(cellTemplate)
        , m_Count(count)
    { }
    void OnInit() override;

private:
    const char* m_Template;
    int m_Count;
};

class MysteryMallManager : public FixedCellsMallPanel {
public:
    MysteryMallManager()
        : FixedCellsMallPanel("UI/Store/MallMysteryItem", 6)
    { }
};

class ExpMallManager : public FixedCellsMallPanel {
public:
    ExpMallManager()
        : FixedCellsMallPanel("UI/Store/MallExpItem", 7)
    { }
};

class HonorMallManager : public FixedCellsMallPanel {
public:
    HonorMallManager()
        : FixedCellsMallPanel("UI/Store/MallHonorItem", 8)
    { }
};
