#include "GfxModule/Skill/Triggers/SummonTriggers.h"

#include "Common/Foundation/ClientException.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

std::unique_ptr<ISkillTriger> SummonObjectTrigger::Clone() const
{
    throw ClientException("not built yet: SummonObjectTrigger::Clone");
}

bool SummonObjectTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SummonObjectTrigger::Execute");
}

void SummonObjectTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SummonObjectTrigger::Load");
}

void SummonObjectTrigger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: SummonObjectTrigger::Load");
}

std::unique_ptr<ISkillTriger> CreateShadowTrigger::Clone() const
{
    throw ClientException("not built yet: CreateShadowTrigger::Clone");
}

bool CreateShadowTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: CreateShadowTrigger::Execute");
}

void CreateShadowTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: CreateShadowTrigger::Load");
}

void CreateShadowTrigger::Reset() { throw ClientException("not built yet: CreateShadowTrigger::Reset"); }

void CreateShadowTrigger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: CreateShadowTrigger::Load");
}

void CreateShadowTrigger::CreateShadow(Engine::GameObject*)
{
    throw ClientException("not built yet: CreateShadowTrigger::CreateShadow");
}
