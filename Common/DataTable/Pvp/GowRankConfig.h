#pragma once
// One PvP ladder rank with its promotion and relegation rules; the rules
// themselves run on the server.

#include <string>

#include "Common/DataTable/IData.h"

class GowRankConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_RankId; }

    int m_RankId = 0;
    std::string m_RankName;
    int m_Point = 100;
    bool m_IsTriggerAdvance = true;
    // Matches of the advance check, and the wins it needs.
    int m_TotalMatches = 3;
    int m_WinMatches = 2;
    bool m_IsTriggerReduced = false;
    // Losses that trigger the reduce.
    int m_LossesMatches = 6;
};
