/*
 * Holds the shared table of skill combinations, built on first use.
 */
#include "Common/DataTable/Ai/AiSkillComboListProvider.h"

AiSkillComboListProvider& AiSkillComboListProvider::Instance()
{
    static AiSkillComboListProvider s_Instance;
    return s_Instance;
}
