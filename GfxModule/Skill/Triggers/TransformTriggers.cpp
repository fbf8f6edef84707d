#include "GfxModule/Skill/Triggers/TransformTriggers.h"

#include "Common/Foundation/ClientException.h"

std::unique_ptr<ISkillTriger> SetTransformTrigger::Clone() const
{
    throw ClientException("not built yet: SetTransformTrigger::Clone");
}

bool SetTransformTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SetTransformTrigger::Execute");
}

void SetTransformTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SetTransformTrigger::Load");
}

std::unique_ptr<ISkillTriger> StorePosTrigger::Clone() const
{
    throw ClientException("not built yet: StorePosTrigger::Clone");
}

bool StorePosTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: StorePosTrigger::Execute");
}

void StorePosTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: StorePosTrigger::Load");
}

std::unique_ptr<ISkillTriger> RestorePosTrigger::Clone() const
{
    throw ClientException("not built yet: RestorePosTrigger::Clone");
}

bool RestorePosTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: RestorePosTrigger::Execute");
}

void RestorePosTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: RestorePosTrigger::Load");
}

std::unique_ptr<ISkillTriger> MoveChildTrigger::Clone() const
{
    throw ClientException("not built yet: MoveChildTrigger::Clone");
}

bool MoveChildTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: MoveChildTrigger::Execute");
}

void MoveChildTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: MoveChildTrigger::Load");
}

std::unique_ptr<ISkillTriger> RotateTrigger::Clone() const
{
    throw ClientException("not built yet: RotateTrigger::Clone");
}

bool RotateTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: RotateTrigger::Execute");
}

void RotateTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: RotateTrigger::Load");
}

std::unique_ptr<ISkillTriger> FaceToTargetTrigger::Clone() const
{
    throw ClientException("not built yet: FaceToTargetTrigger::Clone");
}

bool FaceToTargetTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: FaceToTargetTrigger::Execute");
}

void FaceToTargetTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: FaceToTargetTrigger::Load");
}

std::unique_ptr<ISkillTriger> FaceToAttackerTrigger::Clone() const
{
    throw ClientException("not built yet: FaceToAttackerTrigger::Clone");
}

bool FaceToAttackerTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: FaceToAttackerTrigger::Execute");
}

void FaceToAttackerTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: FaceToAttackerTrigger::Load");
}

std::unique_ptr<ISkillTriger> EnableChangeDirTrigger::Clone() const
{
    throw ClientException("not built yet: EnableChangeDirTrigger::Clone");
}

bool EnableChangeDirTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: EnableChangeDirTrigger::Execute");
}

void EnableChangeDirTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: EnableChangeDirTrigger::Load");
}

std::unique_ptr<ISkillTriger> MoveControlTriger::Clone() const
{
    throw ClientException("not built yet: MoveControlTriger::Clone");
}

bool MoveControlTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: MoveControlTriger::Execute");
}

void MoveControlTriger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: MoveControlTriger::Load");
}

std::unique_ptr<ISkillTriger> MoveSyncTriger::Clone() const
{
    throw ClientException("not built yet: MoveSyncTriger::Clone");
}

bool MoveSyncTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: MoveSyncTriger::Execute");
}

void MoveSyncTriger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: MoveSyncTriger::Load");
}

std::unique_ptr<ISkillTriger> SimulateMoveTrigger::Clone() const
{
    throw ClientException("not built yet: SimulateMoveTrigger::Clone");
}

bool SimulateMoveTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SimulateMoveTrigger::Execute");
}

void SimulateMoveTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SimulateMoveTrigger::Load");
}

std::unique_ptr<ISkillTriger> CheckOnGroundTrigger::Clone() const
{
    throw ClientException("not built yet: CheckOnGroundTrigger::Clone");
}

bool CheckOnGroundTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: CheckOnGroundTrigger::Execute");
}

void CheckOnGroundTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: CheckOnGroundTrigger::Load");
}

void SetTransformTrigger::SetTransformRelativeOwner(Engine::GameObject&)
{
    throw ClientException("not built yet: SetTransformTrigger::SetTransformRelativeOwner");
}

void SetTransformTrigger::SetTransformRelativeSelf(Engine::GameObject&)
{
    throw ClientException("not built yet: SetTransformTrigger::SetTransformRelativeSelf");
}

void SetTransformTrigger::AttachToObject(Engine::GameObject&, Engine::GameObject&)
{
    throw ClientException("not built yet: SetTransformTrigger::AttachToObject");
}

void SetTransformTrigger::AttachToObjectForRandomRotate(Engine::GameObject&, Engine::GameObject&)
{
    throw ClientException("not built yet: SetTransformTrigger::AttachToObjectForRandomRotate");
}

void SetTransformTrigger::Attach(Engine::GameObject&, Engine::GameObject&, const Engine::Vector3&)
{
    throw ClientException("not built yet: SetTransformTrigger::Attach");
}

void EnableChangeDirTrigger::Reset() { throw ClientException("not built yet: EnableChangeDirTrigger::Reset"); }

void EnableChangeDirTrigger::PublishGestureEnable(bool)
{
    throw ClientException("not built yet: EnableChangeDirTrigger::PublishGestureEnable");
}
