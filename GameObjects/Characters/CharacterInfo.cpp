/*
 * Ties a character's parts together and answers what crosses them: velocity and avoidance for the
 * spatial system, camp, relation and sight between characters, and the links by which one
 * character controls another. Camp is read at the top of the controller chain, so relations and
 * sight follow whoever is in control. Control links are kept as matching pairs, and linking, reset
 * and destruction all undo them through the same two release helpers. Reuse wraps the plain reset,
 * clearing the attributes before it and the other parts after it.
 */
#include "GameObjects/Characters/CharacterInfo.h"

#include <algorithm>
#include <cmath>

#include "Common/Foundation/LogSystem.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/FloatToInt.h"
#include "GameObjects/Characters/SceneContextInfo.h"

ScriptRuntime::Vector3 CharacterInfo::SpaceObjectImpl::GetPosition() const
{
    return m_CharacterInfo.GetMovementStateInfo().GetPosition3D();
}

ScriptRuntime::Vector3 CharacterInfo::SpaceObjectImpl::GetVelocity() const
{
    const MovementStateInfo& movement = m_CharacterInfo.GetMovementStateInfo();
    if (!movement.IsMoving())
        return ScriptRuntime::Vector3(0, 0, 0);
    // The coefficient is applied here, on top of the actual set's speed, and is not part of that
    // set.
    const float speed = m_CharacterInfo.Attributes().GetActualProperty().MoveSpeed() * m_CharacterInfo.Attributes().VelocityCoefficient();
    const float dir = movement.GetMoveDir();
    // Angle 0 points along +z and a quarter turn along +x: at speed 5, direction 0 gives (0, 0,
    // 5).
    return ScriptRuntime::Vector3(std::sin(dir) * speed, 0, std::cos(dir) * speed);
}

bool CharacterInfo::SpaceObjectImpl::IsAvoidable() const
{
    // Only an adapter of the NPC type consults IsUnavoidable; the other types can always be
    // avoided.
    return !(m_ObjType == SpatialObjType::kNPC && m_CharacterInfo.IsUnavoidable());
}

// Removes obj from this side's list only; the list held by obj is not touched.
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
    // Raised even when the new level equals the old one.
    m_Attributes.SetLevelChanged(true);
}

void CharacterInfo::ResetCross2StandRunTime()
{
    // The skill state gets the values of this moment, so later SetCross2Times calls reach it only
    // when this runs again.
    m_SkillStateInfo.SetCrossToRunTime(m_Appearance.Cross2RunTime());
    m_SkillStateInfo.SetCrossToStandTime(m_Appearance.Cross2StandTime());
}

const CharacterInfo* CharacterInfo::TopController() const
{
    const CharacterInfo* top = this;
    for (int step = 0; top->m_ControllerObject != nullptr; ++step) {
        // Past the limit the walk logs and answers with the character reached so far, so callers
        // never get null.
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

// Writes the camp to the controllers above as well as to this character, because GetCampId reads
// the topmost one. Characters below keep their stored camp, which counts again once they are
// released.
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
    // A missing character counts as an enemy, and this test comes first so that two nulls are not
    // taken for friends.
    if (a == nullptr || b == nullptr)
        return RELATION_ENEMY;
    if (a == b)
        return RELATION_FRIEND;
    return GetRelation(a->GetCampId(), b->GetCampId());
}

int CharacterInfo::GetRelation(int campA, int campB)
{
    // Tested before equality, so two characters of unknown camp are invalid to each other, not
    // friends.
    if (campA == static_cast<int>(CampIdEnum::Unkown) || campB == static_cast<int>(CampIdEnum::Unkown))
        return RELATION_INVALID;
    if (campA == campB)
        return RELATION_FRIEND;
    const int friendly = static_cast<int>(CampIdEnum::Friendly);
    // The Friendly camp is a friend to every known camp; two other differing camps are enemies.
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
    const float viewRange = source->Behaviour().ViewRange();
    // The range is exclusive and compared in squares: with a view range of 10, a squared distance
    // of 99 passes and 100 does not. A range of 0 sees nothing.
    if (!(distSqr < viewRange * viewRange))
        return false;
    // Hiding works only against other camps; the same camp sees a hidden target within range.
    if (source->GetCampId() == target->GetCampId())
        return true;
    return !target->StateFlags().IsHaveStateFlag(CST_Hidden);
}

void CharacterInfo::ControlObject(CharacterInfo* controller, CharacterInfo* controlled)
{
    if (controller == nullptr || controlled == nullptr)
        return;
    // controlled must not already sit above controller: the link would close a loop.
    for (const CharacterInfo* above = controller; above != nullptr; above = above->m_ControllerObject) {
        // The walk starts at controller itself, so a character cannot be made to control itself
        // either.
        if (above == controlled) {
            LogSystem::Error("ControlObject: {0} controlling {1} would close a controller cycle; refused",
                             controller->m_Id, controlled->m_Id);
            return;
        }
    }
    // Both ends drop their old partners first, or a former partner would keep a one-sided link. If
    // A controls B and then takes C, B ends up with no controller.
    ReleaseControlledObject(controller);
    ReleaseControllerObject(controlled);
    controller->m_ControlledObject = controlled;
    controlled->m_ControllerObject = controller;
}

void CharacterInfo::ReleaseControlObject(CharacterInfo* controller, CharacterInfo* controlled)
{
    // Each end is released on its own, so the two need not be linked to each other; whichever
    // partners they have are let go.
    ReleaseControlledObject(controller);
    ReleaseControllerObject(controlled);
}

void CharacterInfo::ReleaseControlledObject(CharacterInfo* controller)
{
    if (controller == nullptr || controller->m_ControlledObject == nullptr)
        return;
    // The partner's side goes first, since it is reached through the pointer cleared next.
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
        // A horse ends the walk and is not returned, so a character controlling only a horse gets
        // itself back.
        if (next == nullptr || next->m_IsHorse)
            break;
        current = next;
    }
    return current;
}

void CharacterInfo::ResetCharacterInfo()
{
    m_OwnerId = -1;
    m_IsMoving = false;
    // Written directly, as SetCampId would also change the camp of controllers that are still
    // linked at this point.
    m_CampId = 0;
    ReleaseControlledObject(this);
    ReleaseControllerObject(this);
    m_Level = 0;
    m_FightingScore = 0;
    m_IsMecha = false;
    m_IsHorse = false;
    m_Attributes.Reset();
    m_Vitals.Reset();
    m_StateFlags.Reset();
    m_Behaviour.Reset();
    m_Appearance.Reset();
    m_MovementStateInfo.Reset();
    m_SkillStateInfo.Reset();
    m_LocalVariables.clear();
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
    m_Attributes.ClearForReuse();
    // Must run before the parts below are cleared, since they only restore what this reset leaves.
    // The id and the scene context survive both.
    ResetCharacterInfo();
    m_CombatStatisticInfo = CombatStatisticInfo();  // the time and rank too, which its own reset keeps
    m_Vitals.ClearForReuse();
    m_StateFlags.ClearForReuse();
    m_Behaviour.ClearForReuse();
    m_Appearance.ClearForReuse();
    m_UnitId = 0;
    m_LinkId = 0;
    m_SkillController = nullptr;
    m_Name.clear();
    // Without a shape GetRadius answers 0 until a new one is set.
    m_Shape.reset();
    // The adapter itself is kept, and with it its object type; only its collision list is emptied.
    if (m_SpaceObject)
        m_SpaceObject->GetCollideObjects().clear();
}
