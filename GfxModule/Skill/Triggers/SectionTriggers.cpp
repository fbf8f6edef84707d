/*
 * Gives the section triggers and the "gotosection" conditions bodies that raise ClientException
 * with a text naming the class and method. Each raises before it reads an argument or changes a
 * field, so a caller that catches the exception finds the object as it was before the call.
 */
#include "GfxModule/Skill/Triggers/SectionTriggers.h"

#include "Common/Foundation/ClientException.h"

// The base methods have bodies and are not pure virtual, so a condition class that leaves out an
// override still compiles and ends up here. The text then names Condition and not the derived
// class.
void Condition::Load(const ScriptableData::CallData&) { throw ClientException("not built yet: Condition::Load"); }

// The throw ends the only path, so no return value is needed; the same goes for the other methods
// here that have a result type.
bool Condition::IsSatisfied(Engine::GameObject*, SkillInstance&) const
{
    throw ClientException("not built yet: Condition::IsSatisfied");
}

void TargetCondition::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: TargetCondition::Load");
}

// Const like the base method: a trigger holds its conditions as shared pointers to const and
// clones share them, so a test cannot keep state of one run in its fields.
bool TargetCondition::IsSatisfied(Engine::GameObject*, SkillInstance&) const
{
    throw ClientException("not built yet: TargetCondition::IsSatisfied");
}

void StateCondition::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: StateCondition::Load");
}

bool StateCondition::IsSatisfied(Engine::GameObject*, SkillInstance&) const
{
    throw ClientException("not built yet: StateCondition::IsSatisfied");
}

void HeightCondition::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: HeightCondition::Load");
}

// One class serves both "flycondition" and "groundcondition", told apart by the flag given to the
// constructor, so the text is the same for either.
bool HeightCondition::IsSatisfied(Engine::GameObject*, SkillInstance&) const
{
    throw ClientException("not built yet: HeightCondition::IsSatisfied");
}

bool BreakSectionTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: BreakSectionTrigger::Execute");
}

void BreakSectionTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: BreakSectionTrigger::Load");
}

// Both Load overloads raise the same text, so the message alone does not tell whether the plain
// call or the form with a block was being loaded.
void BreakSectionTrigger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: BreakSectionTrigger::Load");
}

bool RemoveBreakSectionTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: RemoveBreakSectionTrigger::Execute");
}

void RemoveBreakSectionTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: RemoveBreakSectionTrigger::Load");
}

bool GotoSectionTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: GotoSectionTrigger::Execute");
}

bool GotoSectionTrigger::IsConditionTriggered(Engine::GameObject*, SkillInstance&) const
{
    throw ClientException("not built yet: GotoSectionTrigger::IsConditionTriggered");
}

void GotoSectionTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: GotoSectionTrigger::Load");
}

void GotoSectionTrigger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: GotoSectionTrigger::Load");
}

bool StopCurSectionTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: StopCurSectionTrigger::Execute");
}

void StopCurSectionTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: StopCurSectionTrigger::Load");
}

bool OnInputTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: OnInputTrigger::Execute");
}

// Reset raises as well, so resetting this trigger fails even if Execute never ran, and the tap
// count and next trigger time keep their values.
void OnInputTrigger::Reset() { throw ClientException("not built yet: OnInputTrigger::Reset"); }

// Static, so it can be called, and can raise, without any trigger having been loaded.
void OnInputTrigger::StoreTouchPos(Engine::GameObject*)
{
    throw ClientException("not built yet: OnInputTrigger::StoreTouchPos");
}

Engine::Vector3 OnInputTrigger::CalcScenePos(Engine::GameObject*, const Engine::Vector3&)
{
    throw ClientException("not built yet: OnInputTrigger::CalcScenePos");
}

void OnInputTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: OnInputTrigger::Load");
}

// Const, so it cannot alter the tap count held in the run state, and private, so only the
// trigger's own methods can reach it.
void OnInputTrigger::SupplementCount(SkillInstance&) const
{
    throw ClientException("not built yet: OnInputTrigger::SupplementCount");
}

bool ForbidNextSkillTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: ForbidNextSkillTrigger::Execute");
}

void ForbidNextSkillTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: ForbidNextSkillTrigger::Load");
}

bool AddLockInputTimeTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: AddLockInputTimeTrigger::Execute");
}

void AddLockInputTimeTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: AddLockInputTimeTrigger::Load");
}

bool SonReleaseSkillTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: SonReleaseSkillTrigger::Execute");
}

void SonReleaseSkillTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: SonReleaseSkillTrigger::Load");
}
