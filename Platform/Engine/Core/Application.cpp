/*
 * Holds the application's settings in one process-wide state that the static methods read and
 * write, and passes host matters such as language, reachability, opening addresses and quitting to
 * Services::Host(). Folder paths start from the environment and can be overridden by SetPaths. The
 * persistent and cache folders are created on request, while the data and streaming paths are only
 * returned as text. Reset replaces the whole state at once.
 */
#include "Platform/Engine/Core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Services.h"

namespace Engine {

namespace {

struct ApplicationState {
    ApplicationPaths m_Paths = Application::DefaultPaths();
    // This and the next field hold the path last created for their folder. After SetPaths changes
    // a path the two differ, and the new folder is made on the next request.
    std::string m_MadePersistent;
    std::string m_MadeCache;
    RuntimePlatform m_Platform = RuntimePlatform::Android;
    int m_TargetFrameRate = -1;
    bool m_RunInBackground = false;
    bool m_QuitRequested = false;
    std::vector<std::string> m_OpenedUrls;
};

// Built on first use, which is when the default paths read the environment. DefaultPaths runs
// during that construction, so it must not call State() itself.
ApplicationState& State()
{
    static ApplicationState s_State;
    return s_State;
}

// A variable that is set but empty counts as unset. If the system names no temporary folder
// either, /tmp is used.
std::string ClientHome()
{
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "mecha-client").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "mecha-client").string();
    std::error_code error;
    fs::path temp = fs::temp_directory_path(error);
    return ((error ? fs::path("/tmp") : temp) / "mecha-client").string();
}

// The folder is made once per path; a failure is reported each time it is asked for.
// Locked: stored preferences ask for their folder from any thread.
const std::string& EnsureFolder(const std::string& path, std::string& made)
{
    static std::mutex s_Mutex;
    std::lock_guard lock(s_Mutex);
    // An empty path is handed back without trying to create anything.
    if (made == path || path.empty())
        return path;
    std::error_code error;
    // A folder that already exists is no error here, so a later run of the program passes through
    // normally.
    std::filesystem::create_directories(path, error);
    if (error) {
        Console::LogError("Application: cannot make the folder " + path + ": " + error.message());
        return path;
    }
    // Set only after success, so a failed folder is tried again on the next request.
    made = path;
    return path;
}

}

ApplicationPaths Application::DefaultPaths()
{
    std::string home = ClientHome();
    // The streaming path stays empty so that StreamingAssetsPath derives it from the platform and
    // data path at each call.
    return {home + "/persistent", home + "/cache", home + "/package", {}};
}

std::string Application::PersistentDataPath()
{
    auto& state = State();
    return EnsureFolder(state.m_Paths.PersistentDataPath, state.m_MadePersistent);
}

std::string Application::TemporaryCachePath()
{
    auto& state = State();
    return EnsureFolder(state.m_Paths.TemporaryCachePath, state.m_MadeCache);
}

const std::string& Application::DataPath() { return State().m_Paths.DataPath; }

std::string Application::StreamingAssetsPath()
{
    const auto& state = State();
    if (!state.m_Paths.StreamingAssetsPath.empty())
        return state.m_Paths.StreamingAssetsPath;
    if (state.m_Platform == RuntimePlatform::Android)
        return "jar:file://" + state.m_Paths.DataPath + "!/assets";
    return state.m_Paths.DataPath + "/StreamingAssets";
}

void Application::SetPaths(const ApplicationPaths& paths)
{
    // An empty field keeps the current value, which may come from an earlier call, so a streaming
    // path once set can be cleared only by Reset.
    auto& current = State().m_Paths;
    if (!paths.PersistentDataPath.empty())
        current.PersistentDataPath = paths.PersistentDataPath;
    if (!paths.TemporaryCachePath.empty())
        current.TemporaryCachePath = paths.TemporaryCachePath;
    if (!paths.DataPath.empty())
        current.DataPath = paths.DataPath;
    if (!paths.StreamingAssetsPath.empty())
        current.StreamingAssetsPath = paths.StreamingAssetsPath;
}

RuntimePlatform Application::Platform() { return State().m_Platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().m_Platform = platform; }

bool Application::IsEditor()
{
    RuntimePlatform platform = State().m_Platform;
    return platform == RuntimePlatform::WindowsEditor || platform == RuntimePlatform::LinuxEditor ||
           platform == RuntimePlatform::OSXEditor;
}

bool Application::IsMobilePlatform()
{
    RuntimePlatform platform = State().m_Platform;
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

int Application::TargetFrameRate() { return State().m_TargetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond)
{
    // Zero and negative rates are all stored as -1, so callers need to test for one value only.
    State().m_TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

bool Application::RunInBackground() { return State().m_RunInBackground; }
void Application::SetRunInBackground(bool run) { State().m_RunInBackground = run; }

NetworkReachability Application::InternetReachability() { return Services::Host().Reachability(); }
SystemLanguage Application::GetSystemLanguage() { return Services::Host().Language(); }

void Application::OpenUrl(const std::string& url)
{
    // Recorded before the host is called, so the list has the address whatever the host does with
    // it.
    State().m_OpenedUrls.push_back(url);
    Services::Host().OpenUrl(url);
}

const std::vector<std::string>& Application::OpenedUrls() { return State().m_OpenedUrls; }

void Application::Quit()
{
    // Set before the host is told, so IsQuitRequested already reads true inside the host's Quit.
    State().m_QuitRequested = true;
    Services::Host().Quit();
}

bool Application::IsQuitRequested() { return State().m_QuitRequested; }

// Also forgets the opened addresses, the quit request and which folders were made, and reads the
// environment again. References from DataPath and OpenedUrls stay valid but show the new contents.
void Application::Reset() { State() = ApplicationState(); }

}
