/*
 * Indexes the prefixes of the loaded unions and finds them in a cast sequence. AfterLoad fills
 * both dictionaries, and FindSkillUnion grows a key skill by skill and turns each hit into a
 * result. Both sides build their keys with AppendToKey, so a change to the key form must stay in
 * that one place.
 */
#include "Common/DataTable/Skill/SkillUnionProvider.h"

#include "Common/Foundation/LogSystem.h"

SkillUnionProvider& SkillUnionProvider::Instance()
{
    static SkillUnionProvider s_Instance;
    return s_Instance;
}

void SkillUnionProvider::AppendToKey(std::string& key, int skillId)
{
    if (!key.empty())
        key.append(c_KeySeparator);
    key.append(std::to_string(skillId));
}

void SkillUnionProvider::AfterLoad()
{
    // Emptied first, so that a repeated load does not report its own keys as repeats.
    m_SkillUnionDic.Clear();
    m_EachSkillUnionDic.Clear();
    for (const auto& entry : m_Mgr.GetData()) {
        const SkillUnion* skillUnion = entry.Value;
        const std::vector<int>& skills = skillUnion->m_SkillUnionList;
        std::string key;
        for (std::size_t k = 0; k < skills.size(); ++k) {
            AppendToKey(key, skills[k]);
            // For the list 3, 7, 9 the keys are "3,7" and "3,7,9". A repeated key stays with the
            // union that added it first.
            if (k >= 1 && skills[k - 1] >= 1 && !m_SkillUnionDic.TryAdd(key, skillUnion->m_UnionId))
                LogSystem::Error("Repeat key{0} for SkillUnion", key);
            std::vector<const SkillUnion*>* unions = m_EachSkillUnionDic.Find(skills[k]);
            if (!unions) {
                m_EachSkillUnionDic.Add(skills[k], {});
                // Looked up again so that the pointer leads to the stored vector.
                unions = m_EachSkillUnionDic.Find(skills[k]);
            }
            unions->push_back(skillUnion);
        }
    }
}

std::vector<SkillUnionResult> SkillUnionProvider::FindSkillUnion(const std::vector<int>& skillList) const
{
    std::vector<SkillUnionResult> results;
    const std::size_t count = skillList.size();
    // Written as i + 1 < count because count - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        std::string key;
        std::vector<int> run;
        for (std::size_t j = 0; i + j < count; ++j) {
            AppendToKey(key, skillList[i + j]);
            run.push_back(skillList[i + j]);
            if (j == 0)
                continue;
            int unionId = 0;
            // A miss ends this start position, since longer runs are tried only after a registered
            // shorter one.
            if (!m_SkillUnionDic.TryGetValue(key, unionId))
                break;
            const SkillUnion* skillUnion = GetDataById(unionId);
            if (!skillUnion)
                break;
            SkillUnionResult result;
            result.UnionInfo = skillUnion;
            result.EffectId = skillUnion->GetEffectForPrefix(j + 1);
            result.Index = int(i);
            result.UninSkillNum = int(j + 1);
            result.UnionSkillList = run;
            results.push_back(std::move(result));
        }
    }
    return results;
}
