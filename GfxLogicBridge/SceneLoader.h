#pragma once
// The loader of one scene: a component on a scene object of its own, kept
// across scene loads, whose routine loads the target scene, hands the
// scene's map data to LoadEndedCallback, loads the scene's stories from its
// bundle (in the editor: from the loose files under the data root) into the
// environment's story store and then calls the completion callback.  One loader lives per load; Release destroys it and clears
// LoadEndedCallback.

#include <string>
#include <vector>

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

    // What went wrong loading the stories of the scenes loaded so far (a story
    // file that cannot be read, a story 1 that did not load), each also an
    // error line; main thread.  The run reports them as launch problems.
    static const std::vector<std::string>& StoryProblems() { return s_StoryProblems; }
    static void ClearStoryProblems() { s_StoryProblems.clear(); }

private:
    Engine::Routine LoadSceneStory();
    void DeliverMapData(const MapDataProvider* data);
    void Finish();
    void LoadLooseStoryFile(IStoryConfigStore& stories, const std::string& entry);
    void CheckStoriesLoaded(IStoryConfigStore& stories, const std::vector<std::string>& storyFiles);
    void ReportStoryProblem(const std::string& text);

    static inline SceneLoader* _instance = nullptr;
    static inline std::vector<std::string> s_StoryProblems;

    int _SceneId = 0;
    std::string _TargetScene;
    MyAction<> _OnLevelLoaded;
};
