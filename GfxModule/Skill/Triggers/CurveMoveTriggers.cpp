#include "GfxModule/Skill/Triggers/CurveMoveTriggers.h"

#include "Common/Foundation/ClientException.h"

std::shared_ptr<MoveSectionInfo> MoveSectionInfo::Clone() const
{
    auto copy = std::make_shared<MoveSectionInfo>();
    copy->minMoveTime = minMoveTime;
    copy->moveTime = moveTime;
    copy->speedVect = speedVect;
    copy->accelVect = accelVect;
    copy->rangeCoefficient = rangeCoefficient;
    copy->curvCoefficient = curvCoefficient;
    copy->heightSpeedCofficient = heightSpeedCofficient;
    return copy;
}

bool CurveMovementTriggerBase::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: CurveMovementTriggerBase::Execute");
}
void CurveMovementTriggerBase::Reset() { throw ClientException("not built yet: CurveMovementTriggerBase::Reset"); }
void CurveMovementTriggerBase::CopySectionList()
{
    throw ClientException("not built yet: CurveMovementTriggerBase::CopySectionList");
}
void CurveMovementTriggerBase::CopyLoadedTo(CurveMovementTriggerBase&) const
{
    throw ClientException("not built yet: CurveMovementTriggerBase::CopyLoadedTo");
}
void CurveMovementTriggerBase::StartFirstSection(SkillInstance&)
{
    throw ClientException("not built yet: CurveMovementTriggerBase::StartFirstSection");
}

std::unique_ptr<ISkillTriger> CurveMovementTrigger::Clone() const
{
    throw ClientException("not built yet: CurveMovementTrigger::Clone");
}
void CurveMovementTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: CurveMovementTrigger::Load");
}
void CurveMovementTrigger::Init(Engine::GameObject&, SkillInstance&)
{
    throw ClientException("not built yet: CurveMovementTrigger::Init");
}
Engine::Vector3 CurveMovementTrigger::Move(Engine::GameObject&, const Engine::Vector3&, const Engine::Vector3&, float)
{
    throw ClientException("not built yet: CurveMovementTrigger::Move");
}
void CurveMovementTrigger::CalNewSpeedWithTarget(Engine::GameObject&, SkillInstance&)
{
    throw ClientException("not built yet: CurveMovementTrigger::CalNewSpeedWithTarget");
}
void CurveMovementTrigger::CalNewSpeedWithUserMoving(SkillInstance&)
{
    throw ClientException("not built yet: CurveMovementTrigger::CalNewSpeedWithUserMoving");
}

void FramedCurveMovementTrigger::Reset() { throw ClientException("not built yet: FramedCurveMovementTrigger::Reset"); }
void FramedCurveMovementTrigger::CreateStartTransform(Engine::GameObject&)
{
    throw ClientException("not built yet: FramedCurveMovementTrigger::CreateStartTransform");
}
void FramedCurveMovementTrigger::DestroyStartTransform()
{
    throw ClientException("not built yet: FramedCurveMovementTrigger::DestroyStartTransform");
}
Engine::Vector3 FramedCurveMovementTrigger::Move(Engine::GameObject&, const Engine::Vector3&, const Engine::Vector3&,
                                                 float)
{
    throw ClientException("not built yet: FramedCurveMovementTrigger::Move");
}

std::unique_ptr<ISkillTriger> CurveMovementWithoutTimeTrigger::Clone() const
{
    throw ClientException("not built yet: CurveMovementWithoutTimeTrigger::Clone");
}
void CurveMovementWithoutTimeTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: CurveMovementWithoutTimeTrigger::Load");
}
void CurveMovementWithoutTimeTrigger::Init(Engine::GameObject&, SkillInstance&)
{
    throw ClientException("not built yet: CurveMovementWithoutTimeTrigger::Init");
}
void CurveMovementWithoutTimeTrigger::ChooseTarget(SkillInstance&)
{
    throw ClientException("not built yet: CurveMovementWithoutTimeTrigger::ChooseTarget");
}
void CurveMovementWithoutTimeTrigger::CalNewSpeedWithTarget(Engine::GameObject&, SkillInstance&)
{
    throw ClientException("not built yet: CurveMovementWithoutTimeTrigger::CalNewSpeedWithTarget");
}

std::unique_ptr<ISkillTriger> CurveMovementForTargetTrigger::Clone() const
{
    throw ClientException("not built yet: CurveMovementForTargetTrigger::Clone");
}
void CurveMovementForTargetTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: CurveMovementForTargetTrigger::Load");
}
void CurveMovementForTargetTrigger::Init(Engine::GameObject&, SkillInstance&)
{
    throw ClientException("not built yet: CurveMovementForTargetTrigger::Init");
}
void CurveMovementForTargetTrigger::BeforeStep(Engine::GameObject&, SkillInstance&)
{
    throw ClientException("not built yet: CurveMovementForTargetTrigger::BeforeStep");
}
void CurveMovementForTargetTrigger::AfterStep(MoveSectionInfo&)
{
    throw ClientException("not built yet: CurveMovementForTargetTrigger::AfterStep");
}
void CurveMovementForTargetTrigger::CalNewSpeedWithTarget(Engine::GameObject&, SkillInstance&)
{
    throw ClientException("not built yet: CurveMovementForTargetTrigger::CalNewSpeedWithTarget");
}
void CurveMovementForTargetTrigger::Correct(Engine::GameObject&, SkillInstance&)
{
    throw ClientException("not built yet: CurveMovementForTargetTrigger::Correct");
}
