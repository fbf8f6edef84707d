/*
 * Contains the routines behind the updater's main operations. DetectVersion compares client and
 * server versions and leaves its verdict in the controller's flags; StartUpdate reads those flags,
 * runs either the download or the load steps, and then requests the server list. One of those
 * steps is itself RequestConfig or LoadConfigAsync, which run the version, cache and sheet loaders
 * in order. Each run reports through its own ResAsyncInfo, and the first failed step ends it.
 */
#include "frontend/resupdate/ResUpdateControlerHandler.h"

#include <array>
#include <span>
#include <utility>

#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "frontend/resupdate/ResCacheLoader.h"
#include "frontend/resupdate/ResDownLoader.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResSheetLoader.h"
#include "frontend/resupdate/ResUpdateCallback.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateSteps.h"
#include "frontend/resupdate/ResVersionLoader.h"
#include "frontend/resupdate/ServerConfigLoader.h"
#include "frontend/resupdate/VersionLoader.h"

using C = ResUpdateControler;
using ResUpdateSteps::Finished;

namespace {
void Tip(const std::string& text) { LogicSystem::UpdateLoadingTip(text); }

// The mark of success. A run that fails sets IsError instead and leaves IsDone untouched.
void Finish(ResAsyncInfo& info)
{
    info.IsDone = true;
    info.Progress = 1.0f;
}

// One stepped task of a run: what starts it, the line logged when it fails,
// and the progress reported once it has succeeded (below 0: none).
struct UpdateStep {
    std::shared_ptr<ResAsyncInfo> (*start)();
    const char* error;
    float progress = -1.0f;
};

// The config steps run inside a step of StartUpdate, so they only log and leave the tip to the
// outer step. If the cache request fails, its own line is logged first, then StartUpdate logs and
// shows the error of its RequestConfig step.
enum class ShowTip : bool { No, Yes };

// After a step's task has ended: false, with the run marked failed and the
// step's error logged (and shown as the tip when asked), when the task failed.
bool StepSucceeded(ResAsyncInfo& run, const UpdateStep& step, const ResAsyncInfo& task, ShowTip showTip)
{
    if (task.IsError) {
        if (showTip == ShowTip::Yes)
            Tip(step.error);
        ResLoadHelper::ErrLog(step.error);
        run.IsError = true;
        return false;
    }
    // The negative default means no report, so a step could still ask for a progress of exactly 0.
    if (step.progress >= 0.0f)
        C::OnUpdateProgress(step.progress);
    return true;
}

// Both runs first read the local resource list, then the config: requested
// and downloaded from the server, or only loaded from what is stored.
constexpr UpdateStep c_LocalListStep{&ResVersionLoader::LoadClientResVersion, "加载本地资源列表错误", 0.2f};
// The order matters: the download comes last, after the local list and the server's config have
// been read. Together with the cache step inside RequestConfig, the reports rise from 0.1 through
// 0.2 and 0.3 to 0.5, and StartUpdate ends with 1.0.
constexpr std::array c_DownloadSteps{c_LocalListStep, UpdateStep{&C::RequestConfig, "请求版本信息错误", 0.5f},
                                     UpdateStep{&ResDownLoader::StartDownload, "更新资源错误"}};
constexpr std::array c_LoadSteps{c_LocalListStep, UpdateStep{&C::LoadConfigAsync, "加载版本信息错误"}};
}

Engine::Routine ResUpdateControlerHandler::DetectVersion(std::shared_ptr<ResAsyncInfo> info)
{
    ResUpdateCallback::OnStartDetectVersion();
    Tip(ResLoadHelper::DictText(25, "版本检测中…"));
    if (C::s_EnableResServerSkip && C::GetReconnectNum() >= C::GetReconnectSkipNumMax()) {
        ResLoadHelper::Log("无法连接资源服务器，直接跳过资源更新！");
        C::IsNeedUpdate = false;
    } else if (!C::s_EnableResServer) {
        ResLoadHelper::Log("关闭资源服务器，要求资源都置于本地！");
        C::IsNeedUpdate = false;
        co_return;
    }
    auto client = VersionLoader::RequestClientVersion();
    co_await Finished(client);
    if (client->IsError) {
        Tip("加载客户端版本信息错误");
        Engine::Console::LogError("加载客户端版本信息错误");
        info->IsError = true;
        co_return;
    }
    auto server = VersionLoader::RequestServerVersion();
    co_await Finished(server);
    if (server->IsError) {
        Tip("加载服务器版本错误");
        ResLoadHelper::ErrLog("加载服务器版本错误");
        info->IsError = true;
        co_return;
    }
    // Both requests must have succeeded before these are read, as the optionals are not tested
    // here. The references point into the shared records; no co_await follows, so the routine is
    // not suspended while it uses them.
    const VersionNum& serverVersion = *C::ServerVersionInfo->Version;
    const VersionNum& clientVersion = *C::ClientVersionInfo->Version;
    C::IsNeedPauseUpdate = false;
    ResLoadHelper::Log(StringFormat("ClientVersion:{0} ServerVersion:{1}", clientVersion.GetVersionStr(),
                                    serverVersion.GetVersionStr()));
    // Cleared before the comparison, so only the branch that finds newer resources for the same
    // app version turns it on.
    C::IsNeedUpdate = false;
    int app = VersionNum::CompareApp(clientVersion, serverVersion);
    // An older app needs a new package, which a resource download cannot supply. The run therefore
    // asks for a pause and puts the question to the player, and IsNeedUpdate stays false.
    if (app < 0) {
        C::IsNeedPauseUpdate = true;
        ResLoadHelper::Log("有新版本可更新，版本号：" + serverVersion.GetVersionStr());
        // The answer may arrive after this routine has ended; the lambda captures nothing, so it
        // does not depend on the routine's locals.
        MyAction<bool> answer([](bool selected) { C::OnForceDownload(selected); });
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowYesornot,
                                                           ResLoadHelper::DictText(5, "版本过旧，你需要更新一下"),
                                                           ResLoadHelper::DictText(28, "更新"), answer);
    } else if (app == 0) {
        if (VersionNum::CompareRes(clientVersion, serverVersion) >= 0) {
            ResLoadHelper::Log("已经是最新版本:" + serverVersion.GetVersionStr());
        } else {
            ResLoadHelper::Log("检测到有资源需要更新:" + serverVersion.GetVersionStr());
            C::IsNeedUpdate = true;
        }
    } else {
        ResLoadHelper::Log("客户端版本高于服务器版本:" + serverVersion.GetVersionStr());
    }
    ResUpdateCallback::OnEndDetectVersion(false);
    // The check counts as successful even when a new package is needed. Callers learn the outcome
    // from IsNeedUpdate and IsNeedPauseUpdate, not from the info.
    Finish(*info);
}

Engine::Routine ResUpdateControlerHandler::StartUpdate(std::shared_ptr<ResAsyncInfo> info)
{
    // A newer server version is downloaded; otherwise a pending config is only loaded again.
    const bool download = C::IsNeedUpdate;
    if (download || C::IsNeedLoadConfig) {
        if (download)
            ResUpdateCallback::OnStartUpdate();
        C::OnUpdateProgress(0.1f);
        C::IsNeedLoadConfig = false;
        using Steps = std::span<const UpdateStep>;
        // The two arrays have different lengths and so different types; the span gives the loop
        // one type for both. They have static storage, so the span stays valid while the routine
        // is suspended.
        const Steps steps = download ? Steps(c_DownloadSteps) : Steps(c_LoadSteps);
        for (const UpdateStep& step : steps) {
            auto task = step.start();
            co_await Finished(task);
            if (!StepSucceeded(*info, step, *task, ShowTip::Yes))
                co_return;
        }
        // Reached only when no step has failed. It uses the copy of the flag taken at the start,
        // because InitUpdate or ExitUpdate may clear IsNeedUpdate while a step is awaited.
        C::OnUpdateCompleted(download);
        if (download)
            ResUpdateCallback::OnEndUpdate();
    }
    Tip(ResLoadHelper::DictText(24, "正在获取服务器列表…"));
    // Runs even when there was nothing to update. After a download the new version and chapter are
    // already saved, so a failure here fails the run without undoing them.
    auto servers = ServerConfigLoader::RequestServerList();
    co_await Finished(servers);
    if (servers->IsError) {
        Tip("获取服务器列表错误");
        Engine::Console::LogError("获取服务器列表错误");
        C::IsNeedPauseUpdate = true;
        info->IsError = true;
        co_return;
    }
    Finish(*info);
    C::OnUpdateProgress(1.0f);
}

namespace {
// The version, cache and sheet steps in turn; the first that fails ends the
// run with its log line.
Engine::Routine RunConfigSteps(std::shared_ptr<ResAsyncInfo> info, std::array<UpdateStep, 3> steps)
{
    // The steps and the info are taken by value, so the coroutine keeps its own copies. The
    // callers build the array as a temporary and return at once, and a reference to it would
    // dangle after the first suspension.
    for (const UpdateStep& step : steps) {
        auto task = step.start();
        co_await Finished(task);
        if (!StepSucceeded(*info, step, *task, ShowTip::No))
            co_return;
    }
    Finish(*info);
}
}

Engine::Routine ResUpdateControlerHandler::RequestConfig(std::shared_ptr<ResAsyncInfo> info)
{
    // Not a coroutine itself: it hands on the routine made by RunConfigSteps. The cache step's 0.3
    // fits between the 0.2 and 0.5 that StartUpdate reports around this call.
    return RunConfigSteps(std::move(info), {{{&ResVersionLoader::RequestResVersion, "请求版本资源错误"},
                                             {&ResCacheLoader::RequestResCache, "请求资源缓存列表错误", 0.3f},
                                             {&ResSheetLoader::RequestResSheet, "请求表格资源错误"}}});
}

Engine::Routine ResUpdateControlerHandler::LoadConfigAsync(std::shared_ptr<ResAsyncInfo> info)
{
    // The same three configs in the same order, taken from what is stored. In this run StartUpdate
    // reports nothing more until its final 1.0.
    return RunConfigSteps(std::move(info), {{{&ResVersionLoader::LoadResVersion, "加载版本资源错误"},
                                             {&ResCacheLoader::LoadResCache, "加载缓存资源列表错误", 0.3f},
                                             {&ResSheetLoader::LoadResSheet, "加载表格资源列表错误"}}});
}
