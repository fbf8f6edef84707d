#pragma once
// One VIP level: the diamonds it needs, its reward per hero class and its
// privileges.  Entry i of the hero's id list (1 warrior, 2 rogue, 3 mage)
// pairs with entry i of m_ItemNumList; entry i of the relation-scene time
// list belongs to the scene in entry i of the id list.

#include <vector>

#include "Common/DataTable/IData.h"

class VipConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_VipLevel; }

    const std::vector<int>& GetRewardItemCountList() const { return m_ItemNumList; }

    int m_VipLevel = 0;
    int m_DiamondsRequired = 0;
    // The numbered columns "WarriorItemId_1" to "..._<m_ItemCount>".
    int m_ItemCount = 0;
    // m_ItemCount entries each (none when it is 0 or less); 0 for a missing
    // column.
    std::vector<int> m_WarriorItemIdList;
    std::vector<int> m_RogueItemIdList;
    std::vector<int> m_MageItemIdList;
    std::vector<int> m_ItemNumList;
    std::vector<int> m_RelationSceneIdList;
    std::vector<int> m_RelationSceneTimeList;
    // Read from "BuyStaminaTime": stamina purchases allowed per day.
    int m_Stamina = 0;
    // Read from "BuyGoldTime".
    int m_BuyGold = 0;
    int m_EliteTime = 0;
    bool m_IsOpenVipSweep = false;
    bool m_isOpenVipTenSweep = false;
    int m_SecretShopRefreshTime = 0;
    int m_HonorShopRefreshTime = 0;
    int m_StoryShopRefreshTime = 0;
};
