/*
 * Reads one action row cell by cell; cells other than the key fall back to the same defaults as
 * the member initializers.
 */
#include "Common/DataTable/Ai/AiActionConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool AiActionConfig::CollectDataFromDBC(const DBC_Row* node)
{
    // The key that GetId returns, and the one cell read with the extra true argument.
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    AiActionType = DBCUtil::ExtractNumeric<int>(node, "ActionType", 1);
    ActionParam = DBCUtil::ExtractString(node, "ActionParam", "");
    // The -1 defaults of the six bounds count as open sides, so a row without them sets no
    // distance or hit-point limit.
    DisMin = DBCUtil::ExtractNumeric<float>(node, "DisMin", -1.0f);
    DisMax = DBCUtil::ExtractNumeric<float>(node, "DisMax", -1.0f);
    TargetHpMin = DBCUtil::ExtractNumeric<float>(node, "TargetHpMin", -1.0f);
    TargetHpMax = DBCUtil::ExtractNumeric<float>(node, "TargetHpMax", -1.0f);
    SelfHpMin = DBCUtil::ExtractNumeric<float>(node, "SelfHpMin", -1.0f);
    SelfHpMax = DBCUtil::ExtractNumeric<float>(node, "SelfHpMax", -1.0f);
    Cooldown = DBCUtil::ExtractNumeric<float>(node, "Cooldown", -1.0f);
    Weight = DBCUtil::ExtractNumeric<float>(node, "Weight", 0.0f);
    LastTime = DBCUtil::ExtractNumeric<float>(node, "LastTime", 0.0f);
    CanInterrupt = DBCUtil::ExtractBool(node, "CanInterrupt", false);
    return true;
}
