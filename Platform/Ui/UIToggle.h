#pragma once
// A toggle (check box or, in a group, a radio button).  A click flips its
// value; in a group (a number other than 0) a click only turns it on, and
// turning one on turns the others of its group off first, unless the
// group's `OptionCanBeNone` lets a click turn the lit one off.
//
// Each change of value raises `onChange` once (UIToggle::Current() is the
// toggle in the handlers): switching a group from A to B raises A's change
// (now off), then B's (now on).  Setting the value it has raises nothing.
// The active sprite, when there is one, is shown (alpha 1) while on and
// hidden (alpha 0) while off.
//
// Template fields: "value" (the starting value), "group",
// "optionCanBeNone", "activeSprite" (a child path).

#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/EventDelegate.h"
#include "Platform/Ui/UIWidget.h"
#include "Platform/Ui/WidgetRef.h"

namespace Ui {

class UIToggle final : public Engine::Component {
public:
    UIToggle() = default;
    UIToggle(const UIToggle&) = default;

    bool Value() const { return m_Value; }
    void SetValue(bool value);
    int Group() const { return m_Group; }
    // Joining a group with a lit toggle while lit turns this one off.
    void SetGroup(int group);
    bool OptionCanBeNone() const { return m_OptionCanBeNone; }
    void SetOptionCanBeNone(bool none) { m_OptionCanBeNone = none; }
    void SetActiveSprite(UIWidget* widget);

    EventDelegate onChange;
    // The toggle whose change handlers run; null outside them.
    static UIToggle* Current();
    // The lit toggle of a group among the enabled ones, or null.
    static UIToggle* GetActiveToggle(int group);

    void OnClick();

    void ReadFields(Engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    static void DeclareMethods(Engine::MethodTable& methods);

private:
    void Change(bool value);
    void ShowValue();

    bool m_Value = false;
    int m_Group = 0;
    bool m_OptionCanBeNone = false;
    WidgetRef<UIWidget> m_ActiveSprite;
};

}
