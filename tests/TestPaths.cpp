/*
 * Returns the checkout, fixture, program and package paths that the build passes in as macros, so
 * callers need none of those macros themselves.
 */
#include "TestPaths.h"

const char* ClientSourceDir()
{
    return CLIENT_SOURCE_DIR;
}

const char* ClientFixtureDir()
{
    return CLIENT_FIXTURE_DIR;
}

const char* ClientExecutablePath()
{
    return CLIENT_TEST_EXECUTABLE;
}

const char* ClientLobbyPeerPath()
{
    return CLIENT_TEST_LOBBYPEER;
}

const char* ClientRoomPeerPath()
{
    return CLIENT_TEST_ROOMPEER;
}

const char* ClientPackagedAppDir()
{
    return CLIENT_TEST_PACKAGED_APP_DIR;
}
