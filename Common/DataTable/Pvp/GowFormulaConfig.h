#pragma once
// One named term of the PvP ladder's scoring formula; the client does not
// load this table.

#include <string>

#include "Common/DataTable/IData.h"

class GowFormulaConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Index; }

    int m_Index = 0;
    std::string m_Name;
    int m_Value = 0;
};
