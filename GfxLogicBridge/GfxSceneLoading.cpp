/*
 * Carries a scene change from request to completion. A request is posted to the main thread,
 * stores the target and loads the loading-bar scene; HandleLoadingProgress is then polled and
 * moves the load on. Once the bar scene is up, one route has SceneLoader spawn the target, while
 * the published route waits for the resources of the target to be cached. Both finish by posting
 * the waiting callbacks to the logic queue, ending the loading state and calling the after-load
 * hook.
 */
#include "GfxLogicBridge/GfxSceneLoading.h"

#include <utility>

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/GlobalVariables.h"
#include "GfxLogicBridge/GfxLogRouter.h"
#include "GfxLogicBridge/GfxLogicLink.h"
#include "GfxLogicBridge/GfxPostedCall.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SceneLoader.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Assets/SceneManager.h"

// The collaborators are kept as pointers, which lets Reset assign a fresh object over this one;
// reference members would forbid that. All four must outlive this object.
GfxSceneLoading::GfxSceneLoading(GfxActionQueue& actions, const GfxLogicLink& logic, const GfxLogRouter& log,
                                 GfxEventChannel& gfxChannel)
    : m_Actions(&actions)
    , m_Logic(&logic)
    , m_Log(&log)
    , m_GfxChannel(&gfxChannel)
{ }

// Returns all state to its initial values, waiting callbacks and pending operations included, and
// keeps only the four collaborators.
void GfxSceneLoading::Reset() { *this = GfxSceneLoading(*m_Actions, *m_Logic, *m_Log, *m_GfxChannel); }

void GfxSceneLoading::LoadScene(const std::string& name, int chapter, int sceneId,
                                std::shared_ptr<const std::set<int>> limitList, MyAction<> onFinish)
{
    GfxPostedCall::Post<&GfxSceneLoading::LoadSceneImpl>(*m_Actions, this, "LoadSceneImpl", name, chapter, sceneId,
                                                         std::move(limitList), std::move(onFinish));
}

// The request runs on the main thread, in posting order with every other graphic action.
void GfxSceneLoading::LoadSceneImpl(std::string name, int chapter, int sceneId,
                                    std::shared_ptr<const std::set<int>> limitList, MyAction<> onFinish)
{
    Request(std::move(name), chapter, sceneId, std::move(limitList), std::move(onFinish));
}

void GfxSceneLoading::LogicLog(std::string_view format, ObjectArray args) const
{
    m_Log->ToLogic(false, format, std::move(args));
}

void GfxSceneLoading::Request(std::string name, int chapter, int sceneId,
                              std::shared_ptr<const std::set<int>> limitList, MyAction<> onFinish)
{
    // Logged first, because name is moved away below.
    LogicLog("Begin LoadScene:{0}", MakeArgs(name));
    m_TargetSceneId = sceneId;
    m_TargetSceneLimitList = std::move(limitList);
    m_TargetScene = std::move(name);
    m_TargetChapter = chapter;
    // Every request keeps its own completion callback; each runs once, in
    // request order, when the load under way completes.  Dropping a later
    // request's callback would leave its caller waiting for good on a scene
    // that did load.
    if (!onFinish.IsEmpty())
        m_LevelLoadedCallbacks.push_back(std::move(onFinish));
    StartLoad();
}

// A request that arrives while the bar scene is loading joins that load. If A and then B are
// requested before the bar is done, only B is loaded, and the callbacks of both run, A's first.
// The start event is published for each request.
void GfxSceneLoading::StartLoad()
{
    BeginLoading();
    if (m_LoadingBarAsyncOperation)
        return;
    m_LoadingBarAsyncOperation = Engine::SceneManager::LoadSceneAsync(m_LoadingBarScene);
}

void GfxSceneLoading::BeginLoading()
{
    m_IsLoading = true;
    m_LoadingProgress = 0.0f;
    m_GfxChannel->Publish(GfxTopics::GeLoadingStart);
}

// Called after the level callbacks are posted, so the finish notice is queued behind them. Without
// a logic queue no finish event is published, but the loading state still ends.
void GfxSceneLoading::EndLoading()
{
    m_LoadingProgress = 1.0f;
    if (IActionQueue* invoker = m_Logic->Invoker())
        invoker->QueueActionWithDelegation(
            MyAction<>::Bind(this, &GfxSceneLoading::NotifyGfxEndloading, "NotifyGfxEndloading"), {});
    m_IsLoading = false;
}

void GfxSceneLoading::NotifyGfxEndloading() { GfxSystem::PublishGfxEvent(GfxTopics::GeLoadingFinish); }

void GfxSceneLoading::UpdateRandomLoadingTip() { m_GfxChannel->Publish(GfxTopics::GeLoadingTipRandom); }

// Each call looks at the current stage and returns without waiting, so it has to be called
// repeatedly while a load is under way.
void GfxSceneLoading::HandleLoadingProgress()
{
    if (GlobalVariables::Instance().IsPublish())
        HandleLoadingProgressPublished();
    else
        HandleLoadingProgressBuiltIn();
}

void GfxSceneLoading::HandleLoadingProgressBuiltIn()
{
    if (!m_LoadingBarAsyncOperation || !m_LoadingBarAsyncOperation->IsDone())
        return;
    // Cleared so that this stage runs once per load, and so that a later request starts a bar load
    // of its own.
    m_LoadingBarAsyncOperation.reset();
    LogicLog("HandleLoadingProgress m_LoadingBarAsyncOperation.isDone");
    // Runs while the scene being left behind is still the active one of the two: the hook receives
    // its name together with the target.
    if (!m_OnBeforeLoadScene.IsEmpty())
        m_OnBeforeLoadScene(Engine::SceneManager::ActiveScene().Name, m_TargetScene, m_TargetSceneId);
    // The callbacks of the requests made so far belong to this load.
    auto callbacks = std::make_shared<std::vector<MyAction<>>>(std::exchange(m_LevelLoadedCallbacks, {}));
    // The action captures this, so the object must still exist when the spawn completes. The
    // callbacks are moved out when it runs and cannot be posted twice.
    SceneLoader::Instance().Spawn(m_TargetSceneId, m_TargetScene,
                                  MyAction<>([this, callbacks] { OnSceneLoaded(std::move(*callbacks)); }));
}

// Without a logic queue the callbacks are dropped, not run here: they belong to the logic thread.
void GfxSceneLoading::PostLevelLoadedCallbacks(std::vector<MyAction<>> callbacks)
{
    IActionQueue* invoker = m_Logic->Invoker();
    if (!invoker)
        return;
    for (MyAction<>& callback : callbacks)
        invoker->QueueAction(std::move(callback));
}

// Completion of the built-in route. Progress goes to 1 and loading ends before the hook is called,
// so the hook sees a finished load.
void GfxSceneLoading::OnSceneLoaded(std::vector<MyAction<>> callbacks)
{
    LogicLog("HandleLoadingProgress m_LoadingLevelAsyncOperation.IsDone");
    PostLevelLoadedCallbacks(std::move(callbacks));
    EndLoading();
    if (!m_OnAfterLoadScene.IsEmpty())
        m_OnAfterLoadScene(m_TargetScene, m_TargetSceneId);
    LogicLog("End LoadScene:{0}", MakeArgs(m_TargetScene));
}

// Two stages, told apart by which operation is held: first the bar scene, then the resource cache.
// Holding neither means there is nothing to do.
void GfxSceneLoading::HandleLoadingProgressPublished()
{
    if (m_LoadScenePaused)
        return;
    if (m_LoadingBarAsyncOperation) {
        if (!m_LoadingBarAsyncOperation->IsDone())
            return;
        m_LoadingBarAsyncOperation.reset();
        LogicLog("HandleLoadingProgress m_LoadingBarAsyncOperation.isDone");
        if (!m_OnBeforeLoadScene.IsEmpty())
            m_OnBeforeLoadScene(Engine::SceneManager::ActiveScene().Name, m_TargetScene, m_TargetSceneId);
        // The pool is emptied before caching begins, so what is cached for the new scene is not
        // thrown out with the old resources.
        ResourceManager::Instance().CleanupResourcePool();
        m_LoadCacheResInfo = ResUpdateHandler::CacheResByConfig(m_TargetSceneId);
        // The cache is first examined on the next call.
        return;
    }
    if (!m_LoadCacheResInfo)
        return;
    if (m_LoadCacheResInfo->IsDone) {
        // Released first, so the next poll finds no operation and completion is handled once.
        m_LoadCacheResInfo.reset();
        LogicLog("HandleLoadingProgress m_LoadCacheResInfo.IsDone");
        PostLevelLoadedCallbacks(std::exchange(m_LevelLoadedCallbacks, {}));
        Engine::Resources::UnloadUnusedAssets();
        EndLoading();
        LogicLog("End LoadScene:{0}", MakeArgs(m_TargetScene));
        if (!m_OnAfterLoadScene.IsEmpty())
            m_OnAfterLoadScene(m_TargetScene, m_TargetSceneId);
    } else if (m_LoadCacheResInfo->IsError) {
        LogicLog("HandleLoadingProgress m_LoadCacheResInfo.IsError");
        ReStartLoad();
    } else {
        // Caching fills the upper half of the bar: a cache progress of 0.4 shows as 0.5 + 0.5 *
        // 0.4 = 0.7.
        m_LoadingProgress = 0.5f + 0.5f * m_LoadCacheResInfo->Progress;
    }
}

// Asks the player whether to try again after a failed caching. The target and the waiting
// callbacks are kept, so a retry that succeeds still answers every request.
void GfxSceneLoading::ReStartLoad()
{
    ResUpdateHandler::IncReconnectNum();
    // Set before the question is shown: the failed operation is still held, and without the pause
    // each poll would see its error and ask again. Only a yes clears it.
    m_LoadScenePaused = true;
    const std::string question =
        StrDictionaryProvider::Instance().Format(27, MakeArgs(ResUpdateHandler::GetUpdateError()));
    const std::string confirm = StrDictionaryProvider::Instance().GetDictString(4);
    MyAction<bool> answer([this](bool restart) {
        if (!restart)
            return;
        m_LoadScenePaused = false;
        m_LoadCacheResInfo.reset();
        // Must be empty before StartLoad, which otherwise takes it for a bar load under way and
        // starts none.
        m_LoadingBarAsyncOperation.reset();
        ResUpdateHandler::ExitUpdate();
        LogicLog("Begin LoadScene:{0}", MakeArgs(m_TargetScene));
        StartLoad();
    });
    m_GfxChannel->Publish(GfxTopics::GeShowYesornot, question, confirm, answer);
}
