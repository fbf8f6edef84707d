#pragma once
// A UI-layer drop-down: a list of options of which one (`Value`) is shown
// in its caption.  A click opens the list over everything (its own canvas
// above all others, with a blocker behind it that closes the list when the
// pointer lands outside); a click on an option chooses it and closes the
// list.  The value-changed listeners hear each change once, with the new
// index.
//
// Fields: "options" (texts), "value", "captionText" and "captionImage"
// (paths from the drop-down's object), and the selectable's.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/Layer/ChildRef.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/PointerEventData.h"
#include "Platform/Ui/Layer/Selectable.h"
#include "Platform/Ui/Layer/UiEvent.h"
#include "Platform/Ui/Text.h"

namespace Engine {
class GameObject;
class Sprite;
}

namespace Ui {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string Text;
        std::shared_ptr<Engine::Sprite> Image;
    };
    // The sorting order of an open list and of its blocker below it.
    static constexpr int ListSortingOrder = 30000;

    const std::vector<OptionData>& Options() const { return m_Options; }
    // Empties the list; the caption then shows nothing.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);

    int Value() const { return m_Value; }
    // Clamped to the options (0 with none); listeners hear a change.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    UiEvent<int>& OnValueChanged() { return m_OnValueChanged; }

    Text* CaptionText() const { return m_CaptionText.Get(*this); }
    void SetCaptionText(Text* text) { m_CaptionText.Set(text); }
    Image* CaptionImage() const { return m_CaptionImage.Get(*this); }
    void SetCaptionImage(Image* image) { m_CaptionImage.Set(image); }
    // Writes the chosen option into the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return m_List.Get() != nullptr; }
    // Opens the list (one item per option, "Item <i>: <text>" under the
    // list object "Dropdown List"); nothing without options.
    void Show();
    void Hide();
    // The open list's object, or null.
    Engine::GameObject* ListObject() const { return m_List.Get(); }

    void OnPointerClick(PointerEventData& data) override;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Choose(int index);
    int Clamped(int value) const;

    std::vector<OptionData> m_Options;
    int m_Value = 0;
    UiEvent<int> m_OnValueChanged;
    ChildRef<Text> m_CaptionText;
    ChildRef<Image> m_CaptionImage;
    Engine::ObjectRef<Engine::GameObject> m_List;
    Engine::ObjectRef<Engine::GameObject> m_Blocker;
};

}
