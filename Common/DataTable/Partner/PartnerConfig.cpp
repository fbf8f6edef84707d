/*
 * Fills one partner from a table row and answers how much of the owner's attack or defence an
 * addition level passes on. Both lookups share one helper, so they treat levels outside their list
 * alike. The strings tie columns to members, and some names differ, such as AiLogicId for Ailogic
 * and Desc0 for StageDescription0.
 */
#include "Common/DataTable/Partner/PartnerConfig.h"

#include "Common/DataTable/DBCUtil.h"

namespace {

// Levels count from 1, the vector from 0. With {0.1, 0.2, 0.3}, level 1 gives 0.1, level 3 gives
// 0.3, and levels 0 and 4 give 0.
float EntryOfLevel(const std::vector<float>& perLevel, int additionLevel)
{
    // Level 0 would pass the size test alone and then index a wrapped, huge position, so the lower
    // bound is needed too.
    if (additionLevel < 1 || std::size_t(additionLevel) > perLevel.size())
        return 0.0f;
    return perLevel[std::size_t(additionLevel - 1)];
}

}  // namespace

bool PartnerConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    Name = DBCUtil::ExtractString(node, "Name", "");
    Story = DBCUtil::ExtractString(node, "Story", "");
    LinkId = DBCUtil::ExtractNumeric<int>(node, "LinkId", 0);
    PartnerFragId = DBCUtil::ExtractNumeric<int>(node, "PartnerFragId", 0);
    PartnerFragNum = DBCUtil::ExtractNumeric<int>(node, "PartnerFragNum", 0);
    InheritAttackAttrPercentList = DBCUtil::ExtractNumericList<float>(node, "InheritAttackAttrPercent");
    InheritDefenceAttrPercentList = DBCUtil::ExtractNumericList<float>(node, "InheritDefenseAttrPercent");
    // The fallback is -1, which keeps an empty cell apart from a cell holding 0.
    BornSkill = DBCUtil::ExtractNumeric<int>(node, "BornSkill", -1);
    MaxImproveLevel = DBCUtil::ExtractNumeric<int>(node, "MaxImproveLevel", 0);
    AttrAppendList = DBCUtil::ExtractNumericList<int>(node, "AttrAppend");
    CoolDown = DBCUtil::ExtractNumeric<float>(node, "CoolDown", 0.0f);
    Duration = DBCUtil::ExtractNumeric<float>(node, "Duration", 0.0f);
    // The loop appends, so a second read into the same object would leave eight lists without
    // this.
    SkillList.clear();
    for (int i = 0; i < c_SkillListCount; ++i)
        SkillList.push_back(DBCUtil::ExtractNumericList<int>(node, "SkillList" + std::to_string(i)));
    LevelUpItemId = DBCUtil::ExtractNumeric<int>(node, "LevelUpItemId", 0);
    StageUpItemId = DBCUtil::ExtractNumeric<int>(node, "StageUpItemId", 0);
    Ailogic = DBCUtil::ExtractNumeric<int>(node, "AiLogicId", 0);
    AiParam = DBCUtil::ExtractNumeric<int>(node, "AiParam", 0);
    AtlasPath = DBCUtil::ExtractString(node, "AtlasPath", "");
    Icon0 = DBCUtil::ExtractString(node, "Icon0", "");
    Icon1 = DBCUtil::ExtractString(node, "Icon1", "");
    Icon2 = DBCUtil::ExtractString(node, "Icon2", "");
    Icon3 = DBCUtil::ExtractString(node, "Icon3", "");
    StageDescription0 = DBCUtil::ExtractString(node, "Desc0", "");
    StageDescription1 = DBCUtil::ExtractString(node, "Desc1", "");
    StageDescription2 = DBCUtil::ExtractString(node, "Desc2", "");
    StageDescription3 = DBCUtil::ExtractString(node, "Desc3", "");
    return true;
}

float PartnerConfig::GetInheritAttackAttrPercent(int additionLevel) const
{
    return EntryOfLevel(InheritAttackAttrPercentList, additionLevel);
}

float PartnerConfig::GetInheritDefenceAttrPercent(int additionLevel) const
{
    return EntryOfLevel(InheritDefenceAttrPercentList, additionLevel);
}
