#include "Common/DataTable/Ui/UiDataTables.h"

#include "Common/DataTable/Ui/NewbieGuideProvider.h"
#include "Common/DataTable/Ui/NotificationConfigProvider.h"
#include "Common/DataTable/Ui/ServerConfigProvider.h"
#include "Common/DataTable/Ui/SystemGuideConfigProvider.h"
#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "Common/DataTable/Ui/VersionConfigProvider.h"

namespace {

template <class Provider>
DataTableEntry Entry(std::string file, std::string root)
{
    return {std::move(file), std::move(root),
            [](const std::string& path, const std::string& label) { Provider::Instance().Load(path, label); },
            [] { return Provider::Instance().GetCount(); }};
}

}  // namespace

std::vector<DataTableEntry> UiDataTables()
{
    // In the launch's relative order; none needs another while loading.
    return {
        Entry<NewbieGuideProvider>("Client/NewbieGuide.txt", "NewbieGuide"),
        Entry<SystemGuideConfigProvider>("Client/SystemGuideConfig.txt", "SystemGuideConfig"),
        Entry<UiConfigProvider>("Client/UiConfig.txt", "UiConfig"),
        Entry<ServerConfigProvider>("Client/ServerConfig.txt", "ServerConfig"),
        Entry<VersionConfigProvider>("Public/VersionConfig.txt", "VersionConfig"),
        Entry<NotificationConfigProvider>("Client/NotificationConfig.txt", "NotificationConfig"),
    };
}
