#pragma once
// The application as the game sees it: its folders, the platform it runs
// as, frame-rate settings, and requests to the host (open an address, quit).
//
// Folders default to places under a folder the client owns:
// $XDG_DATA_HOME/mecha-client, else ~/.local/share/mecha-client, else the
// system's temporary folder.  The persistent data and temporary cache
// folders are made when first asked for.  The streaming-assets path follows
// the platform unless set: on Android it is the package address
// "jar:file://" + data path + "!/assets", elsewhere data path +
// "/StreamingAssets".

#include <string>
#include <vector>

#include "Platform/Engine/Core/IHostPlatform.h"

namespace Engine {

enum class RuntimePlatform : int {
    Android,
    IPhonePlayer,
    WindowsPlayer,
    LinuxPlayer,
    OSXPlayer,
    WindowsEditor,
    LinuxEditor,
    OSXEditor,
};

struct ApplicationPaths {
    std::string PersistentDataPath;
    std::string TemporaryCachePath;
    std::string DataPath;
    // Empty: follows the platform and the data path.
    std::string StreamingAssetsPath;
};

class Application {
public:
    static std::string PersistentDataPath();
    static std::string TemporaryCachePath();
    // The application's own text, as SetPaths and Reset leave it.
    static const std::string& DataPath();
    static std::string StreamingAssetsPath();
    static ApplicationPaths DefaultPaths();
    // Empty fields keep their defaults.
    static void SetPaths(const ApplicationPaths& paths);

    // Android unless set: the client runs as its Android build.
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsEditor();
    static bool IsMobilePlatform();

    // -1 is the platform's default rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool RunInBackground();
    static void SetRunInBackground(bool run);

    static NetworkReachability InternetReachability();
    static SystemLanguage GetSystemLanguage();

    // Recorded and handed to the host; the headless host never opens it.
    static void OpenUrl(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    // Asks the host to end the program; the host's loop ends it after the
    // frame (see Engine::Shutdown).
    static void Quit();
    static bool IsQuitRequested();

    // Back to the defaults.
    static void Reset();
};

}
