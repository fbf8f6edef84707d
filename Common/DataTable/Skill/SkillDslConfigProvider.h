#pragma once
// The skill-script variants, indexed by skill, evolution and the two flags.
//
// The variant key joins its four parts with a separator, so that skill 1 at
// evolution 12 and skill 11 at evolution 2 are different variants.

#include <string>
#include <string_view>

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Skill/SkillDslConfig.h"
#include "Common/Foundation/MyDictionary.h"

class SkillDslConfigProvider : public DictionaryProvider<SkillDslConfig> {
public:
    static constexpr std::string_view c_KeySeparator = "_";

    // Both loads build the variant index from the rows held, also when the
    // load raises (a repeated id), and then pass the error on.
    SkillDslConfigProvider()
        : DictionaryProvider(IndexOnFailedLoad::RowsRead)
    { }

    static SkillDslConfigProvider& Instance();

    const DataDictionaryMgr<SkillDslConfig>& SkillDslConfigMgr() const { return m_Mgr; }
    // Variant key to script file.
    const MyDictionary<std::string, std::string>& SkillDslConfigDic() const { return m_SkillDslConfigDic; }

    static std::string MakeKey(int skillId, int evolution, bool bySkillUnion, bool byXSoul);

protected:
    void AfterLoad() override;

private:
    MyDictionary<std::string, std::string> m_SkillDslConfigDic;
};
