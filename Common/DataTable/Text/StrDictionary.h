#pragma once
// The string dictionary: texts shown to the user, by numeric id.

#include <string>

#include "Common/DataTable/IData.h"

class StrDictionary : public IData {
public:
    int Id = 0;
    std::string m_String;

    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }
};
