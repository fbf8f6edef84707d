#pragma once
// One system guide: the list of its operations.

#include <vector>

#include "Common/DataTable/IData.h"

class SystemGuideConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    // Read from the column "Operation".
    std::vector<int> Operations;
};
