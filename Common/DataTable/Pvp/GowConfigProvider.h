#pragma once
// The PvP ladder tables: prizes by rank range, daily time windows and ranks.
// The constant and formula tables belong to the server; their managers stay
// empty in the client.

#include <istream>
#include <string>

#include "Common/DataTable/DataDictionaryMgr.h"
#include "Common/DataTable/DataListMgr.h"
#include "Common/DataTable/Pvp/GowConstConfig.h"
#include "Common/DataTable/Pvp/GowFormulaConfig.h"
#include "Common/DataTable/Pvp/GowPrizeConfig.h"
#include "Common/DataTable/Pvp/GowRankConfig.h"
#include "Common/DataTable/Pvp/GowTimeConfig.h"

class GowConfigProvider {
public:
    static constexpr const char* c_GowPrizeFile = "Public/Gow/GowPrize.txt";
    static constexpr const char* c_GowPrizeRoot = "GowPrize";
    static constexpr const char* c_GowTimeFile = "Public/Gow/GowTime.txt";
    static constexpr const char* c_GowTimeRoot = "GowTime";
    static constexpr const char* c_GowRankFile = "Public/Gow/GowRank.txt";
    static constexpr const char* c_GowRankRoot = "GowRank";

    // The game's one instance; tests make their own.
    static GowConfigProvider& Instance();

    const DataListMgr<GowPrizeConfig>& GowPrizeConfigMgr() const { return m_GowPrizeConfigMgr; }
    // The PvP entrance reads the rows by position.
    const DataListMgr<GowTimeConfig>& GowTimeConfigMgr() const { return m_GowTimeConfigMgr; }
    const DataListMgr<GowRankConfig>& GowRankConfigMgr() const { return m_GowRankConfigMgr; }
    const DataListMgr<GowConstConfig>& GowConstConfigMgr() const { return m_GowConstConfigMgr; }
    const DataDictionaryMgr<GowFormulaConfig>& GowFormulaConfigMgr() const { return m_GowFormulaConfigMgr; }

    // The table files under the data root: prizes, times, then ranks.
    void LoadForClient();
    // One table each, from its file under the data root or from a stream
    // with the table's text.
    void LoadGowPrize(const std::string& file, const std::string& root);
    void LoadGowTime(const std::string& file, const std::string& root);
    void LoadGowRank(const std::string& file, const std::string& root);
    void LoadGowPrize(std::istream* stream);
    void LoadGowTime(std::istream* stream);
    void LoadGowRank(std::istream* stream);

    // The first prize row in file order whose range [FitBegin, FitEnd) holds
    // rank; none when no row does.
    const GowPrizeConfig* FindGowPrizeConfig(int rank) const;

private:
    DataListMgr<GowPrizeConfig> m_GowPrizeConfigMgr;
    DataListMgr<GowTimeConfig> m_GowTimeConfigMgr;
    DataListMgr<GowConstConfig> m_GowConstConfigMgr;
    DataListMgr<GowRankConfig> m_GowRankConfigMgr;
    DataDictionaryMgr<GowFormulaConfig> m_GowFormulaConfigMgr;
};
