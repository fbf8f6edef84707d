/*
 * Owns the wiring of the game world and drives it from one throttled tick. The constructor links
 * managers and parts, Init connects event topics and damage callbacks to them, and Tick first
 * drains the action queue, then, once the current scene is entered, steps views, AI, characters,
 * combat and services in a fixed order. Reset empties the per-scene state; the scene part receives
 * it as a callback. An action that has to wait for a scene's entry sits in a single slot, filled
 * by QueueActionAfterEntry, released by Tick and dropped by Reset.
 */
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
// The views and input controllers above the world.
IWorldViews& Views() { return Environment::Instance().WorldViews.Get(); }
}

WorldSystem& WorldSystem::Instance()
{
    static WorldSystem s_Instance;
    return s_Instance;
}

// Members are built in the order the header declares them, so the managers and the action
// processor exist before the parts. m_Scenes is handed m_Characters, m_Mechas and others before
// those are constructed: a part's constructor may store such a reference but must not call through
// it.
WorldSystem::WorldSystem()
    : m_Scenes(
          m_DelayActionProcessor, [this] { Reset(); }, m_SceneContext, m_SceneLogicInfoMgr, m_SpatialSystem,
          m_Characters, m_Mechas, m_Services, m_Missions)
    , m_Characters(m_NpcMgr, m_MechaMgr, m_EquipMgr, m_SceneContext, m_SpatialSystem, m_Scenes, m_Mechas, m_Combat)
    , m_Mechas(m_EquipMgr, m_MechaMgr, m_NpcMgr, m_SceneContext, m_SceneLogicInfoMgr, m_SpatialSystem, m_Scenes,
               m_Characters)
    , m_Combat(m_NpcMgr, m_Scenes, m_Characters, m_Mechas)
    , m_Services(m_AiSystem, m_NpcMgr, m_MechaMgr, m_Profiler, m_Scenes, m_Characters)
    , m_Missions(m_MechaMgr, m_SpatialSystem, m_Scenes, m_Characters, m_Mechas, m_Services)
{
    // The prompt goes to every user of this client alike: the id is not read.
    m_SceneContext.OnHighlightPrompt = HighlightPromptDelegation(
        [this](int, int dict, ObjectArray args) { m_Characters.HighlightPrompt(dict, args); });
    // The context and the managers are linked by plain addresses of members. They stay valid
    // because the world can't be copied or moved.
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
    // The scene is examined inside the queued action, not at the call, so the decision rests on
    // the state at the moment the action comes up in the queue.
    QueueAction(MyAction<>([this, what = std::move(what), action = std::move(action)] {
        if (m_Scenes.CanChangeSceneNow()) {
            action();
            return;
        }
        // There is one slot, and the latest request wins. If A waits and B arrives before the
        // entry, the log tells that A was dropped because B came after it, and B alone is kept.
        if (!m_AfterEntry.IsEmpty())
            LogSystem::Warn("WorldSystem: {0} dropped: {1} came after it", m_AfterEntryName, what);
        // This path reads the scene's id, so it counts on CanChangeSceneNow being true whenever
        // there is no current scene.
        LogSystem::Info("WorldSystem: {0} waits until scene {1} is entered", what, m_Scenes.GetCurScene()->ResId());
        m_AfterEntry = action;
        m_AfterEntryName = what;
    }));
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
    m_Characters.SetObserver(false);
    // Without a current scene, Tick does nothing but drain the action queue until a scene is set.
    m_Scenes.DropScene();
    LogicEventChannel& channel = GfxSystem::EventChannelForLogic();
    // The world lives as long as the process, so its receipts are not kept.
    channel.Subscribe(LogicTopics::GeChangeHero,
                      MyAction<>::Bind(&m_Mechas, &WorldMechas::ChangeHeroFromGfx, "ChangeHeroFromGfx"));
    channel.Subscribe(
        LogicTopics::GeChangePlayerMovemode,
        MyAction<int>::Bind(&m_Characters, &WorldCharacters::ChangePlayerMoveMode, "ChangePlayerMoveMode"));
    channel.Subscribe(
        LogicTopics::GeChangeNpcMovemode,
        MyAction<int, int>::Bind(&m_Characters, &WorldCharacters::ChangeNpcMoveMode, "ChangeNpcMoveMode"));
    channel.Subscribe(LogicTopics::GeChangeScene,
                      MyAction<int>::Bind(&m_Scenes, &WorldSceneChange::ChangeSceneFromGfx, "ChangeSceneFromGfx"));
    channel.Subscribe(LogicTopics::GeResetdsl, MyAction<>::Bind(&m_Missions, &WorldMissions::ResetDsl, "ResetDsl"));
    channel.Subscribe(LogicTopics::GeExecscript,
                      MyAction<std::string>([this](std::string file) { m_Missions.ExecScriptRequest(file); }));
    channel.Subscribe(LogicTopics::GeExeccommand,
                      MyAction<std::string>([this](std::string cmd) { m_Missions.ExecCommandRequest(cmd); }));
    channel.Subscribe(LogicTopics::GeSwitchActorid,
                      MyAction<int>::Bind(&m_Mechas, &WorldMechas::SwitchUnitId2ActorId, "SwitchUnitId2ActorId"));
    channel.Subscribe(
        LogicTopics::GeSwitchCombatstate,
        MyAction<int, int>::Bind(&m_Characters, &WorldCharacters::SwitchCombatState, "SwitchCombatState"));
    channel.Subscribe(LogicTopics::GeSetStoryState,
                      MyAction<int>::Bind(&m_Missions, &WorldMissions::SetStoryState, "SetStoryState"));
    channel.Subscribe(LogicTopics::GeAreaClear,
                      MyAction<int>::Bind(&m_Services, &WorldServices::OnAreaClear, "OnAreaClear"));
    channel.Subscribe(LogicTopics::GeLockFrame,
                      MyAction<>::Bind(&m_Services, &WorldServices::OnStageClearLockFrame, "OnStageClearLockFrame"));
    channel.Subscribe(LogicTopics::GeAutoFight,
                      MyAction<>::Bind(&m_Services, &WorldServices::OnAutoFight, "OnAutoFight"));
    channel.Subscribe(LogicTopics::GeStopAutoFight,
                      MyAction<>::Bind(&m_Services, &WorldServices::OnStopAutoFight, "OnStopAutoFight"));
    channel.Subscribe(
        LogicTopics::GeMissionPathfindingArrived,
        MyAction<int>::Bind(&m_Missions, &WorldMissions::MissionPathfindingArrived, "MissionPathfindingArrived"));
    channel.Subscribe(LogicTopics::GeMissionDlgOver,
                      MyAction<int>::Bind(&m_Missions, &WorldMissions::MissionDlgOver, "MissionDlgOver"));

    // These handlers are assigned, not subscribed: a later assignment replaces the one before.
    m_NpcMgr.OnDamage = DamageDelegation::Bind(&m_Combat, &WorldCombat::NpcManager_OnDamage, "NpcManager_OnDamage");
    m_MechaMgr.OnDamage = DamageDelegation::Bind(&m_Combat, &WorldCombat::UserManager_OnDamage, "UserManager_OnDamage");
    m_MechaMgr.OnGainMoney =
        GainMoneyDelegation::Bind(&m_Combat, &WorldCombat::UserManager_GainMoney, "UserManager_GainMoney");
    RegisterUIEvent();
    ResUpdateHandler::HandleGetPlayerCurSkillInfo = MyAction<std::vector<int>, std::vector<int>>(
        [this](std::vector<int> users, std::vector<int> skills) { m_Characters.GetPlayerInfoForCache(users, skills); });
}

void WorldSystem::RegisterUIEvent()
{
    GfxSystem::EventChannelForLogic().Subscribe(
        LogicTopics::GeSelectMecha, MyAction<int>::Bind(&m_Mechas, &WorldMechas::SelectMecha, "SelectMecha"));
}

void WorldSystem::Tick()
{
    const std::int64_t now = TimeUtility::GetLocalMilliseconds();
    // At least 40 ms lie between two ticks: after one at 1000, a call at 1039 returns and one at
    // 1040 runs. The mark takes the actual time, so lost time is not caught up: a tick at 1095
    // makes the next one due at 1135.
    if (now < m_LastLogicTickTime + 40)
        return;
    m_LastLogicTickTime = now;
    TimeSnapshot& snapshot = TimeSnapshot::Instance();
    snapshot.Start();
    // The first checkpoint's result is discarded; the later ones are stored as one stretch each.
    // Moving a step across a checkpoint therefore charges its time to another profiler field.
    snapshot.DoCheckPoint();

    // The queue is served even with no scene, so a queued action can still bring in the first one.
    if (m_Scenes.GetCurScene() == nullptr) {
        m_DelayActionProcessor.HandleActions(1000);
        return;
    }
    // While this returns false the rest of the tick is skipped, including the HandleActions call
    // below.
    if (!m_Scenes.TickEntry(now))
        return;
    m_Profiler.sceneTickTime = snapshot.DoCheckPoint();
    if (!m_AfterEntry.IsEmpty() && m_Scenes.CanChangeSceneNow()) {
        LogSystem::Info("WorldSystem: scene {0} entered, {1} goes on", m_Scenes.GetCurScene()->ResId(),
                        m_AfterEntryName);
        m_AfterEntryName.clear();
        // The exchange empties the slot while handing the action over, so it is queued just once.
        // It joins the tail of the queue drained next and runs in this same tick if fewer than
        // 1,000 actions are ahead of it.
        QueueAction(std::exchange(m_AfterEntry, {}));
    }
    m_DelayActionProcessor.HandleActions(1000);
    // An action may have changed the scene.
    if (m_Scenes.GetCurScene() == nullptr || !m_Scenes.GetCurScene()->IsSuccessEnter())
        return;

    Views().TickViews();
    m_Profiler.entityMgrTickTime = snapshot.DoCheckPoint();
    Views().TickControlSystem();
    m_Profiler.controlSystemTickTime = snapshot.DoCheckPoint();
    m_Profiler.movementSystemTickTime = snapshot.DoCheckPoint();
    m_SpatialSystem.Tick();
    m_Profiler.spatialSystemTickTime = snapshot.DoCheckPoint();
    // Runs in every entered scene, unlike the AiSystem tick further down. Its time falls into
    // usersTickTime, the next checkpoint taken.
    m_AiSystem.AlwaysClientTick();
    // The value is in microseconds, so the limit is 50 ms, more than a whole 40 ms tick period.
    // Every character's position is then logged to show what the spatial system was working on.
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
    m_Missions.TickMoveMeetObstacle();
    m_Characters.TickUsers();
    m_Profiler.usersTickTime = snapshot.DoCheckPoint();
    m_Combat.DestroyNpcsMarkedForDeletion();
    // Births are measured on server time, whereas the throttle at the top uses the local clock;
    // `now` can't stand in here.
    m_NpcMgr.EndFinishedBirths(TimeUtility::GetServerMilliseconds());
    m_Profiler.npcsTickTime = snapshot.DoCheckPoint();
    m_Services.UpdateCamera();
    // A std::exception thrown while the characters are ticked is logged and the tick goes on.
    // Uncaught, it would also cost this tick its notices, AI, story and mission steps.
    try {
        m_Services.TickSystemByCharacters();
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Exception:{0}\n{1}");
    }
    m_Profiler.combatSystemTickTime = snapshot.DoCheckPoint();
    m_Services.TickScrollMessage();
    const bool pureClient = m_Scenes.GetCurScene()->IsPureClientScene();
    const bool pve = m_Scenes.GetCurScene()->IsPve();
    // A scene that is only pure client gets city users, AI and TickPve; one that is only PVE gets
    // scene logic, the AI room, TickPve and TickRecover; one that is neither goes straight to the
    // story tick.
    if (pureClient) {
        m_Missions.TickCityUsers();
        m_AiSystem.Tick();
    }
    if (pve) {
        m_SceneLogicSystem.Tick();
        AiClientRoomManager::Instance().Tick();
    }
    if (pureClient || pve)
        m_Services.TickPve();
    if (pve)
        m_Services.TickRecover();
    Environment::Instance().StoryCommands->TickGmStories();
    m_SceneLogicSystem.Tick();
    // This stretch covers everything since the combat checkpoint: notices, city users, AI, PVE
    // steps and stories as well as scene logic.
    m_Profiler.sceneLogicSystemTickTime = snapshot.DoCheckPoint();
    const std::int64_t tickTime = snapshot.End();
    // The early returns above skip this, so only ticks that ran through an entered scene are
    // counted and timed.
    ++m_TickCount;
    m_LastTickUs = tickTime;
    // The limit is 30 ms in microseconds: 30000 stays quiet, 30001 logs the whole table.
    if (tickTime > 30000)
        LogSystem::Info("*** PerformanceWarning: {0}", m_Profiler.GenerateLogString(tickTime));
    // Runs after the snapshot has ended, so its cost shows in neither tickTime nor any stretch.
    m_Missions.MissionPathFindingTick();
}

// Views go first, while the managers still hold the objects whose ids are needed; then the
// managers are emptied, then what refers to their objects. Queued actions and the tick counters
// are left as they are.
void WorldSystem::Reset()
{
    LogSystem::Info("WorldSystem.Reset Destory Objects...");
    m_Missions.DestroyObstacleObjects();
    IWorldViews& views = Views();
    // Ids are gathered before any view is destroyed, so destroying a view can't disturb the
    // container being visited. The same list serves equipment, mechas and npcs in turn and is
    // cleared in between.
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
    // The mecha manager has just let the player's mecha go: a pointer kept
    // to it would reach a freed (or reused) mecha in the next scene.
    m_Characters.SetPlayerSelf(nullptr);

    m_Missions.ClearCityUsers();
    m_Scenes.ForgetWaitMatchScene();
    // Left in the slot, the action would be released on the entry of the next scene, which is not
    // the one it waited for. An action Tick has already moved to the queue is not affected.
    if (!m_AfterEntry.IsEmpty()) {
        LogSystem::Warn("WorldSystem: {0} dropped: the world changed scenes before it went on", m_AfterEntryName);
        m_AfterEntry = {};
        m_AfterEntryName.clear();
    }
    m_Mechas.ClearAllTowers();
    AiClientRoomManager::Instance().Leave();
    Views().ResetControlSystem();
    Environment::Instance().StoryCommands->ResetStories();
    StoryConfigManager::Instance().Clear();
}

void WorldSystem::Release()
{
    // Only the current scene is released, and nothing happens without one; the managers keep their
    // contents.
    if (m_Scenes.GetCurScene() != nullptr)
        m_Scenes.GetCurScene()->Release();
}

// This is the queue QueueAction fills, so actions from both ways share one order.
IActionQueue& WorldSystem::ActionQueue() { return m_DelayActionProcessor; }

void WorldSystem::ResetForTests()
{
    Reset();
    m_Scenes.DropScene();
    // Up to 1,048,576 leftover actions are run, not discarded. That is why this comes before the
    // resets below, which clear the state those actions may still change.
    m_DelayActionProcessor.HandleActions(1 << 20);
    m_Scenes.ResetForTests();
    m_Characters.SetPlayerSelfId(-1);
    // Zero lets the next Tick pass the 40 ms check at once.
    m_LastLogicTickTime = 0;
    m_TickCount = m_LastTickUs = 0;
    m_Profiler = WorldSystemProfiler{};
    m_Services.ResetForTests();
    m_Mechas.ResetForTests();
    needAskBattleResult = hasBadge = false;
    // Comes after the player and the mechas are reset, so the state is built from the cleared
    // world and not from the last test's mecha.
    QueueMechaBattleState(m_Mechas, m_Characters.GetCurMechInfo());
    m_Missions.ResetForTests();
    // A scene change keeps the grid when the next scene names no map: a fresh
    // world has none, or a map one test opened would open the next one's scenes.
    m_SpatialSystem.GetCellManager().Clear();
    m_SpatialSystem.GetReachableSet().Clear();
    m_SpatialSystem.Init("", nullptr);
}
