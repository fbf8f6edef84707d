/*
 * Builds the list that ties each corps table's provider to its file path and table name.
 * CorpsDataTables names the providers in load order, and Entry turns each name into a full entry
 * through ProviderTableEntry. A new corps table needs its provider header included here and a line
 * in that list.
 */
#include "Common/DataTable/Corps/CorpsDataTables.h"

#include "Common/DataTable/Corps/CorpsBattleConfigProvider.h"
#include "Common/DataTable/Corps/CorpsChallengeConfigProvider.h"
#include "Common/DataTable/Corps/CorpsChallengeDamageRewardConfigProvider.h"
#include "Common/DataTable/Corps/CorpsCommonConfigProvider.h"
#include "Common/DataTable/Corps/CorpsIconConfigProvider.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Corps/CorpsMagicConfigProvider.h"
#include "Common/DataTable/Corps/CorpsMagicResearchConfigProvider.h"
#include "Common/DataTable/Corps/CorpsMemberConfigProvider.h"
#include "Common/DataTable/Corps/CorpsShopConfigProvider.h"
#include "Common/DataTable/Corps/CorpsShopItemConfigProvider.h"
#include "Common/DataTable/Corps/CorpsTavernConfigProvider.h"
#include "Common/DataTable/Corps/GodAsylumAttrConfigProvider.h"
#include "Common/DataTable/Corps/GodAsylumConfigProvider.h"
#include "Common/DataTable/Corps/MagicBookConfigProvider.h"

namespace {

// Every corps table lives under "Public/Corps/" with its name as the file name.
template <class Provider>
DataTableEntry Entry(const std::string& name)
{
    // The one name serves as both file name and table name: "CorpsIconConfig" gives the path
    // "Public/Corps/CorpsIconConfig.txt".
    return ProviderTableEntry<Provider>("Public/Corps/" + name + ".txt", name);
}

}  // namespace

// Returns a new vector on each call. The names follow the files and not always the classes:
// CorpsMagicConfigProvider goes with "MagicConfig" and CorpsMagicResearchConfigProvider with
// "MagicResearchConfig", so a name must not be derived from its provider type.
std::vector<DataTableEntry> CorpsDataTables()
{
    // The launch loads the battle settings last, after the achievement table
    // of another family; no corps table needs another one while loading.
    return {
        Entry<CorpsCommonConfigProvider>("CorpsCommonConfig"),
        Entry<CorpsLevelConfigProvider>("CorpsLevelConfig"),
        Entry<CorpsMemberConfigProvider>("CorpsMemberConfig"),
        Entry<CorpsShopConfigProvider>("CorpsShopConfig"),
        Entry<CorpsShopItemConfigProvider>("CorpsShopItemConfig"),
        Entry<GodAsylumAttrConfigProvider>("GodAsylumAttrConfig"),
        Entry<GodAsylumConfigProvider>("GodAsylumConfig"),
        Entry<CorpsMagicResearchConfigProvider>("MagicResearchConfig"),
        Entry<CorpsIconConfigProvider>("CorpsIconConfig"),
        Entry<CorpsChallengeConfigProvider>("CorpsChallengeConfig"),
        Entry<CorpsChallengeDamageRewardConfigProvider>("CorpsChallengeDamageRewardConfig"),
        Entry<CorpsMagicConfigProvider>("MagicConfig"),
        Entry<CorpsTavernConfigProvider>("CorpsTavernConfig"),
        Entry<MagicBookConfigProvider>("MagicBookConfig"),
        Entry<CorpsBattleConfigProvider>("CorpsBattleConfig"),
    };
}
