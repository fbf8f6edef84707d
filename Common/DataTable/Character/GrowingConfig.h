#pragma once
// One entry of the growing activity: a price and rewards by level.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class GrowingConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    std::string Desc;
    int Price = 0;
    int Diamond = 0;
    std::vector<int> LevelConditionList;
    std::vector<int> LevelRewardList;
};
