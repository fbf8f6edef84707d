/*
 * Collects challenge results from the event channel in one shared list: Install subscribes Add,
 * which drops the oldest record once the list is full.
 */
#include "frontend/pvp/ArenaRecordStore.h"

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"

ArenaRecordStore& ArenaRecordStore::Instance()
{
    static ArenaRecordStore s_Store;
    return s_Store;
}

void ArenaRecordStore::Install()
{
    // Earlier receipts go first, so a repeated Install does not store each result twice.
    Uninstall();
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GePartnerpvpResult,
                                              MyAction<ChallengeInfo>([this](ChallengeInfo info) { Add(info); })));
    m_Installed = true;
}

void ArenaRecordStore::Uninstall()
{
    m_Receipts.Clear();
    m_Installed = false;
}

void ArenaRecordStore::Add(const ChallengeInfo& info)
{
    if (m_Records.size() >= c_MaxRecords)
        m_Records.erase(m_Records.begin());
    m_Records.push_back(info);
}
