/*
 * Keeps the effects placed during one skill instance together, so that they can be sped up or
 * recycled as a group. Each entry pairs an object reference with the pool's hand-out number at the
 * time of adding. SetParticleSpeed, StopEffects and Effects all pass entries through OwnObject,
 * which filters out those that no longer match. Such stale entries stay in the list until
 * StopEffects empties it.
 */
#include "GfxModule/Skill/Triggers/EffectManager.h"

#include <memory>

#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Skill/RunData.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "SkillSystem/SkillInstance.h"

EffectManager& EffectManager::GetOrAdd(SkillInstance& instance)
{
    if (EffectManager* manager = Find(instance))
        return *manager;
    return *instance.CustomDatas().AddData(RunData::Make<EffectManager>());
}

EffectManager* EffectManager::Find(SkillInstance& instance) { return instance.CustomDatas().GetData<EffectManager>(); }

void EffectManager::AddEffect(Engine::GameObject* obj)
{
    if (!obj)
        return;
    m_EffectObject.push_back({Engine::ObjectRef<Engine::GameObject>(obj), ResourceSystem::HandOutId(obj)});
}

Engine::GameObject* EffectManager::OwnObject(const EffectEntry& entry)
{
    // An effect added under hand-out 7 and since reissued as 8 gives null; an entry noted with 0
    // skips that comparison.
    Engine::GameObject* obj = entry.Object.Get();
    if (!obj)
        return nullptr;
    // A pooled effect is ours only for the hand-out it was added with.
    if (entry.HandOut != 0 && ResourceSystem::HandOutId(obj) != entry.HandOut)
        return nullptr;
    return obj;
}

void EffectManager::SetParticleSpeed(float speed)
{
    for (const EffectEntry& entry : m_EffectObject) {
        Engine::GameObject* obj = OwnObject(entry);
        // An inactive effect keeps its old speed, so callers must activate a new effect before
        // setting the speed.
        if (!obj || !obj->ActiveSelf())
            continue;
        for (Engine::ParticleSystem* particles : obj->GetComponentsInChildren<Engine::ParticleSystem>(true))
            particles->SetPlaybackSpeed(speed);
    }
}

void EffectManager::StopEffects()
{
    // The list is taken first: recycling runs engine hooks that might add effects.
    std::vector<EffectEntry> effects;
    // An effect added during the loop lands in the emptied member list and outlives this stop.
    effects.swap(m_EffectObject);
    for (const EffectEntry& entry : effects)
        if (Engine::GameObject* obj = OwnObject(entry))
            ResourceSystem::RecycleObject(obj);
}

std::vector<Engine::GameObject*> EffectManager::Effects() const
{
    std::vector<Engine::GameObject*> effects;
    for (const EffectEntry& entry : m_EffectObject)
        if (Engine::GameObject* obj = OwnObject(entry))
            effects.push_back(obj);
    return effects;
}
