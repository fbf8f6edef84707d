/*
 * Fills one hit-sound row. Id defaults to 0, which is also the key that
 * HitSoundConfigProvider::GetData looks up.
 */
#include "Common/DataTable/Action/HitSoundConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool HitSoundConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    PeriodTime = DBCUtil::ExtractNumeric<float>(node, "PeriodTime", 0.0f);
    MaxPeriodCount = DBCUtil::ExtractNumeric<int>(node, "MaxPeriodCount", 0);
    return true;
}
