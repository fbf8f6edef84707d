#pragma once
// The corps-wide rules (one row).

#include "Common/DataTable/IData.h"

class CorpsCommonConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_ID; }

    int m_ID = 0;
    // Player level from which the corps functions open.
    int m_UserLevelLimit = 0;
    int m_CreateCostDiamond = 0;
    int m_FlushTopTimeMs = 0;
    int m_PunishmentTimeHour = 0;
    // Bounds of a corps name's length.
    int m_NameLimitMin = 0;
    int m_NameLimitMax = 0;
};
