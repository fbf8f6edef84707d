#include "frontend/resupdate/ResCacheLoader.h"

#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Http/HttpDownload.h"
#include "frontend/resupdate/ResCacheProvider.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateSteps.h"
#include "frontend/resupdate/ResUpdateTool.h"

using C = ResUpdateControler;

std::shared_ptr<ResAsyncInfo> ResCacheLoader::RequestResCache()
{
    return ResUpdateSteps::Start("RequestResCache", &ResCacheLoader::RequestResCacheAsync);
}

std::shared_ptr<ResAsyncInfo> ResCacheLoader::LoadResCache()
{
    return ResUpdateSteps::Start("LoadResCache", &ResCacheLoader::LoadResCacheAsync);
}

Engine::Routine ResCacheLoader::RequestResCacheAsync(std::shared_ptr<ResAsyncInfo> info)
{
    if (!ResUpdateSteps::NetworkReachable()) {
        ResLoadHelper::ErrLog("RequestResCacheList network not reachable:");
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::Network_Error;
        co_return;
    }
    std::string url = ResLoadHelper::GetDynamicUrl(ResLoadHelper::GetResCacheFileURL());
    ResLoadHelper::Log("RequestResCache URL;" + url);
    {
        Http::ScopedDownload download(Http::HttpDownload::Start(url));
        co_await download.Get();
        if (download->HasError()) {
            ResLoadHelper::ErrLog("RequestResCacheList error");
            ResLoadHelper::ErrLog(download->Error());
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::RequestResCache_WWW_Error;
            co_return;
        }
        // An answer without a body fails here; an empty body goes on to the store.
        if (!download->HasBody()) {
            ResLoadHelper::ErrLog("RequestResCacheList tWWW.byte null");
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::RequestResCache_Byte_Error;
            co_return;
        }
        try {
            // A store that fails fails the step, and only a stored copy is marked
            // cached: marked before a first store that fails, the flag would claim
            // a copy the cache lacks, and every later LoadResCache would fail
            // without reading the package's copy.
            if (!ResUpdateTool::SaveCacheAB(std::string_view(download->Bytes()), C::s_ResCacheZip, "", true))
                throw std::runtime_error("the bundle was not stored");
            C::SetIsResCacheConfigCached(true);
        } catch (const std::exception& e) {
            ResLoadHelper::ErrLog(std::string("RequestResCache ex:") + e.what());
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::RequestResCache_Save_Error;
        }
    }
    if (LoadResCacheImpl()) {
        info->IsDone = true;
        info->Progress = 1.0f;
    } else {
        ResLoadHelper::ErrLog("RequestResCache LoadResCacheImpl failed");
        info->IsError = true;
    }
}

Engine::Routine ResCacheLoader::LoadResCacheAsync(std::shared_ptr<ResAsyncInfo> info)
{
    std::string url = ResLoadHelper::GetBuildInResCacheFileURL();
    ResLoadHelper::Log("LoadResCache url:" + url);
    if (!ResLoadHelper::IsConfigABCached(C::s_ResCacheZip)) {
        Http::ScopedDownload download(Http::HttpDownload::Start(url));
        co_await download.Get();
        if (download->HasError()) {
            ResLoadHelper::ErrLog("LoadResCache www error url:" + url);
            ResLoadHelper::ErrLog(download->Error());
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::LoadResCache_WWW_Error;
            co_return;
        }
        if (!download->HasBody()) {
            ResLoadHelper::ErrLog("LoadResCache tWWW.byte null");
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::LoadResCache_Byte_Error;
            co_return;
        }
        try {
            if (!ResUpdateTool::SaveCacheAB(std::string_view(download->Bytes()), C::s_ResCacheZip, "", true))
                throw std::runtime_error("the bundle was not stored");
            C::SetIsResCacheConfigCached(true);
        } catch (const std::exception& e) {
            ResLoadHelper::ErrLog("LoadResCache ab failed url:" + url + "ex:" + e.what());
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::LoadResCache_Save_Exception;
        }
    }
    if (LoadResCacheImpl()) {
        info->IsDone = true;
        info->Progress = 1.0f;
    } else {
        ResLoadHelper::ErrLog("RequestResCache LoadResCacheImpl failed");
        info->IsError = true;
    }
}

bool ResCacheLoader::LoadResCacheImpl()
{
    std::string path = ResLoadHelper::GetCachedResCacheFileURL();
    std::shared_ptr<Engine::AssetBundle> bundle;
    bool loaded = false;
    try {
        bundle = ResUpdateTool::LoadAssetBundle(path);
        if (!bundle) {
            ResLoadHelper::ErrLog("LoadResCacheImpl assetBundleObj null url:" + path);
            C::s_UpdateError = ResUpdateError::LoadResCache_Assetbundle_Error;
        } else if (auto text = bundle->LoadAsset<Engine::TextAsset>(C::s_ResCacheFile); !text || text->Size() == 0) {
            ResLoadHelper::ErrLog("LoadResCacheImpl bytes null");
            C::s_UpdateError = ResUpdateError::LoadResCache_Assetbundle_Load_Error;
        } else {
            ResCacheProvider read;
            if (!read.CollectDataFromDBC(text->Bytes())) {
                ResLoadHelper::ErrLog("LoadResCacheImpl res failed url:" + path + " ex:the table does not load");
                C::s_UpdateError = ResUpdateError::LoadResCache_Collect_Exception;
            } else {
                ResCacheProvider::Instance().Clear();
                ResCacheProvider::Instance().CollectDataFromDBC(text->Bytes());
                loaded = true;
            }
        }
    } catch (const std::exception& e) {
        ResLoadHelper::ErrLog("LoadResCacheImpl res failed url:" + path + " ex:" + e.what());
        C::s_UpdateError = ResUpdateError::LoadResCache_Collect_Exception;
        loaded = false;
    }
    if (bundle)
        bundle->Unload(true);
    return loaded;
}
