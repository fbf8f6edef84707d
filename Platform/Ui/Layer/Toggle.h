#pragma once
// A UI-layer toggle: on or off, flipped by a click.  Its value-changed
// listeners hear each change once, with the new value; setting the value
// it already has tells nobody.  In a toggle group, turning one on turns
// the group's other one off, and a group that does not allow switching off
// keeps its last toggle on.
//
// Fields: "isOn", "group" (path of the group's object, from the toggle's
// parent), and the selectable's.

#include <string>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/Layer/PointerEventData.h"
#include "Platform/Ui/Layer/Selectable.h"
#include "Platform/Ui/Layer/UiEvent.h"

namespace Ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    // Sets the value without telling the listeners or the group.
    void SetIsOnWithoutNotify(bool on) { m_IsOn = on; }
    UiEvent<bool>& OnValueChanged() { return m_OnValueChanged; }

    ToggleGroup* Group() const;
    // Leaves the old group and joins the new one (null: none).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notifyGroup);

    bool m_IsOn = false;
    UiEvent<bool> m_OnValueChanged;
    Engine::ObjectRef<ToggleGroup> m_Group;
    std::string m_GroupPath;
    bool m_HasGroupPath = false;
};

}
