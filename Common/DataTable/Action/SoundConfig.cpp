/*
 * Fills one sound row, including a variable number of extra string parameters.
 */
#include "Common/DataTable/Action/SoundConfig.h"

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"

bool SoundConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", -1, true);
    Name = DBCUtil::ExtractString(node, "Name", "");
    IsMusic = DBCUtil::ExtractBool(node, "IsMusic", false);
    Priority = DBCUtil::ExtractNumeric<int>(node, "Priority", 1);
    Volume = DBCUtil::ExtractNumeric<float>(node, "Volume", 1.0f);
    IsLoop = DBCUtil::ExtractBool(node, "IsLoop", false);
    Position = DataRowUtil::ExtractVector3(node, "Position", "0,0,0");
    // The count goes through ClampCount first, because it decides how many "Param" cells are asked
    // for below.
    ParamNum = DataRowUtil::ClampCount(node, "ParamNum", DBCUtil::ExtractNumeric<int>(node, "ParamNum", 0));
    // Emptied first, so that a row with no parameters does not keep those of an earlier read.
    ExtraParams.clear();
    if (ParamNum > 0)
        ExtraParams = DataRowUtil::ExtractNumberedStrings(node, "ParamNum", "Param", ParamNum);
    return true;
}
