#pragma once
// The corps magic books, found by book id.

#include "Common/DataTable/Corps/MagicBookConfig.h"
#include "Common/DataTable/DataProvider.h"

class MagicBookConfigProvider : public DictionaryProvider<MagicBookConfig> {
public:
    // The game's one instance; tests make their own.
    static MagicBookConfigProvider& Instance();
};
