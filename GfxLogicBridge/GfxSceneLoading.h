#pragma once
// The scene-loading state of the bridge: the target of the load under way,
// its completion callbacks, the loading-bar scene and the resource job that
// lead to it, the progress, tip and version text the loading window shows,
// and the hooks around a scene change.  Main thread only; a load is asked
// for through the bridge's LoadScene command.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/EventTopic.h"

class GfxActionQueue;
class GfxLogicLink;
class GfxLogRouter;
class ResAsyncInfo;
namespace Engine {
class SceneLoadOperation;
}

using BeforeLoadSceneDelegation = MyAction<std::string, std::string, int>;
using AfterLoadSceneDelegation = MyAction<std::string, int>;

class GfxSceneLoading {
public:
    GfxSceneLoading(GfxActionQueue& actions, const GfxLogicLink& logic, const GfxLogRouter& log,
                    GfxEventChannel& gfxChannel);

    // Any thread: posts the request for a later tick of the main thread.
    void LoadScene(const std::string& name, int chapter, int sceneId, std::shared_ptr<const std::set<int>> limitList,
                   MyAction<> onFinish);

    // Starts a load of the target, or retargets the one under way; every
    // request's callback runs once, in request order, when the load completes.
    void Request(std::string name, int chapter, int sceneId, std::shared_ptr<const std::set<int>> limitList,
                 MyAction<> onFinish);
    void BeginLoading();
    void EndLoading();
    // The step of the bridge's tick that moves the load on.
    void HandleLoadingProgress();

    void SetLoadingBarScene(std::string name) { m_LoadingBarScene = std::move(name); }
    const std::string& LoadingBarScene() const { return m_LoadingBarScene; }
    void UpdateLoadingProgress(float progress) { m_LoadingProgress = progress; }
    void UpdateLoadingTip(std::string tip) { m_LoadingTip = std::move(tip); }
    void UpdateRandomLoadingTip();
    void UpdateVersionInfo(std::string info) { m_VersionInfo = std::move(info); }
    float GetLoadingProgress() const { return m_LoadingProgress; }
    const std::string& GetLoadingTip() const { return m_LoadingTip; }
    const std::string& GetVersionInfo() const { return m_VersionInfo; }
    const AfterLoadSceneDelegation& OnAfterLoadScene() const { return m_OnAfterLoadScene; }
    void SetOnAfterLoadScene(AfterLoadSceneDelegation handler) { m_OnAfterLoadScene = std::move(handler); }
    const BeforeLoadSceneDelegation& OnBeforeLoadScene() const { return m_OnBeforeLoadScene; }
    void SetOnBeforeLoadScene(BeforeLoadSceneDelegation handler) { m_OnBeforeLoadScene = std::move(handler); }
    bool IsLoading() const { return m_IsLoading; }
    bool IsLoadScenePaused() const { return m_LoadScenePaused; }
    int TargetSceneId() const { return m_TargetSceneId; }
    const std::string& TargetScene() const { return m_TargetScene; }

    // Back to the state after construction: no load, no hooks, no texts.
    void Reset();

private:
    void LoadSceneImpl(std::string name, int chapter, int sceneId, std::shared_ptr<const std::set<int>> limitList,
                       MyAction<> onFinish);
    void StartLoad();
    void OnSceneLoaded(std::vector<MyAction<>> callbacks);
    void PostLevelLoadedCallbacks(std::vector<MyAction<>> callbacks);
    void HandleLoadingProgressBuiltIn();
    void HandleLoadingProgressPublished();
    void ReStartLoad();
    // Logic thread: tells the windows, on the main thread, that the load is over.
    void NotifyGfxEndloading();
    void LogicLog(std::string_view format, ObjectArray args = {}) const;

    // Never null; pointers so that Reset can assign a fresh state.
    GfxActionQueue* m_Actions;
    const GfxLogicLink* m_Logic;
    const GfxLogRouter* m_Log;
    GfxEventChannel* m_GfxChannel;

    std::shared_ptr<ResAsyncInfo> m_LoadCacheResInfo;
    bool m_LoadScenePaused = false;
    std::shared_ptr<Engine::SceneLoadOperation> m_LoadingBarAsyncOperation;
    // The completion callbacks of the requests of the load under way, in
    // request order; each is posted once when the load completes.
    std::vector<MyAction<>> m_LevelLoadedCallbacks;
    BeforeLoadSceneDelegation m_OnBeforeLoadScene;
    AfterLoadSceneDelegation m_OnAfterLoadScene;
    bool m_IsLoading = false;
    std::string m_LoadingBarScene;
    int m_TargetSceneId = 0;
    std::shared_ptr<const std::set<int>> m_TargetSceneLimitList;
    std::string m_TargetScene;
    int m_TargetChapter = 0;
    float m_LoadingProgress = 0.0f;
    std::string m_LoadingTip;
    std::string m_VersionInfo;
};
