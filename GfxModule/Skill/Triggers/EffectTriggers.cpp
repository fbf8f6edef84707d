#include "GfxModule/Skill/Triggers/EffectTriggers.h"

#include "Common/Foundation/ClientException.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

std::unique_ptr<ISkillTriger> CharacterEffectTriger::Clone() const
{
    throw ClientException("not built yet: CharacterEffectTriger::Clone");
}

bool CharacterEffectTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: CharacterEffectTriger::Execute");
}

void CharacterEffectTriger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: CharacterEffectTriger::Load");
}

void CharacterEffectTriger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: CharacterEffectTriger::Load");
}

std::unique_ptr<ISkillTriger> SceneEffectTriger::Clone() const
{
    throw ClientException("not built yet: SceneEffectTriger::Clone");
}

bool SceneEffectTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SceneEffectTriger::Execute");
}

void SceneEffectTriger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SceneEffectTriger::Load");
}

std::unique_ptr<ISkillTriger> StopEffectTrigger::Clone() const
{
    throw ClientException("not built yet: StopEffectTrigger::Clone");
}

bool StopEffectTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: StopEffectTrigger::Execute");
}

void StopEffectTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: StopEffectTrigger::Load");
}
