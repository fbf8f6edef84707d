#include "frontend/GameLogic.h"
#include "Common/Foundation/ExceptionBoundary.h"

#include <string>
#include <vector>

#include "Client/GameControler.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/DeferredStackTraces.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/ZQProfiler.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "GfxModule/Skill/Triggers/ColliderDamageTrigger.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/PointerHits.h"
#include "Platform/Ui/UICamera.h"
#include "SkillSystem/SkillConfigManager.h"
#include "frontend/FPSCounter.h"
#include "frontend/HardWareQuality.h"
#include "frontend/Interfaces/IAdsController.h"
#include "frontend/Interfaces/IHallFrontend.h"
#include "frontend/Interfaces/IMainCity.h"
#include "frontend/Interfaces/IStoryDialogs.h"
#include "frontend/Interfaces/IWindowManager.h"
#include "frontend/LaunchMng.h"
#include "frontend/LoadingWidgets.h"
#include "frontend/bag/BagComponents.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/hallui/HallTextComponents.h"
#include "frontend/hallui/OpenAndCloseUi.h"
#include "frontend/hallui/WalkState.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/input/binding/BindingComponents.h"
#include "frontend/input/cameras/MainCamera.h"
#include "frontend/input/cameras/MiniMapCamera.h"
#include "frontend/input/gestures/GestureComponents.h"
#include "frontend/input/touch/TouchComponents.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/mecha/BattlePlayerUpdate.h"
#include "frontend/mecha/ShadowMark.h"
#include "frontend/mecha/TestInit.h"
#include "frontend/pvp/PvpComponents.h"
#include "frontend/resupdate/ResUpdateService.h"
#include "frontend/shops/RechargeComponents.h"
#include "frontend/shops/ShopsComponents.h"
#include "frontend/shops/WelfareComponents.h"
#include "frontend/skills/SkillComponents.h"
#include "frontend/social/SocialComponents.h"
#include "frontend/stages/StageComponents.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace {
GameLogic::StartPaths& Paths()
{
    static GameLogic::StartPaths s_Paths;
    return s_Paths;
}

Environment& Env() { return Environment::Instance(); }

// Where the toolkit's windows lie, under the root that survives scene loads:
// far above the world, so that the toolkit camera's rays never meet the
// scene and the world camera's never meet a window.  The window root stands
// there, so that a window placed at its root's centre (a dialog, a panel that
// resets its own position) is at the centre of that camera's view.
constexpr float c_ToolkitPlaneHeight = 100000.0f;

// The toolkit windows' camera, as a scene holds it: orthographic, one unit a
// pixel of the screen's height, looking at the toolkit's plane from behind.
// The windows the manager places lie in its own plane, so its view starts a
// little behind it.
void CreateToolkitCamera(Engine::GameObject& parent)
{
    if (Ui::UICamera::EventCamera())
        return;
    Engine::GameObject* object = Engine::CreateGameObject("ToolkitCamera");
    object->GetTransform().SetParent(&parent.GetTransform());
    object->GetTransform().SetLocalPosition({0.0f, c_ToolkitPlaneHeight, -5000.0f});
    auto* view = object->AddComponent<Engine::Camera>();
    view->SetOrthographic(true);
    const int height = Engine::Screen::Height();
    view->SetOrthographicSize(height > 0 ? static_cast<float>(height) * 0.5f : 320.0f);
    view->SetNearClipPlane(-10.0f);
    view->SetFarClipPlane(10000.0f);
    view->SetDepth(10.0f);
    object->AddComponent<Ui::UICamera>();
}

// The engine's console takes lines from any thread: a stack in the line is
// symbolised off the main thread.
void ToEngineConsole(const std::string& line)
{
    DeferredStackTraces::WriteResolved(line, [](std::string text) { Engine::Console::Log(text); });
}

// Unwired work stays visible in a debug run: one line, at the launch.
void LogUnwiredInterfaces()
{
    std::vector<std::string> names = Env().UnwiredNames();
    if (names.empty())
        return;
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    LogSystem::Warn("Environment: {0} interface(s) on their null implementation: {1}", names.size(), list);
}
}

void GameLogic::SetStartPaths(StartPaths paths) { Paths() = std::move(paths); }

void GameLogic::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("LogToConsole", &GameLogic::LogToConsole);
    methods.Add("SetHD", &GameLogic::SetHD);
    methods.Add("StartCountDown", &GameLogic::StartCountDown);
    methods.Add("OnResetDsl", &GameLogic::OnResetDsl);
    methods.Add("OnExecScript", &GameLogic::OnExecScript);
    methods.Add("OnExecCommand", &GameLogic::OnExecCommand);
    methods.Add("UpdateProgress", &GameLogic::UpdateProgress);
    methods.Add("ShowUi", &GameLogic::ShowUi);
    methods.Add("ShowWindow", &GameLogic::ShowWindow);
    methods.Add("HideWindow", &GameLogic::HideWindow);
    methods.Add("OpenExclusionWindow", &GameLogic::OpenExclusionWindow);
    methods.Add("CloseExclusionWindow", &GameLogic::CloseExclusionWindow);
    methods.Add("TriggerStory", &GameLogic::TriggerStory);
    methods.Add("StopCurrentStory", &GameLogic::StopCurrentStory);
    methods.Add("RestartLocgic", &GameLogic::RestartLocgic);
}

void GameLogic::RegisterComponents()
{
    RegisterLoadingWidgets();
    RegisterHallTextComponents();
    RegisterTouchComponents();
    RegisterBindingComponents();
    RegisterGestureComponents();
    RegisterToolkitUiComponents();
    RegisterOpenAndCloseUi();
    RegisterHudComponents();
    RegisterMainCityComponents();
    RegisterSocialComponents();
    RegisterBagComponents();
    RegisterSkillComponents();
    RegisterPvpComponents();
    RegisterShopsComponents();
    RegisterCorpsComponents();
    RegisterRechargeComponents();
    RegisterWelfareComponents();
    RegisterStageComponents();
    RegisterSceneComponents();
    MainCamera::RegisterComponent();
    MiniMapCamera::RegisterComponent();
    ShadowMark::RegisterComponent();
    TestInit::RegisterComponent();
    // With the others, not only when the first collider trigger loads, so
    // that the registry lists it from the start.
    ColliderScript::RegisterComponent();
}

GameLogic& GameLogic::CreateRoot()
{
    if (s_Root)
        return *s_Root;
    // Before any loading screen template naming them is loaded.
    RegisterComponents();
    DefineProjectLayers();
    Engine::GameObject* root = Engine::CreateGameObject(c_RootObjectName);
    return *root->AddComponent<GameLogic>();
}

void GameLogic::OnCreate()
{
    if (!s_Root)
        s_Root = this;
    GlobalVariables::Instance().SetIsClient(true);
    Engine::KeepAcrossSceneLoads(GetGameObject());
    Env().HallFrontend->SetUIRootDontDestory();
    GetGameObject().AddComponent<FPSCounter>();
    // The follow camera lives as long as the root and is steered by name.
    GetGameObject().AddComponent<MainCamera>();
}

void GameLogic::OnDestroy()
{
    // The bridge must not call a destroyed root after a later scene load.
    AfterLoadSceneDelegation handlers = GfxSystem::Instance().Loading().OnAfterLoadScene();
    handlers -= AfterLoadSceneDelegation::Bind(this, &GameLogic::AfterLoadScene, "AfterLoadScene");
    GfxSystem::Instance().Loading().SetOnAfterLoadScene(std::move(handlers));
    if (s_Root == this)
        s_Root = nullptr;
}

void GameLogic::OnStart()
{
    try {
        if (!GameControler::IsInited()) {
            if (!HardWareQuality::IsFirstLaunch())
                HardWareQuality::SetIsFirstLaunch(true);
            // The machine's tier caps the downloads before any update starts.
            HardWareQuality::ComputeHardwarePerformance();
            HardWareQuality::SetQualityAll();
            Env().MainCity->InitNotificationLogic();
            const StartPaths& paths = Paths();
            GlobalVariables::Instance().SetIsPublish(!paths.ResourceServer.empty());
            std::string dataPath =
                paths.DataPath.empty() ? Engine::Application::PersistentDataPath() + "/DataFile" : paths.DataPath;
            std::string logPath = paths.LogPath.empty() ? Engine::Application::TemporaryCachePath() : paths.LogPath;
            Engine::Console::Log(StringFormat(
                "dataPath:{0} persistentDataPath:{1} streamingAssetsPath:{2} tempPath:{3}",
                Engine::Application::DataPath(), dataPath, Engine::Application::StreamingAssetsPath(), logPath));
            GameControler::Init(logPath, dataPath);
            // Init starts the logic in release mode; the executable's flag decides.
            GlobalVariables::Instance().SetIsDebug(paths.DebugMode);
            GlobalVariables::Instance().SetIsDevice(true);
            if (GlobalVariables::Instance().IsDebug())
                LogUnwiredInterfaces();
            if (GlobalVariables::Instance().IsPublish())
                ResUpdateService::Instance().InitContext(paths.ResourceServer);
            ResUpdateService::Instance().InitEventLog();
            ResUpdateService::Instance().RecordEvent(GameEventCode::GameStart);
            if (!LaunchMng::Launched())
                LaunchMng::Instance().GameLaunchedComplete +=
                    MyAction<>::Bind(this, &GameLogic::StartLogic, "StartLogic");
        }
        // Also for a root made after the logic started: it follows scene loads too.
        AfterLoadSceneDelegation handlers = GfxSystem::Instance().Loading().OnAfterLoadScene();
        handlers += AfterLoadSceneDelegation::Bind(this, &GameLogic::AfterLoadScene, "AfterLoadScene");
        GfxSystem::Instance().Loading().SetOnAfterLoadScene(std::move(handlers));
        // The behaviours the mecha views' animation controllers name are known first.
        WalkState::Register();
        BattlePlayerUpdate::AddBattlePlayerUpdate(GetGameObject());
        Env().AdsController->Create();
    } catch (const std::exception& e) {
        Boundary::LogCaughtTo(ToEngineConsole, e, "GameLogic.Start throw exception:{0}\n{1}");
    }
}

void GameLogic::OnUpdate()
{
    try {
        if (!m_IsSettingModified) {
            GlobalVariables::Instance().SetIsHD(false);
            if (Engine::Screen::VSyncCount() == 2)
                m_IsSettingModified = true;
        }
        if (m_IsInit) {
            // A window of either UI system under the pointer keeps the touch from the scene.
            m_IsLastHitUi = Ui::UICamera::LastRayHitCollider() || Ui::PointerHits::IsPointerOverUi();
            GfxSystem::Instance().Input().SetIsLastHitUi(m_IsLastHitUi);
            GameControler::TickGame();
        }
    } catch (const std::exception& e) {
        Boundary::LogCaughtTo(ToEngineConsole, e, "GameLogic.Update throw exception:{0}\n{1}");
    }
    float dt = Engine::Time::DeltaTime();
    m_TimeLeft -= dt;
    // A frame that advanced no game time (paused) has no rate: it would only drag the average down.
    if (dt > 0) {
        m_Accum += Engine::Time::TimeScale() / dt;
        m_Frames += 1;
    }
    if (m_TimeLeft <= 0) {
        m_TimeLeft = c_UpdateInterval;
        m_Accum = 0;
        m_Frames = 0;
    }
}

void GameLogic::StartLogic()
{
    try {
        ZQProfiler::Start("StartLogic");
        GameControler::StartLogic();
        Env().WindowManager->Init();
        // The toolkit window root and its camera, under this object that
        // survives scene loads.
        CreateToolkitCamera(GetGameObject());
        if (QORUiRoot* root = QORUiRoot::Create(GetGameObject()))
            root->GetTransform().SetLocalPosition({0.0f, c_ToolkitPlaneHeight, 0.0f});
        GfxSystem::Instance().Loading().SetLoadingBarScene("empty");
        ZQProfiler::Stop("StartLogic");
        m_IsInit = true;
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowLogin);
    } catch (const std::exception& e) {
        // Never leave the client dead in silence: the host reads this and stops.
        s_StartLogicFailed = true;
        Boundary::LogCaught(e, "GameLogic.StartLogic throw exception:{0}\n{1}");
        Engine::Console::LogError(StringFormat("GameLogic.StartLogic throw exception:{0}", ExceptionMessage(e)));
    }
}

void GameLogic::RestartLocgic()
{
    // The hall's routing and the toolkit root both ask on "ge_return_login":
    // one restart a frame, however many ask.
    const int frame = Engine::Time::FrameCount();
    if (m_LastRestartFrame == frame)
        return;
    m_LastRestartFrame = frame;
    try {
        GfxSystem::Instance().Loading().SetLoadingBarScene("empty");
        LogicSystem::PublishLogicEvent(LogicTopics::GeChangeScene, std::int32_t(0));
        m_IsInit = true;
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "GameLogic.RestartLocgic throw exception:{0}\n{1}");
    }
}

std::string GameLogic::GetFPS() const
{
    return StringFormat("CityFPS:{0:f1}", m_Frames > 0 ? m_Accum / m_Frames : 0.0f);
}

void GameLogic::AfterLoadScene(const std::string& name, std::int32_t sceneId)
{
    (void)name;
    try {
        StartRoutine(SetWorldSceneIdLater(sceneId));
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Exception {0}\n{1}");
    }
}

Engine::Routine GameLogic::SetWorldSceneIdLater(std::int32_t sceneId)
{
    co_await Engine::Wait::Seconds{0.5f};
    try {
        WorldSystem::Instance().Scenes().SetCurSceneId(sceneId);
    } catch (const std::exception& e) {
        // Kept out of the loader's way, but not lost: the logic log has it.
        Boundary::LogCaught(e, "Exception {0}\n{1}");
    }
}

void GameLogic::OnApplicationQuit()
{
    try {
        GameControler::StopLogic();
        GameControler::Release();
        ResUpdateService::Instance().ClearAllAssetEx();
        Engine::Resources::UnloadUnusedAssets();
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Exception {0}\n{1}");
    }
}

void GameLogic::LogToConsole(const std::string& text) { m_DebugConsole.Push(text); }

void GameLogic::SetHD(bool hd) { GlobalVariables::Instance().SetIsHD(hd); }

void GameLogic::StartCountDown(std::int32_t seconds)
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GePvpCounttime, seconds);
}

bool GameLogic::AllowDebugCommand(const char* command) const
{
    if (GlobalVariables::Instance().IsDebug())
        return true;
    Engine::Console::LogWarning(StringFormat("GameLogic.{0} ignored: the client does not run in debug mode", command));
    return false;
}

void GameLogic::OnResetDsl(const std::string& ignored)
{
    (void)ignored;
    if (!AllowDebugCommand("OnResetDsl"))
        return;
    SkillConfigManager::Instance().Clear();
    GfxSkillSystem::Instance().ClearSkillInstancePool();
    LogicSystem::PublishLogicEvent(LogicTopics::GeResetdsl);
}

void GameLogic::OnExecScript(const std::string& script)
{
    if (AllowDebugCommand("OnExecScript"))
        LogicSystem::PublishLogicEvent(LogicTopics::GeExecscript, script);
}

void GameLogic::OnExecCommand(const std::string& command)
{
    if (AllowDebugCommand("OnExecCommand"))
        LogicSystem::PublishLogicEvent(LogicTopics::GeExeccommand, command);
}

void GameLogic::UpdateProgress(const std::any& argument)
{
    const ObjectArray* args = std::any_cast<ObjectArray>(&argument);
    if (!args || args->size() != 2 || !std::any_cast<float>(&(*args)[0]) || !std::any_cast<std::string>(&(*args)[1])) {
        Engine::Console::LogError("GameLogic.UpdateProgress takes (float progress, string tip)");
        return;
    }
    GfxSystem::Instance().Loading().UpdateLoadingTip(std::any_cast<std::string>((*args)[1]));
    GfxSystem::Instance().Loading().UpdateLoadingProgress(std::any_cast<float>((*args)[0]));
}

void GameLogic::ShowUi(bool visible) { Env().WindowManager->SetAllUiVisible(visible); }

void GameLogic::ShowWindow(const std::string& name) { Env().WindowManager->ShowWindowByName(name); }

void GameLogic::HideWindow(const std::string& name) { Env().WindowManager->HideWindowByName(name); }

void GameLogic::OpenExclusionWindow(const std::string& name) { Env().WindowManager->OpenExclusionWindow(name); }

void GameLogic::CloseExclusionWindow(const std::string& name) { Env().WindowManager->CloseExclusionWindow(name); }

void GameLogic::TriggerStory(std::int32_t storyId)
{
    try {
        std::optional<StoryDlgInfo> info = Env().StoryDialogs->GetStoryInfoByID(storyId);
        if (!info) {
            Engine::Console::LogError("Wrong Story id = " + std::to_string(storyId));
            return;
        }
        // Only a small dialog (kind 0) opens "StoryDlgSmall" first; every
        // other kind plays on the panel of "StoryDlgBig", which shows its own
        // window (a kind the panel does not know plays the small sequence there).
        IWindowManager& windows = Env().WindowManager.Get();
        const bool small = info->DlgType == StoryDlgType::Small;
        if (small)
            windows.ShowWindowByName("StoryDlgSmall");
        Engine::GameObject* window = windows.GetWindowGoByName(small ? "StoryDlgSmall" : "StoryDlgBig");
        if (window)
            Env().StoryDialogs->TriggerStoryOnPanel(*window, *info);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Exception {0}\n{1}");
    }
}

void GameLogic::StopCurrentStory()
{
    try {
        for (const char* name : {"StoryDlgSmall", "StoryDlgBig"}) {
            if (Engine::GameObject* window = Env().WindowManager->GetWindowGoByName(name))
                Env().StoryDialogs->KillStoryDlgWithoutOverEvent(*window);
        }
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Exception {0}\n{1}");
    }
}
