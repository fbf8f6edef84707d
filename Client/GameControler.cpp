/*
 * Starts, drives and shuts down the client, keeping the logic thread, the logic log and two flags
 * in one shared state object. The expected order is Init, InitLogic, StartLogic, then TickGame per
 * frame, and at the end StopLogic before Release. Lines from LogSystem pass through OnLogOutput to
 * the console and the log file, while lines from the bridge arrive by their own callback and are
 * written to both there.
 */
#include "Client/GameControler.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "Client/Control/GameLogicNotification.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/DeferredStackTraces.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/ZQProfiler.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxModule/Impact/GfxImpactSystem.h"
#include "GfxModule/Skill/GfxSkillSystem.h"

namespace {
// Members are destroyed in reverse order, so Thread goes before Logger. Keep it so: the thread's
// tick uses the logger through a raw pointer, and the thread's destructor stops the loop.
struct ControlerState {
    std::unique_ptr<LogicLogger> Logger = std::make_unique<LogicLogger>();
    std::unique_ptr<GameLogicThread> Thread = std::make_unique<GameLogicThread>();
    bool IsInited = false;
    bool IsLogicRunning = false;
};

// A function-local static is built on first use, so the log hooks can call this without depending
// on the initialisation order of globals.
ControlerState& State()
{
    static ControlerState s_State;
    return s_State;
}

Environment& Env() { return Environment::Instance(); }

// An empty file gives an empty vector, a failed read gives nullopt, so the caller can tell them
// apart. Standard exceptions are logged here and do not reach the code that asked for the file.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::string path)
{
    try {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            throw IOException("Could not find file '" + path + "'.");
        // The extra parentheses stop the compiler from reading this as a function declaration.
        // Stream buffer iterators take every byte, whitespace included.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (file.bad())
            throw IOException("Could not read file '" + path + "'.");
        return bytes;
    } catch (const std::exception& e) {
        Boundary::LogCaughtTo(GameControler::GfxLog, e, "Exception:{0}\n{1}");
        return std::nullopt;
    }
}

// Info lines are left out of the console on purpose; OnLogOutput still writes them to the file.
void ToConsole(Log_Type type, const std::string& text)
{
    if (type == Log_Type::LT_Error)
        GameControler::GfxErrorLog(text);
    else if (type != Log_Type::LT_Info)
        GameControler::GfxLog(text);
}

void OnLogOutput(Log_Type type, const std::string& text)
{
    // A stack the line holds is symbolised on the log thread, which then
    // hands the finished line to the console; the file gets it when written.
    if (DeferredStackTraces::Holds(text) && type != Log_Type::LT_Info)
        State().Logger->RunOnLogThread(
            MyAction<>([type, text] { ToConsole(type, DeferredStackTraces::Resolve(text)); }));
    else
        ToConsole(type, text);
    // Runs for every type, with the stack still unresolved, since Init tells the log writer to
    // resolve stacks itself. The lambda above copies the text because it runs later, when this
    // reference may be gone.
    State().Logger->LogText(text);
}
}

bool GameControler::IsInited() { return State().IsInited; }

void GameControler::Init(const std::string& logPath, const std::string& dataPath)
{
    ControlerState& state = State();
    state.IsInited = true;
    // Must come before the output hook is installed below, because from then on each LogSystem
    // line is written to this logger.
    state.Logger->Init(logPath);
    HomePath::SetCurHomePath(dataPath);
    GlobalVariables::Instance().SetIsDebug(false);
    FileReaderProxy::RegisterReadFileHandler(delegate_ReadFile(&ReadWholeFile));
    LogSystem::SetOnOutput(LogSystemOutputDelegation(&OnLogOutput));
    DeferredStackTraces::SetLogWriterResolves(true);
    // The main thread does not wait for stacks either: each writer of its
    // lines symbolises them off this thread.
    DeferredStackTraces::DeferOnThisThread(true);
    GfxLog("GameControler.Init");
    GfxSystem::Init();
    // The bridge gets a raw pointer. The state keeps ownership, and Release replaces the thread
    // only after GfxSystem::Release.
    GfxSystem::SetLogicInvoker(state.Thread.get());
    // The tag is put before the format, not into the arguments, so placeholder numbers still
    // match: "load {0}" as an error becomes "[Error]:load {0}" with the same args.
    GfxSystem::SetLogicLogCallback(
        MyAction<bool, std::string, ObjectArray>([](bool isError, std::string format, ObjectArray args) {
            if (isError)
                GfxSystem::GfxErrorLog(format, args);
            else
                GfxSystem::GfxLog(format, args);
            // The bridge's lines carry their level tag as the logic side's do:
            // untagged, an error the bridge reports (a missing resource or
            // object) reads in the log file as an ordinary line.
            State().Logger->Log(std::string(isError ? "[Error]:" : "[Info]:").append(format), args);
        }));
    GfxSystem::SetGameLogicNotification(&GameLogicNotification::Instance());
    GfxSkillSystem::Instance().Init();
    // Has to be set before the thread starts, since the tick reads this pointer without a lock.
    state.Thread->SetLogicLogger(state.Logger.get());
    state.Thread->SetDiagnosticLog(MyAction<std::string>([](std::string line) { GfxLog(line); }));
}

void GameControler::InitLogic()
{
    // The lobby client receives the current thread object as its action queue. Release replaces
    // that object, so a new start has to come through here again.
    Env().LobbyClient->Init(*State().Thread);
    NetworkSystem::Instance().Init();
}

void GameControler::StartLogic()
{
    GfxLog("GameControler.StartLogic");
    State().Thread->Start();
    // Set only once Start has returned: if it throws, IsLogicRunning stays false.
    State().IsLogicRunning = true;
}

void GameControler::StopLogic()
{
    ControlerState& state = State();
    GfxLog("GameControler.StopLogic");
    // The thread is stopped first because its tick drives the same lobby and network objects that
    // are told to quit below.
    state.Thread->Stop();
    state.IsLogicRunning = false;
    Env().LobbyClient->QuitClient();
    const WorldSystem& world = WorldSystem::Instance();
    // Field and pure-client scenes have no battle to leave and skip this step. A PvP scene gets
    // QuitBattle and then QuitClient.
    if (!world.Scenes().IsFieldScene() && !world.Scenes().IsPureClientScene())
        NetworkSystem::Instance().QuitBattle(false);
    NetworkSystem::Instance().QuitClient();
}

void GameControler::Release()
{
    ControlerState& state = State();
    GfxLog("GameControler.Release");
    // World, network and bridge go first, while the log is still open for what they report.
    WorldSystem::Instance().Release();
    NetworkSystem::Instance().Release();
    GfxSystem::Release();
    // Lines logged from here on would go to a closed log.
    LogSystem::SetOnOutput({});
    state.Logger->Release();
    DeferredStackTraces::FlushWrites();
    DeferredStackTraces::DeferOnThisThread(false);
    // The old logger dies before the old thread, which still points to it, so StopLogic must have
    // run by now. References from LogicLoggerInstance and LogicThread end here too.
    state.Logger = std::make_unique<LogicLogger>();
    state.Thread = std::make_unique<GameLogicThread>();
    state.IsInited = false;
}

void GameControler::TickGame()
{
    // The destructor closes the profiler sample even when one of the ticks below throws.
    struct Sample {
        Sample() { ZQProfiler::Start("GameController.TickGame"); }
        ~Sample() { ZQProfiler::Stop("GameController.TickGame"); }
    } sample;
    GfxSystem::Tick();
    GfxSkillSystem::Instance().Tick();
    GfxImpactSystem::Instance().Tick();
}

void GameControler::ChangeScene(std::int32_t sceneId)
{
    // Written at Info level, so it shows up in the log file but not on the console.
    LogSystem::Info("GameControler.ChangeScene {0}", sceneId);
    WorldSystem::Instance().Scenes().ChangeScene(sceneId);
}

GameControler::LogicLogger& GameControler::LogicLoggerInstance() { return *State().Logger; }

GameLogicThread& GameControler::LogicThread() { return *State().Thread; }

bool GameControler::IsLogicRunning() { return State().IsLogicRunning; }

void GameControler::GfxLog(const std::string& text) { GfxSystem::GfxLogLine(text); }

void GameControler::GfxErrorLog(const std::string& text) { GfxSystem::GfxErrorLogLine(text); }
