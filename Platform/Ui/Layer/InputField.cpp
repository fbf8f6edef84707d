/*
 * A text field that takes typed characters while it has focus. Text set by code or typed passes
 * through CutToLimit and then Apply, which stores it, updates the shown text and placeholder, and
 * reports a change. Focus and the event system's selection follow each other: activating selects
 * the object, and being deselected ends the edit.
 */
#include "Platform/Ui/Layer/InputField.h"

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Text/Utf8.h"
#include "Platform/Ui/Layer/EventSystem.h"
#include "Platform/Ui/Layer/RichText.h"
#include "Platform/Ui/Text.h"

namespace Ui {

std::string InputField::CutToLimit(std::string_view text, int limit)
{
    // Only well-formed text stays in a field: the lobby's JSON cannot carry anything else.
    std::string kept = Utf8::DropIllFormed(text);
    // The limit counts UTF-16 units while the string holds UTF-8 bytes, so FitUtf16 supplies the
    // byte length to keep. An emoji outside the basic plane uses up two units. Zero means no
    // limit.
    if (limit > 0)
        kept.resize(Utf8::FitUtf16(kept, std::size_t(limit)));
    return kept;
}

void InputField::SetText(std::string_view text) { Apply(CutToLimit(text, m_CharacterLimit), true); }

void InputField::SetTextWithoutNotify(std::string_view text) { Apply(CutToLimit(text, m_CharacterLimit), false); }

void InputField::SetCharacterLimit(int limit)
{
    m_CharacterLimit = std::max(limit, 0);
    // Cuts the text already held; listeners hear of it only if that changed it.
    Apply(CutToLimit(m_Text, m_CharacterLimit), true);
}

void InputField::Apply(std::string text, bool notify)
{
    // Equal text raises no event, but the shown text is still brought up to date.
    if (text == m_Text) {
        RefreshShown();
        return;
    }
    m_Text = std::move(text);
    // The field is stored and shown before listeners run, so they find it in its new state.
    RefreshShown();
    if (notify)
        m_OnValueChanged.Invoke(m_Text);
}

void InputField::RefreshShown()
{
    if (Text* shown = TextComponent())
        shown->SetText(shown->SupportRichText() ? RichText::Escape(m_Text) : m_Text);
    if (Graphic* placeholder = Placeholder())
        placeholder->SetEnabled(m_Text.empty());
}

void InputField::ActivateInputField()
{
    if (!IsInteractable() || m_Focused)
        return;
    // Set before selecting, because the selection calls OnSelect and so comes back here, where the
    // guard then stops it.
    m_Focused = true;
    if (EventSystem* system = EventSystem::Current())
        system->SetSelectedGameObject(&GetGameObject());
}

void InputField::DeactivateInputField()
{
    if (!m_Focused)
        return;
    // Cleared first for the same reason: the deselect handler re-enters and returns, and the
    // end-edit event is raised once.
    m_Focused = false;
    // When the selection has moved to another object, that one is already current and must not be
    // cleared.
    if (EventSystem* system = EventSystem::Current(); system && system->CurrentSelectedGameObject() == &GetGameObject())
        system->SetSelectedGameObject(nullptr);
    m_OnEndEdit.Invoke(m_Text);
}

void InputField::Type(std::string_view typed)
{
    // Typing works on a copy that is applied once, so several characters in a frame raise one
    // change event.
    std::string text = m_Text;
    std::size_t at = 0;
    while (at < typed.size()) {
        const unsigned char c = static_cast<unsigned char>(typed[at]);
        // A line break ends the edit: the change is reported before the end, and the rest of the
        // input is dropped.
        if (c == '\n' || c == '\r') {
            Apply(std::move(text), true);
            DeactivateInputField();
            return;
        }
        if (c == '\b') {
            // Back over continuation bytes to the start of the last character.
            std::size_t end = text.size();
            while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80)
                --end;
            // For "aé", bytes 61 C3 A9, the loop steps over A9 and the cut removes C3 too, leaving
            // "a". Empty text stays empty.
            text.resize(end > 0 ? end - 1 : 0);
            ++at;
            continue;
        }
        const std::size_t length = Utf8::WellFormedLength(typed, at);
        if (length == 0) {
            // A byte of no well-formed character is left out.
            ++at;
            continue;
        }
        if (c >= 0x20 && c != 0x7F) {
            std::string grown = text;
            grown.append(typed.substr(at, length));
            // A character that would exceed the limit is refused whole, and later ones are still
            // tried.
            if (CutToLimit(grown, m_CharacterLimit).size() == grown.size())
                text = std::move(grown);
        }
        at += length;
    }
    Apply(std::move(text), true);
}

void InputField::OnPointerDown(PointerEventData& data) { (void)data; }

void InputField::OnSelect() { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::ReadFields(Engine::FieldReader& fields)
{
    Selectable::ReadFields(fields);
    fields.Read("characterLimit", m_CharacterLimit);
    // The limit is read and made non-negative before the text, which is cut by it. No event is
    // raised here, and OnStart shows the result.
    m_CharacterLimit = std::max(m_CharacterLimit, 0);
    std::string text;
    if (fields.Read("text", text))
        m_Text = CutToLimit(text, m_CharacterLimit);
    fields.Read("readOnly", m_ReadOnly);
    std::string path;
    if (fields.Read("textComponent", path))
        m_TextComponent.SetPath(path);
    if (fields.Read("placeholder", path))
        m_Placeholder.SetPath(path);
}

void InputField::OnStart() { RefreshShown(); }

void InputField::OnUpdate()
{
    // A read-only field can have focus but takes no typing.
    if (!m_Focused || m_ReadOnly)
        return;
    const std::string& typed = Engine::Input::InputString();
    if (!typed.empty())
        Type(typed);
}

// A focused field that is disabled gives up the selection and raises its end-edit event.
void InputField::OnDisable() { DeactivateInputField(); }

}
