/*
 * Creates the one shared PlayerConfigProvider on first use, with its three tables as members.
 */
#include "Common/DataTable/Character/PlayerConfigProvider.h"

PlayerConfigProvider& PlayerConfigProvider::Instance()
{
    static PlayerConfigProvider s_Instance;
    return s_Instance;
}
