/*
 * Reads one reward package and gives out the item list that fits a hero class. Each item slot has
 * an id per class plus a weight and a count shared by the classes. All five lists grow together,
 * so one slot index is valid in each of them.
 */
#include "Common/DataTable/Scene/Data_SceneDropOut.h"

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"

bool Data_SceneDropOut::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_GoldSum = DBCUtil::ExtractNumeric<int>(node, "GoldSum", 0);
    m_GoldMin = DBCUtil::ExtractNumeric<int>(node, "GoldMin", 0);
    m_GoldMax = DBCUtil::ExtractNumeric<int>(node, "GoldMax", 0);
    m_Exp = DBCUtil::ExtractNumeric<int>(node, "Exp", 0);
    m_Diamond = DBCUtil::ExtractNumeric<int>(node, "Diamond", 0);
    m_BindDiamond = DBCUtil::ExtractNumeric<int>(node, "BindDiamond", 0);
    m_Popularity = DBCUtil::ExtractNumeric<int>(node, "Popularity", 0);
    m_PartnerId = DBCUtil::ExtractNumeric<int>(node, "PartnerId", 0);
    // The clamped number is what gets stored, so the field and the loop below use the same count.
    m_ItemCount = DataRowUtil::ClampCount(node, "ItemCount", DBCUtil::ExtractNumeric<int>(node, "ItemCount", 0));
    m_HpCount = DBCUtil::ExtractNumeric<int>(node, "HpCount", 0);
    m_HpPercent = DBCUtil::ExtractNumeric<int>(node, "HpPercent", 0);
    m_MpCount = DBCUtil::ExtractNumeric<int>(node, "MpCount", 0);
    m_MpPercent = DBCUtil::ExtractNumeric<int>(node, "MpPercent", 0);
    m_GoldModel = DBCUtil::ExtractString(node, "GoldModel", "");
    m_GoldParticle = DBCUtil::ExtractString(node, "GoldParticle", "");
    m_HpModel = DBCUtil::ExtractString(node, "HpModel", "");
    m_HpParticle = DBCUtil::ExtractString(node, "HpParticle", "");
    m_MpModel = DBCUtil::ExtractString(node, "MpModel", "");
    m_MpParticle = DBCUtil::ExtractString(node, "MpParticle", "");

    // Emptied before the loop appends, so that reading a row again does not add its slots to the
    // old ones.
    m_WarriorItemIdList.clear();
    m_RogueItemIdList.clear();
    m_MageItemIdList.clear();
    m_ItemWeightList.clear();
    m_ItemCountList.clear();
    // Slots are numbered from 0 with no separator: a count of 2 reads "WarriorItem0" and
    // "WarriorItem1", "Weight0" and "Weight1", and so on.
    for (int i = 0; i < m_ItemCount; ++i) {
        const std::string slot = std::to_string(i);
        m_WarriorItemIdList.push_back(DBCUtil::ExtractNumeric<int>(node, "WarriorItem" + slot, 0));
        m_RogueItemIdList.push_back(DBCUtil::ExtractNumeric<int>(node, "RogueItem" + slot, 0));
        m_MageItemIdList.push_back(DBCUtil::ExtractNumeric<int>(node, "MageItem" + slot, 0));
        m_ItemWeightList.push_back(DBCUtil::ExtractNumeric<int>(node, "Weight" + slot, 0));
        m_ItemCountList.push_back(DBCUtil::ExtractNumeric<int>(node, "Count" + slot, 0));
    }
    return true;
}

// The pointer leads into this object, so it must not outlive it, and another CollectDataFromDBC
// changes the list behind it. Callers have to test for null; a known class without slots gives a
// pointer to an empty list instead.
const std::vector<int>* Data_SceneDropOut::GetRewardItemByHeroId(int heroId) const
{
    switch (heroId) {
    case 1:
        return &m_WarriorItemIdList;
    case 2:
        return &m_RogueItemIdList;
    case 3:
        return &m_MageItemIdList;
    default:
        return nullptr;
    }
}
