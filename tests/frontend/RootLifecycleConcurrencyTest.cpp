// The root object's first frame, scene-load follow-up, debug reset and quit
// against recording front-end services (the first frame starts the log thread).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Client/GameControler.h"
#include "Client/Views/Control/GameLogicNotification.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "FrontendTestSupport.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxModule/Skill/TriggerUtil.h"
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
#include "frontend/GameLogic.h"
#include "frontend/Interfaces/IAdsController.h"
#include "frontend/Interfaces/IBattlePlayerUpdater.h"
#include "frontend/Interfaces/IHallFrontend.h"
#include "frontend/Interfaces/IMainCity.h"
#include "frontend/Interfaces/IResourceUpdate.h"
#include "frontend/LaunchMng.h"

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
bool g_GfxSkillsNoted = false;
void UnhookGfxSkills()
{
    g_GfxSkillsNoted = false;
    GfxSystem::OnFingerDown -= FingerStatus(&TriggerUtil::OnFingerDown);
    GfxSystem::OnFingerUp -= FingerStatus(&TriggerUtil::OnFingerUp);
}
// Records a call, after noting the graphic skill system's start (once a
// test) if it came since the last call recorded.
void Record(Calls& calls, std::string call)
{
    if (!g_GfxSkillsNoted && GfxSkillsHooked()) {
        g_GfxSkillsNoted = true;
        calls.push_back("GfxSkillSystem.Init");
    }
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
struct RecordingResourceUpdate final : NullResourceUpdate {
    explicit RecordingResourceUpdate(Calls& calls)
        : m_Calls(calls)
    { }
    void InitEventLog() override { Record(m_Calls, "NormLog.Init"); }
    void RecordEvent(GameEventCode code) override
    {
        Record(m_Calls, "NormLog.Record " + std::to_string(static_cast<int>(code)));
    }
    void ClearAllAssetEx() override { Record(m_Calls, "ClearAllAssetEx"); }
    Calls& m_Calls;
};
struct RecordingBattlePlayerUpdater final : NullBattlePlayerUpdater {
    explicit RecordingBattlePlayerUpdater(Calls& calls)
        : m_Calls(calls)
    { }
    void AddBattlePlayerUpdate(Engine::GameObject& root) override
    {
        Record(m_Calls, "BattlePlayerUpdate on " + root.Name());
    }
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
        GameLogic::SetStartPaths({CLIENT_SOURCE_DIR "/data/sample", (m_Folder / "log").string(), m_Debug, {}});

        Environment& env = Environment::Instance();
        env.UnwireAll();
        env.HallFrontend.Wire(&m_Hall);
        env.MainCity.Wire(&m_MainCity);
        env.ResourceUpdate.Wire(&m_ResourceUpdate);
        env.BattlePlayerUpdater.Wire(&m_BattlePlayerUpdater);
        env.AdsController.Wire(&m_Ads);
        WorldSystem::Instance().ResetForTests();
        UnhookGfxSkills();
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
        LaunchMng::ResetLaunched();
        GameLogic::SetStartPaths({});
        std::filesystem::remove_all(m_Folder);
    }

    bool m_Debug = false;
    std::filesystem::path m_Folder;
    Calls m_Calls;
    RecordingHall m_Hall{m_Calls};
    RecordingMainCity m_MainCity{m_Calls};
    RecordingResourceUpdate m_ResourceUpdate{m_Calls};
    RecordingBattlePlayerUpdater m_BattlePlayerUpdater{m_Calls};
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
    EXPECT_FALSE(GfxSystem::Instance().OnAfterLoadScene().IsEmpty());

    m_Calls.clear();
    Engine::Shutdown();
    EXPECT_EQ(m_Calls, std::vector<std::string>{"ClearAllAssetEx"});
}

TEST_F(RootLifecycleTest, AMissingAdsServiceEndsTheFirstFrameWorkWithOneConsoleLine)
{
    m_Ads.Throws = true;
    GameLogic::CreateRoot();
    Engine::RunFrame(0.016f);
    EXPECT_TRUE(Engine::Console::Contains("GameLogic.Start throw exception:no ads service object"));
    // The frames after it still run.
    Engine::RunFrame(0.016f);
    EXPECT_TRUE(GameControler::IsInited());
}

TEST_F(RootLifecycleTest, TheWorldLearnsTheSceneIdHalfASecondOfGameTimeAfterTheLoad)
{
    GameLogic::CreateRoot();
    Engine::RunFrame(0.016f);
    GfxSystem::Instance().OnAfterLoadScene()("Stage_1001", 1001);
    FrontendTests::RunFrames(20, 0.02f);  // 0.4 s
    EXPECT_EQ(WorldSystem::Instance().LoadedSceneId(), 0);
    FrontendTests::RunFrames(10, 0.02f);  // past 0.5 s
    EXPECT_EQ(WorldSystem::Instance().LoadedSceneId(), 1001);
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
        GfxSystem::Instance().OnAfterLoadScene()("Scene", sceneId);
        FrontendTests::RunFrames(30, 0.02f);
        EXPECT_EQ(WorldSystem::Instance().LoadedSceneId(), sceneId);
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
    const AfterLoadSceneDelegation& handlers = GfxSystem::Instance().OnAfterLoadScene();
    if (handlers)
        handlers("MainCity", 1);
    FrontendTests::RunFrames(40, 0.02f);
    EXPECT_EQ(WorldSystem::Instance().LoadedSceneId(), 0);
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
    EXPECT_FALSE(GfxSystem::Instance().IsLastHitUi());
    root.StartLogic();
    pointAt(400.0f, 300.0f);
    pointAt(400.0f, 300.0f);
    EXPECT_TRUE(GfxSystem::Instance().IsLastHitUi());
    EXPECT_TRUE(root.DebugConsoleIsLastHitUi());
    pointAt(5.0f, 5.0f);
    pointAt(5.0f, 5.0f);
    EXPECT_FALSE(GfxSystem::Instance().IsLastHitUi());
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

class DebugRootLifecycleTest : public RootLifecycleTest {
protected:
    void SetUp() override
    {
        m_Debug = true;
        RootLifecycleTest::SetUp();
    }
};

TEST_F(DebugRootLifecycleTest, ResetDslClearsTheSkillCachesBeforeTheLogicEvent)
{
    // Stands in for the logic thread: notes the skill scripts still stored
    // when the reset's logic event is posted.
    struct PostWatch final : IActionQueue {
        using IActionQueue::QueueActionWithDelegation;
        void QueueActionWithDelegation(std::shared_ptr<const IDelegate>, ObjectArray args) override
        {
            Posted.push_back(std::any_cast<std::string>(args.at(0)) + " with " +
                             std::to_string(SkillConfigManager::Instance().SkillCount()) + " skill(s) stored");
        }
        void QueueAction(MyAction<>) override { }
        std::vector<std::string> Posted;
    };
    GameLogic& root = GameLogic::CreateRoot();
    Engine::RunFrame(0.016f);
    ASSERT_TRUE(SkillConfigManager::Instance().LoadSkillText("skill(9001) { section(100) { }; };"));
    ASSERT_TRUE(SkillConfigManager::Instance().ExistSkill(9001));
    PostWatch watch;
    GfxSystem::SetLogicInvoker(&watch);
    root.GetGameObject().SendMessage("OnResetDsl", std::string());
    GfxSystem::SetLogicInvoker(&GameControler::LogicThread());
    EXPECT_EQ(watch.Posted, (std::vector<std::string>{"ge_resetdsl with 0 skill(s) stored"}));
}

}
