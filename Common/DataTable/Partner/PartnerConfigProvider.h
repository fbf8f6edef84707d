#pragma once
// The partner table, by partner id.

#include <vector>

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Partner/PartnerConfig.h"

class PartnerConfigProvider : public DictionaryProvider<PartnerConfig> {
public:
    // The game's one instance; tests make their own.
    static PartnerConfigProvider& Instance();

    // A new list of every partner row in file order; the caller may change
    // the list, not the rows.
    std::vector<const PartnerConfig*> GetAllData() const;
};
