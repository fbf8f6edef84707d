#pragma once
// A group of UI-layer toggles of which at most one is on.  Unless switching
// off is allowed, one stays on: the first one on when the group starts (or
// the first toggle, when none is), and a click on the one that is on
// leaves it on.
//
// Field: "allowSwitchOff".

#include <vector>

#include "Platform/Engine/Core/Component.h"

namespace Ui {

class Toggle;

class ToggleGroup : public Engine::Component {
public:
    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    // The enabled toggles of the group, in the order they joined.
    const std::vector<Toggle*>& Toggles() const { return m_Toggles; }
    bool AnyTogglesOn() const;
    // The toggle that is on, or null.
    Toggle* ActiveToggle() const;
    // Turns every toggle off (each that was on hears it), also where
    // switching off is not allowed.
    void SetAllTogglesOff();
    // Turns all but one toggle off, or one on where none is and one must be.
    void EnsureValidState();

    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // `toggle` was turned on: the others go off.
    void NotifyToggleOn(Toggle& toggle);

    bool m_AllowSwitchOff = false;
    std::vector<Toggle*> m_Toggles;
};

}
