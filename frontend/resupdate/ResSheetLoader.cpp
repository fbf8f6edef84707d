/*
 * Installs the game's data-file bundle in two ways that share one ending. RequestResSheetAsync
 * downloads it from the resource server, while LoadResSheetAsync copies the package's built-in one
 * unless the saved cached flag says a sheet is already installed. Both store the bytes in the
 * cache under the same name and then let LoadResSheetImpl open that stored bundle and extract it.
 * Results travel through the ResAsyncInfo given to each routine, with the cause of a failure in
 * the shared s_UpdateError.
 */
#include "frontend/resupdate/ResSheetLoader.h"

#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Http/HttpDownload.h"
#include "frontend/resupdate/CoroutineInsManager.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateSteps.h"
#include "frontend/resupdate/ResUpdateTool.h"

using C = ResUpdateControler;

std::shared_ptr<ResAsyncInfo> ResSheetLoader::RequestResSheet()
{
    return ResUpdateSteps::Start("RequestResSheet", &ResSheetLoader::RequestResSheetAsync);
}

std::shared_ptr<ResAsyncInfo> ResSheetLoader::LoadResSheet()
{
    return ResUpdateSteps::Start("LoadResSheet", &ResSheetLoader::LoadResSheetAsync);
}

// Works only on the bundle already in the cache, so a caller must store it first. The returned
// info may already be failed, or may still be filled in by the extraction, so callers wait for it
// with Finished before reading IsError.
std::shared_ptr<ResAsyncInfo> ResSheetLoader::LoadResSheetImpl()
{
    auto info = std::make_shared<ResAsyncInfo>();
    std::string url = ResLoadHelper::GetCachedResSheetFileURL();
    try {
        std::shared_ptr<Engine::AssetBundle> bundle = ResUpdateTool::LoadAssetBundle(url);
        if (!bundle) {
            ResLoadHelper::ErrLog("LoadResSheet assetBundleObj null url:" + url);
            C::s_UpdateError = ResUpdateError::LoadResSheet_Assetbundle_Error;
            info->IsError = true;
            return info;
        }
        CoroutineInsManager* host = CoroutineInsManager::Instance();
        // Thrown into this method's own catch, so a missing task host is handled like a failed
        // extraction: logged, the flag cleared and the info marked failed.
        if (!host)
            throw std::runtime_error("no scene object GfxGameRoot hosts the updater's tasks");
        info->CurCoroutine = host->StartRoutine(ResUpdateTool::ExtractResSheet(info, bundle));
    } catch (const std::exception& e) {
        ResLoadHelper::ErrLog("LoadResSheet res failed url:" + url + " ex:" + e.what());
        // LoadResSheetAsync returns at once while this flag is set. Clearing it makes the next
        // load install the built-in sheet again instead of trusting files that were not extracted.
        C::SetIsResSheetConfigCached(false);
        C::s_UpdateError = ResUpdateError::LoadResSheet_Extract_Error;
        info->IsError = true;
    }
    return info;
}

Engine::Routine ResSheetLoader::RequestResSheetAsync(std::shared_ptr<ResAsyncInfo> info)
{
    if (!ResUpdateSteps::NetworkReachable()) {
        ResLoadHelper::ErrLog("RequestResSheetList network not reachable:");
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::Network_Error;
        co_return;
    }
    // The time stamp makes the address differ from one second to the next, so a cache keyed by
    // address does not answer with an older sheet.
    std::string url = ResLoadHelper::GetDynamicUrl(ResLoadHelper::GetResSheetFileURL());
    ResLoadHelper::Log("RequestResSheet URL;" + url);
    {
        // The inner block ends the download's scope before the extraction is awaited, so this
        // routine does not hold it through that wait.
        Http::ScopedDownload download(Http::HttpDownload::Start(url));
        co_await download.Get();
        if (download->HasError()) {
            ResLoadHelper::ErrLog("RequestResSheetList error");
            ResLoadHelper::ErrLog(download->Error());
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::RequestResSheet_WWW_Error;
            co_return;
        }
        // A transfer can succeed and still carry no data; it gets its own error code and never
        // reaches the cache.
        if (download->Bytes().empty()) {
            ResLoadHelper::ErrLog("RequestResSheetList tWWW.byte null");
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::RequestResSheet_Byte_Error;
            co_return;
        }
        try {
            // A sheet that was not stored fails the request: marking it cached
            // would report success while the data files stay the old ones.
            if (!ResUpdateTool::SaveCacheAB(std::string_view(download->Bytes()), C::s_ResSheetZip, "", true))
                throw std::runtime_error("the bundle was not stored");
            // The setter also saves the client version record and can throw. Inside this try, a
            // failed save of the flag is reported as a save error of the request.
            C::SetIsResSheetConfigCached(true);
        } catch (const std::exception& e) {
            ResLoadHelper::ErrLog(std::string("RequestResSheet ex:") + e.what());
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::RequestResSheet_Save_Error;
            co_return;
        }
    }
    std::shared_ptr<ResAsyncInfo> extract = LoadResSheetImpl();
    co_await ResUpdateSteps::Finished(extract);
    // No error code is set here, because LoadResSheetImpl has set a more exact one for its own
    // failures and this would overwrite it.
    if (extract->IsError) {
        ResLoadHelper::ErrLog("RequestResSheet LoadResSheetImpl failed");
        info->IsError = true;
        co_return;
    }
    info->IsDone = true;
    info->Progress = 1.0f;
}

Engine::Routine ResSheetLoader::LoadResSheetAsync(std::shared_ptr<ResAsyncInfo> info)
{
    // The flag alone decides: neither the cached bundle nor the extracted files are looked at, and
    // the task counts as finished.
    if (C::IsResSheetConfigCached()) {
        info->IsDone = true;
        info->Progress = 1.0f;
        co_return;
    }
    std::string url = ResLoadHelper::GetBuildInResSheetFileURL();
    ResLoadHelper::Log("LoadResSheet url:" + url);
    {
        Http::ScopedDownload download(Http::HttpDownload::Start(url));
        co_await download.Get();
        if (download->HasError()) {
            ResLoadHelper::ErrLog("LoadResSheet www error url:" + url);
            ResLoadHelper::ErrLog(download->Error());
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::LoadResSheet_WWW_Error;
            co_return;
        }
        if (download->Bytes().empty()) {
            ResLoadHelper::ErrLog("LoadResSheet tWWW.byte null");
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::LoadResSheet_Byte_Error;
            co_return;
        }
        if (!ResUpdateTool::SaveCacheAB(std::string_view(download->Bytes()), C::s_ResSheetZip, "", true)) {
            ResLoadHelper::ErrLog("LoadResSheet ab failed url:" + url + "ex:the bundle was not stored");
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::LoadResSheet_Save_Error;
        }
    }
    std::shared_ptr<ResAsyncInfo> extract = LoadResSheetImpl();
    co_await ResUpdateSteps::Finished(extract);
    if (extract->IsError) {
        ResLoadHelper::ErrLog("RequestResSheet LoadResSheetImpl failed");
        info->IsError = true;
        co_return;
    }
    // Set only after the extraction has succeeded. When it fails, the routine leaves before this
    // line and the next start does not mistake the sheet for an installed one.
    C::SetIsResSheetConfigCached(true);
    info->IsDone = true;
    info->Progress = 1.0f;
}
