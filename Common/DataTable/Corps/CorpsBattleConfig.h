#pragma once
// The corps battle settings; the battle screens read the row with key 1.

#include <vector>

#include "Common/DataTable/IData.h"

class CorpsBattleConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    int m_BattleStartDelay = 0;
    int m_SignUpHour = 0;
    int m_SignUpMin = 0;
    int m_StartHour = 0;
    int m_StartMin = 0;
    int m_SeasonBattleNum = 0;
    // Drop ids of the scene drop-out table.
    int m_SingleBattleGeneralReward = 0;
    int m_SingleBattleWinerReward = 0;
    std::vector<int> m_WeekDayForStart;
    std::vector<int> m_SeasonRank;
    // One drop id per entry of m_SeasonRank.
    std::vector<int> m_SeasonRankReward;
};
