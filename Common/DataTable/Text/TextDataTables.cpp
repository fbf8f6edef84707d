#include "Common/DataTable/Text/TextDataTables.h"

#include "Common/DataTable/Text/I18NStringConfigProvider.h"
#include "Common/DataTable/Text/LanguageTypeConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"

namespace {
template <class P>
DataTableEntry Entry(const char* file, const char* root)
{
    return DataTableEntry{file, root, [](const std::string& f, const std::string& r) { P::Instance().Load(f, r); },
                          [] { return P::Instance().GetCount(); }};
}
}

std::vector<DataTableEntry> TextDataTables()
{
    return {
        Entry<StrDictionaryProvider>("Client/StrDictionary.txt", "StrDictionary"),
        Entry<I18NStringConfigProvider>("Client/I18NStringConfig.txt", "I18NStringConfig"),
        Entry<LanguageTypeConfigProvider>("Client/LanguageTypeConfig.txt", "LanguageTypeConfig"),
    };
}
