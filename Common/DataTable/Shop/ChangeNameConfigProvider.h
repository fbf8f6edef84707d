#pragma once
// The rename prices, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Shop/ChangeNameConfig.h"

class ChangeNameConfigProvider : public DictionaryProvider<ChangeNameConfig> {
public:
    // The game's one instance; tests make their own.
    static ChangeNameConfigProvider& Instance();

    const ChangeNameConfig* GetChangeNameConfigById(int id) const { return GetDataById(id); }
};
