#pragma once
// The reward of one damage rank of a training challenge, keyed by challenge
// and rank together.

#include <cstdint>

#include "Common/DataTable/IData.h"

class CorpsChallengeDamageRewardConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return MakeKey(m_CorpsChallengeId, m_Rank); }

    // challengeId * 1000 + rank with 32-bit wrap-around; challenge 2, rank 15
    // is 2015.  A rank of 1000 or more runs into the next challenge's keys.
    static int MakeKey(int challengeId, int rank)
    {
        return static_cast<int>(static_cast<std::uint32_t>(challengeId) * 1000u + static_cast<std::uint32_t>(rank));
    }

    // Row number only.
    int m_Id = 0;
    int m_CorpsChallengeId = 0;
    // 1 is the most damage.
    int m_Rank = 0;
    int m_DropId = 0;
};
