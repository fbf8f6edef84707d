/*
 * Runs a weapon as an actor: LoadData fills it from the item and equipment rows, Shot spends
 * rounds, and OnTick brings them back over time. The rounds available are curBullet plus
 * addBullet, where addBullet is the part regained since addBulletStartTime. A refill
 * (addBulletStart) only adds rounds; a reload (isReLoad) also blocks Shot until its time is over,
 * and weapons with autoLoad refill without reloading. The times passed to Shot, DoReload,
 * StartAddBullt and OnTick must come from the same clock, as they are subtracted from each other.
 */
#include "GameObjects/EquipmentInfo.h"

#include <cmath>
#include <memory>

#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/AttrCalculateUtility.h"
#include "GameObjects/FloatToInt.h"
#include "GameObjects/SkillInfo.h"

namespace {

// floor(value) as an int, defined for every float.
int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }

// The base attributes a weapon takes from its row, each at reference 0 and the actor's level.
void SetBaseAttributes(CharacterProperty& p, const AttrDataConfig& row, int level)
{
    // Calls whichever getter is passed in, so each line below pairs one setter with one column.
    // The integer form, i, drops the fraction: 12.9 is stored as 12.
    const auto f = [&](float (AttrDataConfig::*getter)(float, int) const) { return (row.*getter)(0, level); };
    const auto i = [&](float (AttrDataConfig::*getter)(float, int) const) { return TruncateToInt(f(getter)); };
    p.SetMoveSpeed(OT_Absolute, f(&AttrDataConfig::GetAddSpd));
    p.SetWalkSpeed(OT_Absolute, f(&AttrDataConfig::GetAddWalkSpd));
    p.SetRunSpeed(OT_Absolute, f(&AttrDataConfig::GetAddRunSpd));
    p.SetHpMax(OT_Absolute, i(&AttrDataConfig::GetAddHpMax));
    p.SetEnergyMax(OT_Absolute, i(&AttrDataConfig::GetAddEpMax));
    p.SetHpRecover(OT_Absolute, f(&AttrDataConfig::GetAddHpRecover));
    p.SetEnergyRecover(OT_Absolute, f(&AttrDataConfig::GetAddEpRecover));
    p.SetAttackBase(OT_Absolute, i(&AttrDataConfig::GetAddAd));
    p.SetADefenceBase(OT_Absolute, i(&AttrDataConfig::GetAddADp));
    p.SetMDefenceBase(OT_Absolute, i(&AttrDataConfig::GetAddMDp));
    p.SetCritical(OT_Absolute, f(&AttrDataConfig::GetAddCri));
    p.SetCriticalPow(OT_Absolute, f(&AttrDataConfig::GetAddPow));
    p.SetCriticalBackHitPow(OT_Absolute, f(&AttrDataConfig::GetAddBackHitPow));
    p.SetCriticalCrackPow(OT_Absolute, f(&AttrDataConfig::GetAddCrackPow));
    p.SetFireDamage(OT_Absolute, f(&AttrDataConfig::GetAddFireDam));
    p.SetFireERD(OT_Absolute, f(&AttrDataConfig::GetAddFireErd));
    p.SetIceDamage(OT_Absolute, f(&AttrDataConfig::GetAddIceDam));
    p.SetIceERD(OT_Absolute, f(&AttrDataConfig::GetAddIceErd));
    p.SetPoisonDamage(OT_Absolute, f(&AttrDataConfig::GetAddPoisonDam));
    p.SetPoisonERD(OT_Absolute, f(&AttrDataConfig::GetAddPoisonErd));
    p.SetWeight(OT_Absolute, f(&AttrDataConfig::GetAddWeight));
    p.SetRps(OT_Absolute, f(&AttrDataConfig::GetAddRps));
    p.SetAttackRange(OT_Absolute, f(&AttrDataConfig::GetAddAttackRange));
}

}

EquipmentInfo::EquipmentInfo(int id)
    : CharacterInfo(id)
{
    CreateSpaceObject(SpatialObjType::kUser);
}

void EquipmentInfo::Reset()
{
    isReLoad = false;
    reloadStartTime = 0;
}

// EquipmentManager calls this both when an actor enters the pool and when it leaves, so a field
// added to the class needs its starting value restored here too, or the next weapon inherits the
// old one.
void EquipmentInfo::ResetForReuse()
{
    // The sets first: the character reset sets hit points and energy to the actual maxima.
    m_BaseProperty = CharacterProperty();
    m_ActualProperty = CharacterProperty();
    ResetCharacterInfo();
    m_CombatStatisticInfo = CombatStatisticInfo();  // the time and rank too, which its own reset keeps
    // What the character reset leaves and a new character would not have.
    m_LevelupConfig = nullptr;
    m_SkillController = nullptr;
    m_LinkId = 0;
    m_Name.clear();
    m_Model.clear();
    isAI = false;
    m_LevelChanged = false;
    m_UnitId = 0;
    m_StoryListenFlag = 0;
    m_NoShowSuperArmor = false;
    m_MakeDamage = 0;
    m_BloodNum = 1;
    m_ViewRange = 0;
    m_AvoidanceRadius = 1;
    m_Combat2IdleSkill = 0;
    m_Idle2CombatWeaponMoves.clear();
    m_Cross2StandTime = 0.5f;
    m_Cross2RunTime = 0.3f;
    m_SpaceObject->GetCollideObjects().clear();

    _slot = 0;
    _slotPos = 0;
    _slotInUI = 0;
    curBullet = 0;
    maxBullet = 0;
    autoLoad = false;
    reloadDuration = 0;
    reloadType = 0;
    attackType = 0;
    maxRoateY = 0;
    maxRoateX = 0;
    reloadTime = 0;
    Icon = 0;
    _flag = 0;
    fixedAtkRange = 0;
    reloadStartTime = 0;
    isReLoad = false;
    addBulletStart = false;
    addBulletStartTime = 0;
    addBullet = 0;
    canTarget = false;
}

// The level must be set first, since the base attributes are read at m_Level. Without an equipment
// row, only the link id and perhaps the model change.
void EquipmentInfo::LoadData(int resId)
{
    m_LinkId = resId;
    if (const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(resId))
        m_Model = item->m_Model;
    const EquipConfig* row = EquipConfigProvider::Instance().GetEquipConfigById(resId);
    if (!row) {
        LogSystem::Error("equipment actor {0}: no equipment row {1}; the weapon is not loaded", m_Id, resId);
        return;
    }

    SkillInfo* skill = m_SkillStateInfo.AddSkill(std::make_unique<SkillInfo>(row->m_SkillId, 0));

    maxBullet = row->m_MaxCapacity;
    curBullet = static_cast<float>(row->m_MaxCapacity);
    autoLoad = row->m_AutoLoad;
    reloadDuration = row->m_ReloadDuration;
    // The negated >= catches NaN as well as negative values: an ordered comparison with NaN is
    // false, so a plain reloadDuration < 0 would let it through.
    if (!(reloadDuration >= 0) || std::isinf(reloadDuration)) {
        // A duration that is no finite time would leave a reload running forever.
        LogSystem::Error("equipment row {0}: reload duration {1} is not a time; 0 is used", resId, reloadDuration);
        reloadDuration = 0;
    }
    reloadType = row->m_ReloadType;
    attackType = row->m_AttackType;
    if (skill)
        skill->attackType = row->m_AttackType;
    maxRoateY = row->m_MaxRoateY;
    maxRoateX = row->m_MaxRoateX;
    Icon = row->m_Icon;
    m_Name = row->m_Name;

    SetBaseAttributes(m_BaseProperty, row->m_AttrData, m_Level);
    AttrCalculateUtility::ResetBaseProperty(*this);
    AttrCalculateUtility::RefixAttrByImpact(*this);

    m_CanDead = false;
    isReLoad = false;
    canTarget = false;

    // The result is a squared distance, not a length: an attack range of 50 gives 50 * 0.1 + 5 =
    // 10, kept as 100.
    const float range = m_BaseProperty.AttackRange() * 0.1f + 5;
    fixedAtkRange = range * range;
}

void EquipmentInfo::OnTick(float now)
{
    // Strictly greater: a reload begun at 10 with a duration of 2 still runs at 12 and ends on the
    // first tick after that. The refill can fill the magazine at 12 already, but Shot stays
    // refused until this branch clears isReLoad.
    if (isReLoad && now - reloadStartTime > reloadDuration) {
        isReLoad = false;
        SetFlag(Equip_Flag_ReloadOver);
        addBulletStart = false;
        curBullet = static_cast<float>(maxBullet);
        addBullet = 0;
    }
    if (!addBulletStart)
        return;
    if (reloadDuration <= 0) {
        // No time to wait: the magazine is full at once, with no division by the duration.
        ResetBullet();
        return;
    }
    // With maxBullet 30 and a duration of 2, a tick 0.5 after the start gives 7.5 rounds. Working
    // from the start time instead of adding up per tick keeps uneven ticks from causing drift.
    addBullet = static_cast<float>(static_cast<double>(now - addBulletStartTime) * maxBullet / reloadDuration);
    if (FloorToInt(addBullet + curBullet) >= maxBullet)
        ResetBullet();
}

bool EquipmentInfo::Shot(float shotTime)
{
    if (isReLoad)
        return false;
    if (FloorToInt(curBullet + addBullet) <= 0)
        return false;
    // curBullet can go below zero during a refill, because the shot may be paid from addBullet: 0
    // + 2.5 becomes -1 + 2.5, which leaves one whole round.
    curBullet -= 1;
    SetFlag(Equip_Flag_SetBullet);
    if (FloorToInt(curBullet + addBullet) < 1)
        DoReload(shotTime);
    if (autoLoad && !addBulletStart)
        StartRefill(shotTime);
    return true;
}

void EquipmentInfo::ServerShot() { curBullet -= 1; }

void EquipmentInfo::DoReload(float time)
{
    if (isReLoad || autoLoad)
        return;
    isReLoad = true;
    SetFlag(Equip_Flag_Reload);
    reloadStartTime = time;
    // A refill already under way keeps its start time; restarting it would throw away the rounds
    // held in addBullet, which StartRefill sets to 0.
    if (!addBulletStart)
        StartRefill(time);
}

void EquipmentInfo::StartAddBullt(float time)
{
    if (!addBulletStart)
        StartRefill(time);
}

void EquipmentInfo::StartRefill(float time)
{
    SetFlag(Equip_Flag_AddBullet);
    addBulletStart = true;
    addBulletStartTime = time;
    addBullet = 0;
}

void EquipmentInfo::ResetBullet()
{
    addBulletStart = false;
    curBullet = static_cast<float>(maxBullet);
    addBullet = 0;
}

int EquipmentInfo::GetCurBullet() const { return FloorToInt(curBullet + addBullet); }

// Leaves out the rounds regained by a running refill, unlike GetCurBullet: with curBullet 3 and
// addBullet 1.5 this answers 3, the other 4.
int EquipmentInfo::CurBullet() const { return TruncateToInt(curBullet); }

float EquipmentInfo::GetAttackRange() const { return m_BaseProperty.AttackRange(); }
