/*
 * Holds the updater's shared state and the operations on it. Settings of the installed client pass
 * through Live and are written back by each setter, while run flags and progress stay in memory.
 * DetectVersion, StartUpdate and the config operations only start routines of
 * ResUpdateControlerHandler, which read and set these flags and call back into the OnUpdate
 * methods. The client version must be loaded before the property methods are used, and InitContext
 * connects the operations to the bridge's hooks.
 */
#include "frontend/resupdate/ResUpdateControler.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "frontend/resupdate/AssetExManager.h"
#include "frontend/resupdate/ClientResVersionProvider.h"
#include "frontend/resupdate/ResLevelLoader.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControlerHandler.h"
#include "frontend/resupdate/ResUpdateSteps.h"
#include "frontend/resupdate/ResUpdateTool.h"
#include "frontend/resupdate/ResVersionLoader.h"

// The single way to the client version for the property methods. It turns access before loading
// into a ClientException instead of reading an empty optional, which would be undefined.
VersionInfo& ResUpdateControler::Live()
{
    if (!ClientVersionInfo)
        throw ClientException("ResUpdateControler: the client version is not loaded yet");
    return *ClientVersionInfo;
}

void ResUpdateControler::SaveLive() { Live().Save(); }

std::string ResUpdateControler::ClientVersion()
{
    const VersionInfo& live = Live();
    // A record without a version yields the text of a default VersionNum, so callers get a string
    // either way.
    return live.Version ? live.Version->GetVersionStr() : VersionNum().GetVersionStr();
}

void ResUpdateControler::SetClientVersion(const std::string& version)
{
    Live().Version = VersionNum(version);
    SaveLive();
}

std::string ResUpdateControler::ResServerURL()
{
    // The override wins over the stored address and is never written to the record. While it is
    // set, SetResServerURL still changes and saves the record, but this method goes on returning
    // the override. Live is then not called, so the getter works even before the client version is
    // loaded.
    return s_ResServerOverride.empty() ? Live().ResServerURL : s_ResServerOverride;
}
void ResUpdateControler::SetResServerURL(const std::string& url)
{
    Live().ResServerURL = url;
    SaveLive();
}
std::string ResUpdateControler::AppName() { return Live().AppName; }
void ResUpdateControler::SetAppName(const std::string& name)
{
    Live().AppName = name;
    SaveLive();
}
std::string ResUpdateControler::Platform() { return Live().Platform; }
void ResUpdateControler::SetPlatform(const std::string& platform)
{
    Live().Platform = platform;
    SaveLive();
}
std::string ResUpdateControler::Channel() { return Live().Channel; }
void ResUpdateControler::SetChannel(const std::string& channel)
{
    Live().Channel = channel;
    SaveLive();
}
std::int32_t ResUpdateControler::CurChapter() { return Live().CurChapter; }

void ResUpdateControler::SetCurChapter(std::int32_t chapter)
{
    Live().CurChapter = chapter;
    SaveLive();
}

// The four cached flags belong to the saved client version, so they outlast the session: a loader
// that finds its flag set can skip installing its config after a restart.
bool ResUpdateControler::IsResVersionConfigCached() { return Live().IsResVersionConfigCached; }
void ResUpdateControler::SetIsResVersionConfigCached(bool value)
{
    Live().IsResVersionConfigCached = value;
    SaveLive();
}
bool ResUpdateControler::IsAssetDBConfigCached() { return Live().IsAssetDBConfigCached; }
void ResUpdateControler::SetIsAssetDBConfigCached(bool value)
{
    Live().IsAssetDBConfigCached = value;
    SaveLive();
}
bool ResUpdateControler::IsResCacheConfigCached() { return Live().IsResCacheConfigCached; }
void ResUpdateControler::SetIsResCacheConfigCached(bool value)
{
    Live().IsResCacheConfigCached = value;
    SaveLive();
}
bool ResUpdateControler::IsResSheetConfigCached() { return Live().IsResSheetConfigCached; }
void ResUpdateControler::SetIsResSheetConfigCached(bool value)
{
    Live().IsResSheetConfigCached = value;
    SaveLive();
}

bool ResUpdateControler::InitContext()
{
    // Each hook gets a lambda without captures that calls static code or looks up the singleton
    // when it runs, so no hook can outlive an object it refers to.
    ResUpdateHandler::HandleStartUpdate = EventStartUpdate([](int chapter) { return StartUpdate(chapter); });
    ResUpdateHandler::HandleStartUpdateChapter =
        EventStartUpdateChapter([](int chapter) { return StartUpdateChapter(chapter); });
    ResUpdateHandler::HandleExitUpdate = EventExitUpdate([] { ExitUpdate(); });
    ResUpdateHandler::HandleSetUpdateProgressRange =
        EventSetUpdateProgressRange([](float start, float max, int type) { SetUpdateProgressRange(start, max, type); });
    ResUpdateHandler::HandleCacheResByConfig =
        EventCacheResByConfig([](int levelId) { return ResLevelLoader::LoadLevelAsync(levelId); });
    ResUpdateHandler::HandleGetEnableResServerSkip =
        EventGetEnableResServerSkip([] { return GetEnableResServerSkip(); });
    ResUpdateHandler::HandleGetReconnectSkipNumMax =
        EventGetReconnectSkipNumMax([] { return GetReconnectSkipNumMax(); });
    ResUpdateHandler::HandleGetReconnectNum = EventGetReconnectNum([] { return GetReconnectNum(); });
    ResUpdateHandler::HandleIncReconnectNum = EventIncReconnectNum([] { IncReconnectNum(); });
    ResUpdateHandler::HandleResetReconnectNum = EventResetReconnectNum([] { ResetReconnectNum(); });
    ResUpdateHandler::HandleGetUpdateError = EventGetUpdateError([] { return GetUpdateError(); });
    ResUpdateHandler::HandleLoadAssetFromABWithoutExtention = EventLoadAssetFromABWithoutExtention(
        [](std::string name) { return AssetExManager::Instance().GetAssetByNameWithoutExtention(name); });
    ResUpdateHandler::HandleReleaseAllAssetBundle =
        EventReleaseAllAssetBundle([] { AssetExManager::Instance().ClearAllAssetBundle(); });
    ResUpdateHandler::HandleCleanup = EventCleanup([] { AssetExManager::Instance().Cleanup(); });
    // Makes the first StartUpdate load the stored configs even when the version check finds
    // nothing to download.
    IsNeedLoadConfig = true;
    ClientResVersionProvider::Instance().Clear();
    return true;
}

std::shared_ptr<ResAsyncInfo> ResUpdateControler::DetectVersion()
{
    return ResUpdateSteps::Start("DetectVersion", &ResUpdateControlerHandler::DetectVersion);
}

std::shared_ptr<ResAsyncInfo> ResUpdateControler::StartUpdate(int targetChapter)
{
    // Must be set before the run starts: OnUpdateCompleted later stores it as the current chapter,
    // so it also has to keep its value until the run has completed.
    TargetChapter = targetChapter;
    return ResUpdateSteps::Start("StartUpdate", &ResUpdateControlerHandler::StartUpdate);
}

std::shared_ptr<ResAsyncInfo> ResUpdateControler::StartUpdateChapter(int targetChapter)
{
    // With chapter 2 installed, a request for 3 starts an update, while 2 or 1 gets an info that
    // is already done, so the caller can wait on either in the same way. Throws when the client
    // version is not loaded.
    if (CurChapter() < targetChapter)
        return StartUpdate(targetChapter);
    auto info = std::make_shared<ResAsyncInfo>();
    info->IsDone = true;
    info->Progress = 1.0f;
    return info;
}

std::shared_ptr<ResAsyncInfo> ResUpdateControler::RequestConfig()
{
    return ResUpdateSteps::Start("RequestConfig", &ResUpdateControlerHandler::RequestConfig);
}

std::shared_ptr<ResAsyncInfo> ResUpdateControler::LoadConfigAsync()
{
    return ResUpdateSteps::Start("LoadConfigAsync", &ResUpdateControlerHandler::LoadConfigAsync);
}

// Prepares a new run. It also empties the failure handler, so a handler has to be set after this
// call. TargetChapter and the reconnect count are left as they are.
void ResUpdateControler::InitUpdate()
{
    IsNeedUpdate = false;
    IsNeedPauseUpdate = false;
    DownLoadNum = 0;
    HandleUpdateFailed = EventUpdateFailed();
    s_UpdateError = ResUpdateError::None;
    SetUpdateProgressRange(0, 1, 0);
}

// Differs from InitUpdate in two ways: it forgets the target chapter, and it leaves
// IsNeedPauseUpdate alone, so a pause asked for by the finished run can still be read.
void ResUpdateControler::ExitUpdate()
{
    IsNeedUpdate = false;
    DownLoadNum = 0;
    HandleUpdateFailed = EventUpdateFailed();
    TargetChapter = 0;
    s_UpdateError = ResUpdateError::None;
    SetUpdateProgressRange(0, 1, 0);
}

void ResUpdateControler::SetUpdateProgressRange(float start, float max, int progressBarType)
{
    ProgressStart = start;
    ProgressMax = max;
    ProgressBarType = progressBarType;
}

void ResUpdateControler::OnUpdateProgress(float progress)
{
    // ProgressMax is the width of the range, not its end. With start 0.2 and max 0.5, a progress
    // of 0.5 shows 0.45 and a progress of 1 shows 0.7.
    LogicSystem::UpdateLoadingProgress(ProgressStart + ProgressMax * progress);
}

void ResUpdateControler::OnUpdateTip(const std::string& tip) { LogicSystem::UpdateLoadingTip(tip); }
void ResUpdateControler::OnUpdateRandomTip() { LogicSystem::UpdateRandomLoadingTip(); }

void ResUpdateControler::OnUpdateFailed()
{
    // The handler is empty after InitUpdate, ExitUpdate and Reset, and a failure is then passed to
    // nobody.
    if (HandleUpdateFailed)
        HandleUpdateFailed();
}

void ResUpdateControler::OnUpdateVersionInfo()
{
    // Returns quietly where the property methods would throw, since there is no version to display
    // yet.
    if (!ClientVersionInfo || !ClientVersionInfo->Version)
        return;
    const VersionNum& version = *ClientVersionInfo->Version;
    // With channel 1, master 2, resource base 3 and chapter 4, the numbers read 1.2.3
    // (4.16847105); the last field is a constant.
    std::string text = StringFormat(s_VersionInfoFormat, version.AppChannel, version.AppMaster, version.ResBase,
                                    ClientVersionInfo->CurChapter, std::string("16847105"));
    LogicSystem::UpdateVersinoInfo(text);
    ResLoadHelper::Log("OnUpdateVersionInfo:" + text);
}

void ResUpdateControler::OnUpdateCompleted(bool isdownload)
{
    if (isdownload) {
        // Needs a loaded server version; DetectVersion reads that version before it sets
        // IsNeedUpdate. The client takes over the server's version only here, after the steps have
        // succeeded, so a run that fails earlier leaves the old version on record and a later
        // check still finds the update.
        SetClientVersion(ServerVersionInfo->Version->GetVersionStr());
        SetCurChapter(TargetChapter);
        // The client's resource list is written only when the download count is above zero, and
        // the count is cleared so that a later completion does not write it again.
        if (DownLoadNum > 0) {
            ResVersionLoader::SaveClientResVersion();
            DownLoadNum = 0;
        }
        OnUpdateVersionInfo();
    }
    // Runs for a plain load too: a completed run ends the series of reconnects, so the next
    // failure counts from zero.
    ReconnectNum = 0;
    IsNeedSyncPackage = false;
}

std::string ResUpdateControler::ForceDownloadAddress()
{
    // The server's own address format has priority. In either format {0} is the client's channel
    // and {1} the channel name: channel "7" with the name "official" turns the default into a file
    // name of qor_7_official_ab.apk. Without a client version the channel is empty text.
    std::string format = ServerVersionInfo && !ServerVersionInfo->ForceDownloadURL.empty()
                             ? ServerVersionInfo->ForceDownloadURL
                             : std::string(s_DefaultForceDownloadUrl);
    return StringFormat(format, ClientVersionInfo ? ClientVersionInfo->Channel : std::string(),
                        ResUpdateTool::GetChannelName());
}

void ResUpdateControler::OnForceDownload(bool selected)
{
    // A refusal changes nothing: the game stays open and IsNeedPauseUpdate keeps the value
    // DetectVersion gave it.
    if (!selected)
        return;
    std::string address = ForceDownloadAddress();
    ResLoadHelper::Log("OnForceDownload:" + address);
    // The address comes from a downloaded, unsigned file: only a web address
    // is handed to the system's browser (a file or app scheme could open
    // anything on the device); the client quits either way.
    if (address.starts_with("http://") || address.starts_with("https://"))
        Engine::Application::OpenUrl(address);
    else
        Engine::Console::LogError("The package address is no web address: " + address);
    Engine::Application::Quit();
}

// Restores what the lines below name and no more. The bridge hooks, the channel name and the
// switches for the resource server, its skip and the weak check keep their values, so a test that
// changes those must put them back itself.
void ResUpdateControler::Reset()
{
    BuildinClientVersionInfo.reset();
    PersistClientVersionInfo.reset();
    ClientVersionInfo.reset();
    ServerVersionInfo.reset();
    s_UpdateError = ResUpdateError::None;
    IsNeedUpdate = IsNeedPauseUpdate = IsNeedLoadConfig = IsNeedSyncPackage = false;
    DownLoadNum = 0;
    SetUpdateProgressRange(0, 1, 0);
    TargetChapter = 0;
    ReconnectNum = 0;
    HandleUpdateFailed = EventUpdateFailed();
    s_UseDynmaicUrl = true;
    s_ResServerOverride.clear();
    s_EnableZip = true;
    s_AsyncCoroutineMax = 2;
    // The roots are kept from their first use, so without this they would still reflect the
    // settings just cleared.
    ResLoadHelper::ResetRoots();
}
