#pragma once
// The system guides, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Ui/SystemGuideConfig.h"

class SystemGuideConfigProvider : public DictionaryProvider<SystemGuideConfig> {
public:
    // The game's one instance; tests make their own.
    static SystemGuideConfigProvider& Instance();
};
