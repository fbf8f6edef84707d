/*
 * Poses a number by its age: it grows and climbs for 0.1 s, then fades after 1 s.
 */
#include "frontend/hud/DamageForAddHero.h"

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/toolkitui/PooledFloatingText.h"

void DamageForAddHero::Pose(float t, Ui::UILabel& label)
{
    if (t < 0.1f) {
        SetScale(label, 3.0f * t);
        SetLocalY(200.0f * t);
    }
    // Alpha reaches 0 at t = 1.25.
    if (t > 1.0f)
        label.SetAlpha(1.0f - 4.0f * (t - 1.0f));
}
