#pragma once
// What the updater's stepped tasks share: a fresh progress record started
// on the task host, and the reachability test asked before each download.

#include <functional>
#include <memory>

#include "GfxLogicBridge/ResUpdateHandler.h"
#include "Platform/Engine/Core/Routine.h"

namespace ResUpdateSteps {

// A record whose task is started on CoroutineInsManager.Instance; without a
// host the record fails at once (logged), never waits forever.
std::shared_ptr<ResAsyncInfo> Start(const char* name,
                                    const std::function<Engine::Routine(std::shared_ptr<ResAsyncInfo>)>& task);
// Waits until the task of a record has ended.
Engine::Wait::Until Finished(const std::shared_ptr<ResAsyncInfo>& info);
bool NetworkReachable();

}
