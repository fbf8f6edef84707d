/*
 * Fills one team member's row and can run its gold figure down to zero. InitData writes the
 * widgets and stores the start of the countdown, PlayGoldChange arms it, and OnFrame takes the
 * steps until it disarms itself. InitData has to come first, since the countdown starts from the
 * amount it stored.
 */
#include "frontend/hud/UIJinBiPlayerItem.h"

#include <any>
#include <cmath>
#include <string>

#include "Common/DataTable/Character/Data_PlayerConfig.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/hud/PveStageScene.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> UIJinBiPlayerItem::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIJinBiPlayerItem::spHead>("Head", WidgetNeed::Optional),
        Widget<&UIJinBiPlayerItem::lblName>("Name", WidgetNeed::Optional),
        Widget<&UIJinBiPlayerItem::lblMoney>("Money", WidgetNeed::Optional),
        Widget<&UIJinBiPlayerItem::lblDiamond>("Diamond", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void UIJinBiPlayerItem::InitData(const Teammate& info)
{
    if (Ui::UISprite* head = spHead.Resolve(*this))
        if (const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(info.ResId))
            head->SetSpriteName(row->m_PortraitForCell);
    // Another player's name: its markup codes print as typed.
    if (Ui::UILabel* name = lblName.Resolve(*this))
        name->SetText(Ui::Markup::Escape(info.Nick));
    if (Ui::UILabel* money = lblMoney.Resolve(*this))
        money->SetText(std::to_string(info.Money));
    m_SourceValue = static_cast<float>(info.Money);
    // This copy keeps the full amount while m_SourceValue shrinks, so the countdown runs at an
    // even speed.
    m_tempValue = m_SourceValue;
    if (Ui::UILabel* diamond = lblDiamond.Resolve(*this))
        diamond->SetText("");
}

void UIJinBiPlayerItem::PlayGoldChange(float time)
{
    goldChangeTime = time;
    canPlayGoldChange = true;
}

void UIJinBiPlayerItem::OnFrame()
{
    if (!canPlayGoldChange)
        return;
    Ui::UILabel* money = lblMoney.Resolve(*this);
    // The whole part is compared, so the run ends as soon as less than 1 gold is left.
    if (std::floor(m_SourceValue) > static_cast<float>(m_TargetValue) && goldChangeTime > 0.0f) {
        if (money)
            money->SetText(std::to_string(static_cast<std::int64_t>(m_SourceValue)));
        // The step is the full amount times the frame's share of the duration: 500 gold over 2 s
        // loses 25 in a 0.1 s frame. The label is written before the step, so the first frame
        // still shows 500.
        m_SourceValue -= m_tempValue * Engine::Time::UnscaledDeltaTime() / goldChangeTime;
        return;
    }
    // A zero duration finishes at once.
    m_SourceValue = static_cast<float>(m_TargetValue);
    if (money)
        money->SetText(std::to_string(m_TargetValue));
    canPlayGoldChange = false;
}
