/*
 * Lists the UI tables, pairing each provider type with its text file and a table name.
 */
#include "Common/DataTable/Ui/UiDataTables.h"

#include "Common/DataTable/Ui/NewbieGuideProvider.h"
#include "Common/DataTable/Ui/NotificationConfigProvider.h"
#include "Common/DataTable/Ui/ServerConfigProvider.h"
#include "Common/DataTable/Ui/SystemGuideConfigProvider.h"
#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "Common/DataTable/Ui/VersionConfigProvider.h"

// Each call builds a new vector, so changing the result affects no other caller. A further table
// needs its provider's include above as well as an entry here. VersionConfig is the one entry
// whose path starts with Public/ rather than Client/.
std::vector<DataTableEntry> UiDataTables()
{
    // In the launch's relative order; none needs another while loading.
    return {
        ProviderTableEntry<NewbieGuideProvider>("Client/NewbieGuide.txt", "NewbieGuide"),
        ProviderTableEntry<SystemGuideConfigProvider>("Client/SystemGuideConfig.txt", "SystemGuideConfig"),
        ProviderTableEntry<UiConfigProvider>("Client/UiConfig.txt", "UiConfig"),
        ProviderTableEntry<ServerConfigProvider>("Client/ServerConfig.txt", "ServerConfig"),
        ProviderTableEntry<VersionConfigProvider>("Public/VersionConfig.txt", "VersionConfig"),
        ProviderTableEntry<NotificationConfigProvider>("Client/NotificationConfig.txt", "NotificationConfig"),
    };
}
