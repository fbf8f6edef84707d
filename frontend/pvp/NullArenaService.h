#pragma once
// The arena's requests until an arena service exists: the lobby protocol
// carries no arena message, so each request is answered here, on the logic
// thread, with its result topic queued for the main thread, so that no
// connect hint waits for an answer that never comes.
//   "query_match_group" -> "match_group_result"
//   "buy_fight_count"   -> "buy_fight_count_result" (LC_Failure_Unknown, 0, 0)
//   "query_history"     -> "query_history_result"
// The records window lists what ArenaRecordStore holds of this run.  Install
// once at start-up (the composition root); a later install replaces the
// earlier subscriptions.

#include "GfxLogicBridge/PublishSubscribeSystem.h"

class NullArenaService {
public:
    // The result code a purchase of fights is refused with.
    static constexpr int c_BuyRefused = 8;

    static NullArenaService& Instance();

    void Install();
    void Uninstall();
    bool IsInstalled() const { return m_Installed; }

private:
    NullArenaService() = default;

    ScopedReceipts m_Receipts;
    bool m_Installed = false;
};
