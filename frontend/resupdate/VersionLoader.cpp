/*
 * Fetches the package's client version and the server's version as coroutines, and publishes the
 * parsed records in ResUpdateControler's static fields. The client step compares the package's
 * file with the one kept in the persistent folder, decides which of them stays, and loads the
 * result as the live version. The server step stores the downloaded file and then parses it from
 * disk. Failures are logged and set both info->IsError and the shared s_UpdateError.
 */
#include "frontend/resupdate/VersionLoader.h"

#include <filesystem>

#include "Common/Foundation/ClientException.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Http/HttpDownload.h"
#include "frontend/resupdate/ResFileStore.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateSteps.h"

using C = ResUpdateControler;

std::string VersionLoader::PersistClientVersionPath()
{
    return Engine::Application::PersistentDataPath() + "/" + C::s_ResCachePath + C::s_ClientVersionFile;
}

std::string VersionLoader::StoredServerVersionPath()
{
    return Engine::Application::PersistentDataPath() + "/" + C::s_ResCachePath + C::s_ServerVersionFile;
}

std::shared_ptr<ResAsyncInfo> VersionLoader::RequestClientVersion()
{
    return ResUpdateSteps::Start("RequestClientVersion", &VersionLoader::RequestClientVersionAsync);
}

std::shared_ptr<ResAsyncInfo> VersionLoader::RequestServerVersion()
{
    return ResUpdateSteps::Start("RequestServerVersion", &VersionLoader::RequestServerVersionAsync);
}

Engine::Routine VersionLoader::RequestClientVersionAsync(std::shared_ptr<ResAsyncInfo> info)
{
    std::string url = ResLoadHelper::GetStreamingAssetPath() + C::s_ResCachePath + C::s_ClientVersionFile;
    std::string persistPath = PersistClientVersionPath();
    std::error_code code;
    // The error_code overload gives false instead of throwing. That matters because this line
    // stands outside the try block below.
    bool persistExisted = std::filesystem::is_regular_file(persistPath, code);
    ResLoadHelper::Log("RequestClientVersion URL;" + url);
    Http::ScopedDownload download(Http::HttpDownload::Start(url));
    co_await download.Get();
    if (download->HasError()) {
        ResLoadHelper::ErrLog("RequestClientVersion error");
        ResLoadHelper::ErrLog(download->Error());
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::RequestClientVersion_WWW_Error;
        co_return;
    }
    // Only a reference into the download, so the ScopedDownload must stay in scope until the bytes
    // have been parsed and written.
    const std::string& bytes = download->Bytes();
    if (bytes.empty()) {
        ResLoadHelper::ErrLog("RequestClientVersion bytes null or empty data;" + url);
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::RequestClientVersion_Byte_Error;
        co_return;
    }
    try {
        VersionInfo buildin;
        // The url merely labels this record as its IniFile; the content comes from the bytes.
        buildin.Load(url, bytes);
        C::BuildinClientVersionInfo = buildin;
        // Cleared on each run, then set again only if the package's file is about to replace the
        // persistent one.
        C::IsNeedSyncPackage = false;
        bool replace = !persistExisted;
        if (!replace) {
            VersionInfo persist;
            // An inner try, so that a persistent file that does not load leads to replacement,
            // whereas a package file that does not load ends the step with an error.
            try {
                persist.Load(persistPath);
                // Keeps the version found before any replacement. It is not assigned when the file
                // is absent or does not load.
                C::PersistClientVersionInfo = persist;
                // Dereferencing is allowed because a Load that returns has set Version; a version
                // that does not parse throws instead.
                const VersionNum& mine = *buildin.Version;
                const VersionNum& theirs = *persist.Version;
                // The tests run from strongest to weakest. Another channel replaces at once. Equal
                // application and resource parts keep the persistent file. A different application
                // part replaces in either direction, so package 1.3.0 replaces 1.4.0. Otherwise
                // the higher resource part wins: package 1.2.10 replaces 1.2.7, but 1.2.12 is
                // kept, since resources may have been updated past the package.
                if (buildin.Channel != persist.Channel)
                    replace = true;
                else if (VersionNum::SameAppAndRes(mine, theirs))
                    replace = false;
                else if (VersionNum::CompareApp(mine, theirs) != 0)
                    replace = true;
                else
                    replace = VersionNum::CompareRes(mine, theirs) >= 0;
            } catch (const std::exception& e) {
                // A damaged persistent file would fail every later run: the package's copy replaces it.
                ResLoadHelper::ErrLog("RequestClientVersion: the persistent client version " + persistPath +
                                      " does not load (" + e.what() + "); the package's copy replaces it");
                replace = true;
            }
        }
        if (replace) {
            C::IsNeedSyncPackage = true;
            std::string error;
            // Writes the package's bytes as they came, not a re-saved record, so the stored file
            // matches the package's exactly.
            if (!ResFileStore::WriteAtomically(persistPath, bytes, error))
                throw ClientException(error);
        }
        // Loaded from disk in both cases, so the live record's IniFile is the persistent path and
        // a later Save goes there, not to the package url.
        VersionInfo live;
        live.Load(persistPath);
        C::ClientVersionInfo = live;
        // Called after ClientVersionInfo is assigned, so that the new version is already in place
        // for it.
        C::OnUpdateVersionInfo();
    } catch (const std::exception& e) {
        ResLoadHelper::ErrLog(std::string("RequestClientVersion ex:") + e.what());
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::RequestClientVersion_Load_Error;
        co_return;
    }
    info->IsDone = true;
    info->Progress = 1.0f;
}

// Unlike the client step, which reads the package's own file, this one needs the network and gives
// up early without it.
Engine::Routine VersionLoader::RequestServerVersionAsync(std::shared_ptr<ResAsyncInfo> info)
{
    if (!ResUpdateSteps::NetworkReachable()) {
        ResLoadHelper::ErrLog("RequestServerVersion network not reachable:");
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::Network_Error;
        co_return;
    }
    std::string url = ResLoadHelper::GetDynamicUrl(ResLoadHelper::GetResServerURLAbs() + C::s_ServerVersionFile);
    std::string stored = StoredServerVersionPath();
    ResLoadHelper::Log("RequestServerVersion URL;" + url);
    Http::ScopedDownload download(Http::HttpDownload::Start(url));
    co_await download.Get();
    if (download->HasError()) {
        ResLoadHelper::ErrLog("RequestServerVersion error");
        ResLoadHelper::ErrLog(download->Error());
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::RequestServerVersion_WWW_Error;
        co_return;
    }
    const std::string& bytes = download->Bytes();
    if (bytes.empty()) {
        ResLoadHelper::ErrLog(std::string("RequestServerVersion bytes null or empty data;") + C::s_ServerVersionFile);
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::RequestServerVersion_Byte_Error;
        co_return;
    }
    std::string error;
    // Stored before it is parsed, so the file on disk is the server's latest non-empty answer even
    // if its content then fails to load.
    if (!ResFileStore::WriteAtomically(stored, bytes, error)) {
        ResLoadHelper::ErrLog("RequestServerVersion cannot store the server version: " + error);
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::RequestServerVersion_Save_Error;
        co_return;
    }
    try {
        VersionInfo server;
        // Reading back the stored copy makes its path the record's IniFile.
        server.Load(stored);
        C::ServerVersionInfo = server;
    } catch (const std::exception& e) {
        ResLoadHelper::ErrLog(std::string("LoadVersionInfo parse ini ex:") + e.what());
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::RequestServerVersion_Load_Error;
    }
    info->IsDone = true;
    info->Progress = 1.0f;
}
