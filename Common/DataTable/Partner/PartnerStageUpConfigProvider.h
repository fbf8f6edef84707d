#pragma once
// The cost of each partner skill stage, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Partner/PartnerStageUpConfig.h"

class PartnerStageUpConfigProvider : public DictionaryProvider<PartnerStageUpConfig> {
public:
    // The game's one instance; tests make their own.
    static PartnerStageUpConfigProvider& Instance();
};
