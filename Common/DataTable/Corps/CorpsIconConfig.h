#pragma once
// One corps emblem; keyed by the icon index that corps records carry.

#include <string>

#include "Common/DataTable/IData.h"

class CorpsIconConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    // -1 when the cell is empty.
    int Id = -1;
    std::string ImageAtlasName;
    std::string ImageName;
};
