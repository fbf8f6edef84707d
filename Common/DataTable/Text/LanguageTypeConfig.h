#pragma once
// Which text field of the six-language table a language id shows.

#include <string>

#include "Common/DataTable/IData.h"

class LanguageTypeConfig : public IData {
public:
    int Id = -1;
    std::string FieldName;
    std::string Translate;

    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }
};
