/*
 * Adds a shared instance to what DictionaryProvider supplies for BuffConfig rows.
 */
#pragma once
// The buff table.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Skill/BuffConfig.h"

class BuffConfigProvider : public DictionaryProvider<BuffConfig> {
public:
    static BuffConfigProvider& Instance();
};
