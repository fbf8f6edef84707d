/*
 * Runs one level load as a coroutine spread over frames. The cache table gives the rows of the
 * level, the asset manager turns them into entries, and each entry gets its asset from its bundle
 * or from the built-in resources. The scene then loads from the bundle of the level row's first
 * asset, after which the bundles are released. Progress runs to 0.5 for the assets, 0.6 for the
 * scene's bundle, 0.8 for the scene and 1 at the end.
 */
#include "frontend/resupdate/ResLevelLoader.h"

#include "Common/Foundation/ZQProfiler.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Assets/SceneManager.h"
#include "frontend/resupdate/AssetExManager.h"
#include "frontend/resupdate/ResCacheProvider.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateCallback.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateSteps.h"

using C = ResUpdateControler;

std::shared_ptr<ResAsyncInfo> ResLevelLoader::LoadLevelAsync(int levelId)
{
    return ResUpdateSteps::Start("LoadLevelAsync", [levelId](std::shared_ptr<ResAsyncInfo> info) {
        return LoadLevelImplAsync(std::move(info), levelId);
    });
}

Engine::Routine ResLevelLoader::LoadLevelImplAsync(std::shared_ptr<ResAsyncInfo> info, int levelId)
{
    ZQProfiler::Start("LoadLevelImplAsync");
    ResUpdateCallback::OnStartLoad(levelId);
    AssetExManager& assets = AssetExManager::Instance();
    assets.Cleanup();
    C::OnUpdateProgress(0);
    ZQProfiler::Start("SearchCacheData");
    ResCacheContainer rows;
    const ResCacheData* levelRow = nullptr;
    ResCacheProvider::Instance().SearchCacheDataByLevelId(levelId, rows, levelRow);
    // A level without a row of its own has nothing to prepare and counts as done, not as an error.
    // Each early exit stops the profiler sections it has open, inner one first.
    if (!levelRow) {
        ZQProfiler::Stop("SearchCacheData");
        ZQProfiler::Stop("LoadLevelImplAsync");
        info->IsDone = true;
        info->Progress = 1.0f;
        co_return;
    }
    std::vector<AssetEx*> entries;
    assets.SearchByCacheDataList(rows.Rows, entries);
    ZQProfiler::Stop("SearchCacheData");
    ZQProfiler::Start("ExtractAsset");
    const int max = static_cast<int>(entries.size());
    int count = 0;
    for (AssetEx* entry : entries) {
        // Every entry takes its place in the count, also one that is skipped.
        ++count;
        // An entry that already holds its asset is kept as it is. Otherwise a cached bundle is
        // preferred to the built-in resource.
        if (!entry->GetAssetRef()) {
            if (entry->IsCached())
                entry->ExtractAsset(false, true);
            else
                entry->SetAssetRef(ResourceSystem::GetSharedResource(entry->AssetShortName(), false));
        }
        // Catches a failure of either source above. With s_EnableWeakCheck the entry is passed
        // over; without it one missing asset ends the whole load.
        if (!entry->GetAssetRef()) {
            if (C::s_EnableWeakCheck)
                continue;
            ResLoadHelper::ErrLog("LoadLevelAsync: the asset " + entry->AssetName() + " of level " +
                                  std::to_string(levelId) + " is neither cached nor built in");
            C::s_UpdateError = ResUpdateError::ResLevelLoader_Extract_Error;
            info->IsError = true;
            ZQProfiler::Stop("ExtractAsset");
            ZQProfiler::Stop("LoadLevelImplAsync");
            co_return;
        }
        // Gives up the frame at every tenth entry, so a long list does not block the game. With 40
        // entries, the tenth reports 10 * 0.5 / 40 = 0.125. max cannot be 0 inside the loop.
        if (count % 10 == 0) {
            info->Progress = static_cast<float>(count) * 0.5f / static_cast<float>(max);
            C::OnUpdateProgress(info->Progress);
            co_await Engine::Wait::NextFrame{};
        }
    }
    info->Progress = 0.5f;
    C::OnUpdateProgress(info->Progress);
    ZQProfiler::Stop("ExtractAsset");
    ZQProfiler::Start("LoadLevelAsync");
    // The first asset in the level row's list is taken as the scene, so the order of m_Assets
    // matters. An empty list skips the scene step.
    AssetEx* level = levelRow->m_Assets.empty() ? nullptr : assets.GetAsset(levelRow->m_Assets.front());
    if (level) {
        auto bundle = level->CacheAssetBundleAsync();
        co_await ResUpdateSteps::Finished(bundle);
        info->Progress = 0.6f;
        C::OnUpdateProgress(info->Progress);
        co_await Engine::Wait::NextFrame{};
        if (!Engine::SceneManager::LoadScene(level->AssetShortName()))
            ResLoadHelper::ErrLog("LoadLevelAsync: the scene " + level->AssetShortName() + " does not load");
        info->Progress = 0.8f;
        C::OnUpdateProgress(info->Progress);
        co_await Engine::Wait::NextFrame{};
        // Comes after LoadScene, because the scene is read out of this bundle.
        level->ReleaseAssetBundle();
    }
    ZQProfiler::Stop("LoadLevelAsync");
    assets.ClearAllAssetBundle();
    C::OnUpdateProgress(1.0f);
    Engine::Resources::UnloadUnusedAssets();
    ResUpdateCallback::OnEndLoad(levelId);
    ZQProfiler::Stop("LoadLevelImplAsync");
    // Set after OnEndLoad and the cleanup, so a caller that waits for IsDone goes on only when
    // both are over.
    info->IsDone = true;
    info->Progress = 1.0f;
}
