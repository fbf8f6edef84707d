#pragma once
// The arena challenges of this run, for the records window: every
// "ge_partnerpvp_result" the main thread sees is kept (newest last), so the
// records outlive the windows of one scene and the battle scene in which
// the result came.  Install once at start-up (the composition root), before
// the first arena battle.  Main thread.

#include <cstddef>
#include <vector>

#include "Client/Lobby/ChallengeInfo.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"

class ArenaRecordStore {
public:
    // The most a run keeps; the oldest goes first.
    static constexpr std::size_t c_MaxRecords = 50;

    static ArenaRecordStore& Instance();

    void Install();
    void Uninstall();
    bool IsInstalled() const { return m_Installed; }

    void Add(const ChallengeInfo& info);
    const std::vector<ChallengeInfo>& Records() const { return m_Records; }
    // Forgets every record (tests, a new account).
    void Clear() { m_Records.clear(); }

private:
    ArenaRecordStore() = default;

    std::vector<ChallengeInfo> m_Records;
    ScopedReceipts m_Receipts;
    bool m_Installed = false;
};
