/*
 * Builds a second index over the loaded variants, from a text key to the script file, so that a
 * script can be found without knowing the row's id. AfterLoad fills it through MakeKey, and a
 * lookup must use MakeKey too.
 */
#include "Common/DataTable/Skill/SkillDslConfigProvider.h"

#include "Common/Foundation/LogSystem.h"

SkillDslConfigProvider& SkillDslConfigProvider::Instance()
{
    static SkillDslConfigProvider s_Instance;
    return s_Instance;
}

// Skill 1 at evolution 12 with only the union flag gives "1_12_True_False". The union flag comes
// before the soul flag, and swapping the two bools compiles without a word.
std::string SkillDslConfigProvider::MakeKey(int skillId, int evolution, bool bySkillUnion, bool byXSoul)
{
    std::string key = std::to_string(skillId);
    key.append(c_KeySeparator).append(std::to_string(evolution));
    key.append(c_KeySeparator).append(bySkillUnion ? "True" : "False");
    key.append(c_KeySeparator).append(byXSoul ? "True" : "False");
    return key;
}

void SkillDslConfigProvider::AfterLoad()
{
    // Without this, a second load would find its own earlier keys and report them as repeats.
    m_SkillDslConfigDic.Clear();
    for (const auto& entry : m_Mgr.GetData()) {
        const SkillDslConfig* config = entry.Value;
        std::string key = MakeKey(config->m_SkillId, config->m_EffectBySkillEvolution, config->m_EffectBySkillUnion,
                                  config->m_EffectByXSoul);
        // Rows with different ids can still describe the same variant; the first one walked keeps
        // the key and later ones are logged and left out.
        if (m_SkillDslConfigDic.ContainsKey(key)) {
            LogSystem::Error("Repeat key{0} for SkillDslConfig", key);
            continue;
        }
        m_SkillDslConfigDic.Add(std::move(key), config->m_DslDataFile);
    }
}
