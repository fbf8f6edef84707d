#pragma once
// The skill combinations and the search that finds them in a sequence of
// cast skills.
//
// Each union registers the keys of its prefixes of two or more skills.  A key
// joins the skill ids with a separator, so that (1, 12) and (11, 2) are
// different keys.

#include <string>
#include <string_view>
#include <vector>

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Skill/SkillUnion.h"
#include "Common/DataTable/Skill/SkillUnionResult.h"
#include "Common/Foundation/MyDictionary.h"

class SkillUnionProvider : public DictionaryProvider<SkillUnion> {
public:
    static constexpr std::string_view c_KeySeparator = ",";

    // Both loads build the prefix index from the rows held, also when the
    // load raises (a repeated id), and then pass the error on.
    SkillUnionProvider()
        : DictionaryProvider(IndexOnFailedLoad::RowsRead)
    { }

    static SkillUnionProvider& Instance();

    // Every combination in skillList (skill ids in cast order), by start
    // position, then by length.
    std::vector<SkillUnionResult> FindSkillUnion(const std::vector<int>& skillList) const;

    // Skill id to the unions that list it (a union listing a skill twice is
    // there twice).
    const MyDictionary<int, std::vector<const SkillUnion*>>& EachSkillUnionDic() const { return m_EachSkillUnionDic; }
    // Prefix key to union id.
    const MyDictionary<std::string, int>& SkillUnionDic() const { return m_SkillUnionDic; }

    // The key of a run of skill ids.
    static void AppendToKey(std::string& key, int skillId);

protected:
    void AfterLoad() override;

private:
    MyDictionary<std::string, int> m_SkillUnionDic;
    MyDictionary<int, std::vector<const SkillUnion*>> m_EachSkillUnionDic;
};
