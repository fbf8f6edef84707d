#pragma once
// The per-class variants of an item.  No load fills this table; its manager
// exists and stays empty.

#include "Common/DataTable/IData.h"

class ItemRouteConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    int WarriorItemId = 0;
    int RogueItem = 0;
    // Read from the column "PaladinItem".
    int MageItem = 0;
    int HunterItem = 0;
    int ShamanItem = 0;
    int DruidItem = 0;
    int WarlockItem = 0;
    int PriestItem = 0;
};
