/*
 * Reads one hero class row into typed fields. Most cells go straight through DBCUtil with a
 * default, but two kinds of list need a rule of their own: equipment must fill every slot or
 * counts as none, and an AI skill list without numbers becomes absent instead of empty. The two
 * helpers apply these rules, so users of the row need not check list lengths again.
 */
#include "Common/DataTable/Character/Data_PlayerConfig.h"

#include <algorithm>
#include <string_view>

#include "Common/DataTable/DBCUtil.h"

namespace {

// Turns a list cell into a fixed set of slots, all or nothing. A cell with six numbers is copied
// in order; one with five or seven gives six zeros, not a partly filled or shortened set.
std::array<int, Data_PlayerConfig::c_EquipmentSlotNum> ExtractEquipment(const DBC_Row* node, std::string_view column)
{
    // The braces set every slot to zero, which is the result when the size test below fails.
    // Without them the slots would hold indeterminate values.
    std::array<int, Data_PlayerConfig::c_EquipmentSlotNum> slots{};
    const std::vector<int> list = DBCUtil::ExtractNumericList<int>(node, column);
    // An exact match also keeps the copy inside the array, as std::copy does not check the size of
    // its target.
    if (list.size() == slots.size())
        std::copy(list.begin(), list.end(), slots.begin());
    return slots;
}

// Lets callers tell "no list" from a list by the optional alone. An optional set here holds at
// least one number.
std::optional<std::vector<int>> ExtractSkillArray(const DBC_Row* node, std::string_view column)
{
    std::vector<int> list = DBCUtil::ExtractNumericList<int>(node, column);
    if (list.empty())
        return std::nullopt;
    return list;
}

}  // namespace

// The defaults match the member initializers in the class, so a change to one belongs in the other
// too.
bool Data_PlayerConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_Name = DBCUtil::ExtractString(node, "Name", "");
    m_Scale = DBCUtil::ExtractNumeric<float>(node, "Scale", 1.0f);
    m_AiLogic = DBCUtil::ExtractNumeric<int>(node, "AiLogic", 0);
    // Reads the attribute columns of the same row, through the same attribute class that the NPC
    // and level-up rows use.
    m_AttrData.CollectDataFromDBC(node);
    m_ViewRange = DBCUtil::ExtractNumeric<float>(node, "ViewRange", -1.0f);
    m_ReleaseTime = DBCUtil::ExtractNumeric<std::int64_t>(node, "ReleaseTime", 0);
    m_CostType = DBCUtil::ExtractNumeric<int>(node, "CostType", 0);
    m_PreSkillList = DBCUtil::ExtractNumericList<int>(node, "PreSkillList");
    m_FixedSkillList = DBCUtil::ExtractNumericList<int>(node, "FixedSkillList");
    // The three steps are separate columns and stay separate lists, so one may be empty while the
    // others are filled.
    m_CommonAttackStep1 = DBCUtil::ExtractNumericList<int>(node, "CommonAttackStep1");
    m_CommonAttackStep2 = DBCUtil::ExtractNumericList<int>(node, "CommonAttackStep2");
    m_CommonAttackStep3 = DBCUtil::ExtractNumericList<int>(node, "CommonAttackStep3");
    // The field and the column differ in name: the list comes from "ActionId", as in the NPC rows.
    m_ActionList = DBCUtil::ExtractNumericList<int>(node, "ActionId");
    m_NoviceEquipList = DBCUtil::ExtractNumericList<int>(node, "NoviceEquipList");
    m_InitXSoulPart = DBCUtil::ExtractNumericList<int>(node, "InitXSoulPart");
    m_Model = DBCUtil::ExtractString(node, "Model", "");
    m_DeathModel = DBCUtil::ExtractString(node, "DeathModel", "");
    m_ActionFile = DBCUtil::ExtractString(node, "ActionFile", "");
    m_AnimPath = DBCUtil::ExtractString(node, "AnimPath", "");
    m_Portrait = DBCUtil::ExtractString(node, "Portrait", "");
    m_PortraitForCell = DBCUtil::ExtractString(node, "PortraitForCell", "");
    m_Radius = DBCUtil::ExtractNumeric<float>(node, "Radius", 1.0f);
    m_AvoidanceRadius = DBCUtil::ExtractNumeric<int>(node, "AvoidanceRadius", 1);
    // Both equipment sets follow the six-or-zeros rule independently, so a wrong count in one cell
    // leaves the other set intact.
    m_RecommendEquipment = ExtractEquipment(node, "RecommendEquipment");
    m_AiEquipment = ExtractEquipment(node, "AiEquipment");
    // Each of the five AI skill cells is judged alone; a hero may have attack skills and no
    // control skills.
    m_AiAttackSkill = ExtractSkillArray(node, "AiAttackSkill");
    m_AiMoveSkill = ExtractSkillArray(node, "AiMoveSkill");
    m_AiControlSkill = ExtractSkillArray(node, "AiControlSkill");
    m_AiSelfAssitSkill = ExtractSkillArray(node, "AiSelfAssitSkill");
    m_AiTeamAssitSkill = ExtractSkillArray(node, "AiTeamAssitSkill");
    m_Cross2StandTime = DBCUtil::ExtractNumeric<float>(node, "Cross2StandTime", 0.5f);
    m_Cross2RunTime = DBCUtil::ExtractNumeric<float>(node, "Cross2RunTime", 0.3f);
    m_Combat2IdleTime = DBCUtil::ExtractNumeric<float>(node, "Comabat2IdleTime", 5.0f);
    m_Combat2IdleSkill = DBCUtil::ExtractNumeric<int>(node, "Combat2IdleSkill", 0);
    m_Idle2CombatWeaponMoves = DBCUtil::ExtractString(node, "Idle2CombatWeaponMoves", "");
    m_IndicatorEffect = DBCUtil::ExtractString(node, "IndicatorEffect", "");
    // Filled from "IndicatorDis"; the column lacks the "Show" of the field.
    m_IndicatorShowDis = DBCUtil::ExtractNumeric<float>(node, "IndicatorDis", 10.0f);
    m_HeroIntroduce1 = DBCUtil::ExtractString(node, "HeroIntroduce1", "");
    m_HeroIntroduce2 = DBCUtil::ExtractString(node, "HeroIntroduce2", "");
    m_DamageRagePercent = DBCUtil::ExtractNumeric<float>(node, "DamageRagePercent", 0.0f);
    m_BlockSkill = DBCUtil::ExtractNumeric<int>(node, "BlockSkill", 0);
    return true;
}
