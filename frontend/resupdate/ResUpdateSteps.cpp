/*
 * Ties a task to a shared progress record and turns that record into a wait condition. Start keeps
 * the host's routine handle in the record, and Finished polls the handle, not IsDone or IsError,
 * so a task that stops without marking its record still ends the wait.
 */
#include "frontend/resupdate/ResUpdateSteps.h"

#include "Platform/Engine/Core/Application.h"
#include "frontend/resupdate/CoroutineInsManager.h"
#include "frontend/resupdate/ResLoadHelper.h"

namespace ResUpdateSteps {

std::shared_ptr<ResAsyncInfo> Start(const char* name,
                                    const std::function<Engine::Routine(std::shared_ptr<ResAsyncInfo>)>& task)
{
    auto info = std::make_shared<ResAsyncInfo>();
    CoroutineInsManager* host = CoroutineInsManager::Instance();
    if (!host) {
        ResLoadHelper::ErrLog(std::string(name) + ": no scene object GfxGameRoot hosts the updater's tasks");
        info->IsError = true;
        return info;
    }
    info->CurCoroutine = host->StartRoutine(task(info));
    return info;
}

Engine::Wait::Until Finished(const std::shared_ptr<ResAsyncInfo>& info)
{
    // The lambda owns a reference to the record. An invalid handle, as after a Start without a
    // host, ends the wait at once.
    return Engine::Wait::Until{[info] {
        CoroutineInsManager* host = CoroutineInsManager::Instance();
        return !info->CurCoroutine.IsValid() || !host || !host->IsRoutineRunning(info->CurCoroutine);
    }};
}

bool NetworkReachable()
{
    return Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

}
