#pragma once
// The start-up values of a new player's mecha mode; the game reads row 1.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class PLBPlayerConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    int m_InitLevel = 0;
    int m_InitGold = 0;
    int m_InitSilver = 0;
    std::string m_InitRobotId;  // the cell's text
    int m_InitRobotSlotNum = 0;
    std::vector<int> m_InitRobotIdList;  // the same cell as numbers
};
