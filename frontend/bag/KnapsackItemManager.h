#pragma once
// The record of one knapsack item cell: the item's category, its table row
// and the count the cell shows.

#include "Common/DataTable/Item/ItemConfig.h"
#include "Platform/Engine/Core/Component.h"

class KnapsackItemManager : public Engine::Component {
public:
    ItemCategory type = ItemCategory::kUnknown;
    const ItemConfig* item = nullptr;
    int itemNum = 0;
};
