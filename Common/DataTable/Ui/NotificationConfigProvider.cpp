/*
 * Creates the one notification provider on first use.
 */
#include "Common/DataTable/Ui/NotificationConfigProvider.h"

NotificationConfigProvider& NotificationConfigProvider::Instance()
{
    static NotificationConfigProvider s_Instance;
    return s_Instance;
}
