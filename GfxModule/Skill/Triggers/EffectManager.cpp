#include "GfxModule/Skill/Triggers/EffectManager.h"

#include "Common/Foundation/ClientException.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

EffectManager& EffectManager::GetOrAdd(SkillInstance&)
{
    throw ClientException("not built yet: EffectManager::GetOrAdd");
}

EffectManager* EffectManager::Find(SkillInstance&) { throw ClientException("not built yet: EffectManager::Find"); }

void EffectManager::AddEffect(Engine::GameObject*) { throw ClientException("not built yet: EffectManager::AddEffect"); }

void EffectManager::SetParticleSpeed(float) { throw ClientException("not built yet: EffectManager::SetParticleSpeed"); }

void EffectManager::StopEffects() { throw ClientException("not built yet: EffectManager::StopEffects"); }

std::vector<Engine::GameObject*> EffectManager::Effects() const
{
    throw ClientException("not built yet: EffectManager::Effects");
}

Engine::GameObject* EffectManager::OwnObject(const EffectEntry&)
{
    throw ClientException("not built yet: EffectManager::OwnObject");
}
