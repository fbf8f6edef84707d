#pragma once
// One NPC behaviour: the actions it chooses from and its control limits.

#include <cstdint>
#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class AiConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    std::string Describe;
    std::vector<int> TargetPriorityQueue;
    std::vector<int> ActionList;  // AiActionConfig ids
    std::int64_t MaxControlTime = -1;
    std::vector<int> MaxControlEvent;
    std::vector<int> MaxControlEventPlus;
    std::vector<int> GetUpEvent;
};
