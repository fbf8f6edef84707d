#pragma once
// What a section and a message handler share: the triggers built from the
// block's statements (fixed after load), the triggers still pending in the
// current run, and the run's time.  The pending list runs from the latest
// start time to the earliest and is walked from its end, so that triggers
// execute in order of start time; triggers with equal start times run in
// script order.

#include <cstdint>
#include <memory>
#include <vector>

#include "SkillSystem/ISkillTriger.h"

namespace ScriptableData {
class FunctionData;
}

class SkillTrigerTimeline {
public:
    // Microseconds since the section or handler was prepared.
    std::int64_t CurTime() const { return m_CurTime; }
    int LoadedTrigerCount() const { return static_cast<int>(m_LoadedTrigers.size()); }
    int PendingTrigerCount() const { return static_cast<int>(m_Trigers.size()); }
    const ISkillTriger* LoadedTriger(int index) const
    {
        return index < 0 || index >= LoadedTrigerCount() ? nullptr : m_LoadedTrigers[std::size_t(index)].get();
    }

protected:
    SkillTrigerTimeline() = default;
    // Clones every loaded trigger; the copy's run state is fresh.
    SkillTrigerTimeline(const SkillTrigerTimeline& other);
    // The triggers stay where they are, so the pending pointers stay valid.
    SkillTrigerTimeline(SkillTrigerTimeline&&) noexcept = default;
    SkillTrigerTimeline& operator=(const SkillTrigerTimeline&) = delete;
    SkillTrigerTimeline& operator=(SkillTrigerTimeline&&) = delete;
    ~SkillTrigerTimeline() = default;

    // The triggers of the block's statements, in script order.
    void LoadTrigers(const ScriptableData::FunctionData& body);
    // Pending list from the loaded triggers, time 0.
    void PrepareTrigers();
    // Adds delta, then executes the pending triggers; a trigger that is done
    // is reset and leaves the list.
    void ExecuteTrigers(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta);
    // Resets the pending triggers and empties the list, time 0.
    void ResetTrigers();
    // Renews each loaded trigger, in script order.  The pending list is left
    // to the next prepare or reset, which resets what is still pending (a
    // trigger that ran keeps its run state until its Reset).
    void RenewTrigers();

    std::int64_t m_CurTime = 0;

private:
    void SortExecutionOrder();

    std::vector<std::unique_ptr<ISkillTriger>> m_LoadedTrigers;
    // The loaded triggers, latest start first: what a prepare copies.
    std::vector<ISkillTriger*> m_ExecutionOrder;
    std::vector<ISkillTriger*> m_Trigers;
};
