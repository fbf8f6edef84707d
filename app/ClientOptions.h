#pragma once
// The command line of the client executable.

#include <optional>
#include <string>
#include <vector>

struct ClientOptions {
    std::string DataPath;        // the data root (loose tables in the editor, Config.ini, scripts)
    std::string PackagePath;     // the packaged application folder (its bundles hold the tables)
    std::string PersistentPath;  // persistent data (preferences)
    std::string LogPath;         // the logic log folder
    std::optional<long> Frames;
    std::optional<double> Seconds;
    std::optional<float> FixedDtMs;
    std::optional<std::string> PlayerId;  // the host's sign-in answer; none: no answer
    bool Editor = false;  // run as inside the engine's editor: tables are loose files under DataPath
    bool Debug = false;
    bool Quiet = false;
    bool ExitAfterLaunch = false;
    bool Help = false;
};

// Parses argv; a bad flag or value gives an error text instead.
struct ParsedOptions {
    ClientOptions Options;
    std::string Error;
};
ParsedOptions ParseClientOptions(const std::vector<std::string>& args, const std::string& defaultDataPath,
                                 const std::string& userFolder, const std::string& defaultPackagePath = {});
std::string ClientUsage();
