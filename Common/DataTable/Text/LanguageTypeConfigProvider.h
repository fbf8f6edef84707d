/*
 * Declares the language table provider, which adds only a shared instance to DictionaryProvider.
 */
#pragma once

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Text/LanguageTypeConfig.h"

class LanguageTypeConfigProvider : public DictionaryProvider<LanguageTypeConfig> {
public:
    static LanguageTypeConfigProvider& Instance();
};
