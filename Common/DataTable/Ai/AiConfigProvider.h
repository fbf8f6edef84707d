/*
 * Gives access to the behaviour rows by id, with lookup inherited from DictionaryProvider.
 */
#pragma once
// The NPC behaviours.

#include "Common/DataTable/Ai/AiConfig.h"
#include "Common/DataTable/DataProvider.h"

class AiConfigProvider : public DictionaryProvider<AiConfig> {
public:
    static AiConfigProvider& Instance();
};
