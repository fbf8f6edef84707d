/*
 * Gives HeroNumber the pose and end time of one kind of number.
 */
#pragma once

#include <span>

#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/hud/HeroNumber.h"
#include "frontend/windows/WindowBase.h"

class DamageForCutHero : public HeroNumber {
public:
    DamageForCutHero() = default;
    DamageForCutHero(const DamageForCutHero& other) = default;

protected:
    void Pose(float t, Ui::UILabel& label) override;
    /* The fade in Pose, 0.2 s long from 0.66, ends here. */
    float EndTime() const override { return 0.86f; }
};
