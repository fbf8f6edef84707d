#pragma once
// The sound table; in the editor it reads the same text file as the skill
// sound groups.

#include "Common/DataTable/Action/SoundConfig.h"
#include "Common/DataTable/DataProvider.h"

class SoundConfigProvider : public DictionaryProvider<SoundConfig> {
public:
    static SoundConfigProvider& Instance();
};
