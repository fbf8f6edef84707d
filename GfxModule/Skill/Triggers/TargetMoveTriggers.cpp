#include "GfxModule/Skill/Triggers/TargetMoveTriggers.h"

#include "Common/Foundation/ClientException.h"

std::unique_ptr<ISkillTriger> Move2TargetPosTrigger::Clone() const
{
    throw ClientException("not built yet: Move2TargetPosTrigger::Clone");
}

bool Move2TargetPosTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: Move2TargetPosTrigger::Execute");
}

Engine::Vector3 Move2TargetPosTrigger::CalcValidRandomPos(const Engine::Vector3&, const Engine::Vector3&)
{
    throw ClientException("not built yet: Move2TargetPosTrigger::CalcValidRandomPos");
}

void Move2TargetPosTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: Move2TargetPosTrigger::Load");
}

void Move2TargetPosTrigger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: Move2TargetPosTrigger::Load");
}

void Move2TargetPosTrigger::Init(Engine::GameObject&)
{
    throw ClientException("not built yet: Move2TargetPosTrigger::Init");
}

Engine::Vector3 Move2TargetPosTrigger::GetOwnerLastTouchPos(Engine::GameObject&) const
{
    throw ClientException("not built yet: Move2TargetPosTrigger::GetOwnerLastTouchPos");
}

Engine::Vector3 Move2TargetPosTrigger::GetOwnerRandomPos(Engine::GameObject&) const
{
    throw ClientException("not built yet: Move2TargetPosTrigger::GetOwnerRandomPos");
}

std::unique_ptr<ISkillTriger> JumpTriger::Clone() const { throw ClientException("not built yet: JumpTriger::Clone"); }

bool JumpTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: JumpTriger::Execute");
}

void JumpTriger::Load(const ScriptableData::CallData&) { throw ClientException("not built yet: JumpTriger::Load"); }

void JumpTriger::DeriveArc() { throw ClientException("not built yet: JumpTriger::DeriveArc"); }

std::unique_ptr<ISkillTriger> ChargeTriger::Clone() const
{
    throw ClientException("not built yet: ChargeTriger::Clone");
}

bool ChargeTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: ChargeTriger::Execute");
}

void ChargeTriger::Load(const ScriptableData::CallData&) { throw ClientException("not built yet: ChargeTriger::Load"); }

std::unique_ptr<ISkillTriger> CrossSummonMoveTrigger::Clone() const
{
    throw ClientException("not built yet: CrossSummonMoveTrigger::Clone");
}

bool CrossSummonMoveTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: CrossSummonMoveTrigger::Execute");
}

void CrossSummonMoveTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: CrossSummonMoveTrigger::Load");
}

void CrossSummonMoveTrigger::Init(Engine::GameObject&)
{
    throw ClientException("not built yet: CrossSummonMoveTrigger::Init");
}

std::vector<int> CrossSummonMoveTrigger::GetSummonList(Engine::GameObject&) const
{
    throw ClientException("not built yet: CrossSummonMoveTrigger::GetSummonList");
}

Engine::GameObject* CrossSummonMoveTrigger::GetGameObjectByIndex(int) const
{
    throw ClientException("not built yet: CrossSummonMoveTrigger::GetGameObjectByIndex");
}

void CrossSummonMoveTrigger::InitNextSummonInfo(Engine::GameObject&)
{
    throw ClientException("not built yet: CrossSummonMoveTrigger::InitNextSummonInfo");
}

std::unique_ptr<ISkillTriger> ExchangePositionTrigger::Clone() const
{
    throw ClientException("not built yet: ExchangePositionTrigger::Clone");
}

bool ExchangePositionTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: ExchangePositionTrigger::Execute");
}

void ExchangePositionTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: ExchangePositionTrigger::Load");
}
