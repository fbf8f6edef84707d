#pragma once
// One corps level with the levels of its buildings; keyed by the level, not
// by the "Id" cell.

#include "Common/DataTable/IData.h"

class CorpsLevelConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Level; }

    // Row number only.
    int m_ID = 0;
    int m_Level = 0;
    // Cost of levelling up from this level.
    int m_LevelupCost = 0;
    int m_Capacity = 0;
    int m_ViceChiefNum = 0;
    int m_MagicLevel = 0;
    int m_AltarLevel = 0;
    int m_TrainLevel = 0;
    int m_ShopLevel = 0;
};
