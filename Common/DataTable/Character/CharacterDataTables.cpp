/*
 * Builds the list of entries through which the character tables are loaded, counted and reset.
 * Each entry pairs a file and a root name with callbacks that reach a provider only when they run,
 * so building the list loads nothing. Providers with several tables go through SubTable, while
 * those with a single table use ProviderTableEntry.
 */
#include "Common/DataTable/Character/CharacterDataTables.h"

#include "Common/DataTable/Character/AttributeScoreConfigProvider.h"
#include "Common/DataTable/Character/GrowingConfigProvider.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Character/PLBPlayerConfigProvider.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"

namespace {

// A table of a provider that holds several, each with its own pair of loads;
// its reset empties the whole provider.
template <class Provider, class Manager>
DataTableEntry SubTable(std::string file, std::string root,
                        void (Provider::*loadFile)(const std::string&, const std::string&),
                        void (Provider::*loadStream)(std::istream*), const Manager& (Provider::*manager)() const)
{
    // The initializers are positional and must keep the member order of DataTableEntry. The
    // lambdas capture only member pointers and ask for the instance on each call. As the reset
    // covers the whole provider, resetting the NpcConfig entry also drops the NpcLevelupConfig
    // rows, so a reset must not follow the load of a sibling table that is still needed.
    return {std::move(file),
            std::move(root),
            [loadFile](const std::string& f, const std::string& r) { (Provider::Instance().*loadFile)(f, r); },
            [manager] { return int(((Provider::Instance().*manager)()).GetDataCount()); },
            [loadStream](std::istream* stream) { (Provider::Instance().*loadStream)(stream); },
            {},
            [] { ResetProvider(Provider::Instance()); }};
}

}  // namespace

std::vector<DataTableEntry> CharacterDataTables()
{
    using Npc = NpcConfigProvider;
    using Player = PlayerConfigProvider;
    // Both load arguments name the same overloaded method; the parameter types of SubTable pick
    // the file overload for the first and the stream overload for the second.
    // GrowingConfigProvider passes its accessor explicitly because it is not called Instance.
    return {
        SubTable("Public/NpcConfig.txt", "NpcConfig", &Npc::LoadNpcConfig, &Npc::LoadNpcConfig, &Npc::NpcConfigMgr),
        SubTable("Public/NpcLevelupConfig.txt", "NpcLevelupConfig", &Npc::LoadNpcLevelupConfig,
                 &Npc::LoadNpcLevelupConfig, &Npc::NpcLevelupConfigMgr),
        SubTable("Public/PlayerConfig.txt", "PlayerConfig", &Player::LoadPlayerConfig, &Player::LoadPlayerConfig,
                 &Player::PlayerConfigMgr),
        SubTable("Public/PlayerLevelupConfig.txt", "PlayerLevelupConfig", &Player::LoadPlayerLevelupConfig,
                 &Player::LoadPlayerLevelupConfig, &Player::PlayerLevelupConfigMgr),
        SubTable("Public/PlayerLevelupExpConfig.txt", "PlayerLevelupExpConfig", &Player::LoadPlayerLevelupExpConfig,
                 &Player::LoadPlayerLevelupExpConfig, &Player::PlayerLevelupExpConfigMgr),
        ProviderTableEntry<AttributeScoreConfigProvider>("Public/AttributeScoreConfig.txt", "AttributeScoreConfig"),
        ProviderTableEntry("Public/Activity/GrowingConfig.txt", "GrowingConfig", &GrowingConfigProvider::Instacne),
        ProviderTableEntry<PLBPlayerConfigProvider>("Public/PLBPlayerConfig.txt", "PLBPlayerConfig"),
    };
}
