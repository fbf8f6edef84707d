#pragma once
// The world's current scene: its resource and ids, its kinds, and the change
// from one scene to the next (level load, first entry, time-out, leaving).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class IActionQueue;
class MapDataProvider;
class SceneContextInfo;
class SceneResource;
class SceneLogicInfoManager;
class SpatialSystem;
class WorldCharacters;
class WorldMechas;
class WorldMissions;
class WorldServices;

class WorldSceneChange {
public:
    // resetWorld empties the world's objects and systems before a new scene.
    WorldSceneChange(IActionQueue& actions, std::function<void()> resetWorld, SceneContextInfo& sceneContext,
                     ::SceneLogicInfoManager& sceneLogicInfoMgr, ::SpatialSystem& spatialSystem,
                     WorldCharacters& characters, WorldMechas& mechas, WorldServices& services,
                     WorldMissions& missions);
    ~WorldSceneChange();
    WorldSceneChange(const WorldSceneChange&) = delete;
    WorldSceneChange& operator=(const WorldSceneChange&) = delete;

    SceneResource* GetCurScene() const { return m_CurScene.get(); }
    // The current scene's id, 0 without a scene.
    std::int32_t GetCurSceneId() const;
    std::int32_t GetLastSceneId() const { return m_LastSceneID; }
    // Written by the main thread after a level load.
    void SetCurSceneId(std::int32_t id) { m_CurSceneId.store(id, std::memory_order_relaxed); }
    std::int32_t LoadedSceneId() const { return m_CurSceneId.load(std::memory_order_relaxed); }
    bool GetLookAt(float& x, float& y, float& z) const;
    std::int64_t SceneStartTime() const { return m_SceneStartTime; }
    // Also the scene context's start time.
    void SetSceneStartTime(std::int64_t ms);
    std::int32_t WaitMatchSceneId() const { return m_WaitMatchSceneId; }
    void SetWaitMatchSceneId(std::int32_t id);

    // Starts a change to that scene; false when it was refused or failed.
    bool ChangeScene(std::int32_t sceneId, bool forceEnter = false);
    void OnRoomServerConnected() { }

    // Scene kinds of the current scene.  Without a scene the pure-client and
    // server-select tests answer true, the others false.
    bool IsPureClientScene() const;
    bool IsServerSelectScene() const;
    bool IsPveScene() const;
    bool IsPvpScene() const;
    bool IsPvapScene() const;
    bool IsMultiPveScene() const;
    bool IsFieldScene() const;
    bool IsCorpsScene() const;
    bool IsCorpsBattleScene() const;
    bool IsTavernScene() const;
    bool IsAttemptScene() const;
    bool IsPlatformDefense() const;
    bool IsKillScene() const { return IsPlatformDefense(); }
    bool IsMobaScene() const;
    bool IsGoldScene() const;
    // No scene, or a PvE, city or corps scene: the stories hear of damage.
    bool IsLocalStoryScene() const;
    // A PvP, multi-player PvE or field scene: the room server runs it.
    bool IsRoomScene() const;

    void ChangeSceneFromGfx(std::int32_t sceneId);
    void StartGame();
    void CreateSceneLogics();
    void PromptExceptionAndGotoMainCity();
    void ReturnToLogin(bool quitBattle);
    void QuitBattle();
    bool IsLoadedPureClientScene() const;
    // No scene, or the current one loaded and entered: a scene change may leave it.
    bool CanChangeSceneNow() const;

    // The tick's entry step: enters a scene that is ready, prompts after a
    // minute without entry; false when the rest of the tick waits.
    bool TickEntry(std::int64_t now);
    // Drops the current scene (world start-up and tests).
    void DropScene();
    // The world's reset forgets the scene a match waits for (the role keeps its own).
    void ForgetWaitMatchScene() { m_WaitMatchSceneId = -1; }
    void ResetForTests();

private:
    bool CanEnterFirstTime() const;
    void FirstEnterScene();
    void OnSceneDataLoaded(std::int32_t sceneId, const MapDataProvider* provider);

    IActionQueue& m_Actions;
    std::function<void()> m_ResetWorld;
    SceneContextInfo& m_SceneContext;
    ::SceneLogicInfoManager& m_SceneLogicInfoMgr;
    ::SpatialSystem& m_SpatialSystem;
    WorldCharacters& m_Characters;
    WorldMechas& m_Mechas;
    WorldServices& m_Services;
    WorldMissions& m_Missions;

    std::unique_ptr<SceneResource> m_CurScene;
    std::atomic<std::int32_t> m_CurSceneId{0};
    std::int32_t m_LastSceneID = 0;
    std::int64_t m_SceneStartTime = 0;
    std::int32_t m_WaitMatchSceneId = -1;
    std::int64_t m_LastTryChangeSceneTime = 0;
    std::int64_t m_LastPromptExceptionTime = 0;
};
