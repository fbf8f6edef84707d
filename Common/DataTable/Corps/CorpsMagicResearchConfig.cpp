#include "Common/DataTable/Corps/CorpsMagicResearchConfig.h"

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"

bool CorpsMagicResearchConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Level", 0);
    m_Type = DBCUtil::ExtractNumeric<int>(node, "Type", 0);
    m_Desc = DBCUtil::ExtractString(node, "Desc", "");
    m_ResearchPower = DBCUtil::ExtractNumeric<int>(node, "ResearchPower", 0);
    // A count beyond the table's columns is a bad cell: it is logged and cut,
    // so that the list keeps m_ArgNum entries without growing unbounded.
    m_ArgNum = DataRowUtil::ClampCount(node, "ArgNum", DBCUtil::ExtractNumeric<int>(node, "ArgNum", 0));
    m_ArgList.clear();
    std::string column = "Arg";
    for (int i = 0; i < m_ArgNum; ++i) {
        column.resize(3);
        column += std::to_string(i);
        m_ArgList.push_back(DBCUtil::ExtractNumeric<int>(node, column, 0));
    }
    return true;
}
