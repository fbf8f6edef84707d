#pragma once
// The robot line-up of AI opponents for one player level.

#include <vector>

#include "Common/DataTable/IData.h"

class AiRobotConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    int m_Level = 0;
    std::vector<int> m_InitRobotIdList;
    int m_MinCount = 0;
    int m_MaxCount = 0;
};
