#pragma once
// The client version table, keyed by main number.

#include <string>

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Ui/VersionConfig.h"

class VersionConfigProvider : public DictionaryProvider<VersionConfig> {
public:
    // The game's one instance; tests make their own.
    static VersionConfigProvider& Instance();

    // The version text of the first row in file order; "0" without rows.
    std::string GetVersionNum() const;
};
