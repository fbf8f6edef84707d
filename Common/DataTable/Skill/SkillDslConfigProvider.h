#pragma once
// The skill-script variants, indexed by skill, evolution and the two flags.
//
// The variant key joins its four parts with a separator, so that skill 1 at
// evolution 12 and skill 11 at evolution 2 are different variants.

#include <istream>
#include <string>
#include <string_view>

#include "Common/DataTable/DataDictionaryMgr.h"
#include "Common/DataTable/Skill/SkillDslConfig.h"
#include "Common/Foundation/MyDictionary.h"

class SkillDslConfigProvider {
public:
    static constexpr std::string_view c_KeySeparator = "_";

    static SkillDslConfigProvider& Instance();

    // Both loads build the variant index from the rows held, also when the
    // load raises (a repeated id), and then pass the error on.
    void Load(const std::string& file, const std::string& root);
    void Load(std::istream* stream);

    int GetCount() const { return m_SkillDslConfigMgr.GetDataCount(); }
    const DataDictionaryMgr<SkillDslConfig>& SkillDslConfigMgr() const { return m_SkillDslConfigMgr; }
    // Variant key to script file.
    const MyDictionary<std::string, std::string>& SkillDslConfigDic() const { return m_SkillDslConfigDic; }

    static std::string MakeKey(int skillId, int evolution, bool bySkillUnion, bool byXSoul);

private:
    template <class LoadFn>
    void LoadThenIndex(LoadFn load);
    void MakeIndex();

    DataDictionaryMgr<SkillDslConfig> m_SkillDslConfigMgr;
    MyDictionary<std::string, std::string> m_SkillDslConfigDic;
};
