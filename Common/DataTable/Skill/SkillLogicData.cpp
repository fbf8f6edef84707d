/*
 * Reads one skill row and can write a short summary of it to the debug log. The fallbacks equal
 * the field initialisers in the header, so both places have to change together.
 */
#include "Common/DataTable/Skill/SkillLogicData.h"

#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/LogSystem.h"

bool SkillLogicData::CollectDataFromDBC(const DBC_Row* node)
{
    SkillId = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    SkillDataFile = DBCUtil::ExtractString(node, "LogicDataFile", "");
    // Holds the skill's name, which Dump prints as "Name"; the descriptive text is in
    // "TrueDescription".
    SkillDescription = DBCUtil::ExtractString(node, "Description", "");
    SkillTrueDescription = DBCUtil::ExtractString(node, "TrueDescription", "");
    SkillRangeMin = DBCUtil::ExtractNumeric<float>(node, "RangeMin", 0.0f);
    // Falls back to 4 and not 0, so a row that leaves out both ranges still covers 0 to 4.
    SkillRangeMax = DBCUtil::ExtractNumeric<float>(node, "RangeMax", 4.0f);
    LockInputTime = DBCUtil::ExtractNumeric<float>(node, "LockInputTime", 0.0f);
    NextInputTime = DBCUtil::ExtractNumeric<float>(node, "NextInputTime", 0.0f);
    return true;
}

void SkillLogicData::Dump() const
{
    LogSystem::Debug("Id={0}", SkillId);
    LogSystem::Debug("Icon={0}", SkillIcon);
    LogSystem::Debug("Name={0}", SkillDescription);
}
