/*
 * Brings two tables into memory: the resource table, out of a bundle that is downloaded or taken
 * from the package, and the client's own list, out of its saved file or the package's seed. The
 * starting calls hand back a progress record while the matching Async routine runs on the task
 * host. Both resource routines first see to the cached bundle and then let LoadResVersionImpl read
 * it into ResVersionProvider. Failures set IsError on the record and a code in s_UpdateError;
 * success sets IsDone and a progress of 1.
 */
#include "frontend/resupdate/ResVersionLoader.h"

#include <filesystem>

#include "Common/Foundation/Format.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Http/HttpDownload.h"
#include "frontend/resupdate/AssetExManager.h"
#include "frontend/resupdate/ClientResVersionProvider.h"
#include "frontend/resupdate/ResFileStore.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateSteps.h"
#include "frontend/resupdate/ResUpdateTool.h"
#include "frontend/resupdate/ResVersionProvider.h"

using C = ResUpdateControler;

// The record can come back already failed, when there is no host to run the task, so IsError is
// worth reading even before the first wait.
std::shared_ptr<ResAsyncInfo> ResVersionLoader::RequestResVersion()
{
    return ResUpdateSteps::Start("RequestResVersion", &ResVersionLoader::RequestResVersionAsync);
}

std::shared_ptr<ResAsyncInfo> ResVersionLoader::LoadResVersion()
{
    return ResUpdateSteps::Start("LoadResVersion", &ResVersionLoader::LoadResVersionAsync);
}

std::shared_ptr<ResAsyncInfo> ResVersionLoader::LoadClientResVersion()
{
    return ResUpdateSteps::Start("LoadClientResVersion", &ResVersionLoader::LoadClientResVersionAsync);
}

// Shared by the routine that reads the list and the one that writes it, so both mean the same file
// under the persistent data path.
std::string ResVersionLoader::ClientResVersionPath()
{
    return Engine::Application::PersistentDataPath() + "/" + C::s_ResCachePath + C::s_ResVersionClientFile;
}

Engine::Routine ResVersionLoader::RequestResVersionAsync(std::shared_ptr<ResAsyncInfo> info)
{
    if (!ResUpdateSteps::NetworkReachable()) {
        ResLoadHelper::ErrLog("RequestResVersion network not reachable:");
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::Network_Error;
        co_return;
    }
    std::string url = ResLoadHelper::GetDynamicUrl(ResLoadHelper::GetResVersionFileURL());
    ResLoadHelper::Log("RequestResVersion URL;" + url);
    {
        // The inner block ends the download's lifetime before the cached bundle is opened below;
        // nothing after the block may use its bytes.
        Http::ScopedDownload download(Http::HttpDownload::Start(url));
        co_await download.Get();
        if (download->HasError()) {
            ResLoadHelper::ErrLog("RequestResVersionList error");
            ResLoadHelper::ErrLog(download->Error());
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::RequestResVersion_WWW_Error;
            co_return;
        }
        // An answer without a body fails here; an empty body goes on to the store.
        if (!download->HasBody()) {
            ResLoadHelper::ErrLog("RequestResVersionList tWWW.byte null");
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::RequestResVersion_Byte_Error;
            co_return;
        }
        try {
            // A store that fails fails the step: taken as stored, a refused body
            // would pass the table already in the cache off as the new one.
            if (!ResUpdateTool::SaveCacheAB(std::string_view(download->Bytes()), C::s_ResVersionZip, "", true))
                throw std::runtime_error("the bundle was not stored");
            // Marked only once the copy is in the cache: marked before a first store
            // that fails, the flag would claim a copy the cache lacks, and every
            // later LoadResVersion would fail without reading the package's copy.
            C::SetIsResVersionConfigCached(true);
        } catch (const std::exception& e) {
            ResLoadHelper::ErrLog(std::string("RequestResVersion ex:") + e.what());
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::RequestResVersion_Save_Error;
        }
    }
    // LoadResVersionImpl has already set the code that names its failure, so only the record is
    // marked here.
    if (LoadResVersionImpl()) {
        info->IsDone = true;
        info->Progress = 1.0f;
    } else {
        ResLoadHelper::ErrLog("RequestResVersion LoadResVersionImpl failed");
        info->IsError = true;
    }
}

Engine::Routine ResVersionLoader::LoadResVersionAsync(std::shared_ptr<ResAsyncInfo> info)
{
    // This is the address of the build-in copy, logged even when the cached one makes the download
    // unnecessary. Unlike RequestResVersionAsync, no reachability test comes first.
    std::string url = ResLoadHelper::GetBuildInResVersionFileURL();
    ResLoadHelper::Log("LoadResVersion url:" + url);
    // With a copy in the cache the routine goes straight to LoadResVersionImpl and does not wait a
    // frame for a download.
    if (!ResLoadHelper::IsConfigABCached(C::s_ResVersionZip)) {
        Http::ScopedDownload download(Http::HttpDownload::Start(url));
        co_await download.Get();
        if (download->HasError()) {
            ResLoadHelper::ErrLog("LoadResVersion www error url:" + url);
            ResLoadHelper::ErrLog(download->Error());
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::LoadResVersion_WWW_Error;
            co_return;
        }
        if (!download->HasBody()) {
            ResLoadHelper::ErrLog("LoadResVersion tWWW.byte null");
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::LoadResVersion_Byte_Error;
            co_return;
        }
        try {
            // As in RequestResVersionAsync: a failed store fails the step, and
            // only a stored copy is marked cached.
            if (!ResUpdateTool::SaveCacheAB(std::string_view(download->Bytes()), C::s_ResVersionZip, "", true))
                throw std::runtime_error("the bundle was not stored");
            C::SetIsResVersionConfigCached(true);
        } catch (const std::exception& e) {
            ResLoadHelper::ErrLog("LoadResVersion ab failed url:" + url + "ex:" + e.what());
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::LoadResVersion_Save_Error;
        }
    }
    if (LoadResVersionImpl()) {
        info->IsDone = true;
        info->Progress = 1.0f;
    } else {
        ResLoadHelper::ErrLog("RequestResVersion LoadResVersionImpl failed");
        info->IsError = true;
    }
}

// Opens the cached bundle, reads the table asset in it and replaces the table in memory, then lets
// AssetExManager set up its assets from there. Both resource routines end here, so it depends on
// the bundle already being in the cache. On failure it returns false with a log line and a code in
// s_UpdateError.
bool ResVersionLoader::LoadResVersionImpl()
{
    std::string path = ResLoadHelper::GetCachedResVersionFileURL();
    // Declared outside the try so that the unload at the end is reached after an exception too.
    std::shared_ptr<Engine::AssetBundle> bundle;
    bool loaded = false;
    try {
        bundle = ResUpdateTool::LoadAssetBundle(path);
        if (!bundle) {
            // Replaces the more general code that LoadAssetBundle may have set, so the caller sees
            // which step failed.
            ResLoadHelper::ErrLog("LoadResVersionImpl assetBundleObj null url:" + path);
            C::s_UpdateError = ResUpdateError::LoadResVersion_Assetbundle_Error;
        } else if (auto text = bundle->LoadAsset<Engine::TextAsset>(C::s_ResVersionFile); !text || text->Size() == 0) {
            ResLoadHelper::ErrLog("LoadResVersionImpl bytes null");
            C::s_UpdateError = ResUpdateError::LoadResVersion_Assetbundle_Load_Error;
        } else {
            ResVersionProvider& table = ResVersionProvider::Instance();
            // Read aside first: a table that fails keeps the one in memory.
            ResVersionProvider read;
            if (!read.CollectDataFromDBC(text->Bytes())) {
                ResLoadHelper::ErrLog("LoadResVersionImpl res failed url:" + path + " ex:the table does not load");
                C::s_UpdateError = ResUpdateError::LoadResVersion_AsssetEx_Mgr_Error;
            } else {
                // The same bytes are parsed a second time, now into the shared table, after the
                // trial read has shown that they load. Clear comes first so that rows of the
                // former table do not remain beside the new ones, and InitAllAssetEx comes last so
                // that it runs with the new table in place.
                table.Clear();
                table.CollectDataFromDBC(text->Bytes());
                AssetExManager::Instance().InitAllAssetEx();
                loaded = true;
            }
        }
    } catch (const std::exception& e) {
        ResLoadHelper::ErrLog("LoadResVersionImpl res failed url:" + path + " ex:" + e.what());
        C::s_UpdateError = ResUpdateError::LoadResVersion_AsssetEx_Mgr_Error;
        loaded = false;
    }
    // Runs on success and failure alike. The text asset is used only inside the try, so nothing
    // here still needs the bundle's contents.
    if (bundle)
        bundle->Unload(true);
    return loaded;
}

// Takes one of three ways. A saved list with no package sync pending is read from disk without any
// download. On a first run the package's seed is downloaded, saved unchanged and read back from
// the saved file. With a sync pending the seed replaces the list in memory, which is then written
// out in this class's own format.
Engine::Routine ResVersionLoader::LoadClientResVersionAsync(std::shared_ptr<ResAsyncInfo> info)
{
    std::string saved = ClientResVersionPath();
    std::string seed = ResLoadHelper::GetStreamingAssetPath() + C::s_ResBuildInPath + C::s_ResVersionClientFile;
    ClientResVersionProvider& list = ClientResVersionProvider::Instance();
    std::error_code code;
    // The error_code overload does not throw: a path that cannot be examined gives false and is
    // handled as a first run.
    bool firstRun = !std::filesystem::is_regular_file(saved, code);
    if (!firstRun && !C::IsNeedSyncPackage) {
        list.Clear();
        list.CollectDataFromDBC(saved);
        info->IsDone = true;
        info->Progress = 1.0f;
        co_return;
    }
    if (!firstRun)
        list.Clear();
    Http::ScopedDownload download(Http::HttpDownload::Start(seed));
    co_await download.Get();
    if (download->HasError()) {
        ResLoadHelper::ErrLog("LoadClientResVersion error");
        ResLoadHelper::ErrLog(download->Error());
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::LoadClientResVersion_WWW_Error;
        co_return;
    }
    // A reference into the download, valid because that object lives until the routine ends. Here
    // an empty body is an error, unlike in the two bundle routines, which test only HasBody.
    const std::string& bytes = download->Bytes();
    if (bytes.empty()) {
        ResLoadHelper::ErrLog(std::string("LoadClientResVersion bytes null or empty data;") +
                              C::s_ResVersionClientFile);
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::LoadClientResVersion_Byte_Error;
        co_return;
    }
    // The file is written before the list is touched, so a failed write leaves the list as it was.
    if (firstRun) {
        std::string error;
        if (!ResFileStore::WriteAtomically(saved, bytes, error)) {
            ResLoadHelper::ErrLog("LoadClientResVersion ex:" + error);
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::LoadClientResVersion_Save_Error;
            co_return;
        }
        list.Clear();
        list.CollectDataFromDBC(saved);
    } else {
        // The explicit string_view passes the contents themselves, where the calls with saved pass
        // a path.
        list.CollectDataFromDBC(std::string_view(bytes));
        // The code set inside SaveClientResVersion is replaced by the one for this step.
        if (!SaveClientResVersion()) {
            ResLoadHelper::ErrLog("LoadClientResVersion ex:the client resource list was not saved");
            info->IsError = true;
            C::s_UpdateError = ResUpdateError::LoadClientResVersion_Save_Error;
            co_return;
        }
    }
    info->IsDone = true;
    info->Progress = 1.0f;
}

// Writes the client list as text: a UTF-8 byte order mark, the header line, then one line for each
// entry, so 3 entries make 4 lines and an empty list still gives a file with its header. Changes
// that SaveCacheAB makes to the list last beyond this run only if this is called afterwards.
bool ResVersionLoader::SaveClientResVersion()
{
    std::string text = "\xEF\xBB\xBF" + std::string(C::s_ResVersionClientHeader) + "\n";
    // The flag is written as the words "True" and "False", so the reader of this file has to
    // accept that spelling.
    for (const auto& entry : ClientResVersionProvider::Instance().GetArray())
        text += StringFormat(C::s_ResVersionClientFormat, entry->m_Name, entry->m_MD5,
                             std::string(entry->m_IsBuildIn ? "True" : "False")) +
                "\n";
    std::string error;
    // The text is complete before the file is touched, and it goes out in a single write. A
    // failure leaves the list in memory unchanged, so the call can be repeated.
    if (!ResFileStore::WriteAtomically(ClientResVersionPath(), text, error)) {
        C::s_UpdateError = ResUpdateError::ClientResVersion_Save_Error;
        ResLoadHelper::ErrLog("SaveClientResVersion file failed!" + error);
        return false;
    }
    return true;
}
