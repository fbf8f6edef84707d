/*
 * Keeps the single action table provider, built on first use.
 */
#include "Common/DataTable/Action/ActionConfigProvider.h"

ActionConfigProvider& ActionConfigProvider::Instance()
{
    static ActionConfigProvider s_Instance;
    return s_Instance;
}
