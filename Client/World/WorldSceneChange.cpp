// Scene change: the city position report, the reset of the old scene, the new
// scene resource and its level load, the scene-data callback that sets up the
// spatial system, the game start of a city scene, the scene logics, the
// entry time-out prompt, the return to the login and quitting a battle.

#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Interfaces/IWorldRoomClient.h"
#include "Client/Interfaces/IWorldViews.h"
#include "Client/World/AiClientRoomManager.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldMechaBattleState.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/DataTable/Scene/MapDataProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Foundation/ZQProfiler.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/SceneLoader.h"

namespace {
// The room client above the world.
IWorldRoomClient& Room() { return Environment::Instance().WorldRoomClient.Get(); }
// The views and input controllers above the world.
IWorldViews& Views() { return Environment::Instance().WorldViews.Get(); }
// While the scene with this id is current, ChangeScene publishes GeSyncCombatdata before it
// decides whether the change is refused.
constexpr int c_SyncCombatDataScene = 1001;
}

// Keeps references, not copies, so the objects passed in must outlive this one. resetWorld needs a
// real target: ChangeScene calls it untested, and an empty std::function would throw
// std::bad_function_call there.
WorldSceneChange::WorldSceneChange(IActionQueue& actions, std::function<void()> resetWorld,
                                   SceneContextInfo& sceneContext, ::SceneLogicInfoManager& sceneLogicInfoMgr,
                                   ::SpatialSystem& spatialSystem, WorldCharacters& characters, WorldMechas& mechas,
                                   WorldServices& services, WorldMissions& missions)
    : m_Actions(actions), m_ResetWorld(std::move(resetWorld)), m_SceneContext(sceneContext),
      m_SceneLogicInfoMgr(sceneLogicInfoMgr), m_SpatialSystem(spatialSystem), m_Characters(characters),
      m_Mechas(mechas), m_Services(services), m_Missions(missions)
{
}

// Defined here, where SceneResource is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
WorldSceneChange::~WorldSceneChange() = default;

// Asks about the level that was last loaded, as set through SetCurSceneId, which during a change
// can differ from the scene in m_CurScene. Ids below 1 mean no level.
bool WorldSceneChange::IsLoadedPureClientScene() const
{
    const std::int32_t loaded = LoadedSceneId();
    if (loaded < 1)
        return false;
    return SceneConfigProvider::Instance().isSceneType(loaded, SceneResource::TYPE_PURE_CLIENT_SCENE);
}

// Runs in three stages: events for the scene being left and the one wanted, the checks that may
// refuse, then the teardown and the new SceneResource. True means only that the change is under
// way, or that the scene is already current; the setup follows in OnSceneDataLoaded and the entry
// in TickEntry.
bool WorldSceneChange::ChangeScene(std::int32_t sceneId, bool forceEnter)
{
    try {
        const SceneConfigProvider& scenes = SceneConfigProvider::Instance();
        const Data_SceneConfig* target = scenes.GetSceneConfigById(sceneId);
        if (m_CurScene != nullptr) {
            if (m_CurScene->ResId() == c_SyncCombatDataScene)
                LogicSystem::PublishLogicEvent(LogicTopics::GeSyncCombatdata);
            m_LastSceneID = m_CurScene->ResId();
        }
        // The position goes to the lobby only if both the loaded level and the current scene are
        // cities; right after a change the new scene can be current while the old level is still
        // the loaded one. X, Z and the facing are sent, not Y.
        if (m_Characters.GetPlayerSelf() != nullptr && IsLoadedPureClientScene() && m_CurScene != nullptr &&
            scenes.isSceneType(m_CurScene->ResId(), SceneResource::TYPE_PURE_CLIENT_SCENE)) {
            const MovementStateInfo& move = m_Characters.GetPlayerSelf()->GetMovementStateInfo();
            Environment::Instance().LobbyClient->SendUpdatePosition(move.PositionX(), move.GetPosition3D().Z,
                                                                    move.GetFaceDir());
        }
        if (target != nullptr && scenes.isSceneType(sceneId, SceneResource::TYPE_PURE_CLIENT_SCENE)) {
            LogicSystem::PublishLogicEvent(LogicTopics::GeRequestPos, sceneId, target->m_Type);
        }
        ZQProfiler::Start("ChangeScene");
        GfxSystem::PublishGfxEvent(GfxTopics::GeChangeSceneIdUi, sceneId);
        if (m_CurScene != nullptr) {
            if (!forceEnter) {
                // Asking for the scene already current counts as done and nothing is rebuilt. A
                // server-select scene is exempt, so it can be built anew over itself.
                if (m_CurScene->ResId() == sceneId && !m_CurScene->IsServerSelectScene()) {
                    LogSystem::Info("changeScene return true");
                    return true;
                }
                if (!m_CurScene->IsSuccessEnter() && !m_CurScene->IsServerSelectScene()) {
                    LogSystem::Info("changeScene return false");
                    return false;
                }
            }
            // Holds for forced changes too: a scene whose level is still loading is not torn down.
            if (m_CurScene->IsWaitSceneLoad()) {
                LogSystem::Info("changeScene return false because wait scene load");
                return false;
            }
        }
        // A scene without a table row can never load: refuse it before the
        // current scene is torn down, so the world is not left waiting.
        if (target == nullptr) {
            LogSystem::Error("ChangeScene {0} refused: the scene table has no row for it", sceneId);
            return false;
        }
        m_ResetWorld();
        if (m_CurScene != nullptr) {
            m_CurScene->Release();
            m_CurScene.reset();
        }
        // Starts the minute that TickEntry grants for the entry; left at its old value, the prompt
        // could appear at once.
        m_LastTryChangeSceneTime = TimeUtility::GetLocalMilliseconds();
        m_CurScene = std::make_unique<SceneResource>();
        m_CurScene->PreInit(sceneId);
        SceneLoader::LoadEndedCallback +=
            LoadEnded([this, sceneId](const MapDataProvider* provider) { OnSceneDataLoaded(sceneId, provider); });
        return true;
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Exception:{0}\n{1}");
        return false;
    }
}

// Main thread, inside the scene loader, with the new scene's map data.
void WorldSceneChange::OnSceneDataLoaded(std::int32_t sceneId, const MapDataProvider* provider)
{
    // DropScene may have removed the scene before its data arrived.
    if (m_CurScene == nullptr)
        return;
    m_CurScene->Init(provider);
    if (m_CurScene->SceneConfig() == nullptr)
        return;
    if (m_CurScene->IsPureClientScene()) {
        Environment::Instance().LobbyClient->ChangeCityScene(sceneId);
        GfxSystem::PublishGfxEvent(GfxTopics::GeEnterCity);
    }
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(m_CurScene->ResId());
    if (row != nullptr) {
        // Points at the list inside the table row without copying it; a row without a reachable
        // set passes null.
        const std::vector<ScriptRuntime::Vector3>* reachable = row->m_ReachableSet ? &*row->m_ReachableSet : nullptr;
        m_SpatialSystem.Init(row->m_BlockInfoFile, reachable);
        m_SpatialSystem.LoadPatch(row->m_BlockInfoFile + ".patch");
        // The table holds the divisor and LoadObstacle gets its reciprocal: 4 becomes 0.25. A 0
        // becomes 1, which avoids the division by zero.
        const float scale = row->m_TiledDataScale != 0.0f ? 1.0f / row->m_TiledDataScale : 1.0f;
        m_SpatialSystem.LoadObstacle(row->m_ObstacleFile, scale);
        LogSystem::Info("init SpatialSystem:{0}", row->m_BlockInfoFile);
    }
    LogSystem::Info("GameSystem.ChangeNextScene:{0}", sceneId);
    ZQProfiler::Stop("ChangeScene");
}

// Requests arriving here are dropped while the current scene has not been entered, except for a
// server-select target. ChangeScene then applies its own unforced checks, and its result is not
// passed back.
void WorldSceneChange::ChangeSceneFromGfx(std::int32_t sceneId)
{
    try {
        const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(sceneId);
        const bool toServerSelect = row != nullptr && row->m_Type == SceneResource::TYPE_SERVER_SELECT;
        if (m_CurScene != nullptr && !m_CurScene->IsSuccessEnter() && !toServerSelect)
            return;
        ChangeScene(sceneId, false);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "{0}\n{1}");
    }
}

void WorldSceneChange::StartGame()
{
    SetSceneStartTime(TimeUtility::GetServerMilliseconds());
    m_Mechas.gameStarted = true;
    m_Mechas.CreateCurRobot(0, true);
    QueueMechaBattleState(m_Mechas, m_Characters.GetCurMechInfo());
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowSkill);
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowBattle, true);
    LogSystem::Info("start game");
}

void WorldSceneChange::CreateSceneLogics()
{
    if (m_CurScene == nullptr || m_CurScene->StaticData() == nullptr)
        return;
    for (const auto& row : m_CurScene->StaticData()->GetSceneLogicMgr().Rows()) {
        // A row marked for neither client nor server is left out. The manager gets a plain
        // pointer; the row stays owned by the scene's data.
        if (row != nullptr && (row->m_IsClient || row->m_IsServer))
            m_SceneLogicInfoMgr.AddSceneLogicInfo(row->GetId(), row.get());
    }
}

// Puts the time-out dialog up for two cases only: a PvE scene, or a PvP scene whose room is not
// waiting for its start. Any other scene returns without a dialog.
void WorldSceneChange::PromptExceptionAndGotoMainCity()
{
    if (m_CurScene == nullptr)
        return;
    int messageText = 0;
    if (m_CurScene->IsPve()) {
        messageText = 11;
    } else if (m_CurScene->IsPvp() && !Room().IsWaitStart()) {
        messageText = 10;
    } else {
        return;
    }
    // Handed to the dialog as its callback; the number it receives is ignored. The change goes
    // through the action queue instead of running inside the callback, and it is forced because an
    // unforced ChangeScene refuses to leave a scene that was not entered.
    MyAction<int> confirm([this](int) {
        Environment::Instance().LobbyClient->QuitRoom(false);
        Room().QuitBattle(false);
        m_LastPromptExceptionTime = TimeUtility::GetLocalMilliseconds();
        const int citySceneId = Environment::Instance().LobbyClient->CitySceneId();
        m_Actions.QueueAction(MyAction<>([this, citySceneId] { ChangeScene(citySceneId, true); }));
    });
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowDialog, Dict::Get(messageText), Dict::Get(4), std::any(), std::any(),
                               confirm, true);
}

void WorldSceneChange::ReturnToLogin(bool quitBattle)
{
    try {
        if (quitBattle) {
            Room().QuitBattle(false);
        } else {
            Room().WaitDisconnect();
        }
        GfxSystem::PublishGfxEvent(GfxTopics::GeReturnLogin);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "ReturnToLogin exception:{0}\n{1}");
    }
}

void WorldSceneChange::QuitBattle() { Room().QuitBattle(false); }

// Mirrors the refusals an unforced ChangeScene makes about the current scene: still loading gives
// false, loaded but not entered gives false, and a loaded server-select scene gives true even when
// not entered.
bool WorldSceneChange::CanChangeSceneNow() const
{
    return m_CurScene == nullptr ||
           (!m_CurScene->IsWaitSceneLoad() && (m_CurScene->IsSuccessEnter() || m_CurScene->IsServerSelectScene()));
}

std::int32_t WorldSceneChange::GetCurSceneId() const { return m_CurScene != nullptr ? m_CurScene->ResId() : 0; }

bool WorldSceneChange::GetLookAt(float& x, float& y, float& z) const
{
    if (m_CurScene == nullptr) {
        x = y = z = 0;
        return false;
    }
    m_CurScene->GetLookAt(x, y, z);
    return true;
}

bool WorldSceneChange::IsPureClientScene() const { return m_CurScene == nullptr || m_CurScene->IsPureClientScene(); }
bool WorldSceneChange::IsServerSelectScene() const { return m_CurScene == nullptr || m_CurScene->IsServerSelectScene(); }
bool WorldSceneChange::IsPveScene() const { return m_CurScene != nullptr && m_CurScene->IsPve(); }
bool WorldSceneChange::IsPvpScene() const { return m_CurScene != nullptr && m_CurScene->IsPvp(); }
bool WorldSceneChange::IsPvapScene() const { return m_CurScene != nullptr && m_CurScene->IsPvap(); }
bool WorldSceneChange::IsMultiPveScene() const { return m_CurScene != nullptr && m_CurScene->IsMultiPve(); }
bool WorldSceneChange::IsFieldScene() const { return m_CurScene != nullptr && m_CurScene->IsField(); }
bool WorldSceneChange::IsCorpsScene() const { return m_CurScene != nullptr && m_CurScene->IsCorps(); }
bool WorldSceneChange::IsCorpsBattleScene() const { return m_CurScene != nullptr && m_CurScene->IsCorpsBattle(); }
bool WorldSceneChange::IsTavernScene() const { return m_CurScene != nullptr && m_CurScene->IsTavern(); }
bool WorldSceneChange::IsAttemptScene() const { return m_CurScene != nullptr && m_CurScene->IsAttempt(); }
bool WorldSceneChange::IsMobaScene() const { return m_CurScene != nullptr && m_CurScene->IsMobaScene(); }
bool WorldSceneChange::IsGoldScene() const { return m_CurScene != nullptr && m_CurScene->IsGold(); }

bool WorldSceneChange::IsPlatformDefense() const { return m_CurScene != nullptr && m_CurScene->IsPlatformDefense(); }
// Needs a current scene, as m_CurScene is used unchecked. FirstEnterScene clears the wait flag
// tested here, which is what keeps a scene from being entered again on the next tick.
bool WorldSceneChange::CanEnterFirstTime() const
{
    if (m_CurScene->IsWaitSceneLoad() || !m_CurScene->IsWaitRoomServerConnect())
        return false;
    // City, PvE and server-select scenes can start without the room server; other kinds wait until
    // the room connection can send.
    return m_CurScene->IsPureClientScene() || m_CurScene->IsPve() || m_CurScene->IsServerSelectScene() ||
           Room().CanSendMessage();
}

// Sets the scene up by kind. PvE is tested first, then city, and the rest share the last branch,
// where PvP adds the towers and the message to the room server. Each branch creates the scene
// logics; only the city path starts the game here.
void WorldSceneChange::FirstEnterScene()
{
    ZQProfiler::Start("WorldSystem.FirstEnterScene");
    const std::int32_t sceneId = m_CurScene->ResId();
    // Marked first: a step that throws must not make every later tick enter again.
    m_CurScene->SetIsWaitRoomServerConnect(false);
    GfxSystem::PublishGfxEvent(GfxTopics::GeEnterScene, sceneId);
    IClientStoryCommands& stories = Environment::Instance().StoryCommands.Get();
    // Stories 1 to 9 are prepared before the branches, as the city branch starts story 1 at once.
    for (int storyId = 1; storyId <= 9; ++storyId)
        stories.PreloadStoryInstance(storyId);
    Views().ResetPlayerControl();
    m_Services.OnSceneEntered();
    if (m_CurScene->IsPve()) {
        m_Mechas.DestroyHero();
        CreateSceneLogics();
        m_Mechas.CreateTowers();
        AiClientRoomManager::Instance().init();
    } else if (m_CurScene->IsPureClientScene()) {
        CreateSceneLogics();
        StartGame();
        m_CurScene->NotifyUserEnter();
        stories.StartStory(1);
    } else {
        m_Mechas.DestroyHero();
        CreateSceneLogics();
        if (m_CurScene->IsPvp()) {
            m_Mechas.CreateTowers();
            Room().SendMessage(MerrowgateMessage::Msg_CR_EnterScene{});
            LogSystem::Info("send Msg_CR_EnterScene to roomserver");
            m_CurScene->NotifyUserEnter();
        }
    }
    if (m_CurScene->IsServerSelectScene())
        m_CurScene->NotifyUserEnter();
    if (m_CurScene->IsPve() || m_CurScene->IsPureClientScene())
        m_Characters.SyncGfxUsersInfo();
    ZQProfiler::Stop("WorldSystem.FirstEnterScene");
}

void WorldSceneChange::SetSceneStartTime(std::int64_t ms)
{
    m_SceneStartTime = ms;
    m_SceneContext.SetStartTime(ms);
}

void WorldSceneChange::SetWaitMatchSceneId(std::int32_t id)
{
    m_WaitMatchSceneId = id;
    Environment::Instance().LobbyClient->SetRoleWaitMatchSceneId(id);
}

bool WorldSceneChange::IsLocalStoryScene() const
{
    return m_CurScene == nullptr || m_CurScene->IsPve() || m_CurScene->IsPureClientScene() || m_CurScene->IsCorps();
}

bool WorldSceneChange::IsRoomScene() const
{
    return m_CurScene != nullptr && (m_CurScene->IsPvp() || m_CurScene->IsMultiPve() || m_CurScene->IsField());
}

void WorldSceneChange::ResetForTests()
{
    m_CurSceneId.store(0);
    m_LastSceneID = 0;
    m_SceneStartTime = 0;
    m_LastTryChangeSceneTime = m_LastPromptExceptionTime = 0;
}

// Needs a current scene. With a change started at 100000, the time-out is reached on the first
// tick after 160000 and the timer restarts there, so a scene still not entered may prompt again a
// minute later.
bool WorldSceneChange::TickEntry(std::int64_t now)
{
    if (CanEnterFirstTime())
        FirstEnterScene();

    if (!m_CurScene->IsSuccessEnter()) {
        if (now > m_LastTryChangeSceneTime + 60000) {
            m_LastTryChangeSceneTime = now;
            // Without a recent answer to the dialog this holds back the rest of the tick; for ten
            // seconds after an answer the method returns true even though the scene is not
            // entered.
            PromptExceptionAndGotoMainCity();
        } else if (now > m_LastPromptExceptionTime + 10000) {
            return false;
        }
    }
    return true;
}

// Destroys the scene without Release or a world reset, which ChangeScene does for a normal change.
// Map data arriving later finds no scene and is ignored.
void WorldSceneChange::DropScene() { m_CurScene.reset(); }
