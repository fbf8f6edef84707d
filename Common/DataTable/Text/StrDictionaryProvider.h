#pragma once

#include <string>

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Text/StrDictionary.h"
#include "Common/Foundation/ObjectArray.h"

class StrDictionaryProvider : public DictionaryProvider<StrDictionary> {
public:
    static StrDictionaryProvider& Instance();

    // The text of the id; "" when the id is absent.
    std::string GetDictString(int id) const;
    // The text of the id formatted with args; "" when the id is absent. A
    // placeholder the arguments do not fill raises FormatException.
    std::string Format(int id, const ObjectArray& args) const;
};
