// The client executable: the headless engine, the root object "GfxGameRoot"
// and the main thread's frame loop, until --frames, --seconds or a signal.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "Client/GameControler.h"
#include "Client/GameLogicThread.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/World/OfflineBattle.h"
#include "Client/World/OfflineLobbyClient.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "GfxLogicBridge/SceneLoader.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "Platform/Native/HostActivity.h"
#include "app/ClientOptions.h"
#include "app/CompositionRoot.h"
#include "frontend/GameLogic.h"
#include "frontend/InitData.h"
#include "frontend/LaunchMng.h"
#include "frontend/LaunchSections.h"
#include "frontend/UiCrawl.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hallui/UIWindow.h"
#include "frontend/resupdate/ResDownLoader.h"
#include "frontend/toolkitui/WindowTemplateProblems.h"
#include "frontend/windows/UiScript.h"

namespace {
std::atomic<bool> g_StopRequested{false};

extern "C" void OnStopSignal(int) { g_StopRequested.store(true); }

std::string UserFolder()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/mecha-client";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/mecha-client";
    return "/tmp/mecha-client";
}

class ProgressBar {
public:
    explicit ProgressBar(bool enabled)
        : m_Enabled(enabled)
        , m_IsTerminal(isatty(STDOUT_FILENO) != 0)
    { }

    void Show(int percent)
    {
        if (!m_Enabled || percent == m_Last)
            return;
        m_Last = percent;
        constexpr int width = 40;
        int filled = percent * width / 100;
        std::string bar(std::size_t(filled), '#');
        bar.append(std::size_t(width - filled), '.');
        if (m_IsTerminal)
            std::printf("\rLaunch [%s] %3d%%", bar.c_str(), percent);
        else if (percent % 10 == 0 || percent == 100)
            std::printf("Launch [%s] %3d%%\n", bar.c_str(), percent);
        std::fflush(stdout);
    }
    // The resource update's own line: its share of the bar and the loading tip (bytes, speed).
    void ShowUpdate(float progress, std::string tip)
    {
        if (ResDownLoader::s_BundlesTotal > 0 && !tip.empty())
            tip += StringFormat(" ({0}/{1} bundles)", ResDownLoader::s_BundlesDone, ResDownLoader::s_BundlesTotal);
        if (!m_Enabled || tip.empty() || tip == m_LastTip)
            return;
        m_LastTip = tip;
        int percent = std::clamp(int(progress * 100.0f), 0, 100);
        constexpr int width = 40;
        std::string bar(std::size_t(percent * width / 100), '#');
        bar.append(std::size_t(width) - bar.size(), '.');
        std::printf(m_IsTerminal ? "\rUpdate [%s] %3d%% %s\033[K" : "Update [%s] %3d%% %s\n", bar.c_str(), percent,
                    tip.c_str());
        std::fflush(stdout);
    }
    void End()
    {
        if (m_Enabled && m_IsTerminal && m_Last >= 0)
            std::printf("\n");
    }
    int Last() const { return m_Last; }

private:
    bool m_Enabled;
    bool m_IsTerminal;
    int m_Last = -1;
    std::string m_LastTip;
};

// An offline battle that has not ended after this much game time has failed.
constexpr double c_StageGameTimeLimitSeconds = 20 * 60;

bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

// --lobby: once the logic runs, the log-in requests a login screen would
// publish; the lobby's answers (on the graphics channel, this thread) say
// how it went, and the run has succeeded once the city scene is loaded.
// With --start-game, once in the city it asks the lobby to start a game, as
// the hall's start button would, and has succeeded once the room's PvP scene
// is loaded and its room server has answered the handshake.
class LobbyRun {
public:
    LobbyRun(std::string url, bool startGame, bool hall)
        : m_Url(std::move(url))
        , m_StartGame(startGame)
        , m_Hall(hall)
    { }

    void Subscribe()
    {
        GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
        m_Receipts.Add(
            channel, channel.Subscribe(GfxTopics::GeLoginResult,
                                       MyAction<std::int32_t, std::string>([this](std::int32_t result, std::string) {
                                           if (result != 0 && result != 6)
                                               Fail(StringFormat("the lobby refused the log-in (result {0})", result));
                                       })));
        m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeLoginTimeout, MyAction<>([this] {
                                                      // The link says why when it stopped the log-in itself.
                                                      std::string why =
                                                          LobbyNetworkSystem::Instance().Link().LoginStopReason();
                                                      if (why.empty())
                                                          why = "the log-in timed out";
                                                      Fail(why);
                                                      Ended(why);
                                                  })));
        m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeRolelistResult, MyAction<bool>([this](bool ok) {
                                                      if (!ok)
                                                          Fail("the lobby refused the role list");
                                                  })));
        m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeCreateheroResult, MyAction<bool>([this](bool ok) {
                                                      if (!ok)
                                                          Fail("the lobby refused to create a role");
                                                  })));
        m_Receipts.Add(
            channel,
            channel.Subscribe(GfxTopics::GeLobbyKicked,
                              MyAction<std::int32_t, std::string>([this](std::int32_t code, std::string reason) {
                                  const std::string why =
                                      StringFormat("the lobby closed the link for good (code {0}): {1}", code, reason);
                                  Fail(why);
                                  Ended(why);
                              })));
        m_Receipts.Add(channel,
                       channel.Subscribe(GfxTopics::GeStartgameFailure,
                                         MyAction<GeneralOperationResult>([this](GeneralOperationResult result) {
                                             m_StartFailure =
                                                 StringFormat("the lobby refused the start-game (result {0})",
                                                              static_cast<std::int32_t>(result));
                                         })));
        m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeRoleenterTimeout,
                                                  MyAction<>([this] { Fail("the role enter timed out"); })));
        m_Receipts.Add(
            channel,
            channel.Subscribe(GfxTopics::GeEnterResult, MyAction<std::int32_t>([this](std::int32_t result) {
                                  if (result == 0) {
                                      m_Entered = true;
                                      return;
                                  }
                                  // An answer of success that let no role in is no refusal.
                                  const std::string problem = LobbyNetworkSystem::Instance().Link().RoleEnterProblem();
                                  Fail(problem.empty()
                                           ? StringFormat("the lobby refused the role enter (result {0})", result)
                                           : problem);
                              })));
    }
    // Each frame: starts the log-in once the logic runs, and notices the city.
    void Frame(const std::string& deviceId)
    {
        if (!m_Started && LaunchMng::Launched() && GameControler::IsLogicRunning()) {
            m_Started = true;
            LogicSystem::PublishLogicEvent(LogicTopics::GeDeviceInfo, deviceId, std::string(), std::string("linux"));
            LogicSystem::PublishLogicEvent(LogicTopics::GeSelectServer, m_Url, 1);
            LogicSystem::PublishLogicEvent(LogicTopics::GeDirectLogin);
        }
        if (m_Hall && m_Entered && !m_InCity && HallShown()) {
            m_InCity = true;
            std::printf("Lobby %s: role entered, hall shown\n", m_Url.c_str());
            std::fflush(stdout);
        }
        if (!m_Hall && m_Entered && !m_InCity) {
            const std::int32_t scene = WorldSystem::Instance().Scenes().LoadedSceneId();
            const Data_SceneConfig* row =
                scene > 0 ? SceneConfigProvider::Instance().GetSceneConfigById(scene) : nullptr;
            if (row && row->m_Type == 0) {
                m_InCity = true;
                std::printf("Lobby %s: role entered, city scene %d loaded\n", m_Url.c_str(), scene);
                std::fflush(stdout);
                if (m_StartGame) {
                    m_StartAsked = true;
                    LogicSystem::PublishLogicEvent(LogicTopics::GeStartGame);
                }
            }
        }
        if (m_StartAsked && !m_InRoom) {
            const std::int32_t scene = WorldSystem::Instance().Scenes().LoadedSceneId();
            const Data_SceneConfig* row =
                scene > 0 ? SceneConfigProvider::Instance().GetSceneConfigById(scene) : nullptr;
            if (row && row->m_Type == 3 && NetworkSystem::Instance().CanSendMessage()) {
                m_InRoom = true;
                std::printf("Lobby %s: start-game answered, room scene %d loaded, its room server hand-shaken\n",
                            m_Url.c_str(), scene);
                std::fflush(stdout);
            }
        }
    }
    bool InCity() const { return m_InCity; }
    // The role is still in at the lobby: no kick, close for good or refused
    // re-login since, and no re-login under way.
    bool RoleStillIn() const { return LobbyNetworkSystem::Instance().Link().IsRoleIn(); }
    // Why the role that entered is not in any more.
    std::string EndFailure() const
    {
        return m_EndFailure.empty() ? "the link was lost and the re-login had not brought the role back" : m_EndFailure;
    }
    // Done as asked: in the city, or with --start-game in the room.
    bool Done() const { return m_StartGame ? m_InRoom : m_InCity; }
    // Why the run did not reach the room, once it was in the city.
    std::string RoomFailure() const
    {
        if (!m_StartFailure.empty())
            return m_StartFailure;
        const std::int32_t scene = WorldSystem::Instance().Scenes().LoadedSceneId();
        const Data_SceneConfig* row = scene > 0 ? SceneConfigProvider::Instance().GetSceneConfigById(scene) : nullptr;
        if (row && row->m_Type == 3)
            return StringFormat("scene {0} is loaded but its room server never answered the handshake", scene);
        return "no start-game answer from the lobby yet";
    }
    // Why the run did not reach the city.
    std::string Failure() const
    {
        if (!m_Failure.empty())
            return m_Failure;
        if (!m_Started)
            return "the launch did not complete, the log-in never started";
        if (m_Entered)
            return m_Hall ? "the role entered but the hall's garage did not open"
                          : "the role entered but its city scene was not loaded";
        if (std::string stopped = LobbyNetworkSystem::Instance().Link().LoginStopReason(); !stopped.empty())
            return stopped;
        const std::string error = LobbyNetworkSystem::Instance().Link().LastConnectionError();
        if (!error.empty())
            return "the lobby could not be reached: " + error;
        return "no answer from the lobby yet";
    }

private:
    void Fail(std::string why)
    {
        if (m_Failure.empty())
            m_Failure = std::move(why);
    }
    // The end of a session whose role had entered; the last one counts.
    void Ended(std::string why)
    {
        if (m_Entered)
            m_EndFailure = std::move(why);
    }
    // The mecha mode's hall: its garage is open.
    static bool HallShown()
    {
        if (!UIController::Exists())
            return false;
        const auto* garage = dynamic_cast<const UIWindow*>(UIController::Instance().GetUI("SlotShowWindow"));
        return garage != nullptr && garage->IsOpen();
    }

    std::string m_Url;
    bool m_StartGame = false;
    bool m_Hall = false;
    bool m_StartAsked = false;
    bool m_InRoom = false;
    std::string m_StartFailure;
    ScopedReceipts m_Receipts;
    bool m_Started = false;
    bool m_Entered = false;
    bool m_InCity = false;
    std::string m_Failure;
    std::string m_EndFailure;
};

// Game time from the role's entry to the crawl's start: the city's entrances slide in.
constexpr double c_CrawlSettleSeconds = 5.0;

// Wall time after the launch within which its loading screen must go before
// a script may act; past it the run fails rather than wait for ever.
constexpr double c_LaunchScreenSeconds = 30.0;

// The launch's loading screen lies over every window until the logic
// thread's word of the loading's end (queued as the launch ends, the last
// such word before it) comes back to this thread; a press before then lands
// on the screen, not on the widget under it.
class LaunchScreen {
public:
    void Subscribe()
    {
        GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
        m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeLoadingFinish, MyAction<>([this] {
                                                      if (LaunchMng::Launched())
                                                          m_Gone = true;
                                                  })));
    }
    bool Gone() const { return m_Gone; }

private:
    ScopedReceipts m_Receipts;
    bool m_Gone = false;
};

std::string Joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : " ") + name;
    return out.empty() ? "(none)" : out;
}

// The crawl's outcome for a person: the windows a press showed of all the
// client has, those open at the start apart, and which, one line each.
std::string FormatCrawl(const UiCrawl& crawl)
{
    const std::vector<std::string> all = UiCrawl::AllWindows();
    std::vector<std::string> reached;
    std::vector<std::string> atStart;
    std::vector<std::string> missed;
    for (const std::string& name : all) {
        if (crawl.Reached().count(name))
            reached.push_back(name);
        else if (crawl.StartWindows().count(name))
            atStart.push_back(name);
        else
            missed.push_back(name);
    }
    std::vector<std::string> unexplored(crawl.NotExplored().begin(), crawl.NotExplored().end());
    // "PATH (x, y) in WINDOW", with the drag that brings it in if any.
    const auto buttons = [](const std::vector<UiCrawl::OffScreenButton>& list) {
        std::string out;
        for (const UiCrawl::OffScreenButton& button : list)
            out += StringFormat("{0}{1} ({2:F0}, {3:F0}) in {4}{5}", out.empty() ? "" : "; ", button.Path,
                                button.Point.x, button.Point.y, button.Window,
                                button.BroughtInBy.empty() ? std::string() : " by " + button.BroughtInBy);
        return out.empty() ? std::string("(none)") : out;
    };
    std::string checked;
    for (const std::string& path : crawl.ButtonsChecked())
        checked += (checked.empty() ? "" : "; ") + path;
    return StringFormat("UI crawl: {0} of {1} windows reached by a press, {2} open at the start, {3} presses\n"
                        "UI crawl reached: {4}\nUI crawl open at the start: {5}\nUI crawl not reached: {6}\n"
                        "UI crawl not explored: {7}\n"
                        "UI crawl buttons: {8} checked against the {9} x {10} screen, {11} off it, {12} brought in "
                        "by a drag or a tab\nUI crawl off the screen: {13}\nUI crawl brought in: {14}\n"
                        "UI crawl checked: {15}\n",
                        reached.size(), all.size(), atStart.size(), crawl.Presses(), Joined(reached), Joined(atStart),
                        Joined(missed), Joined(unexplored), crawl.ButtonsChecked().size(), Engine::Screen::Width(),
                        Engine::Screen::Height(), crawl.OffScreen().size(), crawl.BroughtIn().size(),
                        buttons(crawl.OffScreen()), buttons(crawl.BroughtIn()),
                        checked.empty() ? std::string("(none)") : checked);
}

int ShownPercent(const LaunchMng& launch)
{
    return std::min(100, int(float(launch.loadedPercent) * LaunchMng::loadRate));
}
}

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedOptions parsed =
        ParseClientOptions(args, CLIENT_SOURCE_DIR "/data/sample", UserFolder(), CLIENT_PACKAGED_APP_DIR);
    if (!parsed.Error.empty()) {
        std::cerr << "client: " << parsed.Error << "\n\n" << ClientUsage();
        return ClientExit::Usage;
    }
    const ClientOptions& options = parsed.Options;
    if (options.Help) {
        std::cout << ClientUsage();
        return ClientExit::Ok;
    }
    if (FolderCheck folders = CheckClientFolders(options); folders.Status != ClientExit::Ok) {
        std::cerr << "client: " << folders.Error << "\n";
        return folders.Status;
    }

    // A script of user actions is read whole before anything starts: a bad
    // line is the run's one error.
    std::optional<UiScriptRun> uiScript;
    if (!options.UiScript.empty()) {
        UiScript script;
        std::string error;
        if (!script.Load(options.UiScript, error)) {
            std::cerr << "client: --ui-script " << error << "\n";
            return ClientExit::UiScriptFailed;
        }
        uiScript.emplace(std::move(script));
        // The script's reports ("where", "note") are printed as they come; in
        // an offline battle a note also tells the player's equipment and skill
        // requests and the battle guide's story messages so far, and the game
        // time with its scale: in a --stage run from the start, in a lobby run
        // while a stage the lobby started is fought here.
        const std::string file = options.UiScript;
        const bool stage = options.Stage.has_value();
        uiScript->SetReport([file, stage](const std::string& text) {
            std::printf("UI script %s: %s\n", file.c_str(), text.c_str());
            const OfflineBattle& battle = OfflineBattle::Instance();
            if ((stage || battle.IsRunning()) && text.starts_with("note ")) {
                const std::string time = StringFormat("game time {0:F3} s, time scale {1:F1}",
                                                      Engine::Time::GameTimeAsDouble(), Engine::Time::TimeScale());
                for (const std::string& line : {battle.FormatEquipmentRequests(), battle.FormatSkillRequests(),
                                                battle.FormatGuideMessages(), time})
                    std::printf("UI script %s: %s\n", file.c_str(), line.c_str());
            }
            std::fflush(stdout);
        });
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    Engine::ApplicationPaths paths;
    paths.PersistentDataPath = options.PersistentPath;
    paths.TemporaryCachePath = options.LogPath;
    if (options.Editor) {
        // Inside the editor the tables are the loose files under --data.
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
        // And the built-in resources (templates, loading screens) those under it.
        Engine::Resources::SetRoot(options.DataPath + "/Resources");
    } else {
        // A packaged application: the built-in bundles are under its data path.
        paths.DataPath = options.PackagePath;
        std::error_code code;
        if (options.PackagePath.empty() || !std::filesystem::is_directory(options.PackagePath, code))
            std::fprintf(stderr,
                         "client: no packaged application folder at \"%s\"; the launch goes on without tables\n",
                         options.PackagePath.c_str());
    }
    Engine::Application::SetPaths(paths);
    Native::HostActivity::SetSignInAnswer(options.PlayerId, 0.5f);
    if (options.PayReceipt)
        Native::HostActivity::SetPayAnswer(Native::HostActivity::PayOutcome::Receipt, *options.PayReceipt, 0.5f);
    GameLogic::SetStartPaths({options.DataPath, options.LogPath, options.Debug, options.ResourceServer});
    CompositionRoot::Wire(options.ToolkitLogin);

    // An offline battle: a local role stands in for the lobby's; with a fixed
    // frame delta the logic thread steps once per frame on a clock that
    // follows game time, so that one seed gives one battle.  A lobby run with
    // a fixed frame delta and a seed steps the same way, and the stage the
    // lobby starts draws from the seed again as it is entered, so that one
    // seed gives one battle there too; while that battle is fought the frames
    // do not wait for the wall clock (the lobby has nothing to answer).
    static OfflineLobbyClient s_OfflineLobby;
    const bool lobbyStepped = options.LobbyUrl && options.FixedDtMs && options.Seed;
    const bool stepped = (options.Stage && options.FixedDtMs) || lobbyStepped;
    if (stepped) {
        GameControler::LogicThread().SetStepped(true);
        TimeUtility::FreezeLocalMilliseconds(0);
    }
    if (lobbyStepped)
        OfflineBattle::Instance().SetStartSeed(*options.Seed);
    // With no lobby to ask, a stage the player starts is fought at once.
    if (!options.LobbyUrl && !options.ToolkitLogin)
        LobbyNetworkSystem::Instance().Game().SetStageStart(LobbyGameMessages::StageStart::Offline);
    if (options.Stage) {
        OfflineBattle::Instance().SetNoLoginBehind(true);
        std::string roleText;
        std::string error;
        const std::string rolePath = options.OfflineRole.value_or(options.DataPath + "/Client/OfflineRole.json");
        if (!ReadFile(rolePath, roleText) || !s_OfflineLobby.Load(roleText, error)) {
            std::fprintf(stderr, "client: no offline role in %s%s%s\n", rolePath.c_str(), error.empty() ? "" : ": ",
                         error.c_str());
            return ClientExit::BattleNotFinished;
        }
        Environment::Instance().LobbyClient.Wire(&s_OfflineLobby);
        // A role with a hero is also the one in play, as if the lobby had
        // entered it: a new role, no scene played yet.
        if (const auto& hero = s_OfflineLobby.GetHero()) {
            LobbyRoleInfo offline;
            s_OfflineLobby.GetCurrentRole(offline);
            auto role = std::make_unique<RoleInfo>();
            role->m_Guid = offline.Guid;
            role->m_Nickname = offline.NickName;
            role->m_HeroId = hero->HeroId;
            role->m_Level = hero->Level;
            role->m_CitySceneId = s_OfflineLobby.CitySceneId();
            for (const auto& [skillId, level] : hero->Skills)
                role->Skills().m_SkillInfos.push_back(std::make_shared<SkillInfo>(skillId, level));
            LobbyClient::Instance().SetCurrentRole(std::move(role));
        }
    }
    if (options.Seed) {
        Helper::Random::Seed(*options.Seed);
        const unsigned seed = *options.Seed;
        GameControler::LogicThread().QueueAction(MyAction<>([seed] { Helper::Random::Seed(seed); }));
    }
    std::optional<UiCrawl> crawl;
    std::optional<double> crawlFrom;
    if (options.UiCrawl) {
        crawl.emplace();
        crawl->SetStartPresses(options.CrawlFrom);
        crawl->SetReport([](const std::string& text) {
            std::printf("UI %s\n", text.c_str());
            std::fflush(stdout);
        });
    }
    LaunchScreen launchScreen;
    if (uiScript)
        launchScreen.Subscribe();
    std::optional<std::chrono::steady_clock::time_point> launchedAt;
    std::optional<LobbyRun> lobby;
    if (options.LobbyUrl) {
        // Before the logic thread starts, which opens the link.
        LobbyNetworkSystem::Instance().Link().SetCaFile(options.LobbyCaFile);
        LobbyNetworkSystem::Instance().Link().SetRoleEntersHall(options.Hall);
        lobby.emplace(*options.LobbyUrl, options.StartGame, options.Hall);
        lobby->Subscribe();
    }
    // A drawing back end registers the shaders it compiled; headless, the
    // host registers the ones the game's code names, so that the material
    // changes of a battle work as on a device.
    for (const char* shader :
         {"QOR/NormalMonster", "QOR/Blocked", "QOR/NotBlocked", "QOR/Basic Outline", "GUI/Text Shader",
          "Hidden/MobileBloom", "Hidden/QOR/BloomSimple", "Transparent/Diffuse"})
        Engine::Shader::Register(shader);
    GameLogic::CreateRoot();
    bool stageStarted = false;
    bool stageSummaryShown = false;
    bool battleRunning = false;

    ProgressBar progress(!options.Quiet);
    auto started = std::chrono::steady_clock::now();
    bool launchReported = false;
    bool launchProblems = false;
    std::size_t storyProblemsShown = 0;
    std::size_t windowProblemsShown = 0;
    int status = ClientExit::Ok;
    long frame = 0;
    auto previous = std::chrono::steady_clock::now();
    while (!g_StopRequested.load() && !Engine::Application::IsQuitRequested()) {
        if (options.Frames && frame >= *options.Frames)
            break;
        if (options.Seconds && Engine::Time::GameTimeAsDouble() >= *options.Seconds)
            break;
        float dt;
        if (options.FixedDtMs) {
            dt = *options.FixedDtMs / 1000.0f;
            // The lobby answers in real time: game time may not run ahead of
            // it (the toolkit login talks to the lobby of the server chosen),
            // except in a stepped battle, which asks nothing of it.
            if (lobbyStepped && OfflineBattle::Instance().IsRunning()) {
                previous = std::chrono::steady_clock::now();
            } else if (lobby || options.ToolkitLogin) {
                std::this_thread::sleep_until(previous + std::chrono::duration<double>(dt));
                previous = std::chrono::steady_clock::now();
            }
        } else {
            int rate = Engine::Application::TargetFrameRate();
            auto frameTime = std::chrono::duration<double>(1.0 / (rate > 0 ? rate : 60));
            std::this_thread::sleep_until(previous + frameTime);
            auto now = std::chrono::steady_clock::now();
            dt = float(std::chrono::duration<double>(now - previous).count());
            previous = now;
        }
        // The script acts once the launch has completed and its loading
        // screen has gone, one frame's input a frame.
        if (uiScript && LaunchMng::Launched()) {
            if (!launchedAt)
                launchedAt = std::chrono::steady_clock::now();
            if (launchScreen.Gone()) {
                uiScript->QueueFrame();
            } else if (std::chrono::steady_clock::now() - *launchedAt >
                       std::chrono::duration<double>(c_LaunchScreenSeconds)) {
                std::printf("UI script %s: the launch's loading screen had not gone %.0f s after the launch "
                            "completed\n",
                            options.UiScript.c_str(), c_LaunchScreenSeconds);
                std::fflush(stdout);
                status = ClientExit::UiScriptFailed;
                break;
            }
        }
        // The crawl starts once the city's (or hall's) windows have had time to come up.
        if (crawl && lobby && lobby->InCity() && !crawlFrom)
            crawlFrom = Engine::Time::GameTimeAsDouble();
        if (crawl && crawlFrom && Engine::Time::GameTimeAsDouble() - *crawlFrom >= c_CrawlSettleSeconds)
            crawl->QueueFrame();
        Engine::RunFrame(dt);
        ++frame;
        if (crawl && crawlFrom && (crawl->Finished() || !lobby->RoleStillIn())) {
            if (crawl->Failed()) {
                for (const std::string& failure : crawl->Failures())
                    std::printf("UI crawl failed: %s\n", failure.c_str());
                if (!crawl->Error().empty())
                    std::printf("UI crawl failed: %s\n", crawl->Error().c_str());
                status = ClientExit::UiCrawlFailed;
            }
            std::printf("%s", FormatCrawl(*crawl).c_str());
            std::fflush(stdout);
            break;
        }
        if (uiScript && uiScript->Failed()) {
            std::printf("UI script %s: %s\n", options.UiScript.c_str(), uiScript->Error().c_str());
            std::fflush(stdout);
            status = ClientExit::UiScriptFailed;
            break;
        }
        // Not before the launch is reported: an empty script ends with a
        // launch whose outcome (and problems) the run tells.
        if (uiScript && launchReported && uiScript->Finished()) {
            std::printf("UI script %s: %zu lines done\n", options.UiScript.c_str(), uiScript->LinesDone());
            std::fflush(stdout);
            break;
        }
        if (options.Stage && GameControler::IsLogicRunning()) {
            if (!stageStarted && LaunchMng::Launched()) {
                stageStarted = true;
                const int stage = *options.Stage;
                const bool manual = options.ManualFight;
                GameControler::LogicThread().QueueAction(
                    MyAction<>([stage, manual] { OfflineBattle::Instance().Start(stage, manual); }));
            }
            if (stageStarted)
                GameControler::LogicThread().QueueAction(MyAction<>([] { OfflineBattle::Instance().Tick(); }));
        } else if (GameControler::IsLogicRunning() && OfflineBattle::Instance().IsRunning()) {
            // A stage the lobby started is fought as the offline battle too.
            GameControler::LogicThread().QueueAction(MyAction<>([] { OfflineBattle::Instance().Tick(); }));
        }
        if (stepped) {
            TimeUtility::FreezeLocalMilliseconds(static_cast<std::int64_t>(Engine::Time::GameTimeAsDouble() * 1000.0));
            GameControler::LogicThread().Step();
            // The physics steps of a battle begin with it. Left to run on from
            // the launch, their phase against the frames would depend on how
            // many frames the launch took (more with the scripts and tables in
            // bundles than as loose files), a hit would land a frame earlier
            // or later, and one seed would play another battle.
            const bool running = OfflineBattle::Instance().IsRunning();
            if (running && !battleRunning)
                Engine::Time::RestartFixedSteps();
            battleRunning = running;
        }
        if (lobby)
            lobby->Frame(options.PlayerId.value_or("local-player"));
        if (options.Stage && OfflineBattle::Instance().IsFinished() && !stageSummaryShown) {
            stageSummaryShown = true;
            const OfflineBattle::Summary summary = OfflineBattle::Instance().GetSummary();
            std::printf("%s\n", OfflineBattle::Format(summary).c_str());
            if (summary.Ended) {
                std::printf("%s\n", OfflineBattle::FormatPlayer(summary).c_str());
                std::printf("%s\n", OfflineBattle::FormatStories(summary).c_str());
            }
            std::fflush(stdout);
            if (!summary.Ended) {
                status = ClientExit::BattleNotFinished;
                break;
            }
            // A script still acting goes on after the battle's end (the
            // result window opens then); the run ends with the script.
            if (!uiScript || uiScript->Finished())
                break;
        }
        if (options.Stage && !options.Frames && !options.Seconds &&
            Engine::Time::GameTimeAsDouble() > c_StageGameTimeLimitSeconds)
            break;
        if (GlobalVariables::Instance().IsPublish() && !launchReported)
            progress.ShowUpdate(GfxSystem::Instance().Loading().GetLoadingProgress(),
                                GfxSystem::Instance().Loading().GetLoadingTip());
        if (LaunchMng::Exists())
            progress.Show(ShownPercent(LaunchMng::Instance()));
        if (!launchReported && (LaunchMng::Launched() || LaunchMng::IsFailed())) {
            launchReported = true;
            progress.End();
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            const InitData::Result& tables = InitData::LastResult();
            launchProblems = tables.TablesFailed > 0 || InitSkillDSL::LastResult().ScriptsFailed > 0 ||
                             !LaunchMng::Problems().empty();
            const char* outcome = LaunchMng::IsFailed() ? "FAILED"
                                  : launchProblems      ? "completed with problems"
                                                        : "complete";
            std::string summary =
                StringFormat("Launch {0}: {1} sections run, {2} tables loaded ({3} failed) from {4}, {5:F3} s", outcome,
                             LaunchMng::SectionsRun(), tables.TablesLoaded, tables.TablesFailed,
                             tables.Mode == TableStorageMode::Packaged ? "the table bundle" : "loose files", seconds);
            std::printf("%s\n", summary.c_str());
            const InitSkillDSL::Result& skills = InitSkillDSL::LastResult();
            std::string skillSummary = StringFormat(
                "Skill scripts: {0} skills loaded from {1} scripts ({2} failed) from {3}; {4} trigger statements left "
                "out, no trigger registered for their keyword",
                skills.SkillsLoaded, skills.ScriptsLoaded, skills.ScriptsFailed,
                skills.Mode == TableStorageMode::Packaged ? "the skill bundle" : "loose files",
                skills.UnregisteredTrigers);
            std::printf("%s\n", skillSummary.c_str());
            for (const LaunchMng::Problem& problem : LaunchMng::Problems())
                std::printf("  problem in %s: %s\n", problem.Section.c_str(), problem.Text.c_str());
            std::fflush(stdout);
            LogSystem::Info("{0}", summary);  // the problems themselves are in the log already
            LogSystem::Info("{0}", skillSummary);
            if (LaunchMng::IsFailed()) {
                status = ClientExit::LaunchFailed;
                break;
            }
        }
        // A scene whose stories did not load is a problem of the launch the run asked for.
        for (; storyProblemsShown < SceneLoader::StoryProblems().size(); ++storyProblemsShown) {
            std::printf("  problem in SceneLoader: %s\n", SceneLoader::StoryProblems()[storyProblemsShown].c_str());
            std::fflush(stdout);
        }
        // So is a window of the table whose template did not load.
        for (; windowProblemsShown < WindowTemplateProblems::All().size(); ++windowProblemsShown) {
            std::printf("  problem in UIManager: %s\n", WindowTemplateProblems::All()[windowProblemsShown].c_str());
            std::fflush(stdout);
        }
        if (options.ExitAfterLaunch && GameLogic::Root() && GameLogic::Root()->IsInit())
            break;
        if (GameLogic::StartLogicFailed()) {
            std::fprintf(stderr, "client: the logic could not be started; see the logic log\n");
            status = ClientExit::LogicNotStarted;
            break;
        }
    }
    if (!launchReported) {
        progress.End();
        std::printf("Stopped after %ld frames, before the launch completed\n", frame);
        if (options.ExitAfterLaunch && !g_StopRequested.load())
            status = ClientExit::StoppedBeforeLaunch;
    }
    if (options.Stage && !OfflineBattle::Instance().IsFinished()) {
        std::printf("Offline battle on stage %d had not ended after %.1f s of game time\n", *options.Stage,
                    Engine::Time::GameTimeAsDouble());
        if (status == ClientExit::Ok)
            status = ClientExit::BattleNotFinished;
    }
    if (lobby && !lobby->InCity()) {
        std::printf("Lobby %s: the role did not enter its %s: %s\n", options.LobbyUrl->c_str(),
                    options.Hall ? "hall" : "city", lobby->Failure().c_str());
        if (status == ClientExit::Ok)
            status = ClientExit::LobbyNotEntered;
    } else if (lobby && !lobby->RoleStillIn()) {
        std::printf("Lobby %s: the role entered its %s but was not in at the end: %s\n", options.LobbyUrl->c_str(),
                    options.Hall ? "hall" : "city", lobby->EndFailure().c_str());
        if (status == ClientExit::Ok)
            status = ClientExit::LobbyNotEntered;
    } else if (lobby && !lobby->Done()) {
        std::printf("Lobby %s: the client did not enter the room: %s\n", options.LobbyUrl->c_str(),
                    lobby->RoomFailure().c_str());
        if (status == ClientExit::Ok)
            status = ClientExit::RoomNotEntered;
    }
    if (uiScript && !uiScript->Failed() && !uiScript->Finished()) {
        std::printf("UI script %s: stopped after %zu of %zu lines\n", options.UiScript.c_str(), uiScript->LinesDone(),
                    uiScript->Lines());
        if (status == ClientExit::Ok)
            status = ClientExit::UiScriptFailed;
    }
    if (crawl && !crawl->Finished()) {
        std::printf("UI crawl: stopped after %d presses, before it ended\n", crawl->Presses());
        if (status == ClientExit::Ok)
            status = ClientExit::UiCrawlFailed;
    }
    if (options.PrintWindows) {
        std::printf("%s", DescribeOpenWindows().c_str());
        std::fflush(stdout);
    }
    // Only a run that ends by itself reports its launch problems in its status.
    if (status == ClientExit::Ok && (launchProblems || storyProblemsShown > 0 || windowProblemsShown > 0) &&
        options.IsBounded())
        status = ClientExit::LaunchProblems;
    const GameControler::LogicLogger& logger = GameControler::LogicLoggerInstance();
    std::string logFile = logger.IsOpen() ? logger.FilePath() : std::string();
    // The log opens when the root object starts the logic side, in the first frame.
    const char* noLog = GameControler::IsInited() ? "(none: the log file could not be opened)"
                                                  : "(none: the run ended before the logic log was opened)";
    // Application-quit hooks: the logic thread stops, the log is flushed and closed.
    TimeUtility::FreezeLocalMilliseconds(-1);
    Engine::Shutdown();
    std::printf("Logic log: %s\n", logFile.empty() ? noLog : logFile.c_str());
    return status;
}
