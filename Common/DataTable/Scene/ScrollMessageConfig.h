#pragma once
// One timed scroll message.

#include <string>

#include "Common/DataTable/IData.h"

class ScrollMessageConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    int m_Week = 0;  // 0 Sunday to 6 Saturday; negative for every day
    int m_StartHour = 0;
    int m_StartMinute = 0;
    int m_EndHour = 0;  // end of the window, exclusive
    int m_EndMinute = 0;
    int m_Interval = 0;  // seconds between two showings
    std::string m_Message;
    int m_ScrollCount = 0;
};
