#pragma once
// Animates a toolkit window's opening and closing with the tweens on its
// own object, sorted once by tween group: opening plays the open tweens
// forward (and runs the revert tweens forward and back to their start),
// closing plays the close tweens and the revert tweens in reverse.  The
// window manager calls OnCloseUI for a delay-close window; after the close
// wait the component hands the hiding back to it.  Enabling the component
// again cancels a pending hide.  Main thread.
//
// Template fields: "openTweenGroup" (8), "closeTweenGroup" (9),
// "revertTweenGroup" (10), "closeWaitTime" (0.3 s), "windowName".

#include <string>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UITweener.h"
#include "frontend/toolkitui/DelayCloseTweens.h"

namespace Engine {
class MethodTable;
}

class OpenAndCloseUi : public DelayCloseTweens {
public:
    static void DeclareMethods(Engine::MethodTable& methods);

    OpenAndCloseUi() = default;
    OpenAndCloseUi(const OpenAndCloseUi& other);

    void OnCloseUI(const std::string& name) override;
    void PlayClose() override;
    // Hides the window named at the close (the delayed call's method).
    void HideWindow();

    int openTweenGroup = 8;
    int closeTweenGroup = 9;
    int revertTweenGroup = 10;
    float closeWaitTime = 0.3f;
    std::string windowName;

    std::size_t OpenTweenCount() const { return m_OpenTweenList.size(); }
    std::size_t CloseTweenCount() const { return m_CloseTweenList.size(); }
    std::size_t RevertTweenCount() const { return m_RevertTweenList.size(); }
    bool IsHidePending() const { return IsInvokePending("HideWindow"); }

protected:
    void OnInit() override { SetUp(); }
    void OnShow() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    using TweenList = std::vector<Engine::ObjectRef<Ui::UITweener>>;
    void SetUp();

    TweenList m_OpenTweenList;
    TweenList m_CloseTweenList;
    TweenList m_RevertTweenList;
    bool hasStart = false;
};

// Registers OpenAndCloseUi for the templates that name it.
void RegisterOpenAndCloseUi();
