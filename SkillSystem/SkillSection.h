#pragma once
// One section of a skill's timeline: a duration in milliseconds and the
// triggers scheduled in it.  Idle sections count as finished.

#include <cstdint>

#include "SkillSystem/SkillTrigerTimeline.h"

class SkillSection final : public SkillTrigerTimeline {
public:
    SkillSection() = default;
    SkillSection(const SkillSection& other);
    SkillSection(SkillSection&&) noexcept = default;

    // From "section(N) { ... }": N ms; "section() { ... }" lasts 1000 ms and
    // logs an error; "section { ... }" lasts 0 ms.  A duration that is not a
    // 64-bit integer raises FormatException.
    void Load(const ScriptableData::FunctionData& sectionData, int skillId);

    void Prepare();
    void Tick(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta);
    void Reset();
    // Renews its triggers (SkillTrigerTimeline::RenewTrigers).
    void Renew();

    std::int64_t Duration() const { return m_Duration; }
    bool IsFinished() const { return m_IsFinished; }

private:
    std::int64_t m_Duration = 0;
    bool m_IsFinished = true;
};
