/*
 * Lists the text tables for loading, each entry tying a provider type to its file path and table
 * name. A new text table needs its own entry here.
 */
#include "Common/DataTable/Text/TextDataTables.h"

#include "Common/DataTable/Text/I18NStringConfigProvider.h"
#include "Common/DataTable/Text/LanguageTypeConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"

std::vector<DataTableEntry> TextDataTables()
{
    return {
        ProviderTableEntry<StrDictionaryProvider>("Client/StrDictionary.txt", "StrDictionary"),
        ProviderTableEntry<I18NStringConfigProvider>("Client/I18NStringConfig.txt", "I18NStringConfig"),
        ProviderTableEntry<LanguageTypeConfigProvider>("Client/LanguageTypeConfig.txt", "LanguageTypeConfig"),
    };
}
