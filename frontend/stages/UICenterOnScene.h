#pragma once
// The chapter strip's centring: after a drag the page nearest the middle
// (or the next one, for a flick) springs to the middle, and the chapter map
// among the parents is told which chapter is now current.  It sits on the
// object whose children are the chapter pages (beside their grid), inside
// the strip's scroll view.  Main thread.

#include <string_view>

#include "Platform/Ui/UICenterOnChild.h"

class UICenterOnScene : public Ui::UICenterOnChild {
protected:
    void OnCentered(Engine::GameObject& target) override;
    std::string_view WarningName() const override { return "UICenterOnScene"; }
};
