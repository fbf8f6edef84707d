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

// The VIP gift shop's cell: its slot index.
class VipMallItem : public Engine::Component {
public:
    int index = 0;
};
