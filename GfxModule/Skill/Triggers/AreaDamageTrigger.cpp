#include "GfxModule/Skill/Triggers/AreaDamageTrigger.h"

#include "Common/Foundation/ClientException.h"

std::unique_ptr<ISkillTriger> AreaDamageTriger::Clone() const
{
    throw ClientException("not built yet: AreaDamageTriger::Clone");
}

void AreaDamageTriger::Reset() { throw ClientException("not built yet: AreaDamageTriger::Reset"); }

bool AreaDamageTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: AreaDamageTriger::Execute");
}

void AreaDamageTriger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: AreaDamageTriger::Load");
}

void AreaDamageTriger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: AreaDamageTriger::Load");
}

std::unique_ptr<ISkillTriger> ChooseTargetTrigger::Clone() const
{
    throw ClientException("not built yet: ChooseTargetTrigger::Clone");
}

bool ChooseTargetTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: ChooseTargetTrigger::Execute");
}

void ChooseTargetTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: ChooseTargetTrigger::Load");
}

void ChooseTargetTrigger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: ChooseTargetTrigger::Load");
}

std::unique_ptr<ISkillTriger> LockTargetTrigger::Clone() const
{
    throw ClientException("not built yet: LockTargetTrigger::Clone");
}

bool LockTargetTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: LockTargetTrigger::Execute");
}

void LockTargetTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: LockTargetTrigger::Load");
}
