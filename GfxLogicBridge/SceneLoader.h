#pragma once
// The loader of one scene: a component on a scene object of its own, kept
// across scene loads, whose routine loads the target scene, hands the
// scene's map data to LoadEndedCallback, loads the scene's stories from its
// bundle into the environment's story store and then calls the completion
// callback.  One loader lives per load; Release destroys it and clears
// LoadEndedCallback.

#include <string>

#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/IStoryConfigStore.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Routine.h"

class MapDataProvider;

using LoadEnded = MyAction<const MapDataProvider*>;

class SceneLoader final : public Engine::Component {
public:
    static inline bool EndLoaded = false;
    // Handlers of the scene's map data (main thread); cleared by Release.
    static inline LoadEnded LoadEndedCallback;

    static SceneLoader& Instance();
    static void Release();
    static bool Exists() { return _instance != nullptr; }

    void Spawn(int sceneId, const std::string& targetScene, MyAction<> onLevelLoaded);

    void OnStart() override;
    void OnDestroy() override;

    // The address of a scene bundle for the running platform.
    static std::string SceneBundleAddress(const std::string& directory);
    // The bundle directory named by a scene row's scene-logic file.
    static std::string SceneBundleDirectory(const std::string& sceneLogicFile);

private:
    Engine::Routine LoadSceneStory();
    void DeliverMapData(const MapDataProvider* data);
    void Finish();

    static inline SceneLoader* _instance = nullptr;

    int _SceneId = 0;
    std::string _TargetScene;
    MyAction<> _OnLevelLoaded;
};
