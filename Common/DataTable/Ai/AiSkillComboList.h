#pragma once
// A named combination of skills, referred to by skill actions as -Id.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class AiSkillComboList : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    std::string Describe;
    std::vector<int> SkillList;
};
