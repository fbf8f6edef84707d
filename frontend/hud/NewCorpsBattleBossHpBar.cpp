/*
 * Each frame turns the held record's Blood and MaxBlood into a fill ratio for the ul bar; while no
 * record is held, the bar keeps what it last showed.
 */
#include "frontend/hud/NewCorpsBattleBossHpBar.h"

#include <utility>

#include "GfxLogicBridge/SharedGameObjectInfo.h"

std::span<const WidgetPath> NewCorpsBattleBossHpBar::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&NewCorpsBattleBossHpBar::ul>(".", WidgetNeed::Optional, "ul"),
    };
    return s_Widgets;
}

void NewCorpsBattleBossHpBar::SetCharacterInfo(std::shared_ptr<SharedGameObjectInfo> npc) { m_npc = std::move(npc); }

void NewCorpsBattleBossHpBar::OnFrame()
{
    if (!m_npc)
        return;
    const float hp = m_npc->Blood;
    const float hpMax = m_npc->MaxBlood;
    // No maximum is an empty bar, not NaN; more than full is full.
    float ratio = hpMax > 0.0f ? hp / hpMax : 0.0f;
    // Negative health leaves the last value drawn: -5 of 100 gives -0.05 and returns before
    // SetValue.
    if (ratio < 0.0f)
        return;
    if (ratio > 1.0f)
        ratio = 1.0f;
    if (Ui::UIProgressBar* bar = ul.Resolve(*this))
        bar->SetValue(ratio);
}
