/*
 * Keeps the joystick off for as long as the prompt's frames run, and turns the button's click into
 * the start of the guided battle. The click hides the prompt, prepares the battle HUD if it is
 * loaded, and then calls the beginner guide.
 */
#include "frontend/maincity/UIGuideStartGame.h"

#include "Platform/Engine/Core/GameObject.h"
#include "frontend/hud/HeroPanel.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/maincity/UIBeginnerGuide.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr const char* c_FightUI = "FightUI";

}

std::span<const WidgetPath> UIGuideStartGame::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIGuideStartGame::m_Button>("Button", WidgetNeed::Required),
    };
    return s_Widgets;
}

void UIGuideStartGame::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClick", &UIGuideStartGame::OnClick);
}

void UIGuideStartGame::OnInit()
{
    if (Ui::UIButton* button = m_Button.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnClick", [this] { OnClick(); }); });
}

void UIGuideStartGame::OnFrame()
{
    // Tested every frame, so a joystick that other code turns on meanwhile goes off again.
    if (JoyStickInputProvider::JoyStickEnable())
        JoyStickInputProvider::SetJoyStickEnable(false);
}

void UIGuideStartGame::OnClick()
{
    UIManager& windows = UIManager::Instance();
    windows.HideWindowByName(c_WindowName);
    JoyStickInputProvider::SetJoyStickEnable(false);
    // Only a loaded HUD: the look-up by TryGetWindowGameObject would load it.
    if (Engine::GameObject* fight = windows.GetWindowGoByName(c_FightUI)) {
        if (auto* heroes = fight->GetComponentInChildren<HeroPanel>(true))
            heroes->SetActive(true);
        if (auto* skills = fight->GetComponentInChildren<SkillBar>(true))
            skills->SetActive(false);
    }
    UIBeginnerGuide& guide = UIBeginnerGuide::Instance();
    // The callback is optional and runs last, when the prompt is already hidden and the HUD's
    // panels are switched.
    if (guide.onGuideGameStart)
        guide.onGuideGameStart();
}
