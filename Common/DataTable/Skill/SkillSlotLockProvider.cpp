/*
 * Holds the one shared slot state provider, built on the first Instance() call.
 */
#include "Common/DataTable/Skill/SkillSlotLockProvider.h"

SkillSlotLockProvider& SkillSlotLockProvider::Instance()
{
    static SkillSlotLockProvider s_Instance;
    return s_Instance;
}
