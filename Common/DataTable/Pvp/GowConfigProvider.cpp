/*
 * Loads the prize, time and rank tables, each into its own manager, from a file or a stream, and
 * finds the prize for a ladder rank.
 */
#include "Common/DataTable/Pvp/GowConfigProvider.h"

GowConfigProvider& GowConfigProvider::Instance()
{
    static GowConfigProvider s_Instance;
    return s_Instance;
}

void GowConfigProvider::LoadForClient()
{
    LoadGowPrize(c_GowPrizeFile, c_GowPrizeRoot);
    LoadGowTime(c_GowTimeFile, c_GowTimeRoot);
    LoadGowRank(c_GowRankFile, c_GowRankRoot);
}

void GowConfigProvider::LoadGowPrize(const std::string& file, const std::string& root)
{
    m_GowPrizeConfigMgr.CollectDataFromDBC(file, root);
}

void GowConfigProvider::LoadGowTime(const std::string& file, const std::string& root)
{
    m_GowTimeConfigMgr.CollectDataFromDBC(file, root);
}

void GowConfigProvider::LoadGowRank(const std::string& file, const std::string& root)
{
    m_GowRankConfigMgr.CollectDataFromDBC(file, root);
}

void GowConfigProvider::LoadGowPrize(std::istream* stream) { m_GowPrizeConfigMgr.CollectDataFromDBC(stream); }

void GowConfigProvider::LoadGowTime(std::istream* stream) { m_GowTimeConfigMgr.CollectDataFromDBC(stream); }

void GowConfigProvider::LoadGowRank(std::istream* stream) { m_GowRankConfigMgr.CollectDataFromDBC(stream); }

// Prizes cover ranges, so the rows are scanned instead of looked up by key. With ranges [1, 2) and
// [2, 11), rank 2 gets the second row and rank 11 gets null. Where ranges overlap, file order
// decides.
const GowPrizeConfig* GowConfigProvider::FindGowPrizeConfig(int rank) const
{
    for (const auto& prize : m_GowPrizeConfigMgr.GetData())
        if (prize->Fits(rank))
            return prize.get();
    return nullptr;
}
