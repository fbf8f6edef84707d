#pragma once
// The start-up values of the mecha mode.

#include "Common/DataTable/Character/PLBPlayerConfig.h"
#include "Common/DataTable/DataProvider.h"

class PLBPlayerConfigProvider : public DictionaryProvider<PLBPlayerConfig> {
public:
    static PLBPlayerConfigProvider& Instance();

    const PLBPlayerConfig* GetPLBPlayerConfigById(int id) const { return GetDataById(id); }
};
