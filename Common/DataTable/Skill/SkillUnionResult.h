#pragma once
// One skill combination found in a sequence of cast skills.

#include <vector>

class SkillUnion;

struct SkillUnionResult {
    int EffectId = 0;
    int Index = 0;         // where the combination starts in the sequence
    int UninSkillNum = 0;  // how many skills it spans
    std::vector<int> UnionSkillList;
    const SkillUnion* UnionInfo = nullptr;
};
