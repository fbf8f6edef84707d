/*
 * Declares a recyclable label pulse that runs on unscaled time and keeps its own rest pose, clock
 * and count of finished runs.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class AttrackEffect final : public WindowBase {
public:
    static constexpr float c_Rise = 0.16f;
    static constexpr float c_Settle = 0.66f;
    // The fade in OnFrame divides by a literal 0.2, which is c_End less c_Settle, so these values
    // change together.
    static constexpr float c_End = 0.86f;

    AttrackEffect()
        : WindowBase(WindowFamily::Hud)
    { }
    // Copies only the base: clock, rest pose and label reference take their initial values, so a
    // copy starts a fresh pulse.
    AttrackEffect(const AttrackEffect& other)
        : WindowBase(other)
    { }

    float Time() const { return time; }
    const Engine::Vector3& OldPos() const { return oldpos; }
    // Pulses ended (their objects given back).
    int Returns() const { return m_Returns; }

protected:
    void OnInit() override;
    void OnFrame() override;

private:
    Ui::UILabel* Label();

    Engine::ObjectRef<Ui::UILabel> m_Label;
    float time = 0.0f;
    Engine::Vector3 oldpos;
    Engine::Vector3 oldfontscale = Engine::Vector3::One();
    bool signforinitpos = true;
    int m_Returns = 0;
};
