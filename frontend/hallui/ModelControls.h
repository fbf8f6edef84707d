#pragma once
// Ordinary controls made of scene objects and UI areas, for the hangar's
// robot models:
//   ModelClick        a button on a 3D model;
//   ModelToggle       a selectable 3D model, one of a ModelToggleGroup in
//                     which at most one is selected;
//   ModelSliding      a UI area that turns a horizontal swipe, or its
//                     previous and next buttons, into "left" (true) or
//                     "right" (false).
// Presses reach the first two through the model's collider (the UI layer's
// physics raycaster, so only where no UI element is over the pointer); a
// press counts when it ends less than 5 pixels sideways of where it began,
// whatever its vertical travel.  Drags reach ModelSliding through the UI's
// drag events.  Main thread only.

#include <functional>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/Layer/PointerEventData.h"
#include "Platform/Ui/Layer/UiEvent.h"

// The sideways travel, in pixels, below which a press is a tap.
inline constexpr float c_ModelTapSlop = 5.0f;

class ModelClick final : public Engine::Component, public Ui::IPointerDownHandler, public Ui::IPointerUpHandler {
public:
    using ListenerId = Ui::UiEvent<>::ListenerId;

    ListenerId AddListenerToOnClick(std::function<void()> func) { return OnClick.AddListener(std::move(func)); }
    void RemoveOnClickListener(ListenerId id) { OnClick.RemoveListener(id); }
    void RemoveAllOnClickListener() { OnClick.RemoveAllListeners(); }

    void OnPointerDown(Ui::PointerEventData& data) override;
    void OnPointerUp(Ui::PointerEventData& data) override;

    Ui::UiEvent<> OnClick;
    Engine::Vector2 mouseDownPos;
};

class ModelToggleGroup;

class ModelToggle final : public Engine::Component, public Ui::IPointerDownHandler, public Ui::IPointerUpHandler {
public:
    using ListenerId = Ui::UiEvent<bool>::ListenerId;

    bool isOn() const { return _isOn; }
    // Stores the value and tells every listener, also when it did not change.
    void setIsOn(bool value);

    ListenerId AddListenerToOnValueChanged(std::function<void(bool)> func)
    {
        return OnValueChanged.AddListener(std::move(func));
    }
    void RemoveOnValueChangedListener(ListenerId id) { OnValueChanged.RemoveListener(id); }
    void RemoveAllOnValueChangedListener() { OnValueChanged.RemoveAllListeners(); }

    ModelToggleGroup* group() const { return m_Group.Get(); }
    void SetGroup(ModelToggleGroup* value) { m_Group = value; }

    void OnPointerDown(Ui::PointerEventData& data) override;
    void OnPointerUp(Ui::PointerEventData& data) override;

    Ui::UiEvent<bool> OnValueChanged;
    Engine::Vector2 mouseDownPos;

private:
    bool _isOn = false;
    Engine::ObjectRef<ModelToggleGroup> m_Group;
};

class ModelToggleGroup final : public Engine::Component {
public:
    // The selected toggle is switched off (its listeners hear false), then
    // tgl becomes the selected one and is switched on (true).  Switching to
    // the selected toggle runs both on it.
    void Switch(ModelToggle& tgl);
    ModelToggle* curCheckedTgl() const { return m_Checked.Get(); }

private:
    Engine::ObjectRef<ModelToggle> m_Checked;
};

class ModelSliding final : public Engine::Component,
                           public Ui::IBeginDragHandler,
                           public Ui::IDragHandler,
                           public Ui::IEndDragHandler {
public:
    using ListenerId = Ui::UiEvent<bool>::ListenerId;

    void OnBeginDrag(Ui::PointerEventData& data) override;
    void OnDrag(Ui::PointerEventData& data) override;
    void OnEndDrag(Ui::PointerEventData& data) override;

    // The buttons: always a slide right (false) and left (true).
    void MovePrev();
    void MoveNext();

    Engine::Vector2 startPos;
    float slidingDis = 10.0f;
    // true for a slide to the left.
    Ui::UiEvent<bool> SlidingEndCallBack;

private:
    void EndAt(Engine::Vector2 position);
};
