#include "Client/World/WorldSystem.h"

#include <utility>

#include "Client/Interfaces/IWorldRoomClient.h"
#include "Client/Interfaces/IWorldViews.h"

#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/World/AiClientRoomManager.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldMechaBattleState.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Foundation/ZQProfiler.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "StorySystem/StoryConfigManager.h"

namespace {
// The room client above the world.
IWorldRoomClient& Room() { return Environment::Instance().WorldRoomClient.Get(); }
// The views and input controllers above the world.
IWorldViews& Views() { return Environment::Instance().WorldViews.Get(); }
}

WorldSystem& WorldSystem::Instance()
{
    static WorldSystem s_Instance;
    return s_Instance;
}

WorldSystem::WorldSystem()
{
    m_SceneContext.SetSpatialSystem(&m_SpatialSystem);
    m_SceneContext.SetSceneLogicInfoManager(&m_SceneLogicInfoMgr);
    m_SceneContext.SetNpcManager(&m_NpcMgr);
    m_SceneContext.SetMechaManager(&m_MechaMgr);
    m_SceneContext.SetEquipManager(&m_EquipMgr);
    m_SceneContext.SetBlackBoard(&m_BlackBoard);
    m_NpcMgr.SetSceneContext(&m_SceneContext);
    m_EquipMgr.SetSceneContext(&m_SceneContext);
    m_SceneLogicInfoMgr.SetSceneContext(&m_SceneContext);
    m_AiSystem.SetNpcManager(&m_NpcMgr);
    m_AiSystem.SetUserManager(&m_MechaMgr);
    m_SceneLogicSystem.SetSceneLogicInfoManager(&m_SceneLogicInfoMgr);
}

WorldSystem::~WorldSystem() = default;

void WorldSystem::QueueAction(MyAction<> action) { m_DelayActionProcessor.QueueAction(std::move(action)); }

void WorldSystem::QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args)
{
    m_DelayActionProcessor.QueueActionWithDelegation(std::move(action), std::move(args));
}

void WorldSystem::QueueActionAfterEntry(std::string what, MyAction<> action)
{
    QueueAction(MyAction<>([this, what = std::move(what), action = std::move(action)] {
        if (CanChangeSceneNow()) {
            action();
            return;
        }
        if (!m_AfterEntry.IsEmpty())
            LogSystem::Warn("WorldSystem: {0} dropped: {1} came after it", m_AfterEntryName, what);
        LogSystem::Info("WorldSystem: {0} waits until scene {1} is entered", what, m_CurScene->ResId());
        m_AfterEntry = action;
        m_AfterEntryName = what;
    }));
}

bool WorldSystem::CanChangeSceneNow() const
{
    return m_CurScene == nullptr ||
           (!m_CurScene->IsWaitSceneLoad() && (m_CurScene->IsSuccessEnter() || m_CurScene->IsServerSelectScene()));
}

std::int32_t WorldSystem::GetCurSceneId() const { return m_CurScene != nullptr ? m_CurScene->ResId() : 0; }

bool WorldSystem::GetLookAt(float& x, float& y, float& z) const
{
    if (m_CurScene == nullptr) {
        x = y = z = 0;
        return false;
    }
    m_CurScene->GetLookAt(x, y, z);
    return true;
}

bool WorldSystem::IsPureClientScene() const { return m_CurScene == nullptr || m_CurScene->IsPureClientScene(); }
bool WorldSystem::IsServerSelectScene() const { return m_CurScene == nullptr || m_CurScene->IsServerSelectScene(); }
bool WorldSystem::IsPveScene() const { return m_CurScene != nullptr && m_CurScene->IsPve(); }
bool WorldSystem::IsPvpScene() const { return m_CurScene != nullptr && m_CurScene->IsPvp(); }
bool WorldSystem::IsPvapScene() const { return m_CurScene != nullptr && m_CurScene->IsPvap(); }
bool WorldSystem::IsMultiPveScene() const { return m_CurScene != nullptr && m_CurScene->IsMultiPve(); }
bool WorldSystem::IsFieldScene() const { return m_CurScene != nullptr && m_CurScene->IsField(); }
bool WorldSystem::IsCorpsScene() const { return m_CurScene != nullptr && m_CurScene->IsCorps(); }
bool WorldSystem::IsCorpsBattleScene() const { return m_CurScene != nullptr && m_CurScene->IsCorpsBattle(); }
bool WorldSystem::IsTavernScene() const { return m_CurScene != nullptr && m_CurScene->IsTavern(); }
bool WorldSystem::IsAttemptScene() const { return m_CurScene != nullptr && m_CurScene->IsAttempt(); }
bool WorldSystem::IsPlatformDefense() const { return m_CurScene != nullptr && m_CurScene->IsPlatformDefense(); }
bool WorldSystem::IsMobaScene() const { return m_CurScene != nullptr && m_CurScene->IsMobaScene(); }
bool WorldSystem::IsGoldScene() const { return m_CurScene != nullptr && m_CurScene->IsGold(); }

CharacterInfo* WorldSystem::GetCharacterById(std::int32_t id) const
{
    if (CharacterInfo* npc = m_NpcMgr.GetNpcInfo(id))
        return npc;
    if (CharacterInfo* user = m_MechaMgr.GetMechaInfo(id))
        return user;
    return m_EquipMgr.GetEquipmentInfo(id);
}

MechaInfo* WorldSystem::GetMechaInfoById(std::int32_t id) const { return m_MechaMgr.GetMechaInfo(id); }

const MerrowgateMessage::Msg_RC_MechaInfo* WorldSystem::GetSelectMechaInfo(std::int32_t index) const
{
    if (index < 0 || index >= static_cast<std::int32_t>(_mechas.size()))
        return nullptr;
    return &_mechas[static_cast<std::size_t>(index)];
}

std::string WorldSystemProfiler::GenerateLogString(std::int64_t tickTime) const
{
    std::string text = StringFormat("WorldSystem.Tick consume {0}\n", tickTime);
    const std::pair<const char*, std::int64_t> lines[] = {
        {"=>sceneTickTime:", sceneTickTime},
        {"=>entityMgrTickTime:", entityMgrTickTime},
        {"=>controlSystemTickTime:", controlSystemTickTime},
        {"=>movementSystemTickTime:", movementSystemTickTime},
        {"=>spatialSystemTickTime:", spatialSystemTickTime},
        {"=>aiSystemTickTime:", aiSystemTickTime},
        {"=>sceneLogicSystemTickTime:", sceneLogicSystemTickTime},
        {"=>storySystemTickTime:", storySystemTickTime},
        {"=>usersTickTime:", usersTickTime},
        {"=>npcsTickTime:", npcsTickTime},
        {"=>combatSystemTickTime:", combatSystemTickTime},
    };
    for (const auto& [label, value] : lines) {
        text += label;
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}

void WorldSystem::Init()
{
    m_IsObserver = false;
    m_CurScene.reset();
    LogicEventChannel& channel = GfxSystem::EventChannelForLogic();
    // The world lives as long as the process, so its receipts are not kept.
    channel.Subscribe(LogicTopics::GeChangeHero,
                      MyAction<>::Bind(this, &WorldSystem::ChangeHeroFromGfx, "ChangeHeroFromGfx"));
    channel.Subscribe(LogicTopics::GeChangePlayerMovemode,
                      MyAction<int>::Bind(this, &WorldSystem::ChangePlayerMoveMode, "ChangePlayerMoveMode"));
    channel.Subscribe(LogicTopics::GeChangeNpcMovemode,
                      MyAction<int, int>::Bind(this, &WorldSystem::ChangeNpcMoveMode, "ChangeNpcMoveMode"));
    channel.Subscribe(LogicTopics::GeChangeScene,
                      MyAction<int>::Bind(this, &WorldSystem::ChangeSceneFromGfx, "ChangeSceneFromGfx"));
    channel.Subscribe(LogicTopics::GeResetdsl, MyAction<>::Bind(this, &WorldSystem::ResetDsl, "ResetDsl"));
    channel.Subscribe(LogicTopics::GeExecscript,
                      MyAction<std::string>([this](std::string file) { ExecScriptRequest(file); }));
    channel.Subscribe(LogicTopics::GeExeccommand,
                      MyAction<std::string>([this](std::string cmd) { ExecCommandRequest(cmd); }));
    channel.Subscribe(LogicTopics::GeSwitchActorid,
                      MyAction<int>::Bind(this, &WorldSystem::SwitchUnitId2ActorId, "SwitchUnitId2ActorId"));
    channel.Subscribe(LogicTopics::GeSwitchCombatstate,
                      MyAction<int, int>::Bind(this, &WorldSystem::SwitchCombatState, "SwitchCombatState"));
    channel.Subscribe(LogicTopics::GeSetStoryState,
                      MyAction<int>::Bind(this, &WorldSystem::SetStoryState, "SetStoryState"));
    channel.Subscribe(LogicTopics::GeAreaClear, MyAction<int>::Bind(this, &WorldSystem::OnAreaClear, "OnAreaClear"));
    channel.Subscribe(LogicTopics::GeLockFrame,
                      MyAction<>::Bind(this, &WorldSystem::OnStageClearLockFrame, "OnStageClearLockFrame"));
    channel.Subscribe(LogicTopics::GeAutoFight, MyAction<>::Bind(this, &WorldSystem::OnAutoFight, "OnAutoFight"));
    channel.Subscribe(LogicTopics::GeStopAutoFight,
                      MyAction<>::Bind(this, &WorldSystem::OnStopAutoFight, "OnStopAutoFight"));
    channel.Subscribe(LogicTopics::GeMissionPathfindingArrived,
                      MyAction<int>::Bind(this, &WorldSystem::MissionPathfindingArrived, "MissionPathfindingArrived"));
    channel.Subscribe(LogicTopics::GeMissionDlgOver,
                      MyAction<int>::Bind(this, &WorldSystem::MissionDlgOver, "MissionDlgOver"));

    m_NpcMgr.OnDamage = DamageDelegation::Bind(this, &WorldSystem::NpcManager_OnDamage, "NpcManager_OnDamage");
    m_MechaMgr.OnDamage = DamageDelegation::Bind(this, &WorldSystem::UserManager_OnDamage, "UserManager_OnDamage");
    m_MechaMgr.OnGainMoney =
        GainMoneyDelegation::Bind(this, &WorldSystem::UserManager_GainMoney, "UserManager_GainMoney");
    RegisterUIEvent();
    ResUpdateHandler::HandleGetPlayerCurSkillInfo = MyAction<std::vector<int>, std::vector<int>>(
        [this](std::vector<int> users, std::vector<int> skills) { GetPlayerInfoForCache(users, skills); });
}

void WorldSystem::RegisterUIEvent()
{
    GfxSystem::EventChannelForLogic().Subscribe(LogicTopics::GeSelectMecha,
                                                MyAction<int>::Bind(this, &WorldSystem::SelectMecha, "SelectMecha"));
}

bool WorldSystem::CanEnterFirstTime() const
{
    if (m_CurScene->IsWaitSceneLoad() || !m_CurScene->IsWaitRoomServerConnect())
        return false;
    return m_CurScene->IsPureClientScene() || m_CurScene->IsPve() || m_CurScene->IsServerSelectScene() ||
           Room().CanSendMessage();
}

void WorldSystem::FirstEnterScene()
{
    ZQProfiler::Start("WorldSystem.FirstEnterScene");
    const std::int32_t sceneId = m_CurScene->ResId();
    // Marked first: a step that throws must not make every later tick enter again.
    m_CurScene->SetIsWaitRoomServerConnect(false);
    GfxSystem::PublishGfxEvent(GfxTopics::GeEnterScene, sceneId);
    IClientStoryCommands& stories = Environment::Instance().StoryCommands.Get();
    for (int storyId = 1; storyId <= 9; ++storyId)
        stories.PreloadStoryInstance(storyId);
    Views().ResetPlayerControl();
    m_IsStroyProceed = false;
    m_IsCameraInCombatState = true;
    m_ForceUpdateCamerState = true;
    m_IsAreaClear = true;
    if (m_CurScene->IsPve()) {
        DestroyHero();
        CreateSceneLogics();
        CreateTowers();
        AiClientRoomManager::Instance().init();
    } else if (m_CurScene->IsPureClientScene()) {
        CreateSceneLogics();
        StartGame();
        m_CurScene->NotifyUserEnter();
        stories.StartStory(1);
    } else {
        DestroyHero();
        CreateSceneLogics();
        if (m_CurScene->IsPvp()) {
            CreateTowers();
            Room().SendMessage(MerrowgateMessage::Msg_CR_EnterScene{});
            LogSystem::Info("send Msg_CR_EnterScene to roomserver");
            m_CurScene->NotifyUserEnter();
        }
    }
    if (m_CurScene->IsServerSelectScene())
        m_CurScene->NotifyUserEnter();
    if (m_CurScene->IsPve() || m_CurScene->IsPureClientScene())
        SyncGfxUsersInfo();
    ZQProfiler::Stop("WorldSystem.FirstEnterScene");
}

void WorldSystem::Tick()
{
    const std::int64_t now = TimeUtility::GetLocalMilliseconds();
    if (now < m_LastLogicTickTime + 40)
        return;
    m_LastLogicTickTime = now;
    TimeSnapshot& snapshot = TimeSnapshot::Instance();
    snapshot.Start();
    snapshot.DoCheckPoint();

    if (m_CurScene == nullptr) {
        m_DelayActionProcessor.HandleActions(1000);
        return;
    }
    if (CanEnterFirstTime())
        FirstEnterScene();

    if (!m_CurScene->IsSuccessEnter()) {
        if (now > m_LastTryChangeSceneTime + 60000) {
            m_LastTryChangeSceneTime = now;
            PromptExceptionAndGotoMainCity();
        } else if (now > m_LastPromptExceptionTime + 10000) {
            return;
        }
    }
    m_Profiler.sceneTickTime = snapshot.DoCheckPoint();
    if (!m_AfterEntry.IsEmpty() && CanChangeSceneNow()) {
        LogSystem::Info("WorldSystem: scene {0} entered, {1} goes on", m_CurScene->ResId(), m_AfterEntryName);
        m_AfterEntryName.clear();
        QueueAction(std::exchange(m_AfterEntry, {}));
    }
    m_DelayActionProcessor.HandleActions(1000);
    // An action may have changed the scene.
    if (m_CurScene == nullptr || !m_CurScene->IsSuccessEnter())
        return;

    Views().TickViews();
    m_Profiler.entityMgrTickTime = snapshot.DoCheckPoint();
    Views().TickControlSystem();
    m_Profiler.controlSystemTickTime = snapshot.DoCheckPoint();
    m_Profiler.movementSystemTickTime = snapshot.DoCheckPoint();
    m_SpatialSystem.Tick();
    m_Profiler.spatialSystemTickTime = snapshot.DoCheckPoint();
    m_AiSystem.AlwaysClientTick();
    if (m_Profiler.spatialSystemTickTime > 50000) {
        LogSystem::Warn("*** SpatialSystem tick time is {0}", m_Profiler.spatialSystemTickTime);
        m_MechaMgr.Mechas().VisitValues([](std::unique_ptr<MechaInfo>& user) {
            if (user)
                LogSystem::Warn("===>User:{0} Pos:{1}", user->GetId(), user->GetMovementStateInfo().GetPosition3D());
        });
        m_NpcMgr.Npcs().VisitValues([](std::unique_ptr<NpcInfo>& npc) {
            if (npc)
                LogSystem::Warn("===>Npc:{0} Pos:{1}", npc->GetId(), npc->GetMovementStateInfo().GetPosition3D());
        });
    }
    TickMoveMeetObstacle();
    TickUsers();
    m_Profiler.usersTickTime = snapshot.DoCheckPoint();
    DestroyNpcsMarkedForDeletion();
    m_NpcMgr.EndFinishedBirths(TimeUtility::GetServerMilliseconds());
    m_Profiler.npcsTickTime = snapshot.DoCheckPoint();
    UpdateCamera();
    try {
        TickSystemByCharacters();
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Exception:{0}\n{1}");
    }
    m_Profiler.combatSystemTickTime = snapshot.DoCheckPoint();
    TickScrollMessage();
    const bool pureClient = m_CurScene->IsPureClientScene();
    const bool pve = m_CurScene->IsPve();
    if (pureClient) {
        TickCityUsers();
        m_AiSystem.Tick();
    }
    if (pve) {
        m_SceneLogicSystem.Tick();
        AiClientRoomManager::Instance().Tick();
    }
    if (pureClient || pve)
        TickPve();
    if (pve)
        TickRecover();
    Environment::Instance().StoryCommands->TickGmStories();
    m_SceneLogicSystem.Tick();
    m_Profiler.sceneLogicSystemTickTime = snapshot.DoCheckPoint();
    const std::int64_t tickTime = snapshot.End();
    ++m_TickCount;
    m_LastTickUs = tickTime;
    if (tickTime > 30000)
        LogSystem::Info("*** PerformanceWarning: {0}", m_Profiler.GenerateLogString(tickTime));
    MissionPathFindingTick();
}

void WorldSystem::Reset()
{
    LogSystem::Info("WorldSystem.Reset Destory Objects...");
    DestroyObstacleObjects();
    IWorldViews& views = Views();
    std::vector<int> ids;
    m_EquipMgr.Equips().VisitValues([&](std::unique_ptr<EquipmentInfo>& e) {
        if (e)
            ids.push_back(e->GetId());
    });
    for (int id : ids)
        views.DestroyEquipmentView(id);
    ids.clear();
    m_MechaMgr.Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& m) {
        if (m)
            ids.push_back(m->GetId());
    });
    for (int id : ids)
        views.DestroyUserView(id, false);
    ids.clear();
    m_NpcMgr.Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& n) {
        if (n)
            ids.push_back(n->GetId());
    });
    for (int id : ids)
        views.DestroyNpcView(id);
    LogSystem::Info("WorldSystem.Reset Destory Objects Finish.");

    // The spatial system may still hold the characters in its buffers: it is
    // reset together with the managers that free them.
    m_MechaMgr.Reset();
    m_NpcMgr.Reset();
    m_EquipMgr.Reset();
    m_SceneLogicInfoMgr.Reset();
    m_SceneLogicSystem.Reset();
    m_SpatialSystem.Reset();
    m_AiSystem.Reset();
    m_BlackBoard.Reset();
    m_PlayerSelf = nullptr;

    m_CityUsers.clear();
    m_LastCityUserTickTime = 0;
    m_CurCityUserTickCount = 0;
    m_NextCityUserId = 2;
    m_CurCityUserWithModelCount = 0;
    m_WaitMatchSceneId = -1;
    if (!m_AfterEntry.IsEmpty()) {
        LogSystem::Warn("WorldSystem: {0} dropped: the world changed scenes before it went on", m_AfterEntryName);
        m_AfterEntry = {};
        m_AfterEntryName.clear();
    }
    ClearAllTowers();
    AiClientRoomManager::Instance().Leave();
    Views().ResetControlSystem();
    Environment::Instance().StoryCommands->ResetStories();
    StoryConfigManager::Instance().Clear();
}

void WorldSystem::Release()
{
    if (m_CurScene != nullptr)
        m_CurScene->Release();
}

IActionQueue& WorldSystem::ActionQueue() { return m_DelayActionProcessor; }

bool WorldSystem::IsPlayerInCombatState() const
{
    return m_PlayerSelf != nullptr && Views().IsUserViewInCombat(m_PlayerSelf->GetId());
}

std::int32_t WorldSystem::GetPlayerSelfActorId() const
{
    return m_PlayerSelf != nullptr ? Views().UserViewActor(m_PlayerSelf->GetId()).value_or(0) : 0;
}

std::int32_t WorldSystem::UserViewCount() const { return Views().UserViewCount(); }

void WorldSystem::ResetForTests()
{
    Reset();
    m_CurScene.reset();
    m_DelayActionProcessor.HandleActions(1 << 20);
    m_CurSceneId.store(0);
    m_LastSceneID = 0;
    m_SceneStartTime = 0;
    m_PlayerSelfId = -1;
    m_LastLogicTickTime = m_LastTryChangeSceneTime = m_LastPromptExceptionTime = 0;
    m_TickCount = m_LastTickUs = 0;
    m_Profiler = WorldSystemProfiler{};
    m_IsCameraInCombatState = true;
    m_ForceUpdateCamerState = false;
    m_IsAreaClear = true;
    m_IsStroyProceed = false;
    m_LastTickTimeForTickPerSecond = m_LastScrollMessageTickTime = 0;
    m_ScrollMessageInfos.clear();
    m_LocalDateTimeForTest = -1;
    _mechas.clear();
    mechaCount = 0;
    myCampId = 0;
    allWeaponDis.clear();
    gameStarted = needAskBattleResult = hasBadge = false;
    QueueMechaBattleState(*this);
    m_DebugObstacleActors.clear();
    m_IsAlreadyNotifyMeetObstacle = false;
    m_MissionPathFindingState = 0;
    // A scene change keeps the grid when the next scene names no map: a fresh
    // world has none, or a map one test opened would open the next one's scenes.
    m_SpatialSystem.GetCellManager().Clear();
    m_SpatialSystem.GetReachableSet().Clear();
    m_SpatialSystem.Init("", nullptr);
}
