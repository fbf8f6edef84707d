#pragma once
// Triggers that move the caster towards a chosen point or along a simple
// path: a glide to the owner's touch or a random point near the owner
// ("move2targetpos"), a jump arc ("jump"), a dash ("charge"), hops across
// summoned objects ("crosssummonmove") and a swap with the first summon
// ("exchangeposition").

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/TrigerRunState.h"

enum class TargetPosType : int { kNone = 0, kOwnerLastTouchPos = 1, kOwnerRandomPos = 2 };

// What a Move2TargetPosTrigger holds while its skill runs; a copy starts it fresh.
struct Move2TargetPosTriggerRun {
    bool m_IsInited = false;
    Engine::Vector3 m_StartPos;
    Engine::Vector3 m_TargetPos;
};

class Move2TargetPosTrigger final : public ClonableWith<Move2TargetPosTrigger, AbstractSkillTriger>,
                                    private TrigerRunState<Move2TargetPosTriggerRun> {
public:
    // The statement form; the run set-up below shares the name.
    using AbstractSkillTriger::Init;
    void Reset() override { m_IsInited = false; }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    TargetPosType GetTargetPosType() const { return m_TargetPosType; }
    const Engine::Vector3& TargetPos() const { return m_TargetPos; }
    // The ground point below the candidate, or below where the line from
    // the owner to it meets an air wall.
    static Engine::Vector3 CalcValidRandomPos(const Engine::Vector3& start, const Engine::Vector3& candidate);

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    void Init(Engine::GameObject& obj);
    Engine::Vector3 GetOwnerLastTouchPos(Engine::GameObject& obj) const;
    Engine::Vector3 GetOwnerRandomPos(Engine::GameObject& obj) const;

    std::int64_t m_MoveTime = 0;
    TargetPosType m_TargetPosType = TargetPosType::kNone;
    Engine::Vector3 m_RelativeCenter;
    float m_Radius = 0.0f;
};

// What a JumpTriger holds while its skill runs; a copy starts it fresh.
struct JumpTrigerRun {
    float m_InitY = -1.0f;
    bool m_HasInitY = false;
};

class JumpTriger final : public ClonableWith<JumpTriger, AbstractSkillTriger>, private TrigerRunState<JumpTrigerRun> {
public:
    // Each run records its own base height.
    void Reset() override { m_HasInitY = false; }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    float VelocityY() const { return m_VelocityY; }
    float G() const { return m_G; }

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    void DeriveArc();

    float m_Duration = 0.0f;
    float m_Height = 1.0f;
    float m_Velocity = 1.0f;
    float m_VelocityY = 1.0f;
    float m_G = 10.0f;
};

class ChargeTriger final : public ClonableWith<ChargeTriger, AbstractSkillTriger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::int64_t m_Duration = 0;
    float m_Velocity = 1.0f;
};

// What a CrossSummonMoveTrigger holds while its skill runs; a copy starts it fresh.
struct CrossSummonMoveTriggerRun {
    bool m_IsInited = false;
    std::vector<int> m_SummonList;
    int m_CurIndex = 0;
    std::int64_t m_NextSummonBeginTime = 0;
    Engine::Vector3 m_StartPos;
    Engine::ObjectRef<Engine::GameObject> m_CurTargetSummon;
};

class CrossSummonMoveTrigger final : public ClonableWith<CrossSummonMoveTrigger, AbstractSkillTriger>,
                                     private TrigerRunState<CrossSummonMoveTriggerRun> {
public:
    // The statement form; the run set-up below shares the name.
    using AbstractSkillTriger::Init;
    void Reset() override { m_IsInited = false; }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    void Init(Engine::GameObject& obj);
    std::vector<int> GetSummonList(Engine::GameObject& obj) const;
    Engine::GameObject* GetGameObjectByIndex(int index) const;
    void InitNextSummonInfo(Engine::GameObject& obj);

    bool m_IsSummon = false;
    int m_StartIndex = 0;
    int m_EndIndex = 0;
    std::int64_t m_MoveTime = 0;
};

class ExchangePositionTrigger final : public ClonableWith<ExchangePositionTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};
