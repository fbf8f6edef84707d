#pragma once
// The tavern settings; the provider serves the row with key 1.

#include <vector>

#include "Common/DataTable/IData.h"

class CorpsTavernConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    // The experience rate in percent (100 = one times) for count members
    // present: the rate of the highest step that count reaches, 100 below the
    // first step.  The steps must ascend; the scan ends at the first step
    // above count or at the end of the shorter of the two lists.
    int GetRateByMemberCount(int count) const;

    int m_Id = 0;
    int m_StartTime = 0;
    int m_Duration = 0;
    std::vector<int> m_MemberCountList;
    // Parallel to m_MemberCountList.
    std::vector<int> m_ExpRateList;
    int m_WineCD = 0;
    int m_WineRate = 0;
    int m_ExpInerval = 0;
    int m_WineExpiredTime = 0;
};
