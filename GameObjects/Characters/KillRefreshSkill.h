#pragma once
// Enough kills within a time window clear every cool-down of the killer.
// Times are local-clock milliseconds; the forms without a time read the clock.

#include <cstdint>
#include <vector>

#include "GameObjects/Characters/TalentAttribute.h"

class KillRefreshSkill final : public TalentAttribute {
public:
    AttributeId GetId() const override;

    // For an active record: forgets the kills that no longer count, then
    // remembers one now.
    void AddKillCount(CharacterInfo& character);
    void AddKillCount(CharacterInfo& character, std::int64_t now);
    // A kill at killTime no longer counts.
    bool IsTimeOut(std::int64_t killTime) const;
    bool IsTimeOut(std::int64_t killTime, std::int64_t now) const;
    // With KillCount kills remembered: forgets them, clears every cool-down
    // of the character and answers true.
    bool RefreshSkill(CharacterInfo& character);
    static void RefreshAllSkills(CharacterInfo& character);

    int KillCount = 0;
    std::int64_t KillInterverl = 0;  // ms a kill counts
    std::vector<std::int64_t> KillsInfo;
};
