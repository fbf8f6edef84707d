/*
 * Owns the shared loading-screen provider, constructed on the first call.
 */
#include "Common/DataTable/Scene/LoadingChangeProvider.h"

LoadingChangeProvider& LoadingChangeProvider::Instance()
{
    static LoadingChangeProvider s_Instance;
    return s_Instance;
}
