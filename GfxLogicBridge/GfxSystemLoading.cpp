// Scene loading and loading progress.

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/GlobalVariables.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SceneLoader.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Assets/SceneManager.h"

void GfxSystem::LoadScene(const std::string& name, int chapter, int sceneId, std::shared_ptr<const std::set<int>> limitList,
                          MyAction<> onFinish)
{
    Post<&GfxSystem::LoadSceneImpl>("LoadSceneImpl", name, chapter, sceneId, std::move(limitList), std::move(onFinish));
}

void GfxSystem::LoadSceneImpl(std::string name, int chapter, int sceneId, std::shared_ptr<const std::set<int>> limitList,
                              MyAction<> onFinish)
{
    CallLogicLog("Begin LoadScene:{0}", MakeArgs(name));
    m_TargetSceneId = sceneId;
    m_TargetSceneLimitList = std::move(limitList);
    m_TargetScene = std::move(name);
    m_TargetChapter = chapter;
    // Every request keeps its own completion callback; each runs once, in
    // request order, when the load under way completes.
    if (!onFinish.IsEmpty())
        m_LevelLoadedCallbacks.push_back(std::move(onFinish));
    StartLoad();
}

void GfxSystem::StartLoad()
{
    BeginLoading();
    if (m_LoadingBarAsyncOperation)
        return;
    m_LoadingBarAsyncOperation = Engine::SceneManager::LoadSceneAsync(m_LoadingBarScene);
}

void GfxSystem::BeginLoading()
{
    m_IsLoading = true;
    m_LoadingProgress = 0.0f;
    m_EventChannelForGfx->Publish("ge_loading_start", "ui", {});
}

void GfxSystem::EndLoading()
{
    m_LoadingProgress = 1.0f;
    if (IActionQueue* invoker = m_LogicInvoker.load()) {
        static const std::shared_ptr<const IDelegate> action = BindImpl(&GfxSystem::NotifyGfxEndloading, "NotifyGfxEndloading");
        invoker->QueueActionWithDelegation(action, {});
    }
    m_IsLoading = false;
}

void GfxSystem::UpdateRandomLoadingTip()
{
    m_EventChannelForGfx->Publish("ge_loading_tip_random", "ui", {});
}

void GfxSystem::HandleLoadingProgress()
{
    if (GlobalVariables::Instance().IsPublish())
        HandleLoadingProgressPublished();
    else
        HandleLoadingProgressBuiltIn();
}

void GfxSystem::HandleLoadingProgressBuiltIn()
{
    if (!m_LoadingBarAsyncOperation || !m_LoadingBarAsyncOperation->IsDone())
        return;
    m_LoadingBarAsyncOperation.reset();
    CallLogicLog("HandleLoadingProgress m_LoadingBarAsyncOperation.isDone");
    if (!m_OnBeforeLoadScene.IsEmpty())
        m_OnBeforeLoadScene(Engine::SceneManager::ActiveScene().Name, m_TargetScene, m_TargetSceneId);
    // The callbacks of the requests made so far belong to this load.
    auto callbacks = std::make_shared<std::vector<MyAction<>>>(std::exchange(m_LevelLoadedCallbacks, {}));
    SceneLoader::Instance().Spawn(m_TargetSceneId, m_TargetScene,
                                  MyAction<>([this, callbacks] { OnSceneLoaded(std::move(*callbacks)); }));
}

void GfxSystem::PostLevelLoadedCallbacks(std::vector<MyAction<>> callbacks)
{
    IActionQueue* invoker = m_LogicInvoker.load();
    if (!invoker)
        return;
    for (MyAction<>& callback : callbacks)
        invoker->QueueAction(std::move(callback));
}

void GfxSystem::OnSceneLoaded(std::vector<MyAction<>> callbacks)
{
    CallLogicLog("HandleLoadingProgress m_LoadingLevelAsyncOperation.IsDone");
    PostLevelLoadedCallbacks(std::move(callbacks));
    EndLoading();
    if (!m_OnAfterLoadScene.IsEmpty())
        m_OnAfterLoadScene(m_TargetScene, m_TargetSceneId);
    CallLogicLog("End LoadScene:{0}", MakeArgs(m_TargetScene));
}

void GfxSystem::HandleLoadingProgressPublished()
{
    if (m_LoadScenePaused)
        return;
    if (m_LoadingBarAsyncOperation) {
        if (!m_LoadingBarAsyncOperation->IsDone())
            return;
        m_LoadingBarAsyncOperation.reset();
        CallLogicLog("HandleLoadingProgress m_LoadingBarAsyncOperation.isDone");
        if (!m_OnBeforeLoadScene.IsEmpty())
            m_OnBeforeLoadScene(Engine::SceneManager::ActiveScene().Name, m_TargetScene, m_TargetSceneId);
        ResourceManager::Instance().CleanupResourcePool();
        m_LoadCacheResInfo = ResUpdateHandler::CacheResByConfig(m_TargetSceneId);
        return;
    }
    if (!m_LoadCacheResInfo)
        return;
    if (m_LoadCacheResInfo->IsDone) {
        m_LoadCacheResInfo.reset();
        CallLogicLog("HandleLoadingProgress m_LoadCacheResInfo.IsDone");
        PostLevelLoadedCallbacks(std::exchange(m_LevelLoadedCallbacks, {}));
        Engine::Resources::UnloadUnusedAssets();
        EndLoading();
        CallLogicLog("End LoadScene:{0}", MakeArgs(m_TargetScene));
        if (!m_OnAfterLoadScene.IsEmpty())
            m_OnAfterLoadScene(m_TargetScene, m_TargetSceneId);
    } else if (m_LoadCacheResInfo->IsError) {
        CallLogicLog("HandleLoadingProgress m_LoadCacheResInfo.IsError");
        ReStartLoad();
    } else {
        m_LoadingProgress = 0.5f + 0.5f * m_LoadCacheResInfo->Progress;
    }
}

void GfxSystem::ReStartLoad()
{
    ResUpdateHandler::IncReconnectNum();
    m_LoadScenePaused = true;
    const std::string question = StrDictionaryProvider::Instance().Format(27, MakeArgs(ResUpdateHandler::GetUpdateError()));
    const std::string confirm = StrDictionaryProvider::Instance().GetDictString(4);
    MyAction<bool> answer([this](bool restart) {
        if (!restart)
            return;
        m_LoadScenePaused = false;
        m_LoadCacheResInfo.reset();
        m_LoadingBarAsyncOperation.reset();
        ResUpdateHandler::ExitUpdate();
        CallLogicLog("Begin LoadScene:{0}", MakeArgs(m_TargetScene));
        StartLoad();
    });
    m_EventChannelForGfx->Publish("ge_show_yesornot", "ui", ObjectArray{std::any(question), std::any(confirm), std::any(answer)});
}
