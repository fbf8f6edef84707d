#include "GfxModule/Skill/Triggers/CameraShakeTrigger.h"

#include "Common/Foundation/ClientException.h"

AxisShaker::AxisShaker(float, float, float, float, float)
{
    throw ClientException("not built yet: AxisShaker::AxisShaker");
}

std::unique_ptr<AxisShaker> AxisShaker::Clone() const { throw ClientException("not built yet: AxisShaker::Clone"); }

void AxisShaker::Init(float, float) { throw ClientException("not built yet: AxisShaker::Init"); }

void AxisShaker::Tick(float) { throw ClientException("not built yet: AxisShaker::Tick"); }

float AxisShaker::ComputeAccelSpeed(float, float, float)
{
    throw ClientException("not built yet: AxisShaker::ComputeAccelSpeed");
}

void AxisShaker::InitShakeStartInfo(float) { throw ClientException("not built yet: AxisShaker::InitShakeStartInfo"); }

void AxisShaker::Decay() { throw ClientException("not built yet: AxisShaker::Decay"); }

void AxisShaker::UpdateCalcInfo(float) { throw ClientException("not built yet: AxisShaker::UpdateCalcInfo"); }

std::unique_ptr<ISkillTriger> ShakeCamera2Trigger::Clone() const
{
    throw ClientException("not built yet: ShakeCamera2Trigger::Clone");
}

bool ShakeCamera2Trigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: ShakeCamera2Trigger::Execute");
}

void ShakeCamera2Trigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: ShakeCamera2Trigger::Load");
}

void ShakeCamera2Trigger::Reset() { throw ClientException("not built yet: ShakeCamera2Trigger::Reset"); }

bool ShakeCamera2Trigger::Init(SkillInstance&) { throw ClientException("not built yet: ShakeCamera2Trigger::Init"); }

void ShakeCamera2Trigger::ReleaseCamera()
{
    throw ClientException("not built yet: ShakeCamera2Trigger::ReleaseCamera");
}
