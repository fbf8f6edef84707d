/*
 * Turns one row of the VIP table into a level's cost, rewards and privileges. The reward lists are
 * filled in one loop, so they have equal length and share an index. The relation-scene lists come
 * from two separate cells, and nothing here makes their lengths agree.
 */
#include "Common/DataTable/Recharge/VipConfig.h"

#include <string>

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"

bool VipConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_VipLevel = DBCUtil::ExtractNumeric<int>(node, "VipLevel", 0, true);
    m_DiamondsRequired = DBCUtil::ExtractNumeric<int>(node, "DiamondsRequired", 0);
    // Keeps the number as the cell gives it; only the loop below uses the clamped count. Take the
    // number of rewards from the size of a list, since a negative cell leaves the lists empty.
    m_ItemCount = DBCUtil::ExtractNumeric<int>(node, "ItemCount", 0);
    // The loop appends, so a second read into the same object would otherwise keep the old
    // rewards.
    m_WarriorItemIdList.clear();
    m_RogueItemIdList.clear();
    m_MageItemIdList.clear();
    m_ItemNumList.clear();
    // Numbered from 1.
    const int count = DataRowUtil::ClampCount(node, "ItemCount", m_ItemCount);
    // Columns count from 1 but entries from 0: with a count of 2, "WarriorItemId_1" becomes entry
    // 0 and "WarriorItemId_2" entry 1.
    for (int i = 1; i <= count; ++i) {
        const std::string index = std::to_string(i);
        m_WarriorItemIdList.push_back(DBCUtil::ExtractNumeric<int>(node, "WarriorItemId_" + index, 0));
        m_RogueItemIdList.push_back(DBCUtil::ExtractNumeric<int>(node, "RogueItemId_" + index, 0));
        m_MageItemIdList.push_back(DBCUtil::ExtractNumeric<int>(node, "MageItemId_" + index, 0));
        m_ItemNumList.push_back(DBCUtil::ExtractNumeric<int>(node, "ItemNum_" + index, 0));
    }
    m_RelationSceneIdList = DBCUtil::ExtractNumericList<int>(node, "RelationSceneIdList");
    m_RelationSceneTimeList = DBCUtil::ExtractNumericList<int>(node, "RelationSceneTimeList");
    m_Stamina = DBCUtil::ExtractNumeric<int>(node, "BuyStaminaTime", 0);
    m_BuyGold = DBCUtil::ExtractNumeric<int>(node, "BuyGoldTime", 0);
    m_EliteTime = DBCUtil::ExtractNumeric<int>(node, "EliteTime", 0);
    m_IsOpenVipSweep = DBCUtil::ExtractBool(node, "IsOpenVipSweep", false);
    m_isOpenVipTenSweep = DBCUtil::ExtractBool(node, "IsOpenVipTenSweep", false);
    m_SecretShopRefreshTime = DBCUtil::ExtractNumeric<int>(node, "SecretShopRefreshTime", 0);
    m_HonorShopRefreshTime = DBCUtil::ExtractNumeric<int>(node, "HonorShopRefreshTime", 0);
    m_StoryShopRefreshTime = DBCUtil::ExtractNumeric<int>(node, "StoryShopRefreshTime", 0);
    return true;
}
