/*
 * Gives access to the AI action rows by id, with lookup inherited from DictionaryProvider.
 */
#pragma once
// The AI actions.

#include "Common/DataTable/Ai/AiActionConfig.h"
#include "Common/DataTable/DataProvider.h"

class AiActionConfigProvider : public DictionaryProvider<AiActionConfig> {
public:
    static AiActionConfigProvider& Instance();
};
