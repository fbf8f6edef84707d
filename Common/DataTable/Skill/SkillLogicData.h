#pragma once
// One skill: range, input windows and its logic file.

#include <string>

#include "Common/DataTable/IData.h"

class SkillLogicData : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return SkillId; }

    // Three Debug lines: the id, the icon and the name.
    void Dump() const;

    int SkillId = 0;
    std::string SkillDataFile;
    std::string SkillDescription;  // the skill's name
    std::string SkillTrueDescription;
    float SkillRangeMin = 0.0f;
    float SkillRangeMax = 4.0f;
    float LockInputTime = 0.0f;
    float NextInputTime = 0.0f;
    // Not read from the table.
    std::string SkillIcon;
};
