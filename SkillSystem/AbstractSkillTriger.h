#pragma once
// The base of every trigger class: the start time, empty defaults, and the
// dispatch of Init to the Load overload that matches how the statement
// was written (a call, a call with a block, or several calls in a row).
// A trigger class derives from ClonableWith<Itself, AbstractSkillTriger>
// (or an intermediate base) and keeps its run state in TrigerRunState.

#include <cstdint>
#include <memory>

#include "Common/Foundation/ClonableWith.h"
#include "SkillSystem/ISkillTriger.h"

namespace ScriptableData {
class CallData;
class FunctionData;
class StatementData;
}

class AbstractSkillTriger : public ISkillTriger {
public:
    std::int64_t GetStartTime() const override { return m_StartTime; }
    // Not for subclasses: they override the Load that fits their keyword.
    void Init(const ScriptableData::ISyntaxComponent* node) final;
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    virtual void Load(const ScriptableData::CallData& callData);
    virtual void Load(const ScriptableData::FunctionData& funcData);
    virtual void Load(const ScriptableData::StatementData& statementData);
    // The copy already starts its run state fresh.
    void PrepareClone() { }

    std::int64_t m_StartTime = 0;
};
