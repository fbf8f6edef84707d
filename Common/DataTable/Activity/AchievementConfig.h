#pragma once
// One achievement with its steps: a condition value and a reward per step.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class AchievementConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    // The achievement window groups by it.
    int m_Type = 0;
    std::string m_Name;
    std::string m_Description;
    // One condition value per step; its length is the number of steps.
    std::vector<int> m_StepConditionList;
    // The scene drop-out row of each step's reward, parallel to the conditions.
    std::vector<int> m_StepDropIdList;
};
