/*
 * Keeps two independent tables behind one shared instance and forwards loads and lookups to the
 * manager of each. Loading one leaves the other untouched.
 */
#pragma once
// The NPC table and the NPC level-up table.

#include <istream>
#include <string>

#include "Common/DataTable/Character/Data_NpcConfig.h"
#include "Common/DataTable/Character/LevelupConfig.h"
#include "Common/DataTable/DataDictionaryMgr.h"

class NpcConfigProvider {
public:
    static NpcConfigProvider& Instance();

    // The file and stream overloads feed the same manager. CharacterDataTables takes the address
    // of both, so their signatures must keep matching the pointer types of SubTable.
    void LoadNpcConfig(const std::string& file, const std::string& root)
    {
        m_NpcConfigMgr.CollectDataFromDBC(file, root);
    }
    void LoadNpcConfig(std::istream* stream) { m_NpcConfigMgr.CollectDataFromDBC(stream); }
    const Data_NpcConfig* GetNpcConfigById(int id) const { return m_NpcConfigMgr.GetDataById(id); }

    void LoadNpcLevelupConfig(const std::string& file, const std::string& root)
    {
        m_NpcLevelupConfigMgr.CollectDataFromDBC(file, root);
    }
    void LoadNpcLevelupConfig(std::istream* stream) { m_NpcLevelupConfigMgr.CollectDataFromDBC(stream); }
    const LevelupConfig* GetNpcLevelupConfigById(int id) const { return m_NpcLevelupConfigMgr.GetDataById(id); }

    // Read-only access to a whole table; the loader's entries use it to count rows.
    const DataDictionaryMgr<Data_NpcConfig>& NpcConfigMgr() const { return m_NpcConfigMgr; }
    const DataDictionaryMgr<LevelupConfig>& NpcLevelupConfigMgr() const { return m_NpcLevelupConfigMgr; }

private:
    DataDictionaryMgr<Data_NpcConfig> m_NpcConfigMgr;
    DataDictionaryMgr<LevelupConfig> m_NpcLevelupConfigMgr;
};
