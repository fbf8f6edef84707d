#include "GfxModule/Skill/Triggers/ImpactTriggers.h"

#include "Common/Foundation/ClientException.h"

std::unique_ptr<ISkillTriger> AddImpactToSelfTrigger::Clone() const
{
    throw ClientException("not built yet: AddImpactToSelfTrigger::Clone");
}

bool AddImpactToSelfTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: AddImpactToSelfTrigger::Execute");
}

void AddImpactToSelfTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: AddImpactToSelfTrigger::Load");
}

std::unique_ptr<ISkillTriger> AddImpactToTargetTrigger::Clone() const
{
    throw ClientException("not built yet: AddImpactToTargetTrigger::Clone");
}

bool AddImpactToTargetTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: AddImpactToTargetTrigger::Execute");
}

void AddImpactToTargetTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: AddImpactToTargetTrigger::Load");
}

std::unique_ptr<ISkillTriger> ClearDamagePoolTrigger::Clone() const
{
    throw ClientException("not built yet: ClearDamagePoolTrigger::Clone");
}

bool ClearDamagePoolTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: ClearDamagePoolTrigger::Execute");
}

void ClearDamagePoolTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: ClearDamagePoolTrigger::Load");
}

std::unique_ptr<ISkillTriger> ClearDamageStateTrigger::Clone() const
{
    throw ClientException("not built yet: ClearDamageStateTrigger::Clone");
}

bool ClearDamageStateTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: ClearDamageStateTrigger::Execute");
}

void ClearDamageStateTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: ClearDamageStateTrigger::Load");
}

std::unique_ptr<ISkillTriger> ParryCheckOverTrigger::Clone() const
{
    throw ClientException("not built yet: ParryCheckOverTrigger::Clone");
}

bool ParryCheckOverTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: ParryCheckOverTrigger::Execute");
}

void ParryCheckOverTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: ParryCheckOverTrigger::Load");
}

std::unique_ptr<ISkillTriger> GrabTargetTrigger::Clone() const
{
    throw ClientException("not built yet: GrabTargetTrigger::Clone");
}

bool GrabTargetTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: GrabTargetTrigger::Execute");
}

void GrabTargetTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: GrabTargetTrigger::Load");
}

bool GrabTargetTrigger::Init(Engine::GameObject*) { throw ClientException("not built yet: GrabTargetTrigger::Init"); }

bool GrabTargetTrigger::IsGameObjectSupperArmer(Engine::GameObject*)
{
    throw ClientException("not built yet: GrabTargetTrigger::IsGameObjectSupperArmer");
}

PalmHitTrigger::~PalmHitTrigger() = default;

std::unique_ptr<ISkillTriger> PalmHitTrigger::Clone() const
{
    throw ClientException("not built yet: PalmHitTrigger::Clone");
}

void PalmHitTrigger::Reset() { throw ClientException("not built yet: PalmHitTrigger::Reset"); }

bool PalmHitTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: PalmHitTrigger::Execute");
}

void PalmHitTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: PalmHitTrigger::Load");
}

void PalmHitTrigger::Left() { throw ClientException("not built yet: PalmHitTrigger::Left"); }

void PalmHitTrigger::Right() { throw ClientException("not built yet: PalmHitTrigger::Right"); }

void PalmHitTrigger::Unsubscribe() { throw ClientException("not built yet: PalmHitTrigger::Unsubscribe"); }

struct ParryCheckTrigger::HookLink {
    ParryCheckTrigger* Trigger = nullptr;
};

ParryCheckTrigger::ParryCheckTrigger() = default;
ParryCheckTrigger::~ParryCheckTrigger() = default;

std::unique_ptr<ISkillTriger> ParryCheckTrigger::Clone() const
{
    throw ClientException("not built yet: ParryCheckTrigger::Clone");
}

void ParryCheckTrigger::Reset() { throw ClientException("not built yet: ParryCheckTrigger::Reset"); }

bool ParryCheckTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: ParryCheckTrigger::Execute");
}

void ParryCheckTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: ParryCheckTrigger::Load");
}

void ParryCheckTrigger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: ParryCheckTrigger::Load");
}

void ParryCheckTrigger::CheckHitCanRelease(Engine::GameObject*, int)
{
    throw ClientException("not built yet: ParryCheckTrigger::CheckHitCanRelease");
}
