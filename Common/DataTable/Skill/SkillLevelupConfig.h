#pragma once
// The costs of one skill level.

#include <vector>

#include "Common/DataTable/IData.h"

class SkillLevelupConfig : public IData {
public:
    // "SkillType_1" to "SkillType_13" and "VigorType_1" to "VigorType_13".
    static constexpr int c_TypeNum = 13;

    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Level; }

    int m_Level = 0;
    // Always c_TypeNum entries each, entry n - 1 from the columns numbered n.
    std::vector<int> m_TypeList = std::vector<int>(c_TypeNum);
    std::vector<int> m_VigorList = std::vector<int>(c_TypeNum);
    float m_Rate = 1.0f;
};
