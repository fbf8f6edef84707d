#pragma once
// A daily time window of the PvP ladder.  Consumers read the rows by
// position: the second row is the ladder's open time.

#include "Common/DataTable/IData.h"

class GowTimeConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    // Window kind.
    int m_Type = 1;
    int m_StartHour = 0;
    int m_StartMinute = 0;
    int m_StartSecond = 0;
    int m_EndHour = 0;
    int m_EndMinute = 0;
    int m_EndSecond = 0;
};
