#pragma once
// Movement along scripted sections of constant acceleration:
// "startcurvemove" in the caster's own space, "startcurvemovewithouttime"
// aimed at the skill's target with durations from the distance, and
// "startcurvemovefortarget" homing in on the move target while it flies.

#include <cstdint>
#include <memory>
#include <vector>

#include "GfxModule/Skill/Triggers/CurveMoveSection.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/TrigerRunState.h"

using MoveSectionList = std::vector<std::shared_ptr<MoveSectionInfo>>;

// What a curve trigger holds while its skill runs: the working copy of the
// sections and the movement clock.  A copy starts it fresh and moving, as
// Reset leaves it; Load marks a trigger without sections as still.
struct CurveMovementRun {
    MoveSectionList m_SectionListCopy;
    bool m_IsCurveMoving = true;
    bool m_IsInited = false;
    float m_Now = 0.0f;
};

// What the three curve triggers share: the section lists, the movement
// clock and the run loop; subclasses adapt the sections and pick the frame.
// The loaded sections are shared by the copies, read-only: a run adapts its
// working copy.
class CurveMovementTriggerBase : public AbstractSkillTriger, protected TrigerRunState<CurveMovementRun> {
public:
    // The statement form; the run set-up below shares the name.
    using AbstractSkillTriger::Init;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;
    void Reset() override;

    const MoveSectionList& SectionList() const { return m_SectionList; }
    const MoveSectionList& SectionListCopy() const { return m_SectionListCopy; }
    bool IsCurveMoving() const { return m_IsCurveMoving; }
    // Longest piece in which one step's displacement is applied.
    static constexpr float m_MaxMoveStep = 3.0f;

protected:
    void CopySectionList();
    // Adapts the working sections and starts the first one.
    virtual void Init(Engine::GameObject& obj, SkillInstance& instance) = 0;
    // Runs before the end test of the active section (homing).
    virtual void BeforeStep(Engine::GameObject&, SkillInstance&) { }
    // Runs after a step that did not end the section.
    virtual void AfterStep(MoveSectionInfo&) { }
    // The duration the end test compares with.
    virtual float ActiveMoveTime(const MoveSectionInfo& section) const { return section.moveTime; }
    // One integration step; returns the velocity reached.
    virtual Engine::Vector3 Move(Engine::GameObject& obj, const Engine::Vector3& speed, const Engine::Vector3& accel,
                                 float time) = 0;
    void StartFirstSection(SkillInstance& instance);

    bool m_IsLockRotate = true;
    MoveSectionList m_SectionList;
};

// Moves in the caster's own space (rotation, position and scale at each step).
class CurveMovementTrigger final : public ClonableWith<CurveMovementTrigger, CurveMovementTriggerBase> {
public:
    // The statement form; the run set-up below shares the name.
    using AbstractSkillTriger::Init;

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Init(Engine::GameObject& obj, SkillInstance& instance) override;
    Engine::Vector3 Move(Engine::GameObject& obj, const Engine::Vector3& speed, const Engine::Vector3& accel,
                         float time) override;

private:
    void CalNewSpeedWithTarget(Engine::GameObject& obj, SkillInstance& instance);
    void CalNewSpeedWithUserMoving(SkillInstance& instance);

    bool m_UseCurMove = false;
};

// The frame object of a framed curve's run; a copy starts without one.
struct FramedCurveMovementRun {
    Engine::ObjectRef<Engine::GameObject> m_StartTransform;
};

// The two curves that move in a frame object kept at the caster's start
// rotation and let the caster look along its path.
class FramedCurveMovementTrigger : public CurveMovementTriggerBase, protected TrigerRunState<FramedCurveMovementRun> {
public:
    void Reset() override;
    // The frame object of the current run, or null.
    Engine::GameObject* StartTransform() const { return m_StartTransform.Get(); }

protected:
    void CreateStartTransform(Engine::GameObject& obj);
    void DestroyStartTransform();
    Engine::Vector3 Move(Engine::GameObject& obj, const Engine::Vector3& speed, const Engine::Vector3& accel,
                         float time) override;
};

class CurveMovementWithoutTimeTrigger final
    : public ClonableWith<CurveMovementWithoutTimeTrigger, FramedCurveMovementTrigger> {
public:
    // The statement form; the run set-up below shares the name.
    using AbstractSkillTriger::Init;

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Init(Engine::GameObject& obj, SkillInstance& instance) override;

private:
    void ChooseTarget(SkillInstance& instance);
    void CalNewSpeedWithTarget(Engine::GameObject& obj, SkillInstance& instance);

    int m_AreaRadio = 0;
};

// The duration the homing curve's end test uses, noted before each step.
struct CurveMovementForTargetRun {
    float m_NotedMoveTime = 0.0f;
};

class CurveMovementForTargetTrigger final
    : public ClonableWith<CurveMovementForTargetTrigger, FramedCurveMovementTrigger>,
      private TrigerRunState<CurveMovementForTargetRun> {
public:
    // The statement form; the run set-up below shares the name.
    using AbstractSkillTriger::Init;

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Init(Engine::GameObject& obj, SkillInstance& instance) override;
    void BeforeStep(Engine::GameObject& obj, SkillInstance& instance) override;
    void AfterStep(MoveSectionInfo& section) override;
    float ActiveMoveTime(const MoveSectionInfo&) const override { return m_NotedMoveTime; }

private:
    void CalNewSpeedWithTarget(Engine::GameObject& obj, SkillInstance& instance);
    void Correct(Engine::GameObject& obj, SkillInstance& instance);
};
