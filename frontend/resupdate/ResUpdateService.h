#pragma once
// The resource updater as the root object and the launch reach it: the
// event log, the asset store, the hooks of a published client and its
// update (the loading task's share: version check, update, server list).

#include "frontend/Interfaces/IResourceUpdate.h"

class ResUpdateService : public IResourceUpdate {
public:
    static ResUpdateService& Instance();

    void InitEventLog() override;
    void RecordEvent(GameEventCode code) override;
    void ClearAllAssetEx() override;
    bool InitContext(const std::string& resourceServer) override;
    Engine::Routine RunUpdate(std::shared_ptr<bool> ok) override;
    void SetAsyncCoroutineMax(std::int32_t count) override;
};
