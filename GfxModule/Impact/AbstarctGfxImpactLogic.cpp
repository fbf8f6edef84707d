#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"

#include "Common/Foundation/ClientException.h"

void AbstarctGfxImpactLogic::UpdateEffect(ImpactLogicInfo&)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::UpdateEffect");
}
void AbstarctGfxImpactLogic::OnInterrupted(ImpactLogicInfo&)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::OnInterrupted");
}
void AbstarctGfxImpactLogic::GeneralStartImpact(ImpactLogicInfo&)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::GeneralStartImpact");
}
void AbstarctGfxImpactLogic::GeneralStopImpact(ImpactLogicInfo&)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::GeneralStopImpact");
}
bool AbstarctGfxImpactLogic::IsLogicDead(Engine::GameObject*)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::IsLogicDead");
}
void AbstarctGfxImpactLogic::SetGfxDead(Engine::GameObject*, bool)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::SetGfxDead");
}
void AbstarctGfxImpactLogic::SetGfxStateFlag(Engine::GameObject*, Operate_Type, GfxCharacterState_Type)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::SetGfxStateFlag");
}
void AbstarctGfxImpactLogic::ClearGfxStateFlag(Engine::GameObject*)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::ClearGfxStateFlag");
}
void AbstarctGfxImpactLogic::InitLayer(Engine::GameObject*, const ImpactLogicInfo&)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::InitLayer");
}
void AbstarctGfxImpactLogic::ResetLayer(Engine::GameObject*, const ImpactLogicInfo&)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::ResetLayer");
}
void AbstarctGfxImpactLogic::InitMovement(ImpactLogicInfo&)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::InitMovement");
}
std::string AbstarctGfxImpactLogic::GetAnimationNameByType(Engine::GameObject*, Animation_Type)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::GetAnimationNameByType");
}
void AbstarctGfxImpactLogic::PlayAnimation(Engine::GameObject*, Animation_Type, float, Engine::AnimationBlendMode)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::PlayAnimation");
}
void AbstarctGfxImpactLogic::CrossFadeAnimation(Engine::GameObject*, Animation_Type, float, float)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::CrossFadeAnimation");
}
void AbstarctGfxImpactLogic::SetAnimationSpeed(Engine::GameObject*, Animation_Type, float)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::SetAnimationSpeed");
}
void AbstarctGfxImpactLogic::StopAnimation(Engine::GameObject*, Animation_Type)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::StopAnimation");
}
bool AbstarctGfxImpactLogic::IsAnimationPlaying(Engine::GameObject*, Animation_Type)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::IsAnimationPlaying");
}
float AbstarctGfxImpactLogic::GetAnimationLenthByType(Engine::GameObject*, Animation_Type)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::GetAnimationLenthByType");
}
float AbstarctGfxImpactLogic::GetAnimationSpeedByTime(const ImpactLogicInfo&, float)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::GetAnimationSpeedByTime");
}
float AbstarctGfxImpactLogic::GetLockFrameRate(const ImpactLogicInfo&, float)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::GetLockFrameRate");
}
void AbstarctGfxImpactLogic::Move(Engine::GameObject*, Engine::Vector3)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::Move");
}
void AbstarctGfxImpactLogic::MoveTo(Engine::GameObject*, const Engine::Vector3&)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::MoveTo");
}
float AbstarctGfxImpactLogic::GetTerrainHeight(const Engine::Vector3&)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::GetTerrainHeight");
}
void AbstarctGfxImpactLogic::SpawnEffect(ImpactLogicInfo&, EffectInfo&, bool)
{
    throw ClientException("not built yet: AbstarctGfxImpactLogic::SpawnEffect");
}
