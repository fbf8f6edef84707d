/*
 * Reads one robot row, including its equipment slots and attribute block, and maps a slot position
 * in the UI back to a slot index. The slot data arrives as separate lists, each parsed from its
 * own cell. GetSlotIndexByUISlot searches the list read from "UiPos", so it gives useful answers
 * only after the row has been read.
 */
#include "Common/DataTable/Item/RobotConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool RobotConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_Name = DBCUtil::ExtractString(node, "Name", "");
    m_Scale = DBCUtil::ExtractNumeric<float>(node, "Scale", 0.0f);
    m_AiLogic = DBCUtil::ExtractNumeric<int>(node, "AiLogic", 0);
    m_AddHpMax = DBCUtil::ExtractNumeric<int>(node, "AddHpMax", 0);
    m_AddSpd = DBCUtil::ExtractNumeric<int>(node, "AddSpd", 0);
    m_ReleaseTime = DBCUtil::ExtractNumeric<int>(node, "ReleaseTime", 0);
    m_EquipSlotBoneList = DBCUtil::ExtractStringList(node, "EquipSlotBoneList");
    m_EquipSlotType = DBCUtil::ExtractNumericList<int>(node, "EquipSlotType");
    m_InitEquipList = DBCUtil::ExtractNumericList<int>(node, "InitEquipList");
    m_FixedSkillList = DBCUtil::ExtractNumericList<int>(node, "FixedSkillList");
    // The columns for the two position lists have shorter names than the members: "SlotPos" and
    // "UiPos". Renaming a member must leave these strings alone, since they have to match the
    // table's header.
    m_EquipSlotPos = DBCUtil::ExtractNumericList<int>(node, "SlotPos");
    m_EquipSlotUIPos = DBCUtil::ExtractNumericList<int>(node, "UiPos");
    m_Model = DBCUtil::ExtractString(node, "Model", "");
    m_Portrait = DBCUtil::ExtractString(node, "Portrait", "");
    m_PortraitForCell = DBCUtil::ExtractString(node, "PortraitForCell", "");
    m_ActionId = DBCUtil::ExtractNumeric<int>(node, "ActionId", 0);
    m_Radius = DBCUtil::ExtractNumeric<float>(node, "Radius", 0.0f);
    m_AvoidanceRadius = DBCUtil::ExtractNumeric<float>(node, "AvoidanceRadius", 0.0f);
    // The fallback is -1 rather than 0, so an empty cell can be told apart from a range entered as
    // 0.
    m_ViewRange = DBCUtil::ExtractNumeric<float>(node, "ViewRange", -1.0f);
    m_RecommendEquipment = DBCUtil::ExtractString(node, "RecommendEquipment", "");
    m_AiEquipment = DBCUtil::ExtractString(node, "AiEquipment", "");
    m_IndicatorEffect = DBCUtil::ExtractString(node, "IndicatorEffect", "");
    m_IndicatorDis = DBCUtil::ExtractNumeric<int>(node, "IndicatorDis", 0);
    m_RobotIntroduce1 = DBCUtil::ExtractString(node, "RobotIntroduce1", "");
    m_RobotIntroduce2 = DBCUtil::ExtractString(node, "RobotIntroduce2", "");
    m_DamageRagePercent = DBCUtil::ExtractNumeric<int>(node, "DamageRagePercent", 0);
    m_Level = DBCUtil::ExtractNumeric<int>(node, "Level", 0);
    m_UpgradeTime = DBCUtil::ExtractNumeric<int>(node, "UpgradeTime", 0);
    m_UpgradeCurrency = DBCUtil::ExtractNumeric<int>(node, "UpgradeCurrency", 0);
    m_UpgradePrice = DBCUtil::ExtractNumeric<int>(node, "UpgradePrice", 0);
    m_SkillCoolDown = DBCUtil::ExtractNumeric<int>(node, "SkillCoolDown", 0);
    m_Type = DBCUtil::ExtractNumeric<int>(node, "Type", 0);
    m_TurnSpeed = DBCUtil::ExtractNumeric<int>(node, "TurnSpeed", 0);
    m_SellPrice = DBCUtil::ExtractNumeric<int>(node, "SellPrice", 0);
    m_DamageExp = DBCUtil::ExtractNumeric<int>(node, "DamageExp", 0);
    m_RepairMoney = DBCUtil::ExtractNumeric<int>(node, "RepairMoney", 0);
    m_NextLevelId = DBCUtil::ExtractNumeric<int>(node, "NextLevelId", 0);
    // The attribute columns belong to the robot's own row, so the block is filled from the same
    // node.
    m_AttrData.CollectDataFromDBC(node);
    return true;
}

// A linear search for the position of uiSlot in the list. With UI positions 2, 0, 1, asking for 0
// gives index 1 and asking for 2 gives index 0. If a value is repeated, the lowest index wins.
int RobotConfig::GetSlotIndexByUISlot(int uiSlot) const
{
    for (std::size_t i = 0; i < m_EquipSlotUIPos.size(); ++i)
        if (m_EquipSlotUIPos[i] == uiSlot)
            return int(i);
    // Reached when no entry matches, which includes an empty list; callers must test for -1 before
    // using the result as an index.
    return -1;
}
