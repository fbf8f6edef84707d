#include "GfxModule/Skill/Triggers/ObjectTriggers.h"

#include "Common/Foundation/ClientException.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

std::unique_ptr<ISkillTriger> ShaderPropertyTrigger::Clone() const
{
    throw ClientException("not built yet: ShaderPropertyTrigger::Clone");
}

bool ShaderPropertyTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: ShaderPropertyTrigger::Execute");
}

void ShaderPropertyTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: ShaderPropertyTrigger::Load");
}

void ShaderPropertyTrigger::Reset() { throw ClientException("not built yet: ShaderPropertyTrigger::Reset"); }

std::unique_ptr<ISkillTriger> SetLayerTrigger::Clone() const
{
    throw ClientException("not built yet: SetLayerTrigger::Clone");
}

bool SetLayerTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SetLayerTrigger::Execute");
}

void SetLayerTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SetLayerTrigger::Load");
}

void SetLayerTrigger::Reset() { throw ClientException("not built yet: SetLayerTrigger::Reset"); }

void SetLayerTrigger::RestoreLayer() { throw ClientException("not built yet: SetLayerTrigger::RestoreLayer"); }

std::unique_ptr<ISkillTriger> SetChildVisibleTrigger::Clone() const
{
    throw ClientException("not built yet: SetChildVisibleTrigger::Clone");
}

bool SetChildVisibleTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SetChildVisibleTrigger::Execute");
}

void SetChildVisibleTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SetChildVisibleTrigger::Load");
}

std::unique_ptr<ISkillTriger> SetEnableTrigger::Clone() const
{
    throw ClientException("not built yet: SetEnableTrigger::Clone");
}

bool SetEnableTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SetEnableTrigger::Execute");
}

void SetEnableTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SetEnableTrigger::Load");
}

std::unique_ptr<ISkillTriger> SetUIVisibleTrigger::Clone() const
{
    throw ClientException("not built yet: SetUIVisibleTrigger::Clone");
}

bool SetUIVisibleTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SetUIVisibleTrigger::Execute");
}

void SetUIVisibleTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SetUIVisibleTrigger::Load");
}

std::unique_ptr<ISkillTriger> SetlifeTimeTrigger::Clone() const
{
    throw ClientException("not built yet: SetlifeTimeTrigger::Clone");
}

bool SetlifeTimeTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SetlifeTimeTrigger::Execute");
}

void SetlifeTimeTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SetlifeTimeTrigger::Load");
}

std::unique_ptr<ISkillTriger> DestroySelfTrigger::Clone() const
{
    throw ClientException("not built yet: DestroySelfTrigger::Clone");
}

bool DestroySelfTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: DestroySelfTrigger::Execute");
}

void DestroySelfTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: DestroySelfTrigger::Load");
}

std::unique_ptr<ISkillTriger> DestroySummonObjectTrigger::Clone() const
{
    throw ClientException("not built yet: DestroySummonObjectTrigger::Clone");
}

bool DestroySummonObjectTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: DestroySummonObjectTrigger::Execute");
}

void DestroySummonObjectTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: DestroySummonObjectTrigger::Load");
}
