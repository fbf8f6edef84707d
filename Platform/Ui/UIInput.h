#pragma once
// A text input.  A press on its object selects it (the toolkit camera's
// "OnSelect"), which gives it the focus: while it has the focus it takes
// the frame's typed text from Engine::Input::InputString, in order: "\b"
// removes the last character, "\n" or "\r" submits, other control
// characters are ignored, and everything else is appended while the value
// has room (`CharacterLimit` characters counted as UTF-16 units, the unit
// the game counts names in; 0 is no limit).  A byte of no well-formed UTF-8
// character, typed or set from code, is left out: the value is always
// well-formed.  Only one input has the focus.
//
// Each change of value raises `onChange`, a submit raises `onSubmit`
// (UIInput::Current() is the input in both).  A value set from code is cut
// to the limit too.
//
// The label shows the value as typed (escaped: a player's "[ff0000]" prints
// as those characters), or `DefaultText` while the value is empty and the
// input has no focus.
//
// Template fields: "value", "label" (a child path; absent: the label on the
// input's own object), "characterLimit", "defaultText".

#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/EventDelegate.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"

namespace Ui {

class UIInput final : public Engine::Component {
public:
    UIInput() = default;
    UIInput(const UIInput&) = default;

    const std::string& Value() const { return m_Value; }
    void SetValue(std::string value);
    int CharacterLimit() const { return m_CharacterLimit; }
    // Negative counts as 0; a longer value is cut at once.
    void SetCharacterLimit(int limit);
    const std::string& DefaultText() const { return m_DefaultText; }
    void SetDefaultText(std::string text);
    UILabel* Label();
    void SetLabel(UILabel* label);

    bool IsSelected() const;
    void SetIsSelected(bool selected);
    // The input with the focus, or null.
    static UIInput* Selection();

    EventDelegate onChange;
    EventDelegate onSubmit;
    // The input whose handlers run; null outside them.
    static UIInput* Current();

    // Submits as the typed "\n" does.
    void Submit();

    void OnSelect(bool selected);

    void ReadFields(Engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    static void DeclareMethods(Engine::MethodTable& methods);

private:
    void Raise(const EventDelegate& list);
    void ShowValue();
    void Type(const std::string& typed);

    std::string m_Value;
    int m_CharacterLimit = 0;
    std::string m_DefaultText;
    WidgetRef<UILabel> m_Label;
};

}
