/*
 * Reads one equipment row: the piece's own cells first, then the attribute block from the same
 * row. EquipId is the key under which a provider finds the piece, and m_NextLevelId leads to
 * another row of the same table. The result is true for every row, so no cell value makes this
 * method turn a row down.
 */
#include "Common/DataTable/Item/EquipConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool EquipConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_EquipId = DBCUtil::ExtractNumeric<int>(node, "EquipId", 0, true);
    m_ItemId = DBCUtil::ExtractNumeric<int>(node, "ItemId", 0);
    m_Name = DBCUtil::ExtractString(node, "Name", "");
    m_Desc = DBCUtil::ExtractString(node, "Desc", "");
    m_Type = DBCUtil::ExtractNumeric<int>(node, "Type", 0);
    m_SkillId = DBCUtil::ExtractNumeric<int>(node, "SkillId", 0);
    // The fallbacks that are not zero (1 here, 5.0f for ReloadDuration, 1 for Icon) repeat the
    // member initialisers in the header; change both together, or a fresh object and a row with an
    // empty cell will differ.
    m_MaxCapacity = DBCUtil::ExtractNumeric<int>(node, "MaxCapacity", 1);
    m_AutoLoad = DBCUtil::ExtractBool(node, "AutoLoad", false);
    m_ReloadDuration = DBCUtil::ExtractNumeric<float>(node, "ReloadDuration", 5.0f);
    m_ReloadType = DBCUtil::ExtractNumeric<int>(node, "ReloadType", 0);
    m_AttackType = DBCUtil::ExtractNumeric<int>(node, "AttackType", 0);
    m_MaxRoateY = DBCUtil::ExtractNumeric<float>(node, "MaxRoateY", 0.0f);
    m_MaxRoateX = DBCUtil::ExtractNumeric<float>(node, "MaxRoateX", 0.0f);
    m_Level = DBCUtil::ExtractNumeric<int>(node, "Level", 0);
    m_Hp = DBCUtil::ExtractNumeric<int>(node, "Hp", 0);
    m_BuyCurrency = DBCUtil::ExtractNumeric<int>(node, "BuyCurrency", 0);
    m_BuyPrice = DBCUtil::ExtractNumeric<int>(node, "BuyPrice", 0);
    m_UpgradeTime = DBCUtil::ExtractNumeric<int>(node, "UpgradeTime", 0);
    m_UpgradeCurrency = DBCUtil::ExtractNumeric<int>(node, "UpgradeCurrency", 0);
    m_UpgradePrice = DBCUtil::ExtractNumeric<int>(node, "UpgradePrice", 0);
    m_BulletSpeed = DBCUtil::ExtractNumeric<int>(node, "BulletSpeed", 0);
    m_Aoe = DBCUtil::ExtractNumeric<int>(node, "Aoe", 0);
    m_AoeRange = DBCUtil::ExtractNumeric<int>(node, "AoeRange", 0);
    m_AoeDamagereduce = DBCUtil::ExtractNumeric<float>(node, "AoeDamagereduce", 0.0f);
    m_UnlockLevel = DBCUtil::ExtractNumeric<int>(node, "UnlockLevel", 0);
    m_SellPrice = DBCUtil::ExtractNumeric<int>(node, "SellPrice", 0);
    m_NextLevelId = DBCUtil::ExtractNumeric<int>(node, "NextLevelId", 0);
    m_Icon = DBCUtil::ExtractNumeric<int>(node, "Icon", 1);
    // The attribute columns sit in this same row, so the embedded block reads them from the same
    // node.
    m_AttrData.CollectDataFromDBC(node);
    return true;
}
