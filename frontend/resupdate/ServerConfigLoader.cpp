/*
 * Downloads the server list in a coroutine and stores it unparsed under the persistent data path.
 * The caller gets a ResAsyncInfo to watch; a failure marks IsError there and puts the reason in
 * the shared ResUpdateControler::s_UpdateError. The order is network check, download, content
 * checks, then the write, so a failed or empty answer leaves a list stored earlier untouched.
 */
#include "frontend/resupdate/ServerConfigLoader.h"

#include "Platform/Engine/Core/Application.h"
#include "Platform/Http/HttpDownload.h"
#include "frontend/resupdate/ResFileStore.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateCallback.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateSteps.h"

using C = ResUpdateControler;

std::shared_ptr<ResAsyncInfo> ServerConfigLoader::RequestServerList()
{
    return ResUpdateSteps::Start("RequestServerList", &ServerConfigLoader::RequestServerListAsync);
}

// The info is taken by value, so the coroutine's own copy of the shared pointer keeps it alive
// across the wait.
Engine::Routine ServerConfigLoader::RequestServerListAsync(std::shared_ptr<ResAsyncInfo> info)
{
    if (!ResUpdateSteps::NetworkReachable()) {
        ResLoadHelper::ErrLog("RequestServerList network not reachable:");
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::Network_Error;
        co_return;
    }
    std::string url = ResLoadHelper::GetDynamicUrl(ResLoadHelper::GetServerListFileURL());
    std::string destination =
        Engine::Application::PersistentDataPath() + "/" + C::s_ResSheetCachePath + "Client/ServerConfig.txt";
    ResLoadHelper::Log("RequestServerList URL;" + url + " persistServerListPath:" + destination);
    // The holder lives in the coroutine frame, so the download can still be asked for its error
    // and bytes after co_await resumes.
    Http::ScopedDownload download(Http::HttpDownload::Start(url));
    co_await download.Get();
    if (download->HasError()) {
        ResLoadHelper::ErrLog("RequestServerList error");
        ResLoadHelper::ErrLog(download->Error());
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::RequestServerList_WWW_Error;
        co_return;
    }
    // A transfer can succeed and still carry nothing. It gets its own error code, and stopping
    // here keeps an empty file from replacing the stored list.
    if (download->Bytes().empty()) {
        ResLoadHelper::ErrLog(std::string("RequestServerList bytes null or empty data;") + C::s_ServerListFile);
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::RequestServerList_Byte_Error;
        co_return;
    }
    std::string error;
    if (!ResFileStore::WriteAtomically(destination, download->Bytes(), error)) {
        ResLoadHelper::ErrLog("RequestServerList ex:" + error);
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::RequestServerList_Save_Error;
    }
    ResUpdateCallback::OnEndRequestServerList();
    info->IsDone = true;
    info->Progress = 1.0f;
}
