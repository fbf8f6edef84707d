/*
 * Each trigger keeps two kinds of data apart: settings, written by Load and only read by Execute,
 * and results, which go into the custom data of the SkillInstance passed to Execute. Only the area
 * trigger also remembers something of its own between calls, in a separate run struct that Reset
 * clears. The public accessors give read access to the loaded settings.
 */
#pragma once
// The triggers that find what a skill acts on without a volume in the
// scene: "areadamage" hits every enemy in a sphere fixed to the caster in
// one pass; "findmovetarget" picks the best-scored target in a sector (or
// among the caster's own summons) and "locktarget" takes the target the
// logic gave the skill, each leaving a MoveTargetInfo in the run.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameObjects/Characters/CharacterStates.h"
#include "GfxModule/Skill/BeHitState.h"
#include "GfxModule/Skill/Triggers/MoveTargetInfo.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vector3.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/TrigerRunState.h"

class SkillInstance;

// What a AreaDamageTriger holds while its skill runs; a copy starts it fresh.
struct AreaDamageTrigerRun {
    // Set on the first Execute that is past the start time with a live sender, even when no shared
    // record was found, so the caster is asked only once.
    bool IsInitBreakSuperArmor = false;
    // The caster's StopSuperArmor value at that moment; a later change does not affect this run.
    bool m_BreakSuperArmor = false;
};

// Run state comes in through a private base, apart from the settings, so copying the trigger
// carries the script's values over but not those of a run in progress.
class AreaDamageTriger final : public ClonableWith<AreaDamageTriger, AbstractSkillTriger>,
                               private TrigerRunState<AreaDamageTrigerRun> {
public:
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    const Engine::Vector3& RelativeCenter() const { return m_RelativeCenter; }
    float Range() const { return m_Range; }
    bool IsClearWhenFinish() const { return m_IsClearWhenFinish; }
    bool IsShowTip() const { return m_IsShowTip; }
    std::int64_t ShowTime() const { return m_ShowTime; }
    const Engine::Color& TipColor() const { return m_Color; }
    // True once a breaksuperarmorimpact statement has been loaded. It says nothing of whether the
    // caster's flag will select that table.
    bool HasBreakSuperArmorImpacts() const { return m_BlockMeaning; }
    const StateImpactTable& StateImpacts() const { return m_StateImpacts; }
    const StateImpactTable& BreakSuperArmorImpacts() const { return m_BreakSuperArmorImpacts; }

protected:
    void Load(const ScriptableData::CallData& callData) override;
    // Expects the head call and the block together, and passes the head to the other overload.
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    // In the caster's local space; turned into a world position at the moment of the hit.
    Engine::Vector3 m_RelativeCenter;
    float m_Range = 0.0f;
    // When false, each enemy hit is also entered in the run's list of damaged objects.
    bool m_IsClearWhenFinish = false;
    std::shared_ptr<std::vector<int>> m_ImpactList = std::make_shared<std::vector<int>>();
    StateImpactTable m_StateImpacts;
    // The tip settings are only stored and handed out by the accessors; Execute does not use them.
    bool m_IsShowTip = false;
    std::int64_t m_ShowTime = 0;
    // Stays in force unless showtip gives a time and all three colour channels.
    Engine::Color m_Color{0.5f, 1.0f, 0.5f, 1.0f};
    StateImpactTable m_BreakSuperArmorImpacts;
    bool m_BlockMeaning = false;
};

// Searches, filters, then scores, and leaves at most one target. The choice is made once, when the
// start time is reached, and is not repeated as characters move.
class ChooseTargetTrigger final : public ClonableWith<ChooseTargetTrigger, AbstractSkillTriger> {
public:
    // Nothing to clear, as Execute writes to the instance and not to the trigger.
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    int SignForSkill() const { return m_SignForSkill; }
    bool NeedCollider() const { return m_NeedCollider; }
    const Engine::Vector3& Center() const { return m_Center; }
    float Radius() const { return m_Radius; }
    float Degree() const { return m_Degree; }
    float DistancePriority() const { return m_DistancePriority; }
    float DegreePriority() const { return m_DegreePriority; }
    float ToTargetDistanceRatio() const { return m_ToTargetDistanceRatio; }
    float ToTargetConstDistance() const { return m_ToTargetConstDistance; }
    bool IsAdjustMove() const { return m_IsAdjustMove; }
    bool IsFiltSuperArmer() const { return m_IsFiltSuperArmer; }
    CharacterRelation Relation() const { return m_Relation; }
    const std::vector<BeHitState>& FiltStates() const { return m_FiltStates; }

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    // Passed to the progeny search and to the relation filter alike.
    int m_SignForSkill = 0;
    // Matters only for the sons relation: false searches the caster's descendants directly, while
    // true, the default, goes through the sector search.
    bool m_NeedCollider = true;
    Engine::Vector3 m_Center;
    // Limits the search and also the distance allowed in scoring.
    float m_Radius = 0.0f;
    float m_Degree = 0.0f;
    float m_DistancePriority = 0.0f;
    float m_DegreePriority = 0.0f;
    // This ratio and the constant distance below play no part in choosing; they are passed on
    // unchanged in the MoveTargetInfo.
    float m_ToTargetDistanceRatio = 0.0f;
    float m_ToTargetConstDistance = 0.0f;
    bool m_IsAdjustMove = true;
    bool m_IsFiltSuperArmer = false;
    CharacterRelation m_Relation = CharacterRelation::RELATION_ENEMY;
    // States that rule a candidate out; empty means no candidate is dropped for its state.
    std::vector<BeHitState> m_FiltStates;
};

// Makes no search of its own: it takes the instance's target and adds a randomly drawn ratio and
// distance.
class LockTargetTrigger final : public ClonableWith<LockTargetTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    bool IsAdjustMove() const { return m_IsAdjustMove; }
    float MinToTargetDistanceRatio() const { return m_MinToTargetDistanceRatio; }
    float MaxToTargetDistanceRatio() const { return m_MaxToTargetDistanceRatio; }
    float ToMinTargetConstDistance() const { return m_ToMinTargetConstDistance; }
    float ToMaxTargetConstDistance() const { return m_ToMaxTargetConstDistance; }

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    bool m_IsAdjustMove = true;
    // The two ends of a range from which one value is drawn per run. Equal ends, as in the
    // defaults, give that exact value.
    float m_MinToTargetDistanceRatio = 0.0f;
    float m_MaxToTargetDistanceRatio = 0.0f;
    float m_ToMinTargetConstDistance = 0.0f;
    float m_ToMaxTargetConstDistance = 0.0f;
};
