#pragma once
// A two-state switch whose object has two children, each with widgets and
// tweens.  A click plays the tweens of the two buttons, swaps the drawing
// depths of the two children's widgets (paired by index, up to the shorter
// list), plays the children's own tweens and flips `toggle`.  Playing runs
// every tween of the first list and then of the second, forward while
// `toggle` is false and in reverse while it is true, so two clicks bring
// every depth back.
//
// The lists are collected before the first frame (and at the first click
// before that): the widgets of child 0 and all its descendants, of child 1
// likewise; the tweens on each child itself; the tweens on the two buttons.
// Template fields: "button01", "button02" (paths from this object, "../"
// for its parent),
// "toggle".  Main thread only.

#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/RelativeRef.h"
#include "Platform/Ui/UITweener.h"
#include "Platform/Ui/UIWidget.h"

class UISwitchButtonClick : public Engine::Component {
public:
    Ui::RelativeRef<Engine::Transform> button01;
    Ui::RelativeRef<Engine::Transform> button02;
    bool toggle = false;

    const std::vector<Engine::ObjectRef<Ui::UIWidget>>& Widgets01() const { return widget01; }
    const std::vector<Engine::ObjectRef<Ui::UIWidget>>& Widgets02() const { return widget02; }

    // The toolkit's click notification.
    void OnClick();
    static void DeclareMethods(Engine::MethodTable& methods);
    void OnStart() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    using Tweens = std::vector<Engine::ObjectRef<Ui::UITweener>>;

    void Collect();
    void Play(const Tweens& first, const Tweens& second) const;
    void SwapDepths() const;

    bool m_Collected = false;
    std::vector<Engine::ObjectRef<Ui::UIWidget>> widget01;
    std::vector<Engine::ObjectRef<Ui::UIWidget>> widget02;
    Tweens tweener01;
    Tweens tweener02;
    Tweens buttonTweener01;
    Tweens buttonTweener02;
};
