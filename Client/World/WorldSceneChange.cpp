// Scene change: the city position report, the reset of the old scene, the new
// scene resource and its level load, the scene-data callback that sets up the
// spatial system, the game start of a city scene, the scene logics, the
// entry time-out prompt, the return to the login and quitting a battle.

#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Interfaces/IWorldRoomClient.h"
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
constexpr int c_SyncCombatDataScene = 1001;
}

bool WorldSystem::IsLoadedPureClientScene() const
{
    const std::int32_t loaded = LoadedSceneId();
    if (loaded < 1)
        return false;
    return SceneConfigProvider::Instance().isSceneType(loaded, SceneResource::TYPE_PURE_CLIENT_SCENE);
}

bool WorldSystem::ChangeScene(std::int32_t sceneId, bool forceEnter)
{
    try {
        const SceneConfigProvider& scenes = SceneConfigProvider::Instance();
        const Data_SceneConfig* target = scenes.GetSceneConfigById(sceneId);
        if (m_CurScene != nullptr) {
            if (m_CurScene->ResId() == c_SyncCombatDataScene)
                LogicSystem::PublishLogicEvent(LogicTopics::GeSyncCombatdata);
            m_LastSceneID = m_CurScene->ResId();
        }
        if (m_PlayerSelf != nullptr && IsLoadedPureClientScene() && m_CurScene != nullptr &&
            scenes.isSceneType(m_CurScene->ResId(), SceneResource::TYPE_PURE_CLIENT_SCENE)) {
            const MovementStateInfo& move = m_PlayerSelf->GetMovementStateInfo();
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
                if (m_CurScene->ResId() == sceneId && !m_CurScene->IsServerSelectScene()) {
                    LogSystem::Info("changeScene return true");
                    return true;
                }
                if (!m_CurScene->IsSuccessEnter() && !m_CurScene->IsServerSelectScene()) {
                    LogSystem::Info("changeScene return false");
                    return false;
                }
            }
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
        Reset();
        if (m_CurScene != nullptr) {
            m_CurScene->Release();
            m_CurScene.reset();
        }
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
void WorldSystem::OnSceneDataLoaded(std::int32_t sceneId, const MapDataProvider* provider)
{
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
        const std::vector<ScriptRuntime::Vector3>* reachable = row->m_ReachableSet ? &*row->m_ReachableSet : nullptr;
        m_SpatialSystem.Init(row->m_BlockInfoFile, reachable);
        m_SpatialSystem.LoadPatch(row->m_BlockInfoFile + ".patch");
        const float scale = row->m_TiledDataScale != 0.0f ? 1.0f / row->m_TiledDataScale : 1.0f;
        m_SpatialSystem.LoadObstacle(row->m_ObstacleFile, scale);
        LogSystem::Info("init SpatialSystem:{0}", row->m_BlockInfoFile);
    }
    LogSystem::Info("GameSystem.ChangeNextScene:{0}", sceneId);
    ZQProfiler::Stop("ChangeScene");
}

void WorldSystem::ChangeSceneFromGfx(std::int32_t sceneId)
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

void WorldSystem::StartGame()
{
    SetSceneStartTime(TimeUtility::GetServerMilliseconds());
    gameStarted = true;
    CreateCurRobot(0, true);
    QueueMechaBattleState(*this);
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowSkill);
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowBattle, true);
    LogSystem::Info("start game");
}

void WorldSystem::CreateSceneLogics()
{
    if (m_CurScene == nullptr || m_CurScene->StaticData() == nullptr)
        return;
    for (const auto& row : m_CurScene->StaticData()->GetSceneLogicMgr().Rows()) {
        if (row != nullptr && (row->m_IsClient || row->m_IsServer))
            m_SceneLogicInfoMgr.AddSceneLogicInfo(row->GetId(), row.get());
    }
}

void WorldSystem::PromptExceptionAndGotoMainCity()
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
    MyAction<int> confirm([this](int) {
        Environment::Instance().LobbyClient->QuitRoom(false);
        Room().QuitBattle(false);
        m_LastPromptExceptionTime = TimeUtility::GetLocalMilliseconds();
        const int citySceneId = Environment::Instance().LobbyClient->CitySceneId();
        QueueAction(MyAction<>([this, citySceneId] { ChangeScene(citySceneId, true); }));
    });
    GfxSystem::PublishGfxEvent(GfxTopics::GeShowDialog, Dict::Get(messageText), Dict::Get(4), std::any(), std::any(),
                               confirm, true);
}

void WorldSystem::ReturnToLogin(bool quitBattle)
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

void WorldSystem::QuitBattle() { Room().QuitBattle(false); }

void WorldSystem::DestroyObstacleObjects()
{
    for (std::int32_t id : m_DebugObstacleActors)
        GfxSystem::DestroyGameObject(id);
    m_IsDebugObstacleCreated = false;
}
