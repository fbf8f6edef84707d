/*
 * Holds the one shared level-up provider, built on the first Instance() call.
 */
#include "Common/DataTable/Skill/SkillLevelupConfigProvider.h"

SkillLevelupConfigProvider& SkillLevelupConfigProvider::Instance()
{
    static SkillLevelupConfigProvider s_Instance;
    return s_Instance;
}
