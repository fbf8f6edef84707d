#pragma once
// The skip button shown while a story plays in a battle.  "ge_show_skip"
// (a 32-bit int, published by scene scripts; 1 shows the button, anything
// else hides it) shows it and re-arms it; one tap sends the story message
// "SkipStory" and publishes "ge_skip_story" (group "ui", logic channel),
// further taps do nothing until it is shown again.  The component sits on an
// object that stays active; the button is its child "Button".  Main thread.

#include <any>
#include <span>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class SkipStory final : public WindowBase {
public:
    SkipStory()
        : WindowBase(WindowFamily::Hud)
    { }
    SkipStory(const SkipStory& other)
        : WindowBase(other)
        , m_Button(other.m_Button)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;
    void ShowSkip(std::int32_t visiable);
    void OnSkipClick();
    bool HasClick() const { return hasClick; }

    Ui::WidgetRef<Ui::UIButton> m_Button;

protected:
    void OnInit() override;

private:
    bool hasClick = false;
};
