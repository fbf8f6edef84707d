/*
 * Gives the rest of the client plain calls onto the updater's singletons and static state, and
 * runs a whole update as one routine. RunUpdate takes the controller through cleanup, version
 * check, pause test, update and notice, and waits on ResUpdateSteps::Finished before it reads the
 * record of a stepped task. The result travels through the shared flag, which is false from the
 * start, so an early co_return leaves a refusal behind.
 */
#include "frontend/resupdate/ResUpdateService.h"

#include <algorithm>

#include "Common/Foundation/Format.h"
#include "Platform/Engine/Core/Console.h"
#include "frontend/resupdate/AssetExManager.h"
#include "frontend/resupdate/NormLog.h"
#include "frontend/resupdate/NoticeConfigLoader.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateSteps.h"

ResUpdateService& ResUpdateService::Instance()
{
    static ResUpdateService s_Instance;
    return s_Instance;
}

void ResUpdateService::InitEventLog() { NormLog::Instance().Init(); }

void ResUpdateService::RecordEvent(GameEventCode code) { NormLog::Instance().Record(static_cast<std::int32_t>(code)); }

void ResUpdateService::ClearAllAssetEx() { AssetExManager::Instance().ClearAllAssetEx(); }

bool ResUpdateService::InitContext(const std::string& resourceServer)
{
    std::string root = resourceServer;
    // The server root is joined with "/" + the application folder.
    while (root.ends_with('/'))
        root.pop_back();
    // Stored before the two calls below, so both run with the new root in place. A root given as
    // "host/res//" arrives here as "host/res"; an empty one stays empty.
    ResUpdateControler::s_ResServerOverride = root;
    ResLoadHelper::ResetRoots();
    return ResUpdateControler::InitContext();
}

void ResUpdateService::SetAsyncCoroutineMax(std::int32_t count) { ResUpdateControler::s_AsyncCoroutineMax = count; }

Engine::Routine ResUpdateService::RunUpdate(std::shared_ptr<bool> ok)
{
    using C = ResUpdateControler;
    *ok = false;
    AssetExManager::Instance().Cleanup();
    C::InitUpdate();
    C::OnUpdateProgress(0);
    auto failed = [](const char* step) {
        C::IncReconnectNum();
        Engine::Console::LogError(
            StringFormat("The resource update failed at the {0} (error {1}); see the log", step, C::GetUpdateError()));
    };
    auto detect = C::DetectVersion();
    co_await ResUpdateSteps::Finished(detect);
    if (detect->IsError) {
        failed("version check");
        co_return;
    }
    // A needed package is not a failed attempt: this way out bypasses failed() and leaves the
    // reconnect count alone.
    if (C::IsNeedPauseUpdate) {
        C::ExitUpdate();
        Engine::Console::LogError("The resource update stopped: " + C::ForceDownloadAddress() +
                                  " has the package this client needs");
        co_return;
    }
    // A current chapter of 0 or less is raised to 1.
    auto update = C::StartUpdate(std::max(C::CurChapter(), 1));
    co_await ResUpdateSteps::Finished(update);
    if (update->IsError) {
        failed("update");
        co_return;
    }
    C::ExitUpdate();
    Engine::Console::Log("The resources are up to date: version " + C::ClientVersion());
    *ok = true;
    // The notice only decides whether the login screen shows one: its failure is one console line.
    auto notice = NoticeConfigLoader::RequestNoticeConfig();
    // *ok is already true here, yet the routine ends only once the notice task has, so whoever
    // awaits it waits for the notice too.
    co_await ResUpdateSteps::Finished(notice);
    if (notice->IsError)
        Engine::Console::Log("获取公告列表错误");
}
