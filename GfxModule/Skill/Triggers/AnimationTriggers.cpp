/*
 * Each method defined here has a throw of ClientException as its whole body, so a call leaves at
 * once: no field is set, no animation is touched and no value comes back to the caller.
 */
#include "GfxModule/Skill/Triggers/AnimationTriggers.h"

#include "Common/Foundation/ClientException.h"

bool AnimationTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    // The text holds the class and method name, so whoever catches the exception can tell which
    // trigger was reached.
    throw ClientException("not built yet: AnimationTriger::Execute");
}

void AnimationTriger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: AnimationTriger::Load");
}

// This overload throws the same text as the one for a plain call, so the message alone does not
// tell whether the script used the call form or the block form.
void AnimationTriger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: AnimationTriger::Load");
}

bool AnimationSpeedTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: AnimationSpeedTrigger::Execute");
}

void AnimationSpeedTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: AnimationSpeedTrigger::Load");
}

bool PlayPartAnimTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: PlayPartAnimTrigger::Execute");
}

void PlayPartAnimTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: PlayPartAnimTrigger::Load");
}

bool SetCrossFadeTimeTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SetCrossFadeTimeTrigger::Execute");
}

void SetCrossFadeTimeTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SetCrossFadeTimeTrigger::Load");
}

bool LockFrameTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: LockFrameTriger::Execute");
}

// Leaves by the throw before any run state is touched, so the scales kept in LockFrameTrigerRun
// stay as they are.
void LockFrameTriger::Reset() { throw ClientException("not built yet: LockFrameTriger::Reset"); }

void LockFrameTriger::Init() { throw ClientException("not built yet: LockFrameTriger::Init"); }

void LockFrameTriger::SetSkillTimeScale(SkillInstance&, float, float, float) const
{
    throw ClientException("not built yet: LockFrameTriger::SetSkillTimeScale");
}

void LockFrameTriger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: LockFrameTriger::Load");
}

void LockFrameTriger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: LockFrameTriger::Load");
}
