#pragma once
// The reward of one day of the seven-day login activity, per hero class
// (hero ids 1 warrior, 2 rogue, 3 mage).

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class WeeklyLoginConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    // The login day; the key.
    int Id = 0;
    std::string Desc;
    std::vector<int> WarriorItemIdList;
    std::vector<int> WarriorItemCountList;
    std::vector<int> RogueItemIdList;
    std::vector<int> RogueItemCountList;
    std::vector<int> MageItemIdList;
    std::vector<int> MageItemCountList;
};
