/*
 * Keeps the single camera provider, built on first use.
 */
#include "Common/DataTable/Action/CameraConfigProvider.h"

CameraConfigProvider& CameraConfigProvider::Instance()
{
    static CameraConfigProvider s_Instance;
    return s_Instance;
}
