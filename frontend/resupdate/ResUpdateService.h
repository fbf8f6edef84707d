#pragma once
// The resource updater as the root object and the launch reach it: the
// event log, the asset store, the hooks of a published client and its
// update (the loading task's share: version check, update, server list).
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Engine/Core/Routine.h"
#include "frontend/resupdate/NormLog.h"

class ResUpdateService {
public:
    static ResUpdateService& Instance();

    void InitEventLog();                   // NormLog.Init
    void RecordEvent(GameEventCode code);  // NormLog.Record
    // Releases every extended asset, at quit.
    void ClearAllAssetEx();
    // A published client, at the first frame: installs the updater's hooks;
    // resourceServer is the server root the update asks.
    bool InitContext(const std::string& resourceServer);
    // A published client's update, before anything loads the resources:
    // *ok true when the game may go on.
    Engine::Routine RunUpdate(std::shared_ptr<bool> ok);
    // The cap of parallel download routines, from the machine's quality tier.
    void SetAsyncCoroutineMax(std::int32_t count);
};
