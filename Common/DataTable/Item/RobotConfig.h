#pragma once
// One mecha at one level: its equipment slots, initial equipment, own
// skills, model and portraits, level chain and prices, and its attribute
// bonus.  The slot lists run in parallel: entry i of m_EquipSlotType,
// m_EquipSlotBoneList, m_EquipSlotPos and m_EquipSlotUIPos describe slot i.

#include <string>
#include <vector>

#include "Common/DataTable/Character/AttrDataConfig.h"
#include "Common/DataTable/IData.h"

class RobotConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    // The number of equipment slots: the length of m_EquipSlotType.
    int SlotCount() const { return int(m_EquipSlotType.size()); }
    // The first slot whose widget position is uiSlot; -1 when none is.
    int GetSlotIndexByUISlot(int uiSlot) const;

    int m_Id = 0;
    std::string m_Name;
    float m_Scale = 0.0f;
    int m_AiLogic = 0;
    int m_AddHpMax = 0;
    int m_AddSpd = 0;
    int m_ReleaseTime = 0;
    std::vector<std::string> m_EquipSlotBoneList;
    std::vector<int> m_EquipSlotType;
    // The equipment mounted on a new mecha, placed by m_EquipSlotPos.
    std::vector<int> m_InitEquipList;
    std::vector<int> m_FixedSkillList;
    // Read from "SlotPos": the mounting point of each slot.
    std::vector<int> m_EquipSlotPos;
    // Read from "UiPos": the widget position of each slot.
    std::vector<int> m_EquipSlotUIPos;
    std::string m_Model;
    std::string m_Portrait;
    std::string m_PortraitForCell;
    int m_ActionId = 0;
    float m_Radius = 0.0f;
    float m_AvoidanceRadius = 0.0f;
    // How far the mecha's AI sees, from "ViewRange"; an empty cell or a
    // table without the column gives -1, and the mecha takes
    // MechaInfo::c_DefaultRobotViewRange.
    float m_ViewRange = -1.0f;
    std::string m_RecommendEquipment;
    std::string m_AiEquipment;
    std::string m_IndicatorEffect;
    int m_IndicatorDis = 0;
    std::string m_RobotIntroduce1;
    std::string m_RobotIntroduce2;
    int m_DamageRagePercent = 0;
    int m_Level = 0;
    int m_UpgradeTime = 0;
    // The item id of the currency an upgrade costs, and the amount.
    int m_UpgradeCurrency = 0;
    int m_UpgradePrice = 0;
    int m_SkillCoolDown = 0;
    int m_Type = 0;
    int m_TurnSpeed = 0;
    int m_SellPrice = 0;
    int m_DamageExp = 0;
    int m_RepairMoney = 0;
    // The key of the next level's row; below 1 on the last level.
    int m_NextLevelId = 0;
    AttrDataConfig m_AttrData;
};
