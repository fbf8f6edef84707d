#pragma once
// One function gate: from which player level a function or an entrance of
// the main city opens.  Features address some gates by fixed id: 17 the
// arena, 18 the Mars PvP mode, 21 and 22 its 3v3 and 5v5 variants, and 13,
// 14, 15, 16, 26 and 27 for other functions.

#include <string>

#include "Common/DataTable/IData.h"

class LevelLock : public IData {
public:
    static constexpr int c_TypeMainCityEntrance = 1;
    static constexpr int c_AreaRightColumn = 1;
    static constexpr int c_AreaBottomRows = 2;

    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    // The entrance button the gate controls.
    std::string m_Name;
    // Entrances of one area stand in ascending order.
    int m_Order = 0;
    // 1 marks an entrance button of the main city.
    int m_Type = 0;
    // The player level from which the function opens.
    int m_Level = 0;
    // 1 the right-hand column, 2 the bottom rows.
    int m_Area = 0;
    std::string m_Note;
    // The bottom row of the entrance, 1 or 2.
    int m_Tier = 0;
};
