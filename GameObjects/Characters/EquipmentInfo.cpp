/*
 * Runs a weapon's magazine: LoadData fills it from the table row, Shot spends rounds, and OnTick
 * brings them back as time passes. The rounds available are curBullet plus addBullet, where
 * addBullet is the fractional amount gained since the current refill began. A reload blocks
 * shooting for its duration, whereas an autoLoad weapon never enters one and refills while it
 * keeps firing. Shots, reloads and refills leave bits in _flag for the world to pick up. Times
 * passed in must share one clock, because only their differences are used.
 */
#include "GameObjects/Characters/EquipmentInfo.h"

#include <cmath>
#include <memory>

#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/AttrCalculateUtility.h"
#include "GameObjects/Characters/FloatToInt.h"
#include "GameObjects/Skills/SkillInfo.h"

namespace {

// floor(value) as an int, defined for every float.
int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }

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

void EquipmentInfo::ResetForReuse()
{
    ClearForReuse();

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

void EquipmentInfo::LoadData(int resId)
{
    m_LinkId = resId;
    if (const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(resId))
        m_Appearance.SetModel(item->m_Model);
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
    // The negated comparison also catches NaN, which a plain test for less than zero would let
    // through.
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

    AttrCalculateUtility::SetBaseFromRow(m_Attributes.GetBaseProperty(), row->m_AttrData, m_Level);
    AttrCalculateUtility::ResetBaseProperty(*this);
    AttrCalculateUtility::RefixAttrByImpact(*this);

    // IsDead needs both empty hit points and this permission, so a weapon never counts as dead.
    m_Vitals.SetCanDead(false);
    isReLoad = false;
    canTarget = false;

    // The range is stored squared: an AttackRange of 50 gives 5 + 5 = 10, stored as 100.
    const float range = m_Attributes.GetBaseProperty().AttackRange() * 0.1f + 5;
    fixedAtkRange = range * range;
}

void EquipmentInfo::OnTick(float now)
{
    // Completion fills the magazine and stops the refill, so the code below does nothing more on
    // this tick.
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
    // The gain is recomputed from the start time rather than summed per tick: 30 rounds over 3
    // seconds give 10 after 1 second.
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
    // The round comes off curBullet because the next tick overwrites addBullet. curBullet may go
    // below zero during a refill: 0 with 2.5 gained becomes -1 with 2.5, leaving 1 whole round.
    curBullet -= 1;
    SetFlag(Equip_Flag_SetBullet);
    // Firing the last whole round starts the reload at once; DoReload itself turns away autoLoad
    // weapons.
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
    // A refill already under way keeps its start time and gained rounds. It can fill the magazine
    // early, but shooting stays blocked until the reload's own time is over.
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

int EquipmentInfo::CurBullet() const { return TruncateToInt(curBullet); }

float EquipmentInfo::GetAttackRange() const { return m_Attributes.GetBaseProperty().AttackRange(); }
