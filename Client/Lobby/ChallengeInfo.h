#pragma once
// The arena challenge record: the side that challenged, the side that was
// challenged, the outcome and the times.  Plain data; the arena result
// panel and the records window show it, the PvP count-down stops on it.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct DamageInfo {
    // The partner id (key of the partner table).
    std::int32_t OwnerId = 0;
    std::int32_t Damage = 0;
};

struct ChallengeEntityInfo {
    std::uint64_t Guid = 0;
    // The hero class id (key of the player table).
    std::int32_t HeroId = 0;
    std::int32_t Level = 0;
    std::int32_t FightScore = 0;
    std::string NickName;
    // The arena rank; -1 for none.
    std::int32_t Rank = -1;
    // The damage the hero dealt.
    std::int32_t UserDamage = 0;
    std::int32_t TotalHp = 0;
    // The partners' damage, in the order of the lineup; may be absent.
    std::shared_ptr<std::vector<DamageInfo>> PartnerDamage;
};

struct ChallengeInfo {
    using TimePoint = std::chrono::system_clock::time_point;

    ChallengeEntityInfo Challenger;
    ChallengeEntityInfo Target;
    bool IsChallengerSuccess = false;
    bool IsDone = false;
    TimePoint ChallengeBeginTime;
    TimePoint BeginFightTime;
    TimePoint ChallengeDeadLine;
    TimePoint ChallengeEndTime;
    std::int32_t Sign = 0;
};
