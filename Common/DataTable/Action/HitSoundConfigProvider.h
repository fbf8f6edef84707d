#pragma once
// The hit-sound limits.

#include "Common/DataTable/Action/HitSoundConfig.h"
#include "Common/DataTable/DataProvider.h"

class HitSoundConfigProvider : public DictionaryProvider<HitSoundConfig> {
public:
    static HitSoundConfigProvider& Instance();

    // The row with id 0, or none.
    const HitSoundConfig* GetData() const { return GetDataById(0); }
};
