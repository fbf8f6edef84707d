/*
 * Fills one mission row by copying its columns, without interpreting any code or checking one
 * value against another. Numbers default to 0, so a stored 0 may be a written value or the
 * default.
 */
#include "Common/DataTable/Activity/MissionConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool MissionConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    MissionType = DBCUtil::ExtractNumeric<int>(node, "Type", 0);
    Name = DBCUtil::ExtractString(node, "Name", "");
    Description = DBCUtil::ExtractString(node, "Description", "");
    // Several columns bear other names than their members, here and at "Type", "TriggerGuide" and
    // "IsBornMission"; renaming a member must leave the column string alone.
    FollowMissions = DBCUtil::ExtractNumericList<int>(node, "FollowId");
    LevelLimit = DBCUtil::ExtractNumeric<int>(node, "LevelLimit", 0);
    SceneId = DBCUtil::ExtractNumeric<int>(node, "SceneId", 0);
    Condition = DBCUtil::ExtractNumeric<int>(node, "Condition", 0);
    Args0 = DBCUtil::ExtractNumeric<int>(node, "Args0", 0);
    Args1 = DBCUtil::ExtractNumeric<int>(node, "Args1", 0);
    StringDicId = DBCUtil::ExtractNumeric<int>(node, "StringDicId", 0);
    DropId = DBCUtil::ExtractNumeric<int>(node, "DropId", 0);
    TriggerGuides = DBCUtil::ExtractNumericList<int>(node, "TriggerGuide");
    UnlockLegacyId = DBCUtil::ExtractNumeric<int>(node, "UnlockLegacyId", 0);
    IsBornAccept = DBCUtil::ExtractBool(node, "IsBornMission", false);
    // From here on the columns form three groups of the same shape, for receiving, target and
    // completion: one code followed by three numbers. The numbers are kept raw, so a reader has to
    // look at the group's code first to know how to take them.
    ReceiveMode = DBCUtil::ExtractNumeric<int>(node, "ReceiveMode", 0);
    ReceiveArgs0 = DBCUtil::ExtractNumeric<int>(node, "ReceiveArgs0", 0);
    ReceiveArgs1 = DBCUtil::ExtractNumeric<int>(node, "ReceiveArgs1", 0);
    ReceiveArgs2 = DBCUtil::ExtractNumeric<int>(node, "ReceiveArgs2", 0);
    TargetType = DBCUtil::ExtractNumeric<int>(node, "TargetType", 0);
    TargetArgs0 = DBCUtil::ExtractNumeric<int>(node, "TargetArgs0", 0);
    TargetArgs1 = DBCUtil::ExtractNumeric<int>(node, "TargetArgs1", 0);
    TargetArgs2 = DBCUtil::ExtractNumeric<int>(node, "TargetArgs2", 0);
    CompleteType = DBCUtil::ExtractNumeric<int>(node, "CompleteType", 0);
    CompleteArgs0 = DBCUtil::ExtractNumeric<int>(node, "CompleteArgs0", 0);
    CompleteArgs1 = DBCUtil::ExtractNumeric<int>(node, "CompleteArgs1", 0);
    CompleteArgs2 = DBCUtil::ExtractNumeric<int>(node, "CompleteArgs2", 0);
    return true;
}
