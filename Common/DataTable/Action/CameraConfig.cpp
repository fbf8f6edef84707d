/*
 * Fills one camera row from a table row, column by column, with a default handed over for each
 * value. The defaults repeat the member initialisers in the header, so a change to one belongs in
 * both.
 */
#include "Common/DataTable/Action/CameraConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool CameraConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    IsActive = DBCUtil::ExtractBool(node, "IsActive", false);
    // Both battle times default to 500, unlike the heights and distances, which default to 0.
    EnterBattleTime = DBCUtil::ExtractNumeric<int>(node, "EnterBattleTime", 500);
    LeaveBattleTime = DBCUtil::ExtractNumeric<int>(node, "LeaveBattleTime", 500);
    HeightInMainCity = DBCUtil::ExtractNumeric<float>(node, "HeightInMainCity", 0.0f);
    DisInMainCity = DBCUtil::ExtractNumeric<float>(node, "DisInMainCity", 0.0f);
    HeightInIdle = DBCUtil::ExtractNumeric<float>(node, "HeightInIdle", 0.0f);
    DisInIdle = DBCUtil::ExtractNumeric<float>(node, "DisInIdle", 0.0f);
    HeightInCombat = DBCUtil::ExtractNumeric<float>(node, "HeightInCombat", 0.0f);
    DisInCombat = DBCUtil::ExtractNumeric<float>(node, "DisInCombat", 0.0f);
    HeightInPlatformDefense = DBCUtil::ExtractNumeric<float>(node, "HeightInPlatformDefense", 0.0f);
    DisInPlatformDefense = DBCUtil::ExtractNumeric<float>(node, "DisInPlatformDefense", 0.0f);
    // No value read here turns the row down.
    return true;
}
