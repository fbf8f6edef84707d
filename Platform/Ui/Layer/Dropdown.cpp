/*
 * Holds the options and the chosen index, and builds the open list from new objects each time it
 * is shown. A click switches between Show and Hide. Show makes a blocker button over the root
 * canvas and, above it, one toggle per option; a toggle's listener leads to Choose, which closes
 * the list and sets the value. The index is kept within the options wherever it is written, and
 * RefreshShownValue relies on that.
 */
#include "Platform/Ui/Layer/Dropdown.h"

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/Toggle.h"
#include "Platform/Ui/Text.h"

namespace Ui {

namespace {

RectTransform& MakeChild(Engine::Transform& parent, std::string name)
{
    Engine::GameObject* object = Engine::CreateGameObject(std::move(name));
    object->GetTransform().SetParent(&parent, false);
    object->SetLayer(parent.GetGameObject().Layer());
    return *object->AddComponent<RectTransform>();
}

// Anchors at the parent's opposite corners with no size delta make the rectangle match the
// parent's and follow its size.
void Stretch(RectTransform& rect)
{
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

}

void Dropdown::ClearOptions()
{
    m_Options.clear();
    // Set directly, so listeners do not hear this reset.
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        m_Options.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options)
{
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

int Dropdown::Clamped(int value) const
{
    // With three options 7 becomes 2 and -1 becomes 0. The empty case is tested first, as the
    // minimum below would otherwise give -1.
    if (m_Options.empty() || value < 0)
        return 0;
    return std::min(value, int(m_Options.size()) - 1);
}

void Dropdown::SetValue(int value)
{
    // Compared after clamping: with three options and 2 chosen, a request for 9 is no change and
    // nobody is told.
    const int clamped = Clamped(value);
    if (clamped == m_Value)
        return;
    m_Value = clamped;
    RefreshShownValue();
    // Invoked last, so that listeners find the value and the caption already up to date.
    m_OnValueChanged.Invoke(m_Value);
}

void Dropdown::SetValueWithoutNotify(int value)
{
    m_Value = Clamped(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    const OptionData* shown = m_Options.empty() ? nullptr : &m_Options[std::size_t(m_Value)];
    if (Text* caption = CaptionText())
        caption->SetText(shown ? shown->Text : std::string());
    if (Image* image = CaptionImage()) {
        image->SetSprite(shown ? shown->Image : nullptr);
        image->SetEnabled(shown && shown->Image);
    }
}

void Dropdown::Show()
{
    if (IsExpanded() || m_Options.empty() || !IsInteractable())
        return;
    Canvas* rootCanvas = GetGameObject().GetComponentInParent<Canvas>();
    if (!rootCanvas)
        return;
    // The blocker goes under the outermost canvas, so that it covers all of it and not just a
    // nested one.
    rootCanvas = &rootCanvas->RootCanvas();

    // Behind the list, over everything else: a press there closes the list.
    RectTransform& blocker = MakeChild(rootCanvas->GetTransform(), "Blocker");
    Stretch(blocker);
    Canvas* blockerCanvas = blocker.GetGameObject().AddComponent<Canvas>();
    // Without the override a nested canvas would sort with its parent's order and this number
    // would be ignored.
    blockerCanvas->SetOverrideSorting(true);
    blockerCanvas->SetSortingOrder(ListSortingOrder - 1);
    blocker.GetGameObject().AddComponent<Image>()->SetColor(Engine::Color::Clear());
    // The listener keeps a bare pointer to this drop-down, so the blocker must not outlive it.
    blocker.GetGameObject().AddComponent<Button>()->OnClick().AddListener([this] { Hide(); });
    m_Blocker = &blocker.GetGameObject();

    // Each item is as tall as the drop-down itself: at 30 units, five options make a list 150
    // high.
    const float itemHeight = GetGameObject().GetOrAddComponent<RectTransform>()->Size().y;
    RectTransform& list = MakeChild(GetTransform(), "Dropdown List");
    // Anchored to the bottom edge with the pivot at its own top, the list hangs directly below the
    // drop-down.
    list.SetAnchorMin({0.0f, 0.0f});
    list.SetAnchorMax({1.0f, 0.0f});
    list.SetPivot({0.5f, 1.0f});
    list.SetAnchoredPosition({0.0f, 0.0f});
    list.SetSizeDelta({0.0f, itemHeight * float(m_Options.size())});
    Canvas* listCanvas = list.GetGameObject().AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(ListSortingOrder);
    list.GetGameObject().AddComponent<Image>();
    m_List = &list.GetGameObject();

    for (std::size_t i = 0; i < m_Options.size(); ++i) {
        RectTransform& item = MakeChild(list.GetTransform(), "Item " + std::to_string(i) + ": " + m_Options[i].Text);
        item.SetAnchorMin({0.0f, 1.0f});
        item.SetAnchorMax({1.0f, 1.0f});
        item.SetPivot({0.5f, 1.0f});
        // Items stack downwards from the list's top: at a height of 30, item 2 sits at -60.
        item.SetAnchoredPosition({0.0f, -itemHeight * float(i)});
        item.SetSizeDelta({0.0f, itemHeight});
        item.GetGameObject().AddComponent<Image>();
        Toggle* toggle = item.GetGameObject().AddComponent<Toggle>();
        // Marked without notice, so that showing the current choice does not count as choosing it.
        toggle->SetIsOnWithoutNotify(int(i) == m_Value);
        const int index = int(i);
        // The toggle's new state is ignored: clicking the option already chosen switches its
        // toggle off, yet still closes the list and leaves the value alone.
        toggle->OnValueChanged().AddListener([this, index](bool) { Choose(index); });
        RectTransform& label = MakeChild(item.GetTransform(), "Item Label");
        Stretch(label);
        Text* text = label.GetGameObject().AddComponent<Text>();
        text->SetText(m_Options[i].Text);
        // The label lets the pointer through to the item behind it.
        text->SetRaycastTarget(false);
    }
}

void Dropdown::Hide()
{
    // Destroyed at once, so that the rest of this frame's pointer sees
    // what lies under the list.
    if (Engine::GameObject* list = m_List.Get())
        Engine::DestroyNow(list);
    if (Engine::GameObject* blocker = m_Blocker.Get())
        Engine::DestroyNow(blocker);
    m_List = nullptr;
    m_Blocker = nullptr;
}

void Dropdown::Choose(int index)
{
    // Closed before the value is set, so listeners find the list gone and may open it again.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& data)
{
    (void)data;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::ReadFields(Engine::FieldReader& fields)
{
    Selectable::ReadFields(fields);
    std::vector<std::string> options;
    if (fields.Read("options", options)) {
        m_Options.clear();
        for (std::string& text : options)
            m_Options.push_back({std::move(text), nullptr});
    }
    fields.Read("value", m_Value);
    // Clamped after both fields are read, even without a "value" field, since new options alone
    // can leave the old index too high.
    m_Value = Clamped(m_Value);
    std::string path;
    if (fields.Read("captionText", path))
        m_CaptionText.SetPath(path);
    if (fields.Read("captionImage", path))
        m_CaptionImage.SetPath(path);
}

// ReadFields leaves the caption alone; the authored choice is written to it here.
void Dropdown::OnStart() { RefreshShownValue(); }

void Dropdown::OnEnable()
{
    // A copy of an open drop-down does not own the original's list.
    if (Engine::GameObject* list = m_List.Get(); list && !list->GetTransform().IsChildOf(GetTransform())) {
        // Only the references are dropped; calling Hide here would destroy the original's open
        // list.
        m_List = nullptr;
        m_Blocker = nullptr;
    }
}

// The blocker sits under the root canvas, not under this object, so it would stay and catch
// presses if the drop-down were switched off with its list open.
void Dropdown::OnDisable() { Hide(); }

}
