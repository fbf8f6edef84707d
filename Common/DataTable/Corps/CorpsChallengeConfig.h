#pragma once
// One corps training challenge.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class CorpsChallengeConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    // Training level that unlocks the challenge.
    int m_TrainingLevel = 0;
    // Bosses in order of appearance; the last is the final boss.
    std::vector<int> m_BossIdList;
    int m_ChallengeTimes = 0;
    int m_CD = 0;
    int m_PlayTime = 0;
    int m_StageClearDropId = 0;
    int m_KilledDropId = 0;
    std::string m_Name;
};
