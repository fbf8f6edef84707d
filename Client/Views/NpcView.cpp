/*
 * Mirrors one NPC between the logic side and its scene object. Create binds m_Npc and builds the
 * actor; after that Update runs every tick and passes attributes, position, animation and shader
 * through the shared record m_ObjectInfo and the graphic commands. Data flows both ways: the
 * record takes the NPC's values, while positions, directions and state flags written by the
 * graphics side are read back. Destroy first unlinks a summon from its owner and then removes the
 * actor. An unbound view, with m_Npc null, skips its NPC steps.
 */
#include "Client/Views/NpcView.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "Client/Views/EntityManager.h"
#include "Client/Views/ViewGfxCommands.h"
#include "Client/Views/ViewServices.h"
#include "Common/Foundation/Helper.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Characters/OperateType.h"

namespace {
constexpr int c_IdleAiState = 1;
// Both bounds are in milliseconds, as the drawn interval is compared with differences of
// ServerMilliseconds.
constexpr std::int64_t c_MinIdleInterval = 3000;
constexpr std::int64_t c_MaxIdleInterval = 7000;

// A value the record already holds, to the bit, is not stored again: a
// store ordered with every other thread's waits for the record's cache line,
// and most of an NPC's values stay the same from tick to tick.
template <class T>
void StoreChanged(std::atomic<T>& field, T value)
{
    const T held = field.load(std::memory_order_relaxed);
    if constexpr (std::is_floating_point_v<T>) {
        // Comparing bits makes a NaN equal to itself, so it is not stored again every tick, as ==
        // would have it; a change from 0.0 to -0.0 still counts. The cast to 32 bits admits only
        // four-byte floating types.
        if (std::bit_cast<std::uint32_t>(held) == std::bit_cast<std::uint32_t>(value))
            return;
    } else if (held == value) {
        return;
    }
    field.store(value);
}

// Fetched anew at each use, so commands installed later take effect without rebuilding the view.
ViewGfxCommands& Gfx() { return ViewGfxCommands::Current(); }
ViewServices& Services() { return ViewServices::Current(); }
}

// The owner here is the NPC itself, not its summoner, and is null until Create binds one.
CharacterInfo* NpcView::GetOwner() const { return m_Npc; }

void NpcView::Init()
{
    m_CurActionConfig = nullptr;
    // Create comes through here, so idle animations given to SetIdleAnim before Create are lost.
    m_IdleAnimDict.clear();
    m_Npc = nullptr;
}

void NpcView::Create(NpcInfo* npc)
{
    Init();
    if (!npc)
        return;
    // Set before CreateActor, whose override reads the NPC's type to mark a floating one.
    m_Npc = npc;
    SharedGameObjectInfo& info = *m_ObjectInfo;
    info.UnitId = npc->GetUnitId();
    info.CampId = npc->GetCampId();
    info.LinkId = npc->GetLinkId();
    const MovementStateInfo& movement = npc->GetMovementStateInfo();
    CreateActor(npc->GetId(), npc->Appearance().GetModel(), movement.GetPosition3D(), movement.GetFaceDir(),
                npc->Scale(), 0, false);
    info.IsNpc = true;
    CreateBornEffect(m_Actor, npc->Appearance().GetBornEffect(), npc->Appearance().ParticleScale(),
                     npc->Appearance().GetBornEffectTime());
    InitAnimationSets();
}

void NpcView::CreateActor(int objId, const std::string& model, const ScriptRuntime::Vector3& pos, float dir,
                          float scale, std::int64_t, bool)
{
    // The block time and the last flag are ignored: the base receives 0 and false whatever the
    // caller passed.
    CharacterView::CreateActor(objId, model, pos, dir, scale, 0, false);
    m_ObjectInfo->IsNpc = true;
    if (m_Npc && m_Npc->NpcType() == c_FloatNpcType)
        m_ObjectInfo->IsFloat = true;
}

void NpcView::Release()
{
    // Only a summon has something to undo: the record must name an owner actor of 1 or more.
    if (!m_Npc || m_ObjectInfo->SummonOwnerActorId < 1)
        return;
    const int ownerId = m_Npc->SummonOwnerId();
    // The owner's logic object and its view each keep a link to the summon. They are looked up and
    // cleared separately, because either may already be gone.
    if (CharacterInfo* owner = Services().GetCharacterById(ownerId))
        owner->GetSkillStateInfo().RecyleSummonObject(m_Npc);
    if (CharacterView* ownerView = EntityManager::Instance().GetCharacterViewById(ownerId))
        ownerView->ObjectInfo()->Summons.Remove(m_Actor);
}

void NpcView::Destroy()
{
    // Comes before DestroyActor because it removes m_Actor from the owner's list of summons.
    Release();
    DestroyActor();
}

void NpcView::Update()
{
    UpdateAttr();
    // Runs before the animation step, so that a simulated summon already has its owner's movement
    // of this tick when its animation is chosen.
    UpdateSpatial();
    UpdateAnimation();
    UpdateShader();
}

void NpcView::UpdateAttr()
{
    if (!m_Npc)
        return;
    SharedGameObjectInfo& info = *m_ObjectInfo;
    const CharacterProperty& property = m_Npc->Attributes().GetActualProperty();
    StoreChanged(info.Blood, static_cast<float>(m_Npc->Vitals().Hp()));
    StoreChanged(info.MaxBlood, static_cast<float>(property.HpMax()));
    StoreChanged(info.Energy, static_cast<float>(m_Npc->Vitals().Energy()));
    StoreChanged(info.MaxEnergy, static_cast<float>(property.EnergyMax()));
    StoreChanged(info.FightingScore, m_Npc->FightingScore());
    StoreChanged(info.CanHitMove, m_Npc->CanHitMove());
    StoreChanged(info.AcceptStiffEffect, m_Npc->Vitals().AcceptStiffEffect());
    // Super and ultra armour are merged: the record only tells that one of them holds.
    StoreChanged(info.IsSuperArmor, m_Npc->Vitals().SuperArmor() || m_Npc->Vitals().UltraArmor());
    // The opposite direction to the lines above: the flags are read from the record into the NPC.
    m_Npc->StateFlags().SetGfxStateFlag(info.GfxStateFlag);
}

void NpcView::UpdateSpatial()
{
    if (!m_Npc)
        return;
    SharedGameObjectInfo& info = *m_ObjectInfo;
    MovementStateInfo& movement = m_Npc->GetMovementStateInfo();
    // While the graphics side controls the move, both position and facing are taken from the
    // record. Otherwise only a changed position is, and the facing stays with the logic side.
    if (info.IsGfxMoveControl()) {
        if (info.DataChangedByGfx) {
            movement.SetPosition(info.X, info.Y, info.Z);
            movement.SetFaceDir(info.FaceDir);
            // Cleared once taken, so that one change is applied once and does not overwrite later
            // logic movement.
            info.DataChangedByGfx = false;
        }
        if (info.WantDirChangedByGfx) {
            movement.SetWantFaceDir(info.WantFaceDir);
            info.WantDirChangedByGfx = false;
        }
    } else {
        if (info.DataChangedByGfx) {
            movement.SetPosition(info.X, info.Y, info.Z);
            info.DataChangedByGfx = false;
        }
        // Copies the owner's speed and directions first, so that UpdateMovement works with them in
        // the same tick.
        SimulateMove();
        UpdateMovement();
    }
    // Must stay after the branches: written earlier, it would replace a direction from the
    // graphics side before that was read.
    info.WantFaceDir = movement.GetWantFaceDir();
}

void NpcView::HoldAnimation(Animation_Type type)
{
    // The name is drawn once per hold. A fresh draw at every tick would take a
    // number of the shared random generator at every tick, which the battle's
    // own draws follow, and so change every seeded battle that shows such an
    // NPC; and it would switch a kind that has several animations from one of
    // them to another at every tick.
    if (!m_HasHeldAnimation || m_HeldAnimation != type) {
        m_HeldAnimation = type;
        m_HeldAnimationName = GetAnimationNameByType(type);
        m_HasHeldAnimation = true;
    }
    PlayAnimationByName(m_HeldAnimationName);
}

void NpcView::UpdateAnimation()
{
    if (!CanAffectPlayerSelf())
        return;
    UpdateStoryAnim();
    if (IsPlayingStoryAnim()) {
        // The story animation replaces a held one, which is sent again after it.
        EndHold();
        return;
    }
    if (!m_Npc)
        return;
    // Done before the returns below, so a simulated summon follows its owner into combat even
    // while the graphics side plays its animations.
    if (m_Npc->IsSimulateMove())
        SimulateState();
    if (m_ObjectInfo->IsGfxAnimation()) {
        // The graphics side plays its own animations now, so the record of what was playing is
        // dropped. When control returns, the idle cycle starts again from the stand animation.
        m_CharacterAnimationInfo.Reset();
        m_IdleState = IdleState::kNotIdle;
        EndHold();
        return;
    }
    // A state that holds the NPC in one animation sends it again every tick.
    if (m_Npc->CanControl() && !m_Npc->ControllerObject()) {
        HoldAnimation(Animation_Type::AT_SLEEP);
        return;
    }
    // Like the riderless case above, this returns early, so move, taunt, death and idle steps do
    // not run while it lasts.
    if (m_Npc->NpcType() == c_OpenedNpcType &&
        m_Npc->StateFlags().IsHaveStateFlag(static_cast<int>(CharacterState_Type::CST_Opened))) {
        HoldAnimation(Animation_Type::AT_SkillSection2);
        return;
    }
    // A birth holds its animation and the tick goes on to the other steps.
    if (m_Npc->IsBorning() && m_CurActionConfig && m_Actor != 0 && m_Npc->BornAnimTimeMs() != 0)
        UpdateBornAnimation();
    else
        EndHold();
    if (m_Npc->CanMove())
        UpdateMoveAnimation();
    // Taunt comes before idle, so the idle check sees a taunt flag set in this tick.
    UpdateTaunt();
    UpdateDead();
    UpdateIdle();
}

void NpcView::UpdateBornAnimation()
{
    if (!m_Npc || !m_CurActionConfig || m_Actor == 0 || m_Npc->BornAnimTimeMs() == 0)
        return;
    HoldAnimation(Animation_Type::AT_Born);
}

void NpcView::UpdateTaunt()
{
    if (!m_Npc || m_Npc->Vitals().IsDead())
        return;
    // IsPlayTaunt remembers the last tick, so the animation and sound start once when the taunt
    // begins, and the branch below stops the animation once when it ends.
    if (m_Npc->IsTaunt() && !m_CharacterAnimationInfo.IsPlayTaunt) {
        m_CharacterAnimationInfo.IsPlayTaunt = true;
        PlayAnimation(Animation_Type::AT_Taunt);
        const std::vector<std::string>& sounds = m_Npc->TauntSound();
        if (!sounds.empty()) {
            // The draw happens before the name is checked, so an empty name uses up a random
            // number but plays nothing.
            const std::string& sound = sounds[static_cast<std::size_t>(Helper::Random::Next(int(sounds.size())))];
            if (!sound.empty())
                Gfx().PlaySound(m_Actor, sound, m_Npc->GetMovementStateInfo().GetFaceDir());
        }
    } else if (!m_Npc->IsTaunt() && m_CharacterAnimationInfo.IsPlayTaunt) {
        m_CharacterAnimationInfo.IsPlayTaunt = false;
        StopAnimation(Animation_Type::AT_Taunt);
    }
}

void NpcView::UpdateShader()
{
    if (!m_Npc || !m_Npc->IsCombatNpc())
        return;
    // One shader for the NPC's state: a hurt flash over super armour over normal.
    // Choosing the armour's outline and then, in the same tick, the normal
    // shader because the NPC is not hurt would leave the outline on screen for
    // no frame at all: super armour would never show.
    const std::string& wanted = m_Npc->Vitals().HurtStatus()                                     ? c_HurtShader
                                : (m_Npc->Vitals().SuperArmor() || m_Npc->Vitals().UltraArmor()) ? c_ArmoredShader
                                                                                                 : c_NormalShader;
    // The record keeps the last path sent, so a command goes out only on a change. An NPC that is
    // hurt while armoured gets c_HurtShader once, then c_ArmoredShader once the hurt status ends.
    if (m_ObjectInfo->m_ShaderPath != wanted) {
        Gfx().SetShader(m_Actor, wanted);
        m_ObjectInfo->m_ShaderPath = wanted;
    }
    m_Npc->Vitals().SetIsArmorChanged(false);
}

void NpcView::UpdateIdle()
{
    if (!m_Npc)
        return;
    // The cycle below is for an NPC idling on its own; in another AI state, or when imitating its
    // owner, it uses the base class's idle step.
    if (m_Npc->GetAiStateInfo().CurState() != c_IdleAiState || m_Npc->IsSimulateMove()) {
        CharacterView::UpdateIdle();
        return;
    }
    // Leaves the idle state and its timer untouched, so time spent in another animation counts
    // towards the interval.
    if (m_Npc->Vitals().IsDead() || !m_CharacterAnimationInfo.IsIdle())
        return;
    const std::int64_t now = Services().ServerMilliseconds();
    switch (m_IdleState) {
    case IdleState::kNotIdle:
        PlayAnimation(Animation_Type::AT_Stand);
        m_IdleState = IdleState::kBegin;
        m_BeginIdleTime = now;
        m_IdleInterval = Helper::Random::Next(int(c_MinIdleInterval), int(c_MaxIdleInterval));
        break;
    case IdleState::kBegin:
        // The comparison is strict: begun at 10000 with an interval of 4200, the idle animation
        // waits at 14200 and plays from 14201 on. The stand animation is queued behind it, and a
        // new interval is drawn.
        if (now - m_BeginIdleTime > m_IdleInterval) {
            PlayAnimation(GetNextIdleAnim());
            PlayQueuedAnimation(Animation_Type::AT_IdelStand);
            m_BeginIdleTime = now;
            m_IdleInterval = Helper::Random::Next(int(c_MinIdleInterval), int(c_MaxIdleInterval));
        }
        break;
    case IdleState::kReady:
        // Nothing plays in this tick; the next one enters kNotIdle and starts the stand animation.
        m_IdleState = IdleState::kNotIdle;
        break;
    }
}

void NpcView::SetIdleAnim(const std::vector<int>& anims)
{
    for (int anim : anims) {
        const auto type = static_cast<Animation_Type>(anim);
        // Calls add to the list until Init clears it. Repeats are dropped, so no type takes up
        // more than one place in the draw.
        if (std::find(m_IdleAnimDict.begin(), m_IdleAnimDict.end(), type) == m_IdleAnimDict.end())
            m_IdleAnimDict.push_back(type);
    }
}

Animation_Type NpcView::GetNextIdleAnim() const
{
    // An empty list gives -1 and draws no random number.
    if (m_IdleAnimDict.empty())
        return static_cast<Animation_Type>(-1);
    // Relies on Next leaving out its upper bound: with three entries the index is 0, 1 or 2.
    return m_IdleAnimDict[static_cast<std::size_t>(Helper::Random::Next(0, int(m_IdleAnimDict.size())))];
}

void NpcView::SimulateMove()
{
    // A negative id means that there is no owner to imitate.
    if (!m_Npc || !m_Npc->IsSimulateMove() || m_Npc->SummonOwnerId() < 0)
        return;
    CharacterInfo* owner = Services().GetCharacterById(m_Npc->SummonOwnerId());
    CharacterView* ownerView = EntityManager::Instance().GetCharacterViewById(m_Npc->SummonOwnerId());
    if (!owner || !ownerView)
        return;
    m_Npc->Attributes().GetActualProperty().SetMoveSpeed(Operate_Type::OT_Absolute,
                                                         owner->Attributes().GetActualProperty().MoveSpeed());
    m_Npc->Attributes().SetVelocityCoefficient(owner->Attributes().VelocityCoefficient());
    const MovementStateInfo& ownerMovement = owner->GetMovementStateInfo();
    MovementStateInfo& movement = m_Npc->GetMovementStateInfo();
    // An owner moved by the graphics side counts as standing still here, whatever its own moving
    // flag says. Speed and directions are still copied, but never the owner's position.
    movement.SetIsMoving(ownerView->ObjectInfo()->IsGfxMoveControl() ? false : ownerMovement.IsMoving());
    movement.SetFaceDir(ownerMovement.GetFaceDir());
    movement.SetWantFaceDir(ownerMovement.GetWantFaceDir());
    movement.SetMoveDir(ownerMovement.GetMoveDir());
}

void NpcView::SimulateState()
{
    if (!m_Npc)
        return;
    CharacterInfo* owner = Services().GetCharacterById(m_Npc->SummonOwnerId());
    CharacterView* ownerView = EntityManager::Instance().GetCharacterViewById(m_Npc->SummonOwnerId());
    if (!owner || !ownerView)
        return;
    // Works one way only: the summon enters combat when its owner is in it, and is not taken out
    // again here.
    if (ownerView->IsCombatState() != m_IsCombatState && !m_IsCombatState)
        EnterCombatState();
}

// Sends no command; the answer is false for an unbound view, whatever was asked.
bool NpcView::UpdateVisible(bool visible) { return m_Npc && visible; }
