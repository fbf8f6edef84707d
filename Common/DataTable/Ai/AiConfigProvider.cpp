/*
 * Holds the shared NPC behaviour table, built on first use.
 */
#include "Common/DataTable/Ai/AiConfigProvider.h"

AiConfigProvider& AiConfigProvider::Instance()
{
    static AiConfigProvider s_Instance;
    return s_Instance;
}
