#pragma once
// The command line of the client executable.

#include <optional>
#include <string>
#include <vector>

// Exit statuses of the client; ClientUsage lists them.
struct ClientExit {
    static constexpr int Ok = 0;
    static constexpr int LaunchFailed = 2;
    static constexpr int LogicNotStarted = 3;
    // A bounded run whose launch completed with problems (a table or bundle missing or unreadable).
    static constexpr int LaunchProblems = 4;
    // --exit-after-launch, and the frames or seconds ran out before the launch completed.
    static constexpr int StoppedBeforeLaunch = 5;
    // --stage, and the battle failed to start or had not ended when the run stopped.
    static constexpr int BattleNotFinished = 6;
    // --lobby, and the run ended before the role had entered its city scene (with --hall, its hall).
    static constexpr int LobbyNotEntered = 7;
    // --start-game, and the run ended before the client was in the lobby's room.
    static constexpr int RoomNotEntered = 8;
    // --ui-script, and the script had a bad line, an action failed, or the run stopped before it ended.
    static constexpr int UiScriptFailed = 9;
    // --ui-crawl, and a press opened a window it could not shut, an action failed, or the run stopped first.
    static constexpr int UiCrawlFailed = 10;
    static constexpr int Usage = 64;
    static constexpr int NoDataFolder = 66;
    static constexpr int FolderNotWritable = 73;
};

// The frame delta --fixed-dt accepts, in milliseconds.
inline constexpr float c_MinFixedDtMs = 0.1f;
inline constexpr float c_MaxFixedDtMs = 1000.0f;

struct ClientOptions {
    std::string DataPath;        // the data root (loose tables in the editor, Config.ini, scripts)
    std::string PackagePath;     // the packaged application folder (its bundles hold the tables)
    std::string PersistentPath;  // persistent data (preferences)
    std::string LogPath;         // the logic log folder
    std::optional<long> Frames;
    std::optional<double> Seconds;
    std::optional<float> FixedDtMs;
    std::optional<std::string> PlayerId;  // the host's sign-in answer; none: no answer
    std::optional<std::string> PayReceipt;  // the platform store's receipt for every payment; none: no answer
    std::optional<int> Stage;             // an offline battle on that PvE stage
    std::optional<std::string> OfflineRole;  // with Stage: the role file (default <data>/Client/OfflineRole.json)
    std::optional<std::string> LobbyUrl;  // log in at this lobby ("ws://host:port" or "wss://...") after the launch
    std::string LobbyCaFile;              // not empty: a wss:// lobby's certificate chains to this CA file
    std::optional<unsigned> Seed;         // the random seed of both threads
    std::string ResourceServer;           // not empty: published, resources updated from this server root
    std::string UiScript;                 // not empty: after the launch, run this file of user actions, then stop
    bool UiCrawl = false;                 // with LobbyUrl: once in, press every button of every window it reaches, then stop
    std::vector<std::string> CrawlFrom;   // with UiCrawl: the buttons pressed first; the crawl explores what they open
    bool PrintWindows = false;            // at exit, print the open windows and the texts they show
    bool ToolkitLogin = false;            // the toolkit front-end's login screen ("LoginPrefab") instead of the hall's
    bool Editor = false;                  // run as inside the engine's editor: tables are loose files under DataPath
    bool Debug = false;
    bool Quiet = false;
    bool ExitAfterLaunch = false;
    bool StartGame = false;  // with LobbyUrl: once in the city, start a game and enter its room
    bool Hall = false;       // with LobbyUrl: the role enters the mecha mode's hall (main window, garage), not its city
    bool ManualFight = false;  // with Stage: the robot choice and the fight are the player's, not auto fight
    bool Help = false;

    // Ends by itself: after a frame count, a game time, the launch or a script of user actions.
    bool IsBounded() const { return Frames || Seconds || ExitAfterLaunch || Stage || !UiScript.empty() || UiCrawl; }
};

// Parses argv; a bad flag or value gives an error text instead.
struct ParsedOptions {
    ClientOptions Options;
    std::string Error;
};
ParsedOptions ParseClientOptions(const std::vector<std::string>& args, const std::string& defaultDataPath,
                                 const std::string& userFolder, const std::string& defaultPackagePath = {});
std::string ClientUsage();

// Checks the files and folders before anything starts: a --lobby-ca file
// must be readable and hold a PEM certificate (a bad command line
// otherwise), the data root must be a folder, and the persistent and log folders are made when missing and must
// take a file.  Status Ok, or the exit status with one line saying why.
struct FolderCheck {
    int Status = ClientExit::Ok;
    std::string Error;
};
FolderCheck CheckClientFolders(const ClientOptions& options);
