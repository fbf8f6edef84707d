/*
 * Loads the playsound and stopsound triggers from parsed script calls and runs them tick by tick;
 * Execute returns true while it waits for its start time and false once it is done. A
 * PlaySoundTriger settles its source once, in PreloadResource, before the start time is even
 * checked, and draws and plays one clip when that time comes. Sources are registered by name in
 * the instance's AudioManager, so a later trigger with the same name reuses the source and
 * StopSoundTrigger can find it. UsableSource guards each use, because a pooled emitter may be
 * taken back while the run still refers to it.
 */
#include "GfxModule/Skill/Triggers/SoundTriggers.h"

#include <cstdint>
#include <limits>
#include <memory>

#include "Common/Foundation/Helper.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Skill/RunData.h"
#include "GfxModule/Skill/SkillDamageManager.h"
#include "GfxModule/Skill/Triggers/AudioManager.h"
#include "GfxModule/Skill/Triggers/TriggerParams.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Core/GameObject.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

const std::string PlaySoundTriger::DefaultAudioName = "default";

namespace {

bool IsSceneObject(const Engine::GameObject* obj) { return obj && !obj->IsDestroyed(); }

// A run that has no damage data yet counts as one that has hit nobody.
bool HasDamagedEnemy(SkillInstance& instance)
{
    const SkillDamageManager* damage = instance.CustomDatas().GetData<SkillDamageManager>();
    return damage && damage->IsDamagedEnemy();
}

}

void PlaySoundTriger::Reset()
{
    m_IsResourcePreloaded = false;
    UseSource(nullptr);
}

void PlaySoundTriger::UseSource(Engine::AudioSource* source)
{
    m_AudioSource = source;
    // The id is taken at the moment of adoption, so it marks this one hand-out of the object. A
    // null source clears both fields together, which Reset relies on.
    m_AudioSourceHandOut = source ? ResourceSystem::HandOutId(&source->GetGameObject()) : 0;
}

Engine::AudioSource* PlaySoundTriger::UsableSource() const
{
    Engine::AudioSource* source = m_AudioSource.Get();
    if (!source)
        return nullptr;
    // A live object is not proof enough, since the pool may have given it to someone else. If the
    // id was 7 at adoption and the object now carries 8, the source is no longer this run's. An id
    // of 0 skips the comparison.
    if (m_AudioSourceHandOut != 0 && ResourceSystem::HandOutId(&source->GetGameObject()) != m_AudioSourceHandOut)
        return nullptr;
    return source;
}

void PlaySoundTriger::Load(const ScriptableData::CallData& callData)
{
    // All six parameters or none: a shorter call leaves the defaults in place.
    if (callData.GetParamNum() < 6)
        return;
    m_StartTime = EffectTriggerParams::Int64(callData, 0);
    m_Name = EffectTriggerParams::Text(callData, 1);
    m_AudioSourceName = EffectTriggerParams::Text(callData, 2);
    m_AudioSourceLifeTime = EffectTriggerParams::Int64(callData, 3);
    // Appended, not assigned: the clip named in the call is one more candidate beside those of any
    // audiogroup statement. A path listed twice is drawn twice as often, so a, a, b gives a in two
    // of three draws on average.
    m_AudioGroup.push_back(EffectTriggerParams::Text(callData, 4));
    m_IsNeedCollide = EffectTriggerParams::Bool(callData, 5);
}

void PlaySoundTriger::Load(const ScriptableData::FunctionData& funcData)
{
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        const auto* sub = dynamic_cast<const ScriptableData::CallData*>(statement);
        if (!sub)
            continue;
        const std::string_view id = sub->GetId();
        const int num = sub->GetParamNum();
        if (id == "position" || id == "bone") {
            if (num < 2)
                continue;
            // Both statements write the same three fields, so the last one in the script wins.
            m_IsBoneSound = id == "bone";
            m_Position = TriggerParams::Vector3Of(TriggerParams::CallParam(*sub, 0));
            m_IsAttach = EffectTriggerParams::Bool(*sub, 1);
        } else if (id == "audiogroup") {
            for (int i = 0; i < num; ++i)
                m_AudioGroup.push_back(EffectTriggerParams::Text(*sub, i));
        } else if (id == "volume") {
            m_volume = num > 0 ? EffectTriggerParams::Float(*sub, 0) : 1.0f;
        }
    }
}

bool PlaySoundTriger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                              std::int64_t curSectionTime)
{
    if (!IsSceneObject(sender))
        return false;
    // The source is found (and an emitter made) at the first tick of the section.
    if (!m_IsResourcePreloaded)
        PreloadResource(sender, instance);
    if (curSectionTime < m_StartTime)
        return true;
    // Decided once, at the first tick that reaches the start time. A hit that lands later does not
    // bring the sound back, because the trigger has already ended.
    if (m_IsNeedCollide && !HasDamagedEnemy(instance))
        return false;
    const std::string& path = PickClipPath();
    // A path that yields no resource, or one that is not an audio clip, gives null here and ends
    // the trigger silently.
    auto clip = std::dynamic_pointer_cast<Engine::AudioClip>(ResourceSystem::GetSharedResource(path, true));
    Engine::AudioSource* source = UsableSource();
    if (!clip || !source)
        return false;
    // A looping source has to own the clip to repeat it, so its clip is replaced. Any other source
    // plays it as a one-shot, which leaves its assigned clip alone.
    if (source->Loop()) {
        source->SetClip(clip);
        source->Play();
    } else {
        source->PlayOneShot(clip);
    }
    source->SetVolume(m_volume);
    source->SetDopplerLevel(0.0f);
    return false;
}

const std::string& PlaySoundTriger::PickClipPath()
{
    static const std::string s_None;
    // Must come before the draw: size() - 1 on an empty group would wrap round to a huge index.
    // The static string lets the method return a reference in this case too.
    if (m_AudioGroup.empty())
        return s_None;
    std::uniform_int_distribution<std::size_t> pick(0, m_AudioGroup.size() - 1);
    return m_AudioGroup[pick(m_Random)];
}

void PlaySoundTriger::PreloadResource(Engine::GameObject* caster, SkillInstance& instance)
{
    // Set before the search, so that a search without result is not repeated on each tick.
    m_IsResourcePreloaded = true;
    Engine::AudioSource* own = caster->GetComponent<Engine::AudioSource>();
    AudioManager* manager = AudioManager::Find(instance);
    if (!manager) {
        manager = instance.CustomDatas().AddData(RunData::Make<AudioManager>());
        // Registering the caster's own source first lets a trigger named "default" find it below
        // instead of making an emitter.
        manager->AddAudioSource(DefaultAudioName, own);
    }
    if (Engine::AudioSource* registered = manager->GetAudioSource(m_Name)) {
        UseSource(registered);
        return;
    }
    if (Engine::AudioSource* emitter = CreateNewAudioSource(caster)) {
        manager->AddAudioSource(m_Name, emitter);
        UseSource(emitter);
        return;
    }
    // Last resort when no emitter is configured or it could not be made. This may be null, and
    // then Execute plays nothing.
    UseSource(own);
}

Engine::AudioSource* PlaySoundTriger::CreateNewAudioSource(Engine::GameObject* caster)
{
    if (m_AudioSourceName.empty())
        return nullptr;
    // The emitter is made at the section's first tick, so its life must also cover the wait. A
    // start of 500 and a life of 2000 give 2.5 seconds.
    const float lifeTime = static_cast<float>(m_StartTime + m_AudioSourceLifeTime) / 1000.0f;
    Engine::GameObject* emitter = ResourceSystem::NewObject(m_AudioSourceName, lifeTime);
    if (!IsSceneObject(emitter))
        return nullptr;
    // A bone sound hangs on its named node; without a name it is placed like any other.
    Engine::Transform* anchor = &caster->GetTransform();
    if (m_IsBoneSound && !m_BoneName.empty())
        if (Engine::Transform* bone = LogicSystem::FindChildRecursive(anchor, m_BoneName))
            anchor = bone;
    // The offset is in the anchor's local space and so turns with it. Without attachment the
    // emitter stays at this world point while the caster moves on.
    emitter->GetTransform().SetPosition(anchor->TransformPoint(m_Position));
    if (m_IsAttach)
        emitter->GetTransform().SetParent(anchor, true);
    return emitter->GetComponent<Engine::AudioSource>();
}

// ---- stopsound ----

void StopSoundTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 2)
        return;
    m_StartTime = EffectTriggerParams::Int64(callData, 0);
    m_Name = EffectTriggerParams::Text(callData, 1);
}

bool StopSoundTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                               std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (!IsSceneObject(sender) || !sender->GetComponent<Engine::AudioSource>())
        return false;
    // The manager is only looked up, never created: without one, no source is registered and there
    // is nothing to stop.
    if (AudioManager* manager = AudioManager::Find(instance))
        if (Engine::AudioSource* source = manager->GetAudioSource(m_Name))
            source->Stop();
    return false;
}
