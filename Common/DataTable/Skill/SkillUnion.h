#pragma once
// One skill combination: two to five skills cast in a row, with an effect
// for each prefix of two or more of them.

#include <array>
#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class SkillUnion : public IData {
public:
    static constexpr std::size_t c_MinSkillNum = 2;
    static constexpr std::size_t c_MaxSkillNum = 5;

    // A union of more skills than there are prefix effects is refused: an
    // Error line naming the file and row, and false (the row is left out).
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_UnionId; }

    // The effect of the first prefixLength skills; 0 outside 2 to 5.
    int GetEffectForPrefix(std::size_t prefixLength) const;

    int m_UnionId = 0;
    std::vector<int> m_SkillUnionList;  // skill ids in cast order
    int m_EffectForPre2 = 0;
    int m_EffectForPre3 = 0;
    int m_EffectForPre4 = 0;
    int m_EffectForPre5 = 0;
    std::string m_UnionDesc2;
    std::string m_UnionDesc3;
    std::string m_UnionDesc4;
    std::string m_UnionDesc5;
    // The four prefix effects, entry k - 2 for a prefix of k skills.
    std::array<int, c_MaxSkillNum - 1> m_EffectList{};
};
