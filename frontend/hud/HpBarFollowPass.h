#pragma once
// The health bars' follow, in one pass a frame.  Every bar bound to a
// character is listed here, in the order it was first bound; once a frame,
// after the engine's update hooks, each listed bar that is active and
// enabled stands over its character and shows its health (hpBar's own
// step, inside the bar's boundary).  The two cameras' conversions are taken
// once for the pass, and the bars are walked in one run over a list kept
// together, not each through its own frame hook.  Safe to change while it
// runs: a removal leaves a hole, closed up after the pass, and bars added
// meanwhile wait for the next frame.  Main thread.

#include <cstddef>
#include <cstdint>

#include "Platform/Engine/Core/EngineSubsystem.h"
#include "frontend/windows/SlottedList.h"

class hpBar;

class HpBarFollowPass final : public Engine::EngineSubsystem {
public:
    static HpBarFollowPass& Instance();
    HpBarFollowPass() = default;
    HpBarFollowPass(const HpBarFollowPass&) = delete;
    HpBarFollowPass& operator=(const HpBarFollowPass&) = delete;
    ~HpBarFollowPass() override { OnReset(); }

    // Lists the bar (nothing when slot already holds a place).
    void Add(hpBar& bar, std::int32_t& slot);
    void Remove(std::int32_t& slot);
    std::size_t Count() const { return m_Bars.Count(); }

    void OnAfterUpdate() override;
    // The engine forgets its subsystems: the listed bars forget their
    // places, and the pass joins the engine again with the next bar bound.
    void OnReset() override;

private:
    // The bars' steps ahead of the one at `at` asked for their memory.
    void Prefetch(std::size_t at, std::size_t count) const;
    static constexpr std::size_t c_PrefetchDistance = 4;

    SlottedList<hpBar> m_Bars;
    bool m_Added = false;
};
