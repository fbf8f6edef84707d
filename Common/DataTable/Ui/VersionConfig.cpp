/*
 * Fills one version row from its table cells and joins the five parts into the version text; only
 * the main number is also parsed, to key the row.
 */
#include "Common/DataTable/Ui/VersionConfig.h"

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"

bool VersionConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_MainNum = DBCUtil::ExtractString(node, "MainNum", "1");
    m_SubNum = DBCUtil::ExtractString(node, "SubNum", "0");
    m_StepNum = DBCUtil::ExtractString(node, "StepNum", "0");
    m_DateNum = DBCUtil::ExtractString(node, "DateNum", "0");
    m_GreekSymbols = DBCUtil::ExtractString(node, "GreekSymbols", "base");
    auto key = DBCUtil::ParseInt32(m_MainNum);
    // This call must not return, since the empty result would be dereferenced next.
    if (!key)
        DataRowUtil::RaiseBadCell(node, "MainNum", m_MainNum, "the main number is not a decimal integer");
    m_Key = *key;
    return true;
}

std::string VersionConfig::GetVersionText() const
{
    // The header's initial values give "1-0-0-0-base".
    return m_MainNum + "-" + m_SubNum + "-" + m_StepNum + "-" + m_DateNum + "-" + m_GreekSymbols;
}
