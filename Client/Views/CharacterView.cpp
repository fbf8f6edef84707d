/*
 * Turns the logic state of a view's owner into animation commands and a shared movement record for
 * one actor. CreateActor comes first, since it takes the actor id that the commands name;
 * InitAnimationSets must follow it, because CreateActor clears the action table. The Update
 * methods are then meant to be called again and again: they compare the owner with what
 * m_CharacterAnimationInfo and the idle and combat fields remember, and mostly send a command only
 * on a change. UpdateState decides the combat form, which the run and idle choices read. Movement
 * travels through m_ObjectInfo instead of commands.
 */
#include "Client/Views/CharacterView.h"

#include <string_view>
#include <vector>

#include "Client/Views/ViewGfxCommands.h"
#include "Client/Views/ViewServices.h"
#include "Common/DataTable/Action/ActionConfigProvider.h"
#include "Common/Foundation/Helper.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GameObjects/Skills/SkillInfo.h"

namespace {
constexpr float c_DefaultFade = 0.3f;
constexpr float c_DefaultStandFade = 0.5f;
constexpr int c_Combat2IdleCategory = 12;  // SkillCategory::kCombat2Idle

ViewGfxCommands& Gfx() { return ViewGfxCommands::Current(); }
ViewServices& Services() { return ViewServices::Current(); }
std::int64_t Now() { return Services().ServerMilliseconds(); }

// Keeps empty parts, so empty text gives one empty part and "a|b|" gives three. The parts are
// views into the text and hold no characters themselves: the text must outlive them.
std::vector<std::string_view> SplitAtBar(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        // For "a|bc" the first pass finds the bar at 1 and takes "a"; the second starts at 2,
        // finds no bar and takes the rest, "bc".
        parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos)
            return parts;
        // With a bar at the very end, start equals the length of the text; substr allows that and
        // gives an empty part.
        start = bar + 1;
    }
}
}

// The record exists from construction on, so m_ObjectInfo can be used without a null check.
// CreateActor refills this same record instead of making a new one.
CharacterView::CharacterView()
    : m_ObjectInfo(std::make_shared<SharedGameObjectInfo>())
{ }

// For an observer the answer is yes whatever the view's own flag says.
bool CharacterView::CanAffectPlayerSelf() const { return m_CanAffectPlayerSelf || Services().IsObserver(); }

// Clears only the actor id and the action table. The combat, idle and animation memory survives,
// so a view that creates a second actor carries it over.
void CharacterView::Init()
{
    m_Actor = 0;
    m_CurActionConfig = nullptr;
}

void CharacterView::CreateActor(int objId, const std::string& model, const ScriptRuntime::Vector3& pos, float dir,
                                float scale, std::int64_t blocktime, bool stopsuperarmor)
{
    Init();
    m_ObjId = objId;
    // The id is taken on the logic side before the scene object exists, so later commands can name
    // the actor without waiting for an answer.
    m_Actor = Services().NextActorId();
    SharedGameObjectInfo& info = *m_ObjectInfo;
    info.m_ActorId = m_Actor;
    info.m_LogicObjectId = objId;
    info.X = pos.X;
    info.Y = pos.Y;
    info.Z = pos.Z;
    info.FaceDir = dir;
    info.Sx = scale;
    info.Sy = scale;
    info.Sz = scale;
    info.AddBlockTime = blocktime;
    info.StopSuperArmor = stopsuperarmor;
    if (CharacterInfo* owner = GetOwner())
        info.HitSounds.Assign(owner->Appearance().GetHitSounds());
    // Sent last: the graphics side gets the record with its position, facing, scale and hit sounds
    // already filled in.
    Gfx().CreateGameObject(m_Actor, model, m_ObjectInfo);
}

// SetVisible stores what this returns, so an override can keep a view hidden by returning false.
bool CharacterView::UpdateVisible(bool visible)
{
    Gfx().SetGameObjectVisible(m_Actor, visible);
    return visible;
}

void CharacterView::InitAnimationSets()
{
    CharacterInfo* owner = GetOwner();
    if (!owner)
        return;
    // Each id overwrites the one before, so the last in the list wins: for 3 and 7 the view ends
    // with table 7 and AnimConfigId 7. An empty list leaves both as they were.
    for (int id : owner->Behaviour().GetActionList()) {
        m_CurActionConfig = ActionConfigProvider::Instance().GetDataById(id);
        m_ObjectInfo->AnimConfigId = id;
    }
}

// The pick is random, so two calls for one type may give different names. Code that fades to an
// animation and also sets its speed must ask once and use that name for both.
const std::string& CharacterView::GetAnimationNameByType(Animation_Type type) const
{
    // Static, because the method returns a reference that has to stay valid after the call.
    static const std::string s_None;
    if (!m_CurActionConfig)
        return s_None;
    const Data_ActionInfo* action = m_CurActionConfig->GetRandomActionByType(type);
    return action ? action->m_AnimName : s_None;
}

void CharacterView::PlayAnimation(Animation_Type type, float speed)
{
    PlayAnimationByName(GetAnimationNameByType(type), speed);
}

void CharacterView::PlayAnimationByName(const std::string& name, float speed)
{
    if (name.empty())
        return;
    Gfx().CrossFadeAnimation(m_Actor, name, c_DefaultFade);
    Gfx().SetAnimationSpeed(m_Actor, name, speed);
}

void CharacterView::PlayQueuedAnimation(Animation_Type type, float speed)
{
    const std::string& name = GetAnimationNameByType(type);
    if (name.empty())
        return;
    Gfx().CrossFadeQueuedAnimation(m_Actor, name);
    Gfx().SetAnimationSpeed(m_Actor, name, speed);
}

void CharacterView::StopAnimation(Animation_Type type)
{
    const std::string& name = GetAnimationNameByType(type);
    if (!name.empty())
        Gfx().StopAnimation(m_Actor, name);
}

void CharacterView::PlayStoryAnimation(Animation_Type type, std::int64_t remain_time, bool isQueued)
{
    m_IsStoryAnimationPlaying = true;
    // Makes UpdateIdle start its idle cycle afresh the next time it runs, instead of counting on
    // from before the story animation.
    m_IdleState = IdleState::kNotIdle;
    // At 10000 with a remain_time of 1500 the stop time is 11500. Zero or less keeps the earlier
    // stop time, so the flag may fall at the next UpdateStoryAnim.
    if (remain_time > 0)
        m_StoryAnimStopTime = Now() + remain_time;
    if (isQueued)
        PlayQueuedAnimation(type, 1.0f);
    else
        PlayAnimation(type, 1.0f);
}

void CharacterView::UpdateStoryAnim()
{
    // Only the flag ends here; the animation itself is not stopped.
    if (m_IsStoryAnimationPlaying && Now() >= m_StoryAnimStopTime)
        m_IsStoryAnimationPlaying = false;
}

void CharacterView::UpdateMoveAnimation()
{
    CharacterInfo* owner = GetOwner();
    if (!owner)
        return;
    const MovementStateInfo& movement = owner->GetMovementStateInfo();
    // Movement caused by a skill does not count, so the run does not cover the skill's own
    // animation; neither does any movement of a dead owner.
    const bool moving = movement.IsMoving() && !movement.IsSkillMoving() && !owner->Vitals().IsDead();
    if (moving) {
        if (m_CharacterAnimationInfo.IsMoving) {
            // On a new view m_Speed is still 0, so a run at speed 5 is restarted once on the
            // second update. UpdateAnimInfo then stores 5, and later updates leave the run alone.
            if (IsMoveStateChange()) {
                FadeToStand();
                // Must come before StartMoveAnimation, which reads the new mode from here. Without
                // it the same difference would be found on every update and the run would restart
                // each time.
                UpdateAnimInfo();
                StartMoveAnimation();
            }
            return;
        }
        // IsCombat and m_Speed keep the previous run's values, so the next
        // comparison is against that run.
        m_CharacterAnimationInfo.IsMoving = true;
        m_CharacterAnimationInfo.MoveMode = movement.GetMovementMode();
        StartMoveAnimation();
    } else if (m_CharacterAnimationInfo.IsMoving) {
        m_CharacterAnimationInfo.IsMoving = false;
        FadeToStand();
    }
}

// One difference in mode, combat form or speed is enough. Speed counts because the playback factor
// is worked out only when the run starts.
bool CharacterView::IsMoveStateChange() const
{
    const CharacterInfo* owner = GetOwner();
    if (!owner)
        return false;
    return m_CharacterAnimationInfo.MoveMode != owner->GetMovementStateInfo().GetMovementMode() ||
           m_CharacterAnimationInfo.IsCombat != m_IsCombatState ||
           m_CharacterAnimationInfo.m_Speed != owner->Attributes().GetActualProperty().MoveSpeed();
}

void CharacterView::UpdateAnimInfo()
{
    const CharacterInfo* owner = GetOwner();
    if (!owner)
        return;
    m_CharacterAnimationInfo.MoveMode = owner->GetMovementStateInfo().GetMovementMode();
    m_CharacterAnimationInfo.IsCombat = m_IsCombatState;
    m_CharacterAnimationInfo.m_Speed = owner->Attributes().GetActualProperty().MoveSpeed();
}

// Scales playback so that the steps fit the ground covered: at speed 6 with an m_ForwardStdSpeed
// of 4 the factor is 1.5. Without a table it stays 1. The standard speeds are divisors, so a table
// row must not hold 0 there.
void CharacterView::GetAnimationDirAndSpeed(MovementMode mode, float move_speed, Animation_Type& at,
                                            float& speed_factor) const
{
    switch (mode) {
    case MovementMode::LowSpeed:
        at = Animation_Type::AT_SlowMove;
        speed_factor = m_CurActionConfig ? move_speed / m_CurActionConfig->m_SlowStdSpeed : 1.0f;
        break;
    case MovementMode::HighSpeed:
        at = Animation_Type::AT_FastMove;
        speed_factor = m_CurActionConfig ? move_speed / m_CurActionConfig->m_FastStdSpeed : 1.0f;
        break;
    default:
        at = Animation_Type::AT_RunForward;
        speed_factor = m_CurActionConfig ? move_speed / m_CurActionConfig->m_ForwardStdSpeed : 1.0f;
        break;
    }
}

void CharacterView::StartMoveAnimation()
{
    CharacterInfo* owner = GetOwner();
    if (!owner)
        return;
    const float move_speed = owner->Attributes().GetActualProperty().MoveSpeed();
    Animation_Type at = Animation_Type::AT_RunForward;
    float speed_factor = 1.0f;
    GetAnimationDirAndSpeed(m_CharacterAnimationInfo.MoveMode, move_speed, at, speed_factor);
    // Only the normal run has a combat variant; slow and fast moves keep theirs. The factor is
    // worked out anew because the combat run has its own standard speed: at speed 6 and an
    // m_CombatStdSpeed of 5 it is 1.2.
    if (at == Animation_Type::AT_RunForward && m_IsCombatState) {
        at = Animation_Type::AT_CombatRun;
        if (m_CurActionConfig)
            speed_factor = move_speed / m_CurActionConfig->m_CombatStdSpeed;
    }
    const std::string& name = GetAnimationNameByType(at);
    if (name.empty())
        return;
    // Read before the reset on the next line, which puts the default fades back. A fade that a
    // skill asked for thus serves a single change of animation.
    const float fadeLength = owner->GetSkillStateInfo().CrossToRunTime();
    owner->ResetCross2StandRunTime();
    Gfx().SetAnimationSpeed(m_Actor, name, speed_factor);
    Gfx().CrossFadeAnimation(m_Actor, name, fadeLength);
}

// Fades to the plain stand even in combat; the combat stand comes from PlayIdleAnimation once
// UpdateIdle finds the character idle.
void CharacterView::FadeToStand()
{
    const std::string& name = GetAnimationNameByType(Animation_Type::AT_Stand);
    if (!name.empty())
        Gfx().CrossFadeAnimation(m_Actor, name, c_DefaultFade);
}

void CharacterView::StopMoveAnimation() { FadeToStand(); }

void CharacterView::UpdateDead()
{
    CharacterInfo* owner = GetOwner();
    if (!owner || !owner->CanPlayDeadAnim())
        return;
    // Death alone is not enough: while the owner is under control, or its dead time is not yet
    // above 0, the animation waits for a later update.
    const bool due =
        owner->Vitals().IsDead() && !owner->StateFlags().IsUnderControl() && owner->Vitals().DeadTime() > 0;
    if (due && !m_CharacterAnimationInfo.IsPlayDead) {
        // Set even if the table has no death animation. It keeps the animation from restarting on
        // each update and keeps IsIdle false.
        m_CharacterAnimationInfo.IsPlayDead = true;
        const std::string& name = GetAnimationNameByType(Animation_Type::AT_Dead);
        if (!name.empty())
            Gfx().CrossFadeAnimation(m_Actor, name, c_DefaultFade);
    } else if (!due && m_CharacterAnimationInfo.IsPlayDead) {
        // Once the owner is no longer due, as after a revival, the flag falls and a later death
        // plays again.
        m_CharacterAnimationInfo.IsPlayDead = false;
    }
}

void CharacterView::PlayIdleAnimation(bool resetFade)
{
    const std::string& name =
        GetAnimationNameByType(m_IsCombatState ? Animation_Type::AT_CombatStand : Animation_Type::AT_Stand);
    if (name.empty())
        return;
    float fadeLength = c_DefaultStandFade;
    if (CharacterInfo* owner = GetOwner()) {
        // The owner's fade is read before it is reset; the constant above serves only a view
        // without an owner.
        fadeLength = owner->GetSkillStateInfo().CrossToStandTime();
        if (resetFade)
            owner->ResetCross2StandRunTime();
    }
    Gfx().CrossFadeAnimation(m_Actor, name, fadeLength);
}

void CharacterView::UpdateIdle()
{
    CharacterInfo* owner = GetOwner();
    if ((owner && owner->Vitals().IsDead()) || !m_CharacterAnimationInfo.IsIdle()) {
        // Forgetting the idle state here makes the first idle update after a move or death play
        // the stand at once, without waiting for the interval.
        m_IdleState = IdleState::kNotIdle;
        return;
    }
    switch (m_IdleState) {
    case IdleState::kNotIdle:
        PlayIdleAnimation(true);
        m_IdleState = IdleState::kReady;
        m_BeginIdleTime = Now();
        m_IdleInterval = Helper::Random::Next(1, 3) * 1000;
        break;
    case IdleState::kReady:
        // The interval must be exceeded: begun at 10000 with 2000 to wait, the next idle animation
        // comes at 12001 at the earliest. It is a new random pick, while the interval stays the
        // same until idling ends.
        if (Now() - m_BeginIdleTime > m_IdleInterval) {
            PlayIdleAnimation(false);
            m_BeginIdleTime = Now();
        }
        break;
    case IdleState::kBegin:
        break;
    }
}

bool CharacterView::IsInCombatState() const
{
    const CharacterInfo* owner = GetOwner();
    if (!owner)
        return false;
    const SkillStateInfo& skills = const_cast<CharacterInfo*>(owner)->GetSkillStateInfo();
    // The skill that leads out of combat is left out. If it counted, it would put the owner back
    // in combat and restart the very wait that set it off.
    if (skills.IsSkillActivated() && skills.GetCurSkillInfo()->SkillId != owner->Appearance().Combat2IdleSkill())
        return true;
    return skills.IsImpactActive();
}

// Pushes the leave-combat time forward as long as the owner fights, or runs in its combat form.
// Once that stops, the player's own character gets the combat-to-idle skill after a pause.
void CharacterView::UpdateState()
{
    CharacterInfo* owner = GetOwner();
    if (!owner || owner->Vitals().IsDead())
        return;
    const std::int64_t now = Now();
    if (IsInCombatState()) {
        m_LastLeaveCombatTime = now;
        m_IsCombat2IdleChanging = false;
        m_IsCombatState = true;
    } else if (m_IsCombatState && owner->GetMovementStateInfo().IsMoving()) {
        m_LastLeaveCombatTime = now;
        m_IsCombat2IdleChanging = false;
    }
    // Server milliseconds are far beyond a float's exact range: the pause is
    // measured in double precision.
    if (Services().GetPlayerSelf() && Services().PlayerSelfId() == owner->GetId()) {
        // A time in milliseconds: last combat at 10000, a Combat2IdleTime of 3 and a coefficient
        // of 1 give 13000.
        const double due =
            static_cast<double>(m_LastLeaveCombatTime) + static_cast<double>(owner->Appearance().Combat2IdleTime()) *
                                                             owner->Appearance().Combat2IdleCoefficient() * 1000.0;
        // The flag lets the skill be pushed once per pause. It starts out true, so a new view
        // pushes nothing until a fight has cleared it.
        if (static_cast<double>(now) >= due && !m_IsCombat2IdleChanging) {
            if (ISkillController* controller = owner->SkillController())
                controller->PushSkill(c_Combat2IdleCategory, ScriptRuntime::Vector3(0, 0, 0));
            m_IsCombat2IdleChanging = true;
            owner->Appearance().ResetCombat2IdleCoefficient();
        }
    }
    // The weapon flag keeps the child moves from being sent again on every update of the fight.
    if (m_IsCombatState && !m_IsWeaponMoved)
        EnterCombatState();
}

void CharacterView::EnterCombatState()
{
    m_IsCombat2IdleChanging = false;
    m_IsCombatState = true;
    if (CharacterInfo* owner = GetOwner()) {
        const std::vector<std::string_view> parts = SplitAtBar(owner->Appearance().Idle2CombatWeaponMoves());
        // The parts are pairs of child and target node: "a|b|c|d" moves a to b and c to d. A last
        // part without a partner is ignored, and empty text moves nothing.
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
            Gfx().MoveChildToNode(m_Actor, std::string(parts[i]), std::string(parts[i + 1]));
    }
    m_IsWeaponMoved = true;
}

void CharacterView::UpdateLastLeaveCombatTime() { m_LastLeaveCombatTime = Now(); }

void CharacterView::UpdateMovement()
{
    CharacterInfo* owner = GetOwner();
    SharedGameObjectInfo& info = *m_ObjectInfo;
    if (!owner || owner->Vitals().IsDead()) {
        info.IsLogicMoving = false;
        return;
    }
    if (const auto* npc = dynamic_cast<const NpcInfo*>(owner); npc && !npc->CanMove())
        return;
    const MovementStateInfo& movement = owner->GetMovementStateInfo();
    // Copied before the movement test, so a character that turns on the spot is shown turning too.
    info.FaceDir = movement.GetFaceDir();
    info.WantFaceDir = movement.GetWantFaceDir();
    if (!movement.IsMoving()) {
        info.IsLogicMoving = false;
        return;
    }
    info.MoveSpeed = owner->Attributes().GetActualProperty().MoveSpeed() * owner->Attributes().VelocityCoefficient();
    // The graphics side steps a moving object along this direction and
    // reports the new position back, so the logic's move reaches the scene.
    const ScriptRuntime::Vector3 direction = movement.GetMoveDir3D();
    // A unit direction on the ground is the sine and cosine of its heading: (1, 0, 0) gives 1 and
    // 0. The height part is not passed on.
    info.MoveSin = direction.X;
    info.MoveCos = direction.Z;
    const ScriptRuntime::Vector3& target = movement.TargetPosition();
    const float targetLengthSqr = target.X * target.X + target.Y * target.Y + target.Z * target.Z;
    // A MechaInfo whose target lies within 0.01 of the origin (0.01 squared is 0.0001) gets a
    // fixed squared distance of 100, that is 10 units, instead of a measured one.
    if (dynamic_cast<const MechaInfo*>(owner) && targetLengthSqr < 0.0001f)
        info.MoveTargetDistanceSqr = 100.0f;
    else
        info.MoveTargetDistanceSqr = movement.CalcDistancSquareToTarget();
    // Raised only after speed, direction and distance have been written for this step.
    info.IsLogicMoving = true;
}

void CharacterView::CreateBornEffect(int parentActor, const std::string& effect, float scale, float time)
{
    if (!effect.empty())
        Gfx().CreateAndAttachParticle(effect, parentActor, "", scale, time);
}

void CharacterView::CreateBornEffectByPosition(float x, float y, float z, const std::string& effect, float scale,
                                               float time)
{
    if (!effect.empty())
        Gfx().CreateAndAttachParticleByPosition(effect, scale, x, y, z, time);
}

// Only sends the command; the actor id and the shared record stay in the view.
void CharacterView::DestroyActor() { Gfx().DestroyGameObject(m_Actor); }
