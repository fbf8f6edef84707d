/*
 * Fills one effect row from its columns, with fallbacks equal to the field initialisers in the
 * header. The column and field names differ in places, such as "Prefab" for EffectPath.
 */
#include "Common/DataTable/Skill/EffectLogicData.h"

#include "Common/DataTable/DBCUtil.h"

bool EffectLogicData::CollectDataFromDBC(const DBC_Row* node)
{
    EffectId = DBCUtil::ExtractNumeric<int>(node, "Id", -1, true);
    EffectDescription = DBCUtil::ExtractString(node, "Description", "");
    EffectPath = DBCUtil::ExtractString(node, "Prefab", "");
    EffectDelay = DBCUtil::ExtractNumeric<float>(node, "Delay", 0.0f);
    PlayTime = DBCUtil::ExtractNumeric<float>(node, "PlayTime", 0.0f);
    MountPoint = DBCUtil::ExtractString(node, "MountPoint", "");
    // Position and rotation stay as text of three numbers, so whoever uses them has to parse them;
    // the fallback "0 0 0" keeps that form.
    RelativePos = DBCUtil::ExtractString(node, "RelativePos", "0 0 0");
    RotateWithTarget = DBCUtil::ExtractBool(node, "RotateWithTarget", false);
    RelativeRotation = DBCUtil::ExtractString(node, "RelativeRotation", "0 0 0");
    DelWithImpact = DBCUtil::ExtractBool(node, "DelWithImpact", false);
    return true;
}
