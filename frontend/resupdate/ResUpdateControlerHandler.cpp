#include "frontend/resupdate/ResUpdateControlerHandler.h"

#include <array>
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

void Finish(ResAsyncInfo& info)
{
    info.IsDone = true;
    info.Progress = 1.0f;
}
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
    const VersionNum& serverVersion = *C::ServerVersionInfo->Version;
    const VersionNum& clientVersion = *C::ClientVersionInfo->Version;
    C::IsNeedPauseUpdate = false;
    ResLoadHelper::Log(StringFormat("ClientVersion:{0} ServerVersion:{1}", clientVersion.GetVersionStr(),
                                    serverVersion.GetVersionStr()));
    C::IsNeedUpdate = false;
    int app = VersionNum::CompareApp(clientVersion, serverVersion);
    if (app < 0) {
        C::IsNeedPauseUpdate = true;
        ResLoadHelper::Log("有新版本可更新，版本号：" + serverVersion.GetVersionStr());
        MyAction<bool> answer([](bool selected) { C::OnForceDownload(selected); });
        GfxSystem::Instance().EventChannelForGfx().Publish(
            "ge_show_yesornot", "ui",
            MakeArgs(ResLoadHelper::DictText(5, "版本过旧，你需要更新一下"), ResLoadHelper::DictText(28, "更新"),
                     answer));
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
    Finish(*info);
}

Engine::Routine ResUpdateControlerHandler::StartUpdate(std::shared_ptr<ResAsyncInfo> info)
{
    if (C::IsNeedUpdate) {
        ResUpdateCallback::OnStartUpdate();
        C::OnUpdateProgress(0.1f);
        C::IsNeedLoadConfig = false;
        auto list = ResVersionLoader::LoadClientResVersion();
        co_await Finished(list);
        if (list->IsError) {
            Tip("加载本地资源列表错误");
            ResLoadHelper::ErrLog("加载本地资源列表错误");
            info->IsError = true;
            co_return;
        }
        C::OnUpdateProgress(0.2f);
        auto config = C::RequestConfig();
        co_await Finished(config);
        if (config->IsError) {
            Tip("请求版本信息错误");
            ResLoadHelper::ErrLog("请求版本信息错误");
            info->IsError = true;
            co_return;
        }
        C::OnUpdateProgress(0.5f);
        auto download = ResDownLoader::StartDownload();
        co_await Finished(download);
        if (download->IsError) {
            Tip("更新资源错误");
            ResLoadHelper::ErrLog("更新资源错误");
            info->IsError = true;
            co_return;
        }
        C::OnUpdateCompleted(true);
        ResUpdateCallback::OnEndUpdate();
    } else if (C::IsNeedLoadConfig) {
        C::OnUpdateProgress(0.1f);
        C::IsNeedLoadConfig = false;
        auto list = ResVersionLoader::LoadClientResVersion();
        co_await Finished(list);
        if (list->IsError) {
            Tip("加载本地资源列表错误");
            ResLoadHelper::ErrLog("加载本地资源列表错误");
            info->IsError = true;
            co_return;
        }
        C::OnUpdateProgress(0.2f);
        auto config = C::LoadConfigAsync();
        co_await Finished(config);
        if (config->IsError) {
            Tip("加载版本信息错误");
            ResLoadHelper::ErrLog("加载版本信息错误");
            info->IsError = true;
            co_return;
        }
        C::OnUpdateCompleted(false);
    }
    Tip(ResLoadHelper::DictText(24, "正在获取服务器列表…"));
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
struct ConfigStep {
    std::shared_ptr<ResAsyncInfo> (*start)();
    const char* error;
};

// The version, cache and sheet steps in turn; the first that fails ends the
// run with its log line.
Engine::Routine RunConfigSteps(std::shared_ptr<ResAsyncInfo> info, std::array<ConfigStep, 3> steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        auto step = steps[i].start();
        co_await Finished(step);
        if (step->IsError) {
            ResLoadHelper::ErrLog(steps[i].error);
            info->IsError = true;
            co_return;
        }
        if (i == 1)
            C::OnUpdateProgress(0.3f);
    }
    Finish(*info);
}
}

Engine::Routine ResUpdateControlerHandler::RequestConfig(std::shared_ptr<ResAsyncInfo> info)
{
    return RunConfigSteps(std::move(info), {{{&ResVersionLoader::RequestResVersion, "请求版本资源错误"},
                                             {&ResCacheLoader::RequestResCache, "请求资源缓存列表错误"},
                                             {&ResSheetLoader::RequestResSheet, "请求表格资源错误"}}});
}

Engine::Routine ResUpdateControlerHandler::LoadConfigAsync(std::shared_ptr<ResAsyncInfo> info)
{
    return RunConfigSteps(std::move(info), {{{&ResVersionLoader::LoadResVersion, "加载版本资源错误"},
                                             {&ResCacheLoader::LoadResCache, "加载缓存资源列表错误"},
                                             {&ResSheetLoader::LoadResSheet, "加载表格资源列表错误"}}});
}
