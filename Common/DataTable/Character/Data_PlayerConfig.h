/*
 * Holds one row of the player table as plain public fields, filled by a single call to
 * CollectDataFromDBC and keyed by GetId. The initializers give the values of an object that has
 * not been loaded. Lists may be empty, the equipment arrays have a fixed size, and the AI skill
 * lists may be absent.
 */
#pragma once
// One hero class of the player.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/DataTable/Character/AttrDataConfig.h"
#include "Common/DataTable/IData.h"

class Data_PlayerConfig : public IData {
public:
    // Also the number of values an equipment cell must hold: raising it turns rows that still list
    // six into all zeros.
    static constexpr std::size_t c_EquipmentSlotNum = 6;

    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    std::string m_Name;
    float m_Scale = 1.0f;
    int m_AiLogic = 0;
    AttrDataConfig m_AttrData;
    float m_ViewRange = -1.0f;
    std::int64_t m_ReleaseTime = 0;
    int m_CostType = 0;
    std::vector<int> m_PreSkillList;
    std::vector<int> m_FixedSkillList;
    std::vector<int> m_CommonAttackStep1;
    std::vector<int> m_CommonAttackStep2;
    std::vector<int> m_CommonAttackStep3;
    std::vector<int> m_ActionList;
    std::vector<int> m_NoviceEquipList;
    std::vector<int> m_InitXSoulPart;
    std::string m_Model;
    std::string m_DeathModel;
    std::string m_ActionFile;
    std::string m_AnimPath;
    std::string m_Portrait;
    std::string m_PortraitForCell;
    float m_Radius = 1.0f;
    int m_AvoidanceRadius = 1;
    // Exactly six numbers, or six zeros.
    std::array<int, c_EquipmentSlotNum> m_RecommendEquipment{};
    // Zeros alone do not tell a missing cell from one with the wrong count.
    std::array<int, c_EquipmentSlotNum> m_AiEquipment{};
    // Absent when the cell holds no number.
    std::optional<std::vector<int>> m_AiAttackSkill;
    // Test the optional before reading it; dereferencing an absent one is undefined behaviour. The
    // same holds for the other four lists.
    std::optional<std::vector<int>> m_AiMoveSkill;
    std::optional<std::vector<int>> m_AiControlSkill;
    std::optional<std::vector<int>> m_AiSelfAssitSkill;
    std::optional<std::vector<int>> m_AiTeamAssitSkill;
    float m_Cross2StandTime = 0.5f;
    float m_Cross2RunTime = 0.3f;
    float m_Combat2IdleTime = 5.0f;
    int m_Combat2IdleSkill = 0;
    std::string m_Idle2CombatWeaponMoves;
    std::string m_IndicatorEffect;
    // Starts at the same 10 that the loader uses as the default of its column.
    float m_IndicatorShowDis = 10.0f;
    std::string m_HeroIntroduce1;
    std::string m_HeroIntroduce2;
    float m_DamageRagePercent = 0.0f;
    int m_BlockSkill = 0;
    // No column fills it.
    bool m_SuperArmor = false;
};
