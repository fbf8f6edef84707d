#pragma once
// The record of one knapsack item cell: the item's category, its table row
// and the count the cell shows.  A tap on the cell opens the item-action
// pop-up for its item (id and random property from the cell's ItemClick).

#include "Common/DataTable/Item/ItemConfig.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"

class KnapsackItemManager : public Engine::Component {
public:
    ItemCategory type = ItemCategory::kUnknown;
    const ItemConfig* item = nullptr;
    int itemNum = 0;

    static void DeclareMethods(Engine::MethodTable& methods);
    void OnClick();
};
