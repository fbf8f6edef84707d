#include "GfxModule/Skill/MainCamera.h"

#include "Common/Foundation/ClientException.h"
#include "Platform/Engine/Assets/FieldReader.h"

void MainCamera::DeclareMethods(Engine::MethodTable&)
{
    throw ClientException("not built yet: MainCamera::DeclareMethods");
}

void MainCamera::RegisterComponent() { throw ClientException("not built yet: MainCamera::RegisterComponent"); }

void MainCamera::OnStart() { throw ClientException("not built yet: MainCamera::OnStart"); }

void MainCamera::OnLateUpdate() { throw ClientException("not built yet: MainCamera::OnLateUpdate"); }

void MainCamera::ReadFields(Engine::FieldReader&) { throw ClientException("not built yet: MainCamera::ReadFields"); }

void MainCamera::LookAtTarget() { throw ClientException("not built yet: MainCamera::LookAtTarget"); }

void MainCamera::SetFollowSpeedByStr(const std::string&)
{
    throw ClientException("not built yet: MainCamera::SetFollowSpeedByStr");
}

void MainCamera::ResetFollowSpeed() { throw ClientException("not built yet: MainCamera::ResetFollowSpeed"); }

void MainCamera::SetDistanceAndHeight(const std::vector<float>&)
{
    throw ClientException("not built yet: MainCamera::SetDistanceAndHeight");
}

void MainCamera::ResetDistanceAndHeight()
{
    throw ClientException("not built yet: MainCamera::ResetDistanceAndHeight");
}

void MainCamera::Apply() { throw ClientException("not built yet: MainCamera::Apply"); }

Engine::Vector3 MainCamera::DesiredPosition() const
{
    throw ClientException("not built yet: MainCamera::DesiredPosition");
}

void MainCamera::ComputeSpeedFactor() { throw ClientException("not built yet: MainCamera::ComputeSpeedFactor"); }

void MainCamera::Place(float) { throw ClientException("not built yet: MainCamera::Place"); }
