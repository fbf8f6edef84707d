/*
 * Routes loads and lookups to one of four separate table managers, chosen by SkillConfigType. Ids
 * are therefore unique only within a table: skill 5 and impact 5 can both exist. A new type needs
 * a case in both switches.
 */
#include "Common/DataTable/Skill/SkillConfigProvider.h"

#include "Common/Foundation/LogSystem.h"

SkillConfigProvider& SkillConfigProvider::Instance()
{
    static SkillConfigProvider s_Instance;
    return s_Instance;
}

bool SkillConfigProvider::CollectData(SkillConfigType type, const std::string& file, const std::string& rootLabel)
{
    switch (type) {
    case SkillConfigType::SCT_SKILL:
        return skillLogicDataMgr.CollectDataFromDBC(file, rootLabel);
    case SkillConfigType::SCT_IMPACT:
        return impactLogicDataMgr.CollectDataFromDBC(file, rootLabel);
    case SkillConfigType::SCT_EFFECT:
        return effectLogicDataMgr.CollectDataFromDBC(file, rootLabel);
    case SkillConfigType::SCT_SOUND:
        return soundLogicDataMgr.CollectDataFromDBC(file, rootLabel);
    }
    // Reached only by a value outside the enum, such as a cast from 7, since each named case
    // returns. The switch has no default, which lets compilers warn about a case left out.
    LogSystem::Assert(false, "SkillConfigProvider.CollectData type error!");
    return false;
}

// The result is typed as the base class, so the caller must cast to the row class that belongs to
// the type it passed.
const IData* SkillConfigProvider::ExtractData(SkillConfigType type, int id) const
{
    switch (type) {
    case SkillConfigType::SCT_SKILL:
        return skillLogicDataMgr.GetDataById(id);
    case SkillConfigType::SCT_IMPACT:
        return impactLogicDataMgr.GetDataById(id);
    case SkillConfigType::SCT_EFFECT:
        return effectLogicDataMgr.GetDataById(id);
    case SkillConfigType::SCT_SOUND:
        return soundLogicDataMgr.GetDataById(id);
    }
    return nullptr;
}
