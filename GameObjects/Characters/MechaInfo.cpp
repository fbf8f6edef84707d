/*
 * Fills a mecha from a player row or a robot row, keeps the list of its mounted equipment actors
 * and hands windows a locked copy of what they show. Both loaders write base attributes, run
 * UserAttrCalculator and then fill the hit points from the actual maximum, so that order matters.
 * The equipment methods share _equips and its count, and SetTarget and SetIsAI pass their values
 * on to those actors. Reset prepares a reused mecha for its next load. Changes to the displayed
 * fields reach other threads only when PublishWindowView swaps in a new view.
 */
#include "GameObjects/Characters/MechaInfo.h"

#include <utility>

#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Shapes/Circle.h"
#include "GameObjects/Characters/AttrCalculateUtility.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/FloatToInt.h"
#include "GameObjects/Characters/UserAttrCalculator.h"
#include "GameObjects/Skills/SkillInfo.h"

namespace {

using AttrGetter = float (AttrDataConfig::*)(float, int) const;

// A row entry at reference 0 and level 0, as the mecha tables are read.
float RowValue(const AttrDataConfig& row, AttrGetter getter) { return (row.*getter)(0, 0); }

int RowInt(const AttrDataConfig& row, AttrGetter getter) { return TruncateToInt(RowValue(row, getter)); }

// Every base attribute a player row gives but the turn speeds, at level 0.
void SetPlayerBaseAttributes(CharacterProperty& p, const AttrDataConfig& row)
{
    AttrCalculateUtility::SetBaseFromRow(p, row, 0);
    // NpcInfo calls the same shared loader without this step, so the rage maximum is set here for
    // player rows.
    p.SetRageMax(OT_Absolute, RowInt(row, &AttrDataConfig::GetAddRageMax));
}

// What a robot row sets; the other base attributes keep their values.
void SetRobotBaseAttributes(CharacterProperty& p, const AttrDataConfig& row)
{
    p.SetHpMax(OT_Absolute, RowInt(row, &AttrDataConfig::GetAddHpMax));
    p.SetMoveSpeed(OT_Absolute, RowValue(row, &AttrDataConfig::GetAddSpd));
    p.SetWalkSpeed(OT_Absolute, RowValue(row, &AttrDataConfig::GetAddWalkSpd));
    p.SetRunSpeed(OT_Absolute, RowValue(row, &AttrDataConfig::GetAddRunSpd));
    p.SetHeadRotateSpeed(OT_Absolute, RowValue(row, &AttrDataConfig::GetAddHeadRotateSpd));
    p.SetBodyRotateSpeed(OT_Absolute, RowValue(row, &AttrDataConfig::GetAddBodyRotateSpd));
}

// Entry slot of a slot list, 1 for any slot the list does not describe.
int SlotEntry(const std::vector<int>& list, int slotCount, int slot)
{
    // Both bounds are needed because the window list can be shorter than the slot list: with 4
    // slots and 3 window positions, slot 3 passes the slotCount test, fails the size test and gets
    // 1.
    if (slot < 0 || slot >= slotCount || slot >= static_cast<int>(list.size()))
        return 1;
    return list[static_cast<std::size_t>(slot)];
}

}

MechaInfo::MechaInfo(int id)
    : CharacterInfo(id)
{
    CreateSpaceObject(SpatialObjType::kUser);
    // Gives GetWindowView the fresh field values even before the first load.
    PublishWindowView();
}

void MechaInfo::Reset()
{
    ClearForReuse();
    // A reference taken from GetAiStateInfo before this line dangles after it.
    m_AiStateInfo = std::make_unique<UserAiStateInfo>();
    m_MovementStateInfo.SetPosition(0, 0, 0);

    slotPoses.clear();
    slotUIPoses.clear();
    slotCount = 0;
    maxAttackRange = 0;
    ResetEquip();
    m_Scale = 1;
    m_NickName.clear();
    m_vip = 0;
    m_CorpsIconIndex = 0;
    m_CorpsName.clear();
    m_CustomData.reset();
    m_AiWaitMS = 0;
    // This value and the distance below repeat the member initialisers in the class, so a changed
    // default has to change in both places.
    m_IndicatorEffect = c_DefaultIndicatorEffect;
    m_IndicatorDis = 10;
    m_CommomAttackLevel = 0;
    m_PartnerInfo.reset();
    m_PartnerId = 0;
    m_LastSummonPartnerTime = 0;
    m_Guid = 0;
    m_CorpsLevel = 0;
    m_CorpsLevelChanged = false;
    m_RobotId = 0;
    m_RevivePoint = ScriptRuntime::Vector3{};
    // Published last: until this swap windows still read the complete old view, never a half-reset
    // one.
    PublishWindowView();
}

void MechaInfo::LoadData(int resId)
{
    const PlayerConfigProvider& players = PlayerConfigProvider::Instance();
    m_LinkId = resId;
    m_Attributes.SetLevelupConfig(players.GetPlayerLevelupConfigById(resId));
    const Data_PlayerConfig* row = players.GetPlayerConfigById(resId);
    if (!row) {
        LogSystem::Error("mecha {0}: no player row {1}; only the link id and the level-up row changed", m_Id, resId);
        PublishWindowView();
        return;
    }

    m_Name = row->m_Name;
    m_Appearance.SetModel(row->m_Model);
    Behaviour().SetActionList(row->m_ActionList);
    m_AiStateInfo->SetAiLogic(row->m_AiLogic);
    m_Scale = row->m_Scale;
    m_Behaviour.SetAvoidanceRadius(row->m_AvoidanceRadius);
    m_Behaviour.SetViewRange(row->m_ViewRange);
    m_Appearance.SetCombat2IdleTime(row->m_Combat2IdleTime);
    m_Appearance.SetCombat2IdleSkill(row->m_Combat2IdleSkill);
    m_Appearance.SetIdle2CombatWeaponMoves(row->m_Idle2CombatWeaponMoves);
    m_IndicatorEffect = row->m_IndicatorEffect;
    m_IndicatorDis = row->m_IndicatorShowDis;
    SetShape(std::make_unique<MerrowgateSpatial::Circle>(ScriptRuntime::Vector3(0, 0, 0), row->m_Radius));
    Vitals().SetSuperArmor(row->m_SuperArmor);

    SetPlayerBaseAttributes(m_Attributes.GetBaseProperty(), row->m_AttrData);

    // Skills already in the list win, so a second load adds no duplicates. Otherwise the
    // m_PreSkillList entries go in first, then the m_FixedSkillList ones.
    if (m_SkillStateInfo.GetAllSkill().empty()) {
        for (const std::vector<int>* list : {&row->m_PreSkillList, &row->m_FixedSkillList})
            for (int skillId : *list)
                m_SkillStateInfo.AddSkill(std::make_unique<SkillInfo>(skillId, 1));
    }

    // Calc has to follow the base attributes and precede the fills below: hit points and energy
    // start at the actual maximum, which would otherwise still be the old one.
    UserAttrCalculator::Calc(*this);
    Vitals().SetHp(OT_Absolute, m_Attributes.GetActualProperty().HpMax());
    Vitals().SetRage(OT_Absolute, 0);
    Vitals().SetEnergy(OT_Absolute, m_Attributes.GetActualProperty().EnergyMax());
    m_Appearance.SetCross2Times(row->m_Cross2StandTime, row->m_Cross2RunTime);
    PublishWindowView();
}

void MechaInfo::LoadRobotData(int robotId)
{
    const RobotConfig* row = RobotConfigProvider::Instance().GetRobotConfigById(robotId);
    if (!row) {
        LogSystem::Error("mecha {0}: no robot row {1}; the mecha keeps what it had", m_Id, robotId);
        PublishWindowView();
        return;
    }
    m_RobotId = robotId;
    m_LinkId = robotId;
    m_Appearance.SetModel(row->m_Model);
    m_Behaviour.SetViewRange(row->m_ViewRange > 0 ? row->m_ViewRange : c_DefaultRobotViewRange);
    // Model, view range and ids are already the robot's at this point; an empty list costs only
    // the slots, and loading goes on.
    if (row->m_EquipSlotPos.empty()) {
        LogSystem::Error("mecha {0}: robot row {1} lists no slot positions; the slots stay as they were", m_Id,
                         robotId);
    } else {
        slotPoses = row->m_EquipSlotPos;
        slotUIPoses = row->m_EquipSlotUIPos;
        slotCount = static_cast<int>(slotPoses.size());
        if (slotUIPoses.size() != slotPoses.size())
            LogSystem::Error("robot row {0}: {1} slot positions but {2} window positions; a slot without one "
                             "answers 1",
                             robotId, slotPoses.size(), slotUIPoses.size());
    }

    SetRobotBaseAttributes(m_Attributes.GetBaseProperty(), row->m_AttrData);
    UserAttrCalculator::Calc(*this);
    // Only the first entry is used, and an entry of 0 or less adds no skill.
    if (!row->m_FixedSkillList.empty() && row->m_FixedSkillList.front() > 0)
        m_SkillStateInfo.AddSkill(std::make_unique<SkillInfo>(row->m_FixedSkillList.front(), 0));
    Vitals().SetHp(OT_Absolute, m_Attributes.GetActualProperty().HpMax());
    PublishWindowView();
}

int MechaInfo::GetSlotPos(int slot) const { return SlotEntry(slotPoses, slotCount, slot); }

int MechaInfo::GetSlotUIPos(int slot) const { return SlotEntry(slotUIPoses, slotCount, slot); }

void MechaInfo::SetEquipmentInfo(std::vector<EquipmentInfo*> equips)
{
    _equips = std::move(equips);
    // Counted from the member, since equips has been moved from. The replaced pointers are just
    // forgotten; no actor is destroyed.
    _equipCount = static_cast<int>(_equips.size());
}

void MechaInfo::ResetEquip()
{
    _equips.clear();
    _equipCount = 0;
}

void MechaInfo::DropEquipment(const CharacterInfo* equip)
{
    // Compares addresses without reading the actor. Later actors move down, so an index kept from
    // before the call may name another actor.
    std::erase_if(
        _equips, [equip](const EquipmentInfo* mounted) { return static_cast<const CharacterInfo*>(mounted) == equip; });
    _equipCount = static_cast<int>(_equips.size());
}

EquipmentInfo* MechaInfo::GetEquipByIndex(int index) const
{
    // Setting, resetting and dropping each renew _equipCount, so it matches the list size; an
    // entry inside the range can still be null.
    if (index < 0 || index >= _equipCount || index >= static_cast<int>(_equips.size()))
        return nullptr;
    return _equips[static_cast<std::size_t>(index)];
}

EquipmentInfo* MechaInfo::GetEquipmentInfo(int slot) const
{
    // Null entries are skipped, and with two actors on one slot the earlier mounted one wins.
    for (EquipmentInfo* equip : _equips)
        if (equip && equip->GetSlot() == slot)
            return equip;
    return nullptr;
}

EquipmentInfo* MechaInfo::GetEquipmentInfoByUISlot(int uiSlot) const
{
    for (EquipmentInfo* equip : _equips)
        if (equip && equip->GetUISlot() == uiSlot)
            return equip;
    return nullptr;
}

std::vector<int> MechaInfo::EquipmentIds() const
{
    // Null entries are left out, so the result can be shorter than EquipCount.
    std::vector<int> ids;
    for (const EquipmentInfo* equip : _equips)
        if (equip)
            ids.push_back(equip->GetId());
    return ids;
}

void MechaInfo::SetTarget(int id)
{
    SetTargetId(id);
    // Reaches the actors mounted now; one mounted later does not pick the target up from here.
    for (EquipmentInfo* equip : _equips)
        if (equip)
            equip->SetTargetId(id);
}

void MechaInfo::SetIsAI(bool isAI, std::uint64_t aiOwnerId)
{
    Behaviour().SetAiFlags(isAI, aiOwnerId);
    for (EquipmentInfo* equip : _equips)
        if (equip)
            equip->Behaviour().SetAiFlags(isAI, aiOwnerId);
}

void MechaInfo::RefreshItemSkills() { RefreshItemSkills(MyAction<int>(), MyAction<int>()); }

void MechaInfo::RefreshItemSkills(const MyAction<int>&, const MyAction<int>& stopImpact)
{
    for (const std::unique_ptr<SkillInfo>& skill : m_SkillStateInfo.GetAllSkill())
        if (skill->IsItemSkill)
            skill->IsMarkToRemove = true;
    for (const std::unique_ptr<ImpactInfo>& impact : m_SkillStateInfo.GetAllImpact())
        if (impact->m_IsItemImpact)
            impact->m_IsMarkToRemove = true;

    // Ids are gathered first because RemoveSkill changes the list being walked.
    std::vector<int> skillIds;
    for (const std::unique_ptr<SkillInfo>& skill : m_SkillStateInfo.GetAllSkill())
        if (skill->IsItemSkill && skill->IsMarkToRemove)
            skillIds.push_back(skill->SkillId);
    for (int id : skillIds)
        m_SkillStateInfo.RemoveSkill(id);

    // The marked impacts stay in the list; only the callback may stop them.
    std::vector<int> impactIds;
    // Gathered up front as well, since stopImpact may alter the impact list while it runs.
    for (const std::unique_ptr<ImpactInfo>& impact : m_SkillStateInfo.GetAllImpact())
        if (impact->m_IsItemImpact && impact->m_IsMarkToRemove)
            impactIds.push_back(impact->m_ImpactId);
    if (stopImpact)
        for (int id : impactIds)
            stopImpact(id);
}

void MechaInfo::SetNickName(const std::string& name)
{
    m_NickName = name;
    PublishWindowView();
}

void MechaInfo::SetCorpsLevel(int level)
{
    m_CorpsLevel = level;
    // Raised even when the level is unchanged; it stays up until SetCorpsLevelChanged(false) or
    // Reset.
    m_CorpsLevelChanged = true;
}

void MechaInfo::PublishWindowView()
{
    // Built outside the lock, which is held only for the swap.
    WindowView view{m_Name, m_NickName, m_Level, m_vip, m_Attributes.GetActualProperty()};
    std::lock_guard lock(m_WindowViewLock);
    // The old view lands in the local, which was declared before the lock and so is destroyed
    // after the unlock; freeing its strings never makes a reader wait.
    std::swap(m_WindowView, view);
}

MechaInfo::WindowView MechaInfo::GetWindowView() const
{
    std::lock_guard lock(m_WindowViewLock);
    // The copy is made while the lock is held, so its fields all come from one publication and the
    // caller can keep it without locking.
    return m_WindowView;
}
