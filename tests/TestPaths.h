#pragma once

// The checkout the tests read the sample data, scripts and fixtures from.
// The folder is compiled into one small object of its own (TestPaths.cpp),
// so the test sources name no folder and compile to the same objects in
// every clone: the compiler cache serves one clone's build to the next.
// (The compiler cache maps the checkout's folder away in include paths, not
// in the values of macros.)

#include <string>
#include <string_view>

const char* ClientSourceDir();
const char* ClientFixtureDir();

// The programs the tests start (the client, the lobby and room server test
// peers) and the application folder the build packs, from the same object:
// a test program takes them as CLIENT_EXECUTABLE, CLIENT_LOBBYPEER_PATH,
// CLIENT_ROOMPEER_PATH and CLIENT_PACKAGED_APP_DIR, which call these.  Empty
// in a build without them.
const char* ClientExecutablePath();
const char* ClientLobbyPeerPath();
const char* ClientRoomPeerPath();
const char* ClientPackagedAppDir();

// The folder followed by `rest` ("/data/sample", say).
inline std::string ClientSourcePath(std::string_view rest)
{
    return std::string(ClientSourceDir()).append(rest);
}

inline std::string ClientFixturePath(std::string_view rest)
{
    return std::string(ClientFixtureDir()).append(rest);
}
