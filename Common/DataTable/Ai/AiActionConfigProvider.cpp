/*
 * Holds the shared AI action table, built on first use.
 */
#include "Common/DataTable/Ai/AiActionConfigProvider.h"

AiActionConfigProvider& AiActionConfigProvider::Instance()
{
    static AiActionConfigProvider s_Instance;
    return s_Instance;
}
