#pragma once
// The command line of the client executable.

#include <optional>
#include <string>
#include <vector>

struct ClientOptions {
    std::string DataPath;        // the data root (tables, Config.ini)
    std::string PersistentPath;  // persistent data (preferences)
    std::string LogPath;         // the logic log folder
    std::optional<long> Frames;
    std::optional<double> Seconds;
    std::optional<float> FixedDtMs;
    std::optional<std::string> PlayerId;  // the host's sign-in answer; none: no answer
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
                                 const std::string& userFolder);
std::string ClientUsage();
