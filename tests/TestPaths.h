#pragma once

// The checkout the tests read the sample data, scripts and fixtures from.
// The folder is compiled into one small object of its own (TestPaths.cpp),
// so the test sources name no folder and compile to the same objects in
// every clone: the compiler cache serves one clone's build to the next.

#include <string>
#include <string_view>

const char* ClientSourceDir();
const char* ClientFixtureDir();

// The folder followed by `rest` ("/data/sample", say).
inline std::string ClientSourcePath(std::string_view rest)
{
    return std::string(ClientSourceDir()).append(rest);
}

inline std::string ClientFixturePath(std::string_view rest)
{
    return std::string(ClientFixtureDir()).append(rest);
}
