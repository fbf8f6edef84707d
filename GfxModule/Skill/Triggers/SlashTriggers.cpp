#include "GfxModule/Skill/Triggers/SlashTriggers.h"

#include "Common/Foundation/ClientException.h"

void DirectionAnimInfo::Init(Engine::GameObject*) { throw ClientException("not built yet: DirectionAnimInfo::Init"); }

void DirectionAnimInfo::Start() { throw ClientException("not built yet: DirectionAnimInfo::Start"); }

void DirectionAnimInfo::PlayAnimation(const std::string&, Engine::WrapMode)
{
    throw ClientException("not built yet: DirectionAnimInfo::PlayAnimation");
}

void DirectionAnimInfo::Update() { throw ClientException("not built yet: DirectionAnimInfo::Update"); }

std::unique_ptr<ISkillTriger> FruitNinjiaTrigger::Clone() const
{
    throw ClientException("not built yet: FruitNinjiaTrigger::Clone");
}

void FruitNinjiaTrigger::Reset() { throw ClientException("not built yet: FruitNinjiaTrigger::Reset"); }

bool FruitNinjiaTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: FruitNinjiaTrigger::Execute");
}

void FruitNinjiaTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: FruitNinjiaTrigger::Load");
}

void FruitNinjiaTrigger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: FruitNinjiaTrigger::Load");
}

bool FruitNinjiaTrigger::DamageCrossObjects(Engine::GameObject*, SkillInstance&, const Engine::Vector3&)
{
    throw ClientException("not built yet: FruitNinjiaTrigger::DamageCrossObjects");
}

std::unique_ptr<ISkillTriger> OnCrossTrigger::Clone() const
{
    throw ClientException("not built yet: OnCrossTrigger::Clone");
}

void OnCrossTrigger::Reset() { throw ClientException("not built yet: OnCrossTrigger::Reset"); }

bool OnCrossTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: OnCrossTrigger::Execute");
}

void OnCrossTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: OnCrossTrigger::Load");
}

void OnCrossTrigger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: OnCrossTrigger::Load");
}

bool OnCrossTrigger::DamageCrossObjects(Engine::GameObject*, SkillInstance&, const Engine::Vector3&)
{
    throw ClientException("not built yet: OnCrossTrigger::DamageCrossObjects");
}

CrossDirection FruitNinjiaTrigger::GetDirection(const Engine::Vector3&, const Engine::Vector3&)
{
    throw ClientException("not built yet: FruitNinjiaTrigger::GetDirection");
}

const DirectionAnimInfo* FruitNinjiaTrigger::DirectionAnim(CrossDirection) const
{
    throw ClientException("not built yet: FruitNinjiaTrigger::DirectionAnim");
}

void FruitNinjiaTrigger::UpdateDirectionAnim(const Engine::Vector3&, const Engine::Vector3&)
{
    throw ClientException("not built yet: FruitNinjiaTrigger::UpdateDirectionAnim");
}
