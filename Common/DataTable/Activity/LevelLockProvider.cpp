/*
 * Keeps the single gate provider, built on first use.
 */
#include "Common/DataTable/Activity/LevelLockProvider.h"

LevelLockProvider& LevelLockProvider::Instance()
{
    static LevelLockProvider s_Instance;
    return s_Instance;
}
