/*
 * Runs the effects, collider switches, part switches and step sounds of characters. Each
 * DeclareMethods ties methods to strings so that they can be called by name; StepSound relies on
 * this, for it writes the name of its own PlayStepSound into animation clips as events.
 * CharacterUtil's handlers run their bodies inside RunGuarded, with GuardLog as the sink. Their
 * effects come from ResourceSystem with a fixed lifetime, so nothing here keeps or releases them.
 */
#include "GfxModule/Scene/CharacterDisplay.h"

#include <algorithm>

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Scene/SceneCallbackGuard.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/Asset.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"

using Engine::Vector3;
using GfxModule::Scene::GuardLog;
using GfxModule::Scene::kErrorExceptionFormat;
using GfxModule::Scene::kExceptionFormat;

// ---- CharacterUtil ----

void CharacterUtil::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnEventMeetEnemy", &CharacterUtil::OnEventMeetEnemy);
    methods.Add("OnEventDead", &CharacterUtil::OnEventDead);
    methods.Add("OnEventEmptyBlood", &CharacterUtil::OnEventEmptyBlood);
    methods.Add("OnHitGround", &CharacterUtil::OnHitGround);
}

void CharacterUtil::ReadFields(Engine::FieldReader& fields)
{
    // Just the bone name is read here; the effect assets are not, and each handler returns early
    // when its asset is empty.
    fields.Read("m_MeetEnemyEffectBone", m_MeetEnemyEffectBone);
}

void CharacterUtil::SetBoxCollidersTrigger(bool trigger)
{
    for (auto* box : GetGameObject().GetComponentsInChildren<Engine::BoxCollider>(true))
        box->SetTrigger(trigger);
}

void CharacterUtil::OnEnable()
{
    // Undoes OnEventEmptyBlood: a character enabled again after that event would otherwise keep
    // its boxes as triggers, which do not block bodies.
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [this] { SetBoxCollidersTrigger(false); });
}

void CharacterUtil::OnEventEmptyBlood()
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [this] { SetBoxCollidersTrigger(true); });
}

void CharacterUtil::OnEventMeetEnemy()
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [this] {
        if (!m_MeetEnemyEffect || m_MeetEnemyEffectBone.empty())
            return;
        Engine::GameObject* effect = ResourceSystem::NewObject(m_MeetEnemyEffect, kEffectRecycleSeconds);
        if (!effect)
            return;
        Engine::Transform* bone = LogicSystem::FindChildRecursive(&GetTransform(), m_MeetEnemyEffectBone);
        if (!bone)
            return;
        // The parent comes first because the local values count from it: zero position and
        // identity rotation then put the effect exactly on the bone, and it follows the bone from
        // there.
        effect->GetTransform().SetParent(bone, false);
        effect->GetTransform().SetLocalPosition(Vector3::Zero());
        effect->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    });
}

void CharacterUtil::OnEventDead(int npcType)
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [&] {
        // The && binds tighter than the ?:, so type 12 with a partner effect takes that one, while
        // type 12 without it falls back to m_DeadEffect like the other types.
        const auto& chosen = npcType == kPartnerNpcType && m_DeadEffectAsPartner ? m_DeadEffectAsPartner : m_DeadEffect;
        if (!chosen)
            return;
        // Placed by world position and not parented, half a unit above the character's origin, so
        // it stays there if the character moves.
        if (Engine::GameObject* effect = ResourceSystem::NewObject(chosen, kEffectRecycleSeconds))
            effect->GetTransform().SetPosition(GetTransform().Position() + Vector3{0.0f, 0.5f, 0.0f});
    });
}

void CharacterUtil::OnHitGround()
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [this] {
        if (!m_OnHitGroundEffect)
            return;
        if (Engine::GameObject* effect = ResourceSystem::NewObject(m_OnHitGroundEffect, kEffectRecycleSeconds))
            effect->GetTransform().SetPosition(GetTransform().Position());
    });
}

// ---- CharacterDisplay, CharacterCamp ----

void CharacterDisplay::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("Show", &CharacterDisplay::Show);
    methods.Add("Hide", &CharacterDisplay::Hide);
}

void CharacterDisplay::SetSkinActive(const std::string& skin, bool active)
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [&] {
        if (skin.empty())
            return;
        if (Engine::Transform* part = GetTransform().Find(skin))
            part->GetGameObject().SetActive(active);
    });
}

void CharacterDisplay::Show(const std::string& skin) { SetSkinActive(skin, true); }

void CharacterDisplay::Hide(const std::string& skin) { SetSkinActive(skin, false); }

void CharacterCamp::ReadFields(Engine::FieldReader& fields) { fields.Read("m_CampId", m_CampId); }

void CharacterCamp::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("SetEndure", &CharacterCamp::SetEndure);
}

// ---- StepSound ----

namespace {

bool SameStep(const Engine::AnimationEvent& event, float time, const std::shared_ptr<Engine::AudioClip>& clip)
{
    // Exact float comparison is enough: an event added by OnCreate carries the configured number
    // unchanged, so the same step matches to the bit.
    if (event.Time != time || event.Function != StepSound::kPlayStepSound)
        return false;
    // The pointer form of any_cast gives null for another parameter type instead of throwing, so
    // other events on the clip just do not match.
    const auto* held = std::any_cast<std::shared_ptr<Engine::AudioClip>>(&event.Parameter);
    return held && *held == clip;
}

}

void StepSound::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("PlayStepSound", &StepSound::PlayStepSound);
}

void StepSound::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("m_IsDebug", m_IsDebug);
    fields.Read("m_DebugIndex", m_DebugIndex);
    fields.Read("m_AnimSpeed", m_AnimSpeed);
}

void StepSound::PlayStepSound(const std::any& clip)
{
    Engine::AudioSource* source = m_AudioSource.Get();
    if (!source)
        return;
    if (const auto* sound = std::any_cast<std::shared_ptr<Engine::AudioClip>>(&clip); sound && *sound)
        source->PlayOneShot(*sound);
}

void StepSound::OnCreate()
{
    RunGuarded(GuardLog::ErrorLog, kErrorExceptionFormat, [this] {
        for (const StepAnimInfo& info : m_StepAnimInfos) {
            Engine::AnimationState* state = ResourceSystem::PrepareAnimation(&GetGameObject(), info.m_AnimName);
            if (!state || !state->Clip())
                continue;
            Engine::AnimationClip& clip = *state->Clip();
            for (float time : info.m_StepTimes) {
                // The clip is shared by every character that uses it: each step is put on it once,
                // else every character spawned later would add one more sound to every step.
                const auto& events = clip.Events();
                // Finds what earlier characters and earlier rounds added. For times 0.2, 0.5, 0.2
                // the first character adds two events, since the third time finds the first event;
                // the next character adds none.
                if (std::any_of(events.begin(), events.end(),
                                [&](const Engine::AnimationEvent& e) { return SameStep(e, time, info.m_StepSound); }))
                    continue;
                // The event holds its own shared pointer to the sound, so the sound lives at least
                // as long as the event, even after this component is gone.
                clip.AddEvent({time, kPlayStepSound, std::any(info.m_StepSound)});
            }
        }
        // The index is checked before the cast and the access: with two entries, 0 and 1 can play,
        // while -1 or 2 skips the debug play.
        if (m_IsDebug && m_DebugIndex >= 0 && m_DebugIndex < static_cast<int>(m_StepAnimInfos.size())) {
            m_DebugAnimName = m_StepAnimInfos[static_cast<std::size_t>(m_DebugIndex)].m_AnimName;
            if (Engine::AnimationState* state = ResourceSystem::PrepareAnimation(&GetGameObject(), m_DebugAnimName)) {
                state->SetSpeed(m_AnimSpeed);
                if (auto* animation = GetGameObject().GetComponent<Engine::Animation>())
                    animation->Play(m_DebugAnimName);
            }
        }
    });
}

void StepSound::OnUpdate()
{
    // Leaves before the guard, so a character without debug pays for one test per update.
    if (!m_IsDebug)
        return;
    RunGuarded(GuardLog::ErrorLog, kExceptionFormat, [this] {
        auto* animation = GetGameObject().GetComponent<Engine::Animation>();
        Engine::AnimationState* state = animation ? animation->GetState(m_DebugAnimName) : nullptr;
        if (state)
            Engine::Console::Log("anim-time=" + std::to_string(state->Time()));
    });
}
