#pragma once
// The way points of an AI route, as consecutive (x, y, z) triples.

#include <vector>

#include "Common/DataTable/IData.h"

class SceneWayPointConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    std::vector<float> WayPoints;
};
