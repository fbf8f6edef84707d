#pragma once
// The numbers over the player's hero: a heal (DamageForAddHero) pops up,
// grows and fades after a second; a loss (DamageForCutHero) drops in,
// creeps back and falls away fading.  Each moves its own object from the
// place it had when it was started and scales and fades its "Label", in
// real time, then resets the label and hands the object back: to its
// toolkit pool (the pooled text on its object is stopped) or else to the
// resource pool.  A pooled number runs from each Restart (the root calls it
// when it shows the number) to its end.  Main thread.

#include <span>

#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

class HeroNumber : public WindowBase {
public:
    std::span<const WidgetPath> WidgetPaths() const override;

    // From the start again: the next frame records the start place.
    void Restart();

    float LiveTime() const { return livetime; }
    bool Running() const { return m_Running; }
    const Engine::Vector3& OldPos() const { return oldpos; }

    Ui::WidgetRef<Ui::UILabel> m_Label;

protected:
    HeroNumber()
        : WindowBase(WindowFamily::Hud)
    { }
    HeroNumber(const HeroNumber& other)
        : WindowBase(other)
        , m_Label(other.m_Label)
    { }

    void OnInit() override;
    void OnFrame() override;

    // The pose at t seconds; the end time.
    virtual void Pose(float t, Ui::UILabel& label) = 0;
    virtual float EndTime() const = 0;

    void SetScale(Ui::UILabel& label, float grow) const;
    void SetLocalY(float offset);

private:
    void Finish(Ui::UILabel& label);

    float livetime = 0.0f;
    Engine::Vector3 oldpos;
    Engine::Vector3 oldfontscale = Engine::Vector3::One();
    bool signforinitpos = true;
    bool m_Running = false;
};
