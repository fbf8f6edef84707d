// The root object's first frame, scene-load follow-up, debug reset and quit
// against recording front-end services and the real resource updater, mecha
// battle driver and graphic skills (the first frame starts the log thread).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../Common/Support/FreshDataTables.h"

#include "Client/Control/GameLogicNotification.h"
#include "Client/GameControler.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Foundation/DeferredStackTraces.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "FrontendTestSupport.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "GfxModule/Skill/GfxSkillTriger.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Native/HostActivity.h"
#include "Platform/Ui/UICamera.h"
#include "SkillSystem/SkillConfigManager.h"
#include "SkillSystem/SkillTrigerManager.h"
#include "TestPaths.h"
#include "frontend/GameLogic.h"
#include "frontend/HardWareQuality.h"
#include "frontend/Interfaces/IAdsController.h"
#include "frontend/Interfaces/IHallFrontend.h"
#include "frontend/Interfaces/IMainCity.h"
#include "frontend/LaunchMng.h"
#include "frontend/mecha/BattlePlayerUpdate.h"
#include "frontend/resupdate/AssetExManager.h"
#include "frontend/resupdate/NormLog.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResVersionProvider.h"

namespace {

using Calls = std::vector<std::string>;

// The graphic skill system's start shows as its finger hooks on the bridge.
bool GfxSkillsHooked()
{
    FingerStatus hooks = GfxSystem::OnFingerDown;
    const std::size_t before = hooks.Count();
    hooks -= FingerStatus(&TriggerUtil::OnFingerDown);
    return hooks.Count() < before;
}
void UnhookGfxSkills()
{
    GfxSystem::OnFingerDown -= FingerStatus(&TriggerUtil::OnFingerDown);
    GfxSystem::OnFingerUp -= FingerStatus(&TriggerUtil::OnFingerUp);
}

// The one extended asset of the store, holding an asset until the store is cleared.
constexpr int c_AssetExId = 1;
AssetEx* StoredAssetEx() { return AssetExManager::Instance().GetAsset(c_AssetExId); }
void FillAssetStore()
{
    ASSERT_TRUE(ResVersionProvider::Instance().CollectDataFromDBC(
        std::string_view("Id\tAssetBundleName\tAssetName\tAssetShortName\tMD5\tSize\n"
                         "1\tui/a.ab\tui/a.prefab\ta\tABC\t100\n")));
    ASSERT_TRUE(AssetExManager::Instance().InitAllAssetEx());
    ASSERT_NE(StoredAssetEx(), nullptr);
    StoredAssetEx()->SetAssetRef(std::make_shared<Engine::TextAsset>("a", "text"));
}
void EmptyAssetStore()
{
    AssetExManager::Instance().Reset();
    ResVersionProvider::Instance().Clear();
}

// What the real subsystems the root calls have done, each noted once a test
// as it is first seen: the graphic skill system's start (its finger hooks),
// the event log's start (its game's key) and each record it formed, the
// mecha battle driver on an object, the asset store cleared.  Seen between
// two recorded calls, they are noted in the order the root makes them.
struct RealSubsystems {
    bool GfxSkillsStarted = false;
    bool EventLogStarted = false;
    std::string LastRecord;
    bool BattleDriverAdded = false;
    bool AssetsCleared = false;

    void Note(Calls& calls)
    {
        if (!GfxSkillsStarted && GfxSkillsHooked()) {
            GfxSkillsStarted = true;
            calls.push_back("GfxSkillSystem.Init");
        }
        if (!EventLogStarted && NormLog::Instance().Info().appkey == NormLog::c_AppKey) {
            EventLogStarted = true;
            calls.push_back("NormLog.Init");
        }
        if (NormLog::Instance().LastRecord() != LastRecord) {
            LastRecord = NormLog::Instance().LastRecord();
            // {"actionSign":"<code>"}
            const std::string code = LastRecord.substr(LastRecord.find(':') + 2);
            calls.push_back("NormLog.Record " + code.substr(0, code.find('"')));
        }
        if (!BattleDriverAdded && BattlePlayerUpdate::instance() != nullptr) {
            BattleDriverAdded = true;
            calls.push_back("BattlePlayerUpdate on " + BattlePlayerUpdate::instance()->GetGameObject().Name());
        }
        if (!AssetsCleared && StoredAssetEx() != nullptr && StoredAssetEx()->GetAssetRef() == nullptr) {
            AssetsCleared = true;
            calls.push_back("ClearAllAssetEx");
        }
    }
};
RealSubsystems g_Real;

// Records a call, after noting what the real subsystems did since the last call recorded.
void Record(Calls& calls, std::string call)
{
    g_Real.Note(calls);
    calls.push_back(std::move(call));
}

// The subsystems the root object calls at its creation, first frame, debug
// reset and quit, each recording what reached it.
struct RecordingHall final : NullHallFrontend {
    explicit RecordingHall(Calls& calls)
        : m_Calls(calls)
    { }
    void SetUIRootDontDestory() override { Record(m_Calls, "SetUIRootDontDestory"); }
    Calls& m_Calls;
};
struct RecordingMainCity final : NullMainCity {
    explicit RecordingMainCity(Calls& calls)
        : m_Calls(calls)
    { }
    void InitNotificationLogic() override { Record(m_Calls, "NotificationLogic.Init"); }
    Calls& m_Calls;
};
struct RecordingAds final : NullAdsController {
    explicit RecordingAds(Calls& calls)
        : m_Calls(calls)
    { }
    void Create() override
    {
        if (Throws)
            throw std::runtime_error("no ads service object");
        Record(m_Calls, "AdsController");
    }
    Calls& m_Calls;
    bool Throws = false;
};
class RootLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = FrontendTests::FreshFolder("rootlife");
        FrontendTests::ResetEngine(m_Folder);
        LaunchMng::ResetLaunched();
        Native::HostActivity::Reset();
        GameLogic::SetStartPaths({ClientSourcePath("/data/sample"), (m_Folder / "log").string(), m_Debug, {}});

        Environment& env = Environment::Instance();
        env.UnwireAll();
        env.HallFrontend.Wire(&m_Hall);
        env.MainCity.Wire(&m_MainCity);
        env.AdsController.Wire(&m_Ads);
        WorldSystem::Instance().ResetForTests();
        UnhookGfxSkills();
        NormLog::Instance().Reset();
        FillAssetStore();
        g_Real = RealSubsystems();
    }
    void TearDown() override
    {
        Engine::Shutdown();
        // A test that destroyed the root has no quit hook left to release the facade.
        if (GameControler::IsInited()) {
            GameControler::StopLogic();
            GameControler::Release();
        }
        // The logic thread has stopped: nothing else touches the world now.
        WorldSystem::Instance().ResetForTests();
        Engine::Reset();
        Environment::Instance().UnwireAll();
        UnhookGfxSkills();
        NormLog::Instance().Reset();
        EmptyAssetStore();
        LaunchMng::ResetLaunched();
        GameLogic::SetStartPaths({});
        std::filesystem::remove_all(m_Folder);
    }

    bool m_Debug = false;
    std::filesystem::path m_Folder;
    Calls m_Calls;
    RecordingHall m_Hall{m_Calls};
    RecordingMainCity m_MainCity{m_Calls};
    RecordingAds m_Ads{m_Calls};
};

TEST_F(RootLifecycleTest, FirstFrameWiresTheFrontEndAndTheBridgeInOrder)
{
    GameLogic::CreateRoot();
    EXPECT_EQ(m_Calls, std::vector<std::string>{"SetUIRootDontDestory"});
    Engine::RunFrame(0.016f);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"SetUIRootDontDestory", "NotificationLogic.Init",
                                                 "GfxSkillSystem.Init", "NormLog.Init", "NormLog.Record 0",
                                                 "BattlePlayerUpdate on GfxGameRoot", "AdsController"}));
    EXPECT_EQ(GfxSystem::Instance().GameLogicNotification(), &GameLogicNotification::Instance());
    EXPECT_FALSE(GfxSystem::Instance().Loading().OnAfterLoadScene().IsEmpty());

    m_Calls.clear();
    Engine::Shutdown();
    g_Real.Note(m_Calls);
    EXPECT_EQ(m_Calls, std::vector<std::string>{"ClearAllAssetEx"});
}

TEST_F(RootLifecycleTest, TheFirstFrameCapsTheDownloadsByTheMachinesTier)
{
    constexpr int c_NoTier = -1;
    ResUpdateControler::s_AsyncCoroutineMax = c_NoTier;
    HardWareQuality::Clear();
    GameLogic::CreateRoot();
    Engine::RunFrame(0.016f);
    EXPECT_EQ(ResUpdateControler::s_AsyncCoroutineMax, HardWareQuality::GetQualityInfo().mAsyncCoroutineMax);
    EXPECT_NE(ResUpdateControler::s_AsyncCoroutineMax, c_NoTier);
    ResUpdateControler::s_AsyncCoroutineMax = 2;
    HardWareQuality::Clear();
}

TEST_F(RootLifecycleTest, AMissingAdsServiceEndsTheFirstFrameWorkWithOneConsoleLine)
{
    m_Ads.Throws = true;
    GameLogic::CreateRoot();
    Engine::RunFrame(0.016f);
    // The main thread symbolises no stack: the line reaches the console from
    // the symbolising thread.
    DeferredStackTraces::FlushWrites();
    EXPECT_TRUE(Engine::Console::Contains("GameLogic.Start throw exception:no ads service object"));
    // The frames after it still run.
    Engine::RunFrame(0.016f);
    EXPECT_TRUE(GameControler::IsInited());
}

TEST_F(RootLifecycleTest, TheWorldLearnsTheSceneIdHalfASecondOfGameTimeAfterTheLoad)
{
    GameLogic::CreateRoot();
    Engine::RunFrame(0.016f);
    GfxSystem::Instance().Loading().OnAfterLoadScene()("Stage_1001", 1001);
    FrontendTests::RunFrames(20, 0.02f);  // 0.4 s
    EXPECT_EQ(WorldSystem::Instance().Scenes().LoadedSceneId(), 0);
    FrontendTests::RunFrames(10, 0.02f);  // past 0.5 s
    EXPECT_EQ(WorldSystem::Instance().Scenes().LoadedSceneId(), 1001);
}

TEST_F(RootLifecycleTest, EachLoadHandsItsSceneIdToTheWorldWithoutAnErrorAndTheLoopGoesOn)
{
    std::vector<std::string> errors;
    GameLogic::CreateRoot();
    Engine::RunFrame(0.016f);
    // Init installed the log hook; listen beside it.
    LogSystemOutputDelegation hook = LogSystem::GetOnOutput();
    LogSystem::SetOnOutput(LogSystemOutputDelegation([&](Log_Type type, std::string text) {
        if (type == Log_Type::LT_Error)
            errors.push_back(text);
    }));
    for (std::int32_t sceneId : {1001, 1}) {
        GfxSystem::Instance().Loading().OnAfterLoadScene()("Scene", sceneId);
        FrontendTests::RunFrames(30, 0.02f);
        EXPECT_EQ(WorldSystem::Instance().Scenes().LoadedSceneId(), sceneId);
    }
    LogSystem::SetOnOutput(hook);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RootLifecycleTest, ADestroyedRootNoLongerFollowsSceneLoads)
{
    GameLogic& root = GameLogic::CreateRoot();
    Engine::RunFrame(0.016f);
    Engine::Destroy(&root.GetGameObject());
    Engine::RunFrame(0.016f);
    const AfterLoadSceneDelegation& handlers = GfxSystem::Instance().Loading().OnAfterLoadScene();
    if (handlers)
        handlers("MainCity", 1);
    FrontendTests::RunFrames(40, 0.02f);
    EXPECT_EQ(WorldSystem::Instance().Scenes().LoadedSceneId(), 0);
}

TEST_F(RootLifecycleTest, ThePressOnAWidgetReachesTheBridgeOnceTheLogicRuns)
{
    Engine::Screen::SetResolution(800, 600, false);
    Engine::GameObject* uiCamera = Engine::CreateGameObject("UI Camera");
    uiCamera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    uiCamera->AddComponent<Engine::Camera>();
    uiCamera->AddComponent<Ui::UICamera>();
    Engine::CreateGameObject("Button")->AddComponent<Engine::BoxCollider>();
    auto pointAt = [](float x, float y) {
        Engine::Input::QueueMouseMove({x, y});
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(0.016f);
    };

    GameLogic& root = GameLogic::CreateRoot();
    pointAt(400.0f, 300.0f);
    // Before the logic starts the frame loop leaves the bridge alone.
    EXPECT_FALSE(GfxSystem::Instance().Input().IsLastHitUi());
    root.StartLogic();
    pointAt(400.0f, 300.0f);
    pointAt(400.0f, 300.0f);
    EXPECT_TRUE(GfxSystem::Instance().Input().IsLastHitUi());
    EXPECT_TRUE(root.DebugConsoleIsLastHitUi());
    pointAt(5.0f, 5.0f);
    pointAt(5.0f, 5.0f);
    EXPECT_FALSE(GfxSystem::Instance().Input().IsLastHitUi());
    Engine::Input::Reset();
}

// One frame of the HD rule: the device's vsync count during the frame, the
// SetHD command sent before it (if any), and IsHD after it.
struct HdFrame {
    int VSyncCount;
    std::optional<bool> SetHdBefore;
    bool HdAfter;
};

void ExpectHdFrames(GameLogic& root, const std::vector<HdFrame>& frames)
{
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        Engine::Screen::SetVSyncCount(frames[i].VSyncCount);
        if (frames[i].SetHdBefore)
            root.GetGameObject().SendMessage("SetHD", *frames[i].SetHdBefore);
        Engine::RunFrame(0.016f);
        EXPECT_EQ(GlobalVariables::Instance().IsHD(), frames[i].HdAfter);
    }
}

TEST_F(RootLifecycleTest, HdIsForcedOffEveryFrameUntilTheDeviceShowsTwoVsyncsThenOnlySetHdChangesIt)
{
    GlobalVariables::Instance().SetIsHD(true);
    ExpectHdFrames(GameLogic::CreateRoot(), {
                                                {1, std::nullopt, false},
                                                {1, true, false},  // undone by the frame while not latched
                                                {0, true, false},
                                                {2, true, false},  // the frame that latches still forces it off first
                                                {2, true, true},
                                                {1, std::nullopt, true},  // latched for good
                                                {1, false, false},
                                                {1, true, true},
                                            });
}

TEST_F(RootLifecycleTest, ADeviceAlreadyAtTwoVsyncsStillForcesHdOffOnTheFirstFrame)
{
    GlobalVariables::Instance().SetIsHD(true);
    ExpectHdFrames(GameLogic::CreateRoot(), {
                                                {2, std::nullopt, false},
                                                {2, true, true},
                                                {2, std::nullopt, true},
                                            });
}

TEST_F(RootLifecycleTest, TheFrameRateIsTheAverageOfTheCurrentOneSecondWindow)
{
    GameLogic& root = GameLogic::CreateRoot();
    // Deltas of binary fractions keep the window's sums exact.
    FrontendTests::RunFrames(16, 1.0f / 64);  // 0.25 s at 64 frames a second
    EXPECT_EQ(root.GetFPS(), "CityFPS:64.0");
    FrontendTests::RunFrames(8, 1.0f / 32);    // 0.5 s
    EXPECT_EQ(root.GetFPS(), "CityFPS:53.3");  // (16 * 64 + 8 * 32) / 24
    FrontendTests::RunFrames(8, 1.0f / 16);    // the window ends at 1 s and starts again
    EXPECT_EQ(root.GetFPS(), "CityFPS:0.0");
    FrontendTests::RunFrames(1, 1.0f / 32);
    EXPECT_EQ(root.GetFPS(), "CityFPS:32.0");  // only the frames since the new window began

    // A slowed clock still counts real frames a second.
    Engine::Time::SetTimeScale(0.5f);
    FrontendTests::RunFrames(2, 1.0f / 16);
    EXPECT_EQ(root.GetFPS(), "CityFPS:21.3");  // (32 + 16 + 16) / 3
    // A paused frame advances no time and has no rate to average.
    Engine::Time::SetTimeScale(0.0f);
    FrontendTests::RunFrames(3, 1.0f / 64);
    EXPECT_EQ(root.GetFPS(), "CityFPS:21.3");
    Engine::Time::SetTimeScale(1.0f);
}

// The log hook the first frame installs: every line reaches the logic log,
// an Info line nothing else, an Error line the error console and the root's
// console, any other level the root's console.  The file hook reads whole
// files and turns a read that throws into no data and a console line.
TEST_F(RootLifecycleTest, TheFirstFrameRoutesEachLogLevelAndReadsFilesThroughItsHooks)
{
    GameLogic& root = GameLogic::CreateRoot();
    Engine::RunFrame(0.016f);
    ASSERT_TRUE(GameControler::IsInited());
    const std::string logFile = GameControler::LogicLoggerInstance().FilePath();
    Engine::Console::Clear();

    struct Case {
        const char* Text;
        std::string Line;  // as it reaches the hook
        bool OnRootConsole;
        bool OnErrorConsole;
    };
    LogSystem::Debug("routed debug line");
    LogSystem::Info("routed info line");
    LogSystem::Warn("routed warn line");
    LogSystem::Error("routed error line");
    LogSystem::Assert(false, "routed assert line");
    const Case cases[] = {{"debug", "[Debug]:routed debug line", true, false},
                          {"info", "[Info]:routed info line", false, false},
                          {"warn", "[Warn]:routed warn line", true, false},
                          {"error", "[Error]:routed error line", true, true},
                          {"assert", "[Assert]:routed assert line", true, false}};

    const std::string missing = (std::filesystem::path(logFile).parent_path() / "no-such-file.txt").string();
    EXPECT_FALSE(FileReaderProxy::ReadFileAsArray(missing).has_value());
    std::optional<std::vector<std::uint8_t>> log = FileReaderProxy::ReadFileAsArray(logFile);
    EXPECT_TRUE(log.has_value());

    // The console lines are queued for the graphics tick of the main thread;
    // the one with a stack is shown once its stack has been symbolised.
    GfxSystem::Tick();
    DeferredStackTraces::FlushWrites();
    GfxSystem::Tick();
    const auto onRootConsole = [&root](const std::string& line) {
        return std::count(root.DebugConsole().begin(), root.DebugConsole().end(), line);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(onRootConsole(c.Line), c.OnRootConsole ? 1 : 0);
        EXPECT_EQ(Engine::Console::Contains(Engine::ConsoleLevel::Error, c.Line), c.OnErrorConsole);
    }
    const auto unreadable = std::find_if(root.DebugConsole().begin(), root.DebugConsole().end(),
                                         [](const std::string& line) { return line.rfind("Exception:", 0) == 0; });
    ASSERT_NE(unreadable, root.DebugConsole().end());
    EXPECT_NE(unreadable->find(missing), std::string::npos) << *unreadable;

    Engine::Shutdown();
    std::ifstream file(logFile);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_NE(written.find(":" + c.Line + "\n"), std::string::npos);
    }
}

class DebugRootLifecycleTest : public RootLifecycleTest {
protected:
    void SetUp() override
    {
        m_Debug = true;
        RootLifecycleTest::SetUp();
    }
};

// "resetwatch"(): does nothing when it runs; notes in its journal when the
// stored script's own trigger ("stored") or a cast's copy of it ("cast copy")
// is destroyed.
class ResetWatchTrigger final : public GfxSkillTriger<ResetWatchTrigger> {
public:
    static inline std::vector<std::string>* s_Journal = nullptr;

    ResetWatchTrigger() = default;
    ResetWatchTrigger(const ResetWatchTrigger& other)
        : GfxSkillTriger(other)
        , m_IsCopy(true)
    { }
    ResetWatchTrigger& operator=(const ResetWatchTrigger&) = delete;
    ~ResetWatchTrigger() override
    {
        if (s_Journal)
            s_Journal->push_back(m_IsCopy ? "cast copy destroyed" : "stored script destroyed");
    }
    bool Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t) override { return false; }

protected:
    void Load(const ScriptableData::CallData&) override { }

private:
    bool m_IsCopy = false;
};

TEST_F(DebugRootLifecycleTest, ResetDslClearsTheSkillStoreThenThePoolOfCastCopiesBeforeTheLogicEvent)
{
    constexpr int c_SkillId = 9001;
    constexpr int c_Caster = 7;
    // Stands in for the logic thread: notes the skill scripts still stored
    // and the cast copies still pooled when the reset's logic event is posted.
    struct PostWatch final : IActionQueue {
        using IActionQueue::QueueActionWithDelegation;
        void QueueActionWithDelegation(std::shared_ptr<const IDelegate>, ObjectArray args) override
        {
            Journal.push_back(std::any_cast<std::string>(args.at(0)) + " with " +
                              std::to_string(SkillConfigManager::Instance().SkillCount()) + " skill(s) stored, " +
                              std::to_string(GfxSkillSystem::Instance().PooledInstanceCount(c_SkillId)) +
                              " copy(ies) pooled");
        }
        void QueueAction(MyAction<>) override { }
        std::vector<std::string> Journal;
    };
    GameLogic& root = GameLogic::CreateRoot();
    Engine::RunFrame(0.016f);
    // A skill whose script is stored, cast once and stopped: its copy waits in the pool.
    SkillTrigerManager::Instance().RegisterTrigerFactory<ResetWatchTrigger>("resetwatch");
    FreshDataTables tables;
    std::istringstream rows("Id\tLogicDataFile\n9001\tSkill_9001.dsl\n");
    ASSERT_TRUE(SkillConfigProvider::Instance().LoadSkillConfig(&rows));
    ASSERT_TRUE(SkillConfigManager::Instance().LoadSkillText("skill(9001) { section(100) { resetwatch(); }; };",
                                                             "Skill_9001.dsl"));
    Engine::GameObject* caster = Engine::CreateGameObject("Caster");
    GfxSystem::Instance().Objects().RememberGameObject(c_Caster, caster, std::make_shared<SharedGameObjectInfo>());
    SkillInfo skill(c_SkillId, 1);
    skill.SkillId = c_SkillId;
    GfxSkillSystem::Instance().StartSkill(c_Caster, -1, skill, 0.0f, false, false);
    ASSERT_EQ(GfxSkillSystem::Instance().RunningSkillCount(), 1);
    GfxSkillSystem::Instance().StopSkill(c_Caster, c_SkillId, true);
    ASSERT_EQ(GfxSkillSystem::Instance().RunningSkillCount(), 0);
    ASSERT_EQ(GfxSkillSystem::Instance().PooledInstanceCount(c_SkillId), 1);

    PostWatch watch;
    ResetWatchTrigger::s_Journal = &watch.Journal;
    GfxSystem::SetLogicInvoker(&watch);
    root.GetGameObject().SendMessage("OnResetDsl", std::string());
    GfxSystem::SetLogicInvoker(&GameControler::LogicThread());
    ResetWatchTrigger::s_Journal = nullptr;
    EXPECT_EQ(watch.Journal, (std::vector<std::string>{"stored script destroyed", "cast copy destroyed",
                                                       "ge_resetdsl with 0 skill(s) stored, 0 copy(ies) pooled"}));
    GfxSystem::Instance().Objects().ForgetGameObject(c_Caster, caster);
    GfxSkillSystem::Instance().ResetForTest();
}

}
