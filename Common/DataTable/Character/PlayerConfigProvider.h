/*
 * Holds three separate row tables behind one shared object and passes each load or lookup on to
 * the table concerned. A table is filled from a file or from a stream, and its rows are then found
 * by id. The tables share no state, so loading one leaves the other two as they were.
 */
#pragma once
// The hero-class table, the player level-up table and the experience per
// player level.

#include <istream>
#include <string>

#include "Common/DataTable/Character/Data_PlayerConfig.h"
#include "Common/DataTable/Character/LevelupConfig.h"
#include "Common/DataTable/Character/PlayerLevelupExpConfig.h"
#include "Common/DataTable/DataDictionaryMgr.h"

class PlayerConfigProvider {
public:
    static PlayerConfigProvider& Instance();

    // The overloads differ only in the source of the rows: a file name with its root, or an open
    // stream. Both fill the same manager, and neither hands a result back to the caller.
    void LoadPlayerConfig(const std::string& file, const std::string& root)
    {
        m_PlayerConfigMgr.CollectDataFromDBC(file, root);
    }
    void LoadPlayerConfig(std::istream* stream) { m_PlayerConfigMgr.CollectDataFromDBC(stream); }
    const Data_PlayerConfig* GetPlayerConfigById(int id) const { return m_PlayerConfigMgr.GetDataById(id); }

    void LoadPlayerLevelupConfig(const std::string& file, const std::string& root)
    {
        m_PlayerLevelupConfigMgr.CollectDataFromDBC(file, root);
    }
    void LoadPlayerLevelupConfig(std::istream* stream) { m_PlayerLevelupConfigMgr.CollectDataFromDBC(stream); }
    const LevelupConfig* GetPlayerLevelupConfigById(int id) const { return m_PlayerLevelupConfigMgr.GetDataById(id); }

    void LoadPlayerLevelupExpConfig(const std::string& file, const std::string& root)
    {
        m_PlayerLevelupExpConfigMgr.CollectDataFromDBC(file, root);
    }
    void LoadPlayerLevelupExpConfig(std::istream* stream) { m_PlayerLevelupExpConfigMgr.CollectDataFromDBC(stream); }
    // The id is the level.
    const PlayerLevelupExpConfig* GetPlayerLevelupExpConfigById(int id) const
    {
        return m_PlayerLevelupExpConfigMgr.GetDataById(id);
    }

    // These give read-only access to a whole table, for callers that need more than one row by id;
    // being const, they cannot be used to load.
    const DataDictionaryMgr<Data_PlayerConfig>& PlayerConfigMgr() const { return m_PlayerConfigMgr; }
    const DataDictionaryMgr<LevelupConfig>& PlayerLevelupConfigMgr() const { return m_PlayerLevelupConfigMgr; }
    const DataDictionaryMgr<PlayerLevelupExpConfig>& PlayerLevelupExpConfigMgr() const
    {
        return m_PlayerLevelupExpConfigMgr;
    }

private:
    DataDictionaryMgr<Data_PlayerConfig> m_PlayerConfigMgr;
    DataDictionaryMgr<LevelupConfig> m_PlayerLevelupConfigMgr;
    DataDictionaryMgr<PlayerLevelupExpConfig> m_PlayerLevelupExpConfigMgr;
};
