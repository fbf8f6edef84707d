#pragma once
// The local notifications, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Ui/Data_NotificationConfig.h"

class NotificationConfigProvider : public DictionaryProvider<Data_NotificationConfig> {
public:
    // The game's one instance; tests make their own.
    static NotificationConfigProvider& Instance();

    // The manager; the notification logic walks its rows.
    const DataDictionaryMgr<Data_NotificationConfig>& NotificationConfigMgr() const { return m_Mgr; }
};
