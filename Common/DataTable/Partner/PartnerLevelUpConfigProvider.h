#pragma once
// The cost of each partner addition level, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfig.h"

class PartnerLevelUpConfigProvider : public DictionaryProvider<PartnerLevelUpConfig> {
public:
    // The game's one instance; tests make their own.
    static PartnerLevelUpConfigProvider& Instance();
};
