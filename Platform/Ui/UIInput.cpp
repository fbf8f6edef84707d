/*
 * Turns the frame's typed text into an edited value, mirrors it into a label and tells the
 * listeners. Typing goes from OnUpdate to Type, which edits a copy and hands it to SetValue; that
 * one cleans and cuts the text, stores it, refreshes the label and raises onChange. The input with
 * the focus and the input whose handlers run are raw pointers shared by all inputs, and OnDisable
 * clears whichever points at the input. Submit handlers run in the middle of Type, so it reads its
 * state again after each submit.
 */
#include "Platform/Ui/UIInput.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Text/Utf8.h"
#include "Platform/Ui/UIMarkup.h"

namespace Ui {

namespace {

struct InputState {
    UIInput* Selection = nullptr;
    UIInput* Current = nullptr;
};

InputState& Inputs()
{
    static InputState s_State;
    return s_State;
}

// The start of the last character of a non-empty text.
std::size_t LastCharacterStart(std::string_view text)
{
    // Steps back over continuation bytes (10xxxxxx), three at most: in "a" followed by E4 B8 AD
    // the index goes 3, 2, 1 and stops at the lead byte E4.
    std::size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80 && text.size() - i < 4)
        --i;
    return i;
}

}

UIInput* UIInput::Selection() { return Inputs().Selection; }

UIInput* UIInput::Current() { return Inputs().Current; }

UILabel* UIInput::Label()
{
    // Whatever Resolve gives is returned; the label on the input's own object serves only when no
    // reference is set.
    if (m_Label.IsSet())
        return m_Label.Resolve(*this);
    return GetComponent<UILabel>();
}

void UIInput::SetLabel(UILabel* label)
{
    m_Label.Set(label);
    ShowValue();
}

void UIInput::Raise(const EventDelegate& list)
{
    InputState& state = Inputs();
    UIInput* previous = state.Current;
    state.Current = this;
    // The destructor puts the previous input back even when a handler throws, and nested raises
    // unwind in order: after A's handler has set B's value, Current is A again.
    struct Restore {
        UIInput* Previous;
        ~Restore() { Inputs().Current = Previous; }
    } restore{previous};
    list.Execute();
}

void UIInput::SetValue(std::string value)
{
    // Only well-formed text leaves an input: the lobby's JSON cannot carry anything else.
    value = Utf8::DropIllFormed(value);
    // The cut comes before the comparison, so a text that differs only in its cut part is no
    // change: with a limit of 3 and the value "abc", setting "abcd" raises nothing.
    if (m_CharacterLimit > 0)
        value.resize(Utf8::FitUtf16(value, static_cast<std::size_t>(m_CharacterLimit)));
    if (value == m_Value)
        return;
    // Value and label are up to date before the handlers run, so a handler reads the new value.
    m_Value = std::move(value);
    ShowValue();
    Raise(onChange);
}

void UIInput::SetCharacterLimit(int limit)
{
    m_CharacterLimit = std::max(0, limit);
    // Raises onChange only when the new limit really shortens the value.
    SetValue(m_Value);
}

void UIInput::SetDefaultText(std::string text)
{
    m_DefaultText = std::move(text);
    ShowValue();
}

bool UIInput::IsSelected() const { return Inputs().Selection == this; }

void UIInput::SetIsSelected(bool selected)
{
    InputState& state = Inputs();
    if (selected) {
        // An inactive or disabled input cannot take the focus; the focus then stays where it was.
        if (state.Selection == this || !IsActiveAndEnabled())
            return;
        UIInput* previous = state.Selection;
        // The focus moves before the previous input is refreshed, because ShowValue asks
        // IsSelected: an empty one then shows its default text again.
        state.Selection = this;
        if (previous)
            previous->ShowValue();
    } else if (state.Selection == this) {
        state.Selection = nullptr;
    }
    ShowValue();
}

void UIInput::Submit() { Raise(onSubmit); }

void UIInput::OnSelect(bool selected) { SetIsSelected(selected); }

void UIInput::ShowValue()
{
    UILabel* label = Label();
    if (!label)
        return;
    // The default text is set as markup, so codes in it take effect; only the value is escaped.
    if (m_Value.empty() && !IsSelected())
        label->SetText(m_DefaultText);
    else
        label->SetText(Markup::Escape(m_Value));
}

void UIInput::Type(const std::string& typed)
{
    // Edits a copy, so several characters typed in one frame raise onChange once; only a submit in
    // between stores the value earlier.
    std::string value = m_Value;
    for (std::size_t i = 0; i < typed.size();) {
        char c = typed[i];
        if (c == '\b') {
            if (!value.empty())
                value.erase(LastCharacterStart(value));
            ++i;
            continue;
        }
        if (c == '\n' || c == '\r') {
            // The text before the line break is stored first, so that submit handlers see it.
            SetValue(std::move(value));
            Submit();
            // A handler may have dropped the focus or destroyed the input; the rest of the typed
            // text is then left.
            if (!IsSelected() || IsDestroyed())
                return;
            // A handler may also have changed the value, for example cleared it, so typing goes on
            // from what is stored.
            value = m_Value;
            ++i;
            continue;
        }
        std::size_t length = Utf8::WellFormedLength(typed, i);
        // A control character, or a byte of no well-formed character, is left out.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || length == 0) {
            ++i;
            continue;
        }
        std::string_view character(typed.data() + i, length);
        // A character that does not fit is skipped whole, and later ones are still tried: with a
        // limit of 4 and "abc", a character of two UTF-16 units is left out, but a "d" after it
        // fits.
        if (m_CharacterLimit == 0 || Utf8::StepUtf16Length(value) + Utf8::StepUtf16Length(character) <=
                                         static_cast<std::size_t>(m_CharacterLimit))
            value.append(character);
        i += length;
    }
    SetValue(std::move(value));
}

void UIInput::OnUpdate()
{
    if (!IsSelected())
        return;
    const std::string& typed = Engine::Input::InputString();
    if (!typed.empty())
        Type(typed);
}

void UIInput::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("value", m_Value);
    m_Value = Utf8::DropIllFormed(m_Value);
    m_Label.Read(fields, "label");
    int limit = m_CharacterLimit;
    if (fields.Read("characterLimit", limit))
        m_CharacterLimit = std::max(0, limit);
    // The cut waits until the limit has been read. Unlike SetValue, loading raises no onChange and
    // leaves the label alone; OnEnable shows the value.
    if (m_CharacterLimit > 0)
        m_Value.resize(Utf8::FitUtf16(m_Value, static_cast<std::size_t>(m_CharacterLimit)));
    fields.Read("defaultText", m_DefaultText);
}

void UIInput::OnEnable() { ShowValue(); }

void UIInput::OnDisable()
{
    if (Inputs().Selection == this)
        Inputs().Selection = nullptr;
    if (Inputs().Current == this)
        Inputs().Current = nullptr;
}

void UIInput::DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnSelect", &UIInput::OnSelect); }

}
