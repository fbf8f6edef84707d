/*
 * Reads one skill combination; SkillList comes from the column "SkillCombo", not one of its own
 * name.
 */
#include "Common/DataTable/Ai/AiSkillComboList.h"

#include "Common/DataTable/DBCUtil.h"

bool AiSkillComboList::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    Describe = DBCUtil::ExtractString(node, "Describe", "");
    SkillList = DBCUtil::ExtractNumericList<int>(node, "SkillCombo");
    return true;
}
