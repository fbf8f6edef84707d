#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITable.h"
#include "frontend/shops/MallPanels.h"
#include "frontend/shops/PropMallManager.h"
#include "frontend/shops/StoreInfo.h"
#include "frontend/windows/WindowBase.h"

class VIPMallManager : public PropMallManager {
public:
    static constexpr const char* c_GiftTexture = "UI/GoodsPhoto/lingjiang";

    VIPMallManager()
        : PropMallManager(static_cast<std::int32_t>(ShopType::VipShop))
    { }
    VIPMallManager(const VIPMallManager& other) = default;

    // The gift shop shows no owned diamonds.
    std::span<const WidgetPath> WidgetPaths() const override;
    // A gift's price area asks the lobby at once for the cell's slot; the
    // lobby checks the purchases left and the diamonds.
    void StoreItemClick(Engine::GameObject& priceArea) override;

protected:
    void PaintCell(Engine::GameObject& cell, int slot, int itemId, int count, int left, int price) override;
    void OnNewCell(Engine::GameObject& cell, int slot) override;
    void AfterPurchase(int itemId) override;
};
