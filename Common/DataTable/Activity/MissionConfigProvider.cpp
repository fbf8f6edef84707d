/*
 * Builds the shared mission table on the first call to Instance.
 */
#include "Common/DataTable/Activity/MissionConfigProvider.h"

MissionConfigProvider& MissionConfigProvider::Instance()
{
    static MissionConfigProvider s_Instance;
    return s_Instance;
}
