#pragma once
// The fashion service stand-in.  The bag's property pop-up puts fashion items
// on and takes them off ("ge_mount_fashion", "ge_unmount_fashion") and the
// fashion window compounds two of them ("ge_compound_fashion"), but the lobby
// defines no message for any of the three: each request is answered at once
// with LC_Failure_NotUnLock on its result topic ("ge_fiton_fashion",
// "ge_fitoff_fashion", "ge_compound_fashion_result") and one log line, so the
// windows see a refusal (and change nothing) instead of waiting for ever.
// Install on the main thread; the answers are made on the logic thread.

#include "GfxLogicBridge/PublishSubscribeSystem.h"

class NullFashionService {
public:
    static NullFashionService& Instance();

    // Subscribes the three requests (again: an earlier subscription ends).
    void Install();
    void Uninstall();
    bool IsInstalled() const { return m_Installed; }

private:
    NullFashionService() = default;

    ScopedReceipts m_Receipts;
    bool m_Installed = false;
};
