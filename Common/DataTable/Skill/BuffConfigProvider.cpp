/*
 * Holds the one shared buff provider, built on the first Instance() call.
 */
#include "Common/DataTable/Skill/BuffConfigProvider.h"

BuffConfigProvider& BuffConfigProvider::Instance()
{
    static BuffConfigProvider s_Instance;
    return s_Instance;
}
