/*
 * Creates the shared table of login rewards when Instance is first called.
 */
#include "Common/DataTable/Activity/WeeklyLoginConfigProvider.h"

WeeklyLoginConfigProvider& WeeklyLoginConfigProvider::Instance()
{
    static WeeklyLoginConfigProvider s_Instance;
    return s_Instance;
}
