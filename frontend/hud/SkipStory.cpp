/*
 * Shows or hides the skip button on a topic and turns the first tap into one skip request. OnInit
 * wires both inputs, the topic to ShowSkip and the button to OnSkipClick, and hasClick links them:
 * a tap sets it, and a show clears it.
 */
#include "frontend/hud/SkipStory.h"

#include <cstdint>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/hud/BattleHudServices.h"

std::span<const WidgetPath> SkipStory::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&SkipStory::m_Button>("Button", WidgetNeed::Required),
    };
    return s_Widgets;
}

void SkipStory::OnInit()
{
    Subscribe(GfxTopics::GeShowSkip, [this](const std::any& value) {
        // The pointer form of any_cast gives null unless the stored type is exactly int32_t, so a
        // bool or a 64-bit value is refused without a throw.
        const std::int32_t* visible = std::any_cast<std::int32_t>(&value);
        if (!visible) {
            LogicSystem::LogicLog("SkipStory: ge_show_skip refused: it takes one 32-bit int");
            return;
        }
        ShowSkip(*visible);
    });
    if (Ui::UIButton* button = m_Button.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnSkipClick", [this] { OnSkipClick(); }); });
}

void SkipStory::ShowSkip(std::int32_t visiable)
{
    Ui::UIButton* button = m_Button.Resolve(*this);
    if (visiable == 1) {
        hasClick = false;
        if (button)
            button->GetGameObject().SetActive(true);
    } else if (button) {
        button->GetGameObject().SetActive(false);
    }
}

void SkipStory::OnSkipClick()
{
    if (hasClick)
        return;
    // Set before the sends, so a tap handled while they run returns early.
    hasClick = true;
    BattleHudServices::Requests().SendStoryMessage("SkipStory");
    LogicSystem::PublishLogicEvent(LogicTopics::GeSkipStory);
}
