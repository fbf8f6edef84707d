/*
 * Reads one sound row: a fixed set of sound columns, then as many extra parameters as the clamped
 * count allows.
 */
#include "Common/DataTable/Skill/SoundLogicData.h"

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"

bool SoundLogicData::CollectDataFromDBC(const DBC_Row* node)
{
    SoundId = DBCUtil::ExtractNumeric<int>(node, "Id", -1, true);
    SoundDescription = DBCUtil::ExtractString(node, "Description", "");
    m_SoundList.assign(c_SoundNum, std::string());
    for (int i = 0; i < c_SoundNum; ++i)
        m_SoundList[std::size_t(i)] = DBCUtil::ExtractString(node, "Sound" + std::to_string(i), "");
    ParamNum = DataRowUtil::ClampCount(node, "ParamNum", DBCUtil::ExtractNumeric<int>(node, "ParamNum", 0));
    // Cleared before the test, so that a count of 0 leaves no parameters from an earlier read.
    ExtraParams.clear();
    if (ParamNum > 0)
        ExtraParams = DataRowUtil::ExtractNumberedStrings(node, "ParamNum", "Param", ParamNum);
    return true;
}
