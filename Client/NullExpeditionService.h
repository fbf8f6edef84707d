#pragma once
// The expedition mode's service stand-in.  The treasure map asks the
// service to start a level ("ge_request_expedition") or to reset the map
// ("ge_expedition_reset"), but this client speaks to no such service: each
// request is answered at once with "ge_expedition_info" LC_Failure_Time
// (the map shows its tip that the mode is not open) and one log line, so no
// window waits for an answer that never comes.  Install on the main thread;
// the answers are made on the logic thread.

#include "GfxLogicBridge/PublishSubscribeSystem.h"

class NullExpeditionService {
public:
    static NullExpeditionService& Instance();

    // Subscribes both requests (again: an earlier subscription ends).
    void Install();
    void Uninstall();
    bool IsInstalled() const { return m_Installed; }

private:
    NullExpeditionService() = default;

    ScopedReceipts m_Receipts;
    bool m_Installed = false;
};
