#include "GameObjects/Characters/CharacterInfo.h"

#include <algorithm>
#include <cmath>

#include "Common/Foundation/LogSystem.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/FloatToInt.h"
#include "GameObjects/Characters/SceneContextInfo.h"

namespace {

int ClampToRange(int value, int maximum)
{
    if (value > maximum)
        return maximum;
    if (value < 0)
        return 0;
    return value;
}

int ApplyWithMaximum(int current, int maximum, Operate_Type opType, int value)
{
    return TruncateToInt(CharacterProperty::UpdateAttr(static_cast<float>(current), static_cast<float>(maximum), opType,
                                                       static_cast<float>(value)));
}

}

ScriptRuntime::Vector3 CharacterInfo::SpaceObjectImpl::GetPosition() const
{
    return m_CharacterInfo.GetMovementStateInfo().GetPosition3D();
}

ScriptRuntime::Vector3 CharacterInfo::SpaceObjectImpl::GetVelocity() const
{
    const MovementStateInfo& movement = m_CharacterInfo.GetMovementStateInfo();
    if (!movement.IsMoving())
        return ScriptRuntime::Vector3(0, 0, 0);
    const float speed = m_CharacterInfo.GetActualProperty().MoveSpeed() * m_CharacterInfo.VelocityCoefficient();
    const float dir = movement.GetMoveDir();
    return ScriptRuntime::Vector3(std::sin(dir) * speed, 0, std::cos(dir) * speed);
}

bool CharacterInfo::SpaceObjectImpl::IsAvoidable() const
{
    return !(m_ObjType == SpatialObjType::kNPC && m_CharacterInfo.IsUnavoidable());
}

void CharacterInfo::SpaceObjectImpl::OnDepartObject(ISpaceObject* obj) { std::erase(m_CollideObjects, obj); }

CharacterInfo::CharacterInfo(int id)
    : m_Id(id)
{ }

CharacterInfo::~CharacterInfo()
{
    // Nobody may keep a link to a character that is gone.
    ReleaseControlledObject(this);
    ReleaseControllerObject(this);
}

void CharacterInfo::SetLevel(int level)
{
    m_Level = level;
    m_LevelChanged = true;
}

void CharacterInfo::SetHp(Operate_Type opType, int value)
{
    m_Hp = ApplyWithMaximum(m_Hp, m_ActualProperty.HpMax(), opType, value);
}

void CharacterInfo::SetRage(Operate_Type opType, int value)
{
    const int maximum = m_ActualProperty.RageMax();
    m_Rage = ClampToRange(ApplyWithMaximum(m_Rage, maximum, opType, value), maximum);
}

void CharacterInfo::SetEnergy(Operate_Type opType, int value)
{
    const int maximum = m_ActualProperty.EnergyMax();
    m_Energy = ClampToRange(ApplyWithMaximum(m_Energy, maximum, opType, value), maximum);
}

void CharacterInfo::SetSuperArmor(bool v)
{
    if (v == m_SuperArmor)
        return;
    m_SuperArmor = v;
    m_IsArmorChanged = true;
}

void CharacterInfo::SetNoShowSuperArmor(bool v)
{
    if (v == m_NoShowSuperArmor)
        return;
    m_NoShowSuperArmor = v;
    m_IsArmorChanged = true;
}

void CharacterInfo::SetUltraArmor(bool v)
{
    if (v == m_UltraArmor)
        return;
    m_UltraArmor = v;
    m_IsArmorChanged = true;
}

void CharacterInfo::ResetCross2StandRunTime()
{
    m_SkillStateInfo.SetCrossToRunTime(m_Cross2RunTime);
    m_SkillStateInfo.SetCrossToStandTime(m_Cross2StandTime);
}

void CharacterInfo::SetActionList(const std::vector<int>& ids)
{
    m_ActionList.clear();
    m_ActionList.insert(m_ActionList.end(), ids.begin(), ids.end());
}

void CharacterInfo::SetStateFlag(Operate_Type opType, int mask)
{
    if (opType == OT_AddBit)
        m_StateFlag |= mask;
    else if (opType == OT_RemoveBit)
        m_StateFlag &= ~mask;
}

void CharacterInfo::SetGfxStateFlag(int flag)
{
    if (flag == m_GfxStateFlag)
        return;
    m_GfxStateFlag = flag;
    m_IsGfxStateFlagChanged = true;
}

bool CharacterInfo::IsUnderControl() const
{
    constexpr int controlBits =
        static_cast<int>(GfxCharacterState_Type::Stiffness) | static_cast<int>(GfxCharacterState_Type::HitFly) |
        static_cast<int>(GfxCharacterState_Type::KnockDown) | static_cast<int>(GfxCharacterState_Type::GetUp) |
        static_cast<int>(GfxCharacterState_Type::Grab);
    return IsHaveGfxStateFlag(controlBits);
}

const CharacterInfo* CharacterInfo::TopController() const
{
    const CharacterInfo* top = this;
    for (int step = 0; top->m_ControllerObject != nullptr; ++step) {
        if (step >= c_MaxControlChain) {
            LogSystem::Error("character {0}: controller chain longer than {1} links; the walk stops there", m_Id,
                             c_MaxControlChain);
            break;
        }
        top = top->m_ControllerObject;
    }
    return top;
}

int CharacterInfo::GetCampId() const { return TopController()->m_CampId; }

void CharacterInfo::SetCampId(int camp)
{
    int step = 0;
    for (CharacterInfo* above = m_ControllerObject; above != nullptr && step < c_MaxControlChain;
         above = above->m_ControllerObject, ++step)
        above->m_CampId = camp;
    m_CampId = camp;
}

int CharacterInfo::GetRelation(const CharacterInfo* a, const CharacterInfo* b)
{
    if (a == nullptr || b == nullptr)
        return RELATION_ENEMY;
    if (a == b)
        return RELATION_FRIEND;
    return GetRelation(a->GetCampId(), b->GetCampId());
}

int CharacterInfo::GetRelation(int campA, int campB)
{
    if (campA == static_cast<int>(CampIdEnum::Unkown) || campB == static_cast<int>(CampIdEnum::Unkown))
        return RELATION_INVALID;
    if (campA == campB)
        return RELATION_FRIEND;
    const int friendly = static_cast<int>(CampIdEnum::Friendly);
    return campA == friendly || campB == friendly ? RELATION_FRIEND : RELATION_ENEMY;
}

bool CharacterInfo::CanSee(const CharacterInfo* source, const CharacterInfo* target)
{
    if (source == nullptr || target == nullptr)
        return false;
    const auto& p1 = source->GetMovementStateInfo().GetPosition3D();
    const auto& p2 = target->GetMovementStateInfo().GetPosition3D();
    return CanSee(source, target, Geometry::DistanceSquare(p1, p2), p1, p2);
}

bool CharacterInfo::CanSee(const CharacterInfo* source, const CharacterInfo* target, float distSqr,
                           const ScriptRuntime::Vector3&, const ScriptRuntime::Vector3&)
{
    if (source == nullptr || target == nullptr)
        return false;
    if (!(distSqr < source->m_ViewRange * source->m_ViewRange))
        return false;
    if (source->GetCampId() == target->GetCampId())
        return true;
    return !target->IsHaveStateFlag(CST_Hidden);
}

void CharacterInfo::ControlObject(CharacterInfo* controller, CharacterInfo* controlled)
{
    if (controller == nullptr || controlled == nullptr)
        return;
    // controlled must not already sit above controller: the link would close a loop.
    for (const CharacterInfo* above = controller; above != nullptr; above = above->m_ControllerObject) {
        if (above == controlled) {
            LogSystem::Error("ControlObject: {0} controlling {1} would close a controller cycle; refused",
                             controller->m_Id, controlled->m_Id);
            return;
        }
    }
    ReleaseControlledObject(controller);
    ReleaseControllerObject(controlled);
    controller->m_ControlledObject = controlled;
    controlled->m_ControllerObject = controller;
}

void CharacterInfo::ReleaseControlObject(CharacterInfo* controller, CharacterInfo* controlled)
{
    ReleaseControlledObject(controller);
    ReleaseControllerObject(controlled);
}

void CharacterInfo::ReleaseControlledObject(CharacterInfo* controller)
{
    if (controller == nullptr || controller->m_ControlledObject == nullptr)
        return;
    controller->m_ControlledObject->m_ControllerObject = nullptr;
    controller->m_ControlledObject = nullptr;
}

void CharacterInfo::ReleaseControllerObject(CharacterInfo* controlled)
{
    if (controlled == nullptr || controlled->m_ControllerObject == nullptr)
        return;
    controlled->m_ControllerObject->m_ControlledObject = nullptr;
    controlled->m_ControllerObject = nullptr;
}

CharacterInfo* CharacterInfo::GetRealControlledObject()
{
    CharacterInfo* current = this;
    for (int step = 0; step < c_MaxControlChain; ++step) {
        CharacterInfo* next = current->m_ControlledObject;
        if (next == nullptr || next->m_IsHorse)
            break;
        current = next;
    }
    return current;
}

void CharacterInfo::AddHateList(CharacterInfo* obj)
{
    if (obj != nullptr && std::find(m_HateList.begin(), m_HateList.end(), obj) == m_HateList.end())
        m_HateList.push_back(obj);
}

void CharacterInfo::AddPropertyInfoChangeCB(const MyAction<float, int>& cb)
{
    if (cb)
        mFightingScoreChangeCB = cb;
}

void CharacterInfo::ResetCharacterInfo()
{
    m_OwnerId = -1;
    m_AIEnable = true;
    m_AiOwnerGuid = 0;
    m_IsMoving = false;
    m_CampId = 0;
    m_DeadTime = 0;
    m_GfxDead = false;
    m_EmptyBloodTime = 0;
    m_ParticleScale = 1;
    m_MeetEnemyImpact = 0;
    ReleaseControlledObject(this);
    ReleaseControllerObject(this);
    m_FightingScore = 0;
    m_PartnerChanged = false;
    m_ActionList.clear();
    m_Level = 0;
    m_Hp = 0;
    m_Energy = 0;
    m_CanDead = true;
    m_HpMaxCoefficient = 1;
    m_EnergyMaxCoefficient = 1;
    m_VelocityCoefficient = 1;
    m_StateFlag = 0;
    m_GfxStateFlag = 0;
    m_IsGfxStateFlagChanged = false;
    m_SuperArmor = false;
    m_UltraArmor = false;
    m_IsArmorChanged = true;
    m_HurtStatus = false;
    m_IsMecha = false;
    m_IsHorse = false;
    m_KillerId = 0;
    m_CurBlueCanSeeMe = false;
    m_CurRedCanSeeMe = false;
    m_Combat2IdleCoefficient = 1;
    m_Combat2IdleTime = 5;

    SetHp(OT_Absolute, m_ActualProperty.HpMax());
    SetRage(OT_Absolute, 0);
    SetEnergy(OT_Absolute, m_ActualProperty.EnergyMax());
    ResetAttackerInfo();
    m_MovementStateInfo.Reset();
    m_SkillStateInfo.Reset();
    m_HitSounds.clear();
    m_LocalVariables.clear();
    m_HateList.clear();
    mFightingScoreChangeCB = MyAction<float, int>();
    m_TargetActorId = -1;
}

ISpatialSystem* CharacterInfo::SpatialSystem() const
{
    return m_SceneContext ? m_SceneContext->SpatialSystem() : nullptr;
}

NpcManager* CharacterInfo::GetNpcManager() const { return m_SceneContext ? m_SceneContext->GetNpcManager() : nullptr; }

MechaManager* CharacterInfo::UserManager() const
{
    return m_SceneContext ? m_SceneContext->GetMechaManager() : nullptr;
}

EquipmentManager* CharacterInfo::EquipManager() const
{
    return m_SceneContext ? m_SceneContext->GetEquipManager() : nullptr;
}

void CharacterInfo::ClearForReuse()
{
    // The sets first: the character reset sets hit points and energy to the actual maxima.
    m_BaseProperty = CharacterProperty();
    m_ActualProperty = CharacterProperty();
    ResetCharacterInfo();
    m_CombatStatisticInfo = CombatStatisticInfo();  // the time and rank too, which its own reset keeps
    m_TalentManager = TalentManager();
    isAI = false;
    m_AiOwnerGuid = 0;
    m_PatrolRate = 0;
    m_PatrolInterval = 0;
    m_UnitId = 0;
    m_LinkId = 0;
    m_LevelupConfig = nullptr;
    m_SkillController = nullptr;
    m_Name.clear();
    m_Model.clear();
    m_BornEffect.clear();
    m_BornEffectTime = -1;
    m_BloodNum = 1;
    m_LevelChanged = false;
    m_ViewRange = 0;
    m_PatrolRange = 0;
    m_GohomeRange = 0;
    m_NoShowSuperArmor = false;
    m_CauseStiff = true;
    m_AcceptStiff = true;
    m_AcceptStiffEffect = true;
    m_MakeDamage = 0;
    m_AvoidanceRadius = 1;
    m_Shape.reset();
    m_Cross2StandTime = 0.5f;
    m_Cross2RunTime = 0.3f;
    m_Combat2IdleSkill = 0;
    m_Idle2CombatWeaponMoves.clear();
    m_StoryListenFlag = 0;
    m_SightCell = CellPos();
    if (m_SpaceObject)
        m_SpaceObject->GetCollideObjects().clear();
}
