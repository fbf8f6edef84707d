#include "GfxModule/Skill/Triggers/CameraTriggers.h"

#include "Common/Foundation/ClientException.h"

std::unique_ptr<ISkillTriger> MoveCameraTrigger::Clone() const
{
    throw ClientException("not built yet: MoveCameraTrigger::Clone");
}

bool MoveCameraTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: MoveCameraTrigger::Execute");
}

void MoveCameraTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: MoveCameraTrigger::Load");
}

std::unique_ptr<ISkillTriger> RotateCameraTrigger::Clone() const
{
    throw ClientException("not built yet: RotateCameraTrigger::Clone");
}

bool RotateCameraTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: RotateCameraTrigger::Execute");
}

void RotateCameraTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: RotateCameraTrigger::Load");
}

std::unique_ptr<ISkillTriger> SetCameraFollowSpeed::Clone() const
{
    throw ClientException("not built yet: SetCameraFollowSpeed::Clone");
}

bool SetCameraFollowSpeed::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SetCameraFollowSpeed::Execute");
}

void SetCameraFollowSpeed::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SetCameraFollowSpeed::Load");
}

std::unique_ptr<ISkillTriger> ResetCameraFollowSpeed::Clone() const
{
    throw ClientException("not built yet: ResetCameraFollowSpeed::Clone");
}

bool ResetCameraFollowSpeed::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: ResetCameraFollowSpeed::Execute");
}

void ResetCameraFollowSpeed::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: ResetCameraFollowSpeed::Load");
}

std::unique_ptr<ISkillTriger> SetMainCamera::Clone() const
{
    throw ClientException("not built yet: SetMainCamera::Clone");
}

bool SetMainCamera::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SetMainCamera::Execute");
}

void SetMainCamera::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SetMainCamera::Load");
}

std::unique_ptr<ISkillTriger> CullingMaskTrigger::Clone() const
{
    throw ClientException("not built yet: CullingMaskTrigger::Clone");
}

void CullingMaskTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: CullingMaskTrigger::Load");
}

std::unique_ptr<ISkillTriger> FieldOfViewTrigger::Clone() const
{
    throw ClientException("not built yet: FieldOfViewTrigger::Clone");
}

void FieldOfViewTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: FieldOfViewTrigger::Load");
}

std::unique_ptr<ISkillTriger> SkyboxMaterialTrigger::Clone() const
{
    throw ClientException("not built yet: SkyboxMaterialTrigger::Clone");
}

void SkyboxMaterialTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SkyboxMaterialTrigger::Load");
}

std::unique_ptr<ISkillTriger> BlackSceneTrigger::Clone() const
{
    throw ClientException("not built yet: BlackSceneTrigger::Clone");
}

bool BlackSceneTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: BlackSceneTrigger::Execute");
}

void BlackSceneTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: BlackSceneTrigger::Load");
}

std::unique_ptr<ISkillTriger> TimeScaleTriger::Clone() const
{
    throw ClientException("not built yet: TimeScaleTriger::Clone");
}

bool TimeScaleTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: TimeScaleTriger::Execute");
}

void TimeScaleTriger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: TimeScaleTriger::Load");
}

void MoveCameraTrigger::Reset() { throw ClientException("not built yet: MoveCameraTrigger::Reset"); }

void RotateCameraTrigger::Reset() { throw ClientException("not built yet: RotateCameraTrigger::Reset"); }

void SetMainCamera::Reset() { throw ClientException("not built yet: SetMainCamera::Reset"); }

void BlackSceneTrigger::Reset() { throw ClientException("not built yet: BlackSceneTrigger::Reset"); }

void TimeScaleTriger::Reset() { throw ClientException("not built yet: TimeScaleTriger::Reset"); }

bool MoveCameraTrigger::Init(SkillInstance&) { throw ClientException("not built yet: MoveCameraTrigger::Init"); }

void MoveCameraTrigger::Move(MoveSectionInfo&, float)
{
    throw ClientException("not built yet: MoveCameraTrigger::Move");
}

void MoveCameraTrigger::ReleaseCamera() { throw ClientException("not built yet: MoveCameraTrigger::ReleaseCamera"); }

bool RotateCameraTrigger::Init() { throw ClientException("not built yet: RotateCameraTrigger::Init"); }

void RotateCameraTrigger::ReleaseCamera()
{
    throw ClientException("not built yet: RotateCameraTrigger::ReleaseCamera");
}

std::string SetCameraFollowSpeed::FollowSpeedText() const
{
    throw ClientException("not built yet: SetCameraFollowSpeed::FollowSpeedText");
}

void SetMainCamera::Restore() { throw ClientException("not built yet: SetMainCamera::Restore"); }

int CullingMaskTrigger::CullingMask() { throw ClientException("not built yet: CullingMaskTrigger::CullingMask"); }

void CullingMaskTrigger::SetCullingMask(int)
{
    throw ClientException("not built yet: CullingMaskTrigger::SetCullingMask");
}

float FieldOfViewTrigger::FieldOfView() { throw ClientException("not built yet: FieldOfViewTrigger::FieldOfView"); }

void FieldOfViewTrigger::SetFieldOfView(float)
{
    throw ClientException("not built yet: FieldOfViewTrigger::SetFieldOfView");
}

std::shared_ptr<Engine::Material> SkyboxMaterialTrigger::SkyBoxMeterial()
{
    throw ClientException("not built yet: SkyboxMaterialTrigger::SkyBoxMeterial");
}

void SkyboxMaterialTrigger::SetSkyBoxMeterial(std::shared_ptr<Engine::Material>)
{
    throw ClientException("not built yet: SkyboxMaterialTrigger::SetSkyBoxMeterial");
}

bool BlackSceneTrigger::Init() { throw ClientException("not built yet: BlackSceneTrigger::Init"); }

void BlackSceneTrigger::SetBlackPercent(float)
{
    throw ClientException("not built yet: BlackSceneTrigger::SetBlackPercent");
}

Engine::Camera* BlackSceneTrigger::BlackCamera() const
{
    throw ClientException("not built yet: BlackSceneTrigger::BlackCamera");
}

void TimeScaleTriger::Restore() { throw ClientException("not built yet: TimeScaleTriger::Restore"); }

template <class Value>
void SpanOverrideTrigger<Value>::Reset()
{
    throw ClientException("not built yet: SpanOverrideTrigger::Reset");
}

template <class Value>
bool SpanOverrideTrigger<Value>::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SpanOverrideTrigger::Execute");
}

template <class Value>
void SpanOverrideTrigger<Value>::CopySpanTo(SpanOverrideTrigger&) const
{
    throw ClientException("not built yet: SpanOverrideTrigger::CopySpanTo");
}

template class SpanOverrideTrigger<int>;
template class SpanOverrideTrigger<float>;
template class SpanOverrideTrigger<std::shared_ptr<Engine::Material>>;
