/*
 * Fills one row of advert settings. Every number defaults to 0, so a 0 read back may be a written
 * value or the default.
 */
#include "Common/DataTable/Activity/AdvertisementConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool AdvertisementConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_WatchNum = DBCUtil::ExtractNumeric<int>(node, "WatchNum", 0);
    m_UpgradeReduceTime = DBCUtil::ExtractNumeric<int>(node, "UpgradeReduceTime", 0);
    m_TimeInterval = DBCUtil::ExtractNumeric<int>(node, "TimeInterval", 0);
    return true;
}
