/*
 * Reads one emblem's index, atlas name and image name; the index defaults to -1, which keeps it
 * apart from index 0.
 */
#include "Common/DataTable/Corps/CorpsIconConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool CorpsIconConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", -1);
    ImageAtlasName = DBCUtil::ExtractString(node, "ImageAtlasName", "");
    ImageName = DBCUtil::ExtractString(node, "ImageName", "");
    return true;
}
