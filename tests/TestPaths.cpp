#include "TestPaths.h"

const char* ClientSourceDir()
{
    return CLIENT_SOURCE_DIR;
}

const char* ClientFixtureDir()
{
    return CLIENT_FIXTURE_DIR;
}
