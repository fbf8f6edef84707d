/*
 * Keeps one automatic/manual flag and the label text that shows it in step. A flip through
 * AutoFight and a set through ChangeAutoFightUI both end in ShowMode, which writes flag and label
 * together; AutoFight alone then tells the logic side. OnInit connects the topics and the button
 * to these two methods.
 */
#include "frontend/hud/UIAutoFight.h"

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIButton.h"

namespace {
constexpr const char* c_Automatic = "自动";
constexpr const char* c_Manual = "手动";
}

std::span<const WidgetPath> UIAutoFight::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIAutoFight::label>("", WidgetNeed::Required),
    };
    return s_Widgets;
}

void UIAutoFight::OnInit()
{
    auto& channel = LogicSystem::EventChannelForGfx();
    m_KeptReceipts.Add(channel, channel.Subscribe(GfxTopics::GeUiAutofight, MyAction<>([this] {
                                                      Guarded("ge_ui_autofight", [this] { AutoFight(); });
                                                  })));
    m_KeptReceipts.Add(channel,
                       channel.Subscribe(GfxTopics::GeUiAutofightChangeui, MyAction<bool>([this](bool automatic) {
                                             Guarded("ge_ui_autofight_changeui",
                                                     [this, automatic] { ChangeAutoFightUI(automatic); });
                                         })));
    if (Ui::UIButton* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->onClick.Add([this] { Guarded("AutoFight", [this] { AutoFight(); }); });
}

void UIAutoFight::ShowMode(bool automatic)
{
    // The flag is stored before the label is looked up, so IsAutoFight stays right even when the
    // label cannot be resolved.
    isAutoFight = automatic;
    if (Ui::UILabel* text = label.Resolve(*this))
        text->SetText(automatic ? c_Automatic : c_Manual);
}

void UIAutoFight::AutoFight()
{
    // The flip comes before the publish, so a handler run by the publish already reads the new
    // mode.
    ShowMode(!isAutoFight);
    LogicSystem::PublishLogicEvent(LogicTopics::GeAutoFight);
}

void UIAutoFight::ChangeAutoFightUI(bool automatic) { ShowMode(automatic); }

// Switches off the label's object alone: the flag stays, and a later mode change still sets the
// text.
void UIAutoFight::Hide()
{
    if (Ui::UILabel* text = label.Resolve(*this))
        text->GetGameObject().SetActive(false);
}
