#pragma once
// One research kind of the corps magic; keyed by the kind ("Type").

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class CorpsMagicResearchConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Type; }

    // The "Level" cell; not the key.
    int m_Id = 0;
    int m_Type = 0;
    std::string m_Desc;
    int m_ResearchPower = 0;
    // The number of arguments, at most the table's column count.
    int m_ArgNum = 0;
    // "Arg0" to "Arg" + (m_ArgNum - 1), 0 for a missing column: m_ArgNum
    // entries (none when m_ArgNum is 0 or less).
    std::vector<int> m_ArgList;
};
