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
    slot = static_cast<std::int32_t>(m_Items.size());
    m_Items.push_back({&bar, &slot});
}

void HpBarFollowPass::Remove(std::int32_t& slot)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_Items.size() || m_Items[slot].Slot != &slot) {
        slot = -1;
        return;
    }
    m_Items[slot] = {};
    ++m_Holes;
    slot = -1;
    if (!m_Running)
        Compact();
}

void HpBarFollowPass::OnAfterUpdate()
{
    m_Running = true;
    // Taken at the first bar that follows: no camera moves during the pass.
    std::optional<OverheadPlacement::Placer> placer;
    bool placerTaken = false;
    // Bars added while this runs wait for the next frame.
    const std::size_t count = m_Items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Prefetch(i, count);
        hpBar* bar = m_Items[i].Bar;
        if (!bar)
            continue;
        // A destroyed bar waits for its storage to go; it leaves the list now.
        if (bar->IsDestroyed()) {
            Remove(*m_Items[i].Slot);
            continue;
        }
        if (!bar->IsActiveAndEnabled())
            continue;
        if (!placerTaken) {
            placer = OverheadPlacement::Placer::Now();
            placerTaken = true;
        }
        bar->FollowInPass(placer ? &*placer : nullptr);
    }
    m_Running = false;
    Compact();
}

void HpBarFollowPass::Prefetch(std::size_t at, std::size_t count) const
{
    // Each bar's step reads a few scattered cache lines through chains of
    // pointers; asked for stage by stage, bars ahead, they arrive while the
    // bars before them are placed instead of one after another.
    for (int stage = 0; stage < hpBar::c_PrefetchStages; ++stage) {
        const std::size_t ahead = at + c_PrefetchDistance * static_cast<std::size_t>(hpBar::c_PrefetchStages - stage);
        if (ahead < count)
            if (const hpBar* bar = m_Items[ahead].Bar)
                bar->PrefetchForPass(stage);
    }
}

void HpBarFollowPass::Compact()
{
    if (m_Holes == 0)
        return;
    std::size_t kept = 0;
    for (Item& item : m_Items) {
        if (!item.Bar)
            continue;
        *item.Slot = static_cast<std::int32_t>(kept);
        m_Items[kept++] = item;
    }
    m_Items.resize(kept);
    m_Holes = 0;
}

void HpBarFollowPass::OnReset()
{
    for (Item& item : m_Items)
        if (item.Slot)
            *item.Slot = -1;
    m_Items.clear();
    m_Holes = 0;
    m_Added = false;
}
