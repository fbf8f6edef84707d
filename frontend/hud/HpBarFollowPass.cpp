#include "frontend/hud/HpBarFollowPass.h"

#include <optional>

#include "Platform/Engine/Engine.h"
#include "frontend/hud/hpBar.h"
#include "frontend/toolkitui/OverheadPlacement.h"

HpBarFollowPass& HpBarFollowPass::Instance()
{
    // Never destroyed: bars held by templates in the resource cache go at
    // the program's exit, after any function-local static would have.
    static HpBarFollowPass* const s_Pass = new HpBarFollowPass();
    return *s_Pass;
}

void HpBarFollowPass::Add(hpBar& bar, std::int32_t& slot)
{
    if (slot >= 0)
        return;
    if (!m_Added) {
        Engine::AddSubsystem(*this);
        m_Added = true;
    }
    m_Bars.Add(bar, slot);
}

void HpBarFollowPass::Remove(std::int32_t& slot) { m_Bars.Remove(slot); }

void HpBarFollowPass::OnAfterUpdate()
{
    // Taken at the first bar that follows: no camera moves during the pass.
    std::optional<OverheadPlacement::Placer> placer;
    bool placerTaken = false;
    // Bars added while this runs wait for the next frame.
    m_Bars.Walk([&](std::size_t i, std::size_t count) {
        Prefetch(i, count);
        hpBar* bar = m_Bars.At(i);
        if (!bar)
            return;
        // A destroyed bar waits for its storage to go; it leaves the list now.
        if (bar->IsDestroyed()) {
            m_Bars.RemoveAt(i);
            return;
        }
        if (!bar->IsActiveAndEnabled())
            return;
        if (!placerTaken) {
            placer = OverheadPlacement::Placer::Now();
            placerTaken = true;
        }
        bar->FollowInPass(placer ? &*placer : nullptr);
    });
}

void HpBarFollowPass::Prefetch(std::size_t at, std::size_t count) const
{
    // Each bar's step reads a few scattered cache lines through chains of
    // pointers; asked for stage by stage, bars ahead, they arrive while the
    // bars before them are placed instead of one after another.
    for (int stage = 0; stage < hpBar::c_PrefetchStages; ++stage) {
        const std::size_t ahead = at + c_PrefetchDistance * static_cast<std::size_t>(hpBar::c_PrefetchStages - stage);
        if (ahead < count)
            if (const hpBar* bar = m_Bars.At(ahead))
                bar->PrefetchForPass(stage);
    }
}

void HpBarFollowPass::OnReset()
{
    m_Bars.Reset();
    m_Added = false;
}
