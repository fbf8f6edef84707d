#pragma once
// One equipment piece that mounts on a mecha: the skill it fires, its
// magazine and reloading, rotation limits, level chain and prices, and its
// attribute bonus.  Every equipment id is also an item id: the battle
// objects take the piece's model from the item row of the same key.

#include <string>

#include "Common/DataTable/Character/AttrDataConfig.h"
#include "Common/DataTable/IData.h"

class EquipConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_EquipId; }

    int m_EquipId = 0;
    int m_ItemId = 0;
    std::string m_Name;
    std::string m_Desc;
    // 1 light, 2 middle, 3 heavy.
    int m_Type = 0;
    int m_SkillId = 0;
    // Magazine size, full at creation.
    int m_MaxCapacity = 1;
    // The weapon refills after every shot.
    bool m_AutoLoad = false;
    // Seconds.
    float m_ReloadDuration = 5.0f;
    int m_ReloadType = 0;
    int m_AttackType = 0;
    float m_MaxRoateY = 0.0f;
    float m_MaxRoateX = 0.0f;
    int m_Level = 0;
    int m_Hp = 0;
    int m_BuyCurrency = 0;
    int m_BuyPrice = 0;
    int m_UpgradeTime = 0;
    // The item id of the currency an upgrade costs, and the amount.
    int m_UpgradeCurrency = 0;
    int m_UpgradePrice = 0;
    int m_BulletSpeed = 0;
    int m_Aoe = 0;
    int m_AoeRange = 0;
    float m_AoeDamagereduce = 0.0f;
    int m_UnlockLevel = 0;
    int m_SellPrice = 0;
    // The key of the next level's row; below 1 on the last level.
    int m_NextLevelId = 0;
    int m_Icon = 1;
    AttrDataConfig m_AttrData;
};
