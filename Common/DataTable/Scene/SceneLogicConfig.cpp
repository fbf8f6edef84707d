/*
 * Reads one scene logic, whose own count says how many parameter columns follow.
 */
#include "Common/DataTable/Scene/SceneLogicConfig.h"

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"

bool SceneLogicConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_LogicId = DBCUtil::ExtractNumeric<int>(node, "LogicId", 0);
    m_IsClient = DBCUtil::ExtractBool(node, "IsClient", false);
    m_IsServer = DBCUtil::ExtractBool(node, "IsServer", false);
    // The stored count is the clamped one, and it also sets how many parameters are read below.
    m_ParamNum = DataRowUtil::ClampCount(node, "ParamNum", DBCUtil::ExtractNumeric<int>(node, "ParamNum", 0));
    // Cleared first, so a row with a count of 0 keeps no earlier parameters.
    m_Params.reset();
    if (m_ParamNum > 0)
        m_Params = DataRowUtil::ExtractNumberedStrings(node, "ParamNum", "Param", m_ParamNum);
    return true;
}
