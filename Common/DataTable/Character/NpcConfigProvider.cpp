/*
 * Creates the shared NPC provider when it is first asked for.
 */
#include "Common/DataTable/Character/NpcConfigProvider.h"

NpcConfigProvider& NpcConfigProvider::Instance()
{
    static NpcConfigProvider s_Instance;
    return s_Instance;
}
