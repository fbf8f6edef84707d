#pragma once
// One text in the six languages of the hall windows' language switch.

#include <string>

#include "Common/DataTable/IData.h"

class I18NStringConfig : public IData {
public:
    int Id = -1;
    std::string Chinese;
    std::string English;
    std::string Japan;
    std::string Germany;
    std::string Russia;
    std::string Korea;

    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }
    // The text field named like a language type's FieldName; none for an
    // unknown name.
    const std::string* GetField(std::string_view fieldName) const;
};
