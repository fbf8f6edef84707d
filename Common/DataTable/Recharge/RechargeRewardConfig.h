#pragma once
// The shape the first, cumulative and daily recharge reward steps share:
// an id, a title and the reward per hero class (1 warrior, 2 rogue, 3
// mage), entry i of an id list pairing with entry i of the class's count
// list.  The step's claimed flag is bit Id - 1 of the player's claim record.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class RechargeRewardConfig : public IData {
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
