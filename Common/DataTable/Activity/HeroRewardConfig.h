#pragma once
// A reward per hero class (hero ids 1 warrior, 2 rogue, 3 mage): an id, a
// title, and per class an item id list whose entry i pairs with entry i of
// the class's count list.  The login days and the recharge steps share it.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class HeroRewardConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    std::string Desc;
    std::vector<int> WarriorItemIdList;
    std::vector<int> WarriorItemCountList;
    std::vector<int> RogueItemIdList;
    std::vector<int> RogueItemCountList;
    std::vector<int> MageItemIdList;
    std::vector<int> MageItemCountList;
};
