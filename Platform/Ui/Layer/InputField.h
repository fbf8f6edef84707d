#pragma once
// A UI-layer text input.  A press on it selects it and gives it the typed
// text (Engine::Input::InputString): characters are added up to the
// character limit, "\b" removes the last one, and "\n" ends the edit; a
// press elsewhere ends it too.  Its text element shows the text (as typed:
// markup in it prints as text; bytes of no well-formed UTF-8 character,
// typed or set, are left out), its placeholder shows while the text is
// empty.  Value-changed listeners hear every change of the text, end-edit
// listeners the text when an edit ends.
//
// Fields: "text", "characterLimit" (0: none; counted in UTF-16 units, as
// the game counts characters), "readOnly", "textComponent" and
// "placeholder" (paths from the field's object), and the selectable's.

#include <string>
#include <string_view>

#include "Platform/Ui/Layer/ChildRef.h"
#include "Platform/Ui/Layer/PointerEventData.h"
#include "Platform/Ui/Layer/Selectable.h"
#include "Platform/Ui/Layer/UiEvent.h"
#include "Platform/Ui/Text.h"

namespace Ui {

class InputField : public Selectable, public IPointerDownHandler, public ISelectHandler, public IDeselectHandler {
public:
    const std::string& GetText() const { return m_Text; }
    // Cut to the character limit; listeners hear a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int CharacterLimit() const { return m_CharacterLimit; }
    // Cuts the text when it is longer (listeners hear that); negative is 0.
    void SetCharacterLimit(int limit);
    bool ReadOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool readOnly) { m_ReadOnly = readOnly; }

    UiEvent<const std::string&>& OnValueChanged() { return m_OnValueChanged; }
    UiEvent<const std::string&>& OnEndEdit() { return m_OnEndEdit; }

    Text* TextComponent() const { return m_TextComponent.Get(*this); }
    void SetTextComponent(Text* text) { m_TextComponent.Set(text); }
    Graphic* Placeholder() const { return m_Placeholder.Get(*this); }
    void SetPlaceholder(Graphic* placeholder) { m_Placeholder.Set(placeholder); }

    bool IsFocused() const { return m_Focused; }
    // Takes the typed text from the next frame's input on.
    void ActivateInputField();
    // Ends the edit (end-edit listeners hear the text) when focused.
    void DeactivateInputField();

    // `text` without its bytes of no well-formed UTF-8 character, cut to at
    // most `limit` UTF-16 units, never inside a character.
    static std::string CutToLimit(std::string_view text, int limit);

    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Apply(std::string text, bool notify);
    void RefreshShown();
    void Type(std::string_view typed);

    std::string m_Text;
    int m_CharacterLimit = 0;
    bool m_ReadOnly = false;
    bool m_Focused = false;
    UiEvent<const std::string&> m_OnValueChanged;
    UiEvent<const std::string&> m_OnEndEdit;
    ChildRef<Text> m_TextComponent;
    ChildRef<Graphic> m_Placeholder;
};

}
