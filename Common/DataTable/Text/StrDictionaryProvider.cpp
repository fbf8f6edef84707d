/*
 * Looks up dictionary texts by id, plain or formatted with arguments. Both look-ups turn a missing
 * row into an empty string, so callers need no null test.
 */
#include "Common/DataTable/Text/StrDictionaryProvider.h"

#include "Common/Foundation/Format.h"

StrDictionaryProvider& StrDictionaryProvider::Instance()
{
    static StrDictionaryProvider s_Instance;
    return s_Instance;
}

std::string StrDictionaryProvider::GetDictString(int id) const
{
    const StrDictionary* row = GetDataById(id);
    return row ? row->m_String : std::string();
}

std::string StrDictionaryProvider::Format(int id, const ObjectArray& args) const
{
    const StrDictionary* row = GetDataById(id);
    return row ? StringFormat(row->m_String, args) : std::string();
}
