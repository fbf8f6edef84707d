/*
 * Poses a number by its age: it grows while dropping, drifts slowly up, then fades while falling.
 */
#include "frontend/hud/DamageForCutHero.h"

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/toolkitui/PooledFloatingText.h"

void DamageForCutHero::Pose(float t, Ui::UILabel& label)
{
    if (t <= 0.16f) {
        SetScale(label, 3.0f * t);
        SetLocalY((t - 0.14f) * -200.0f);
    } else if (t <= 0.66f) {
        SetLocalY((t - 0.66f) * 5.0f);
    } else {
        // Alpha goes from 1 at 0.66 s to 0 at 0.86 s.
        label.SetAlpha(1.0f - (t - 0.66f) / 0.2f);
        SetLocalY(-(t - 0.66f) * 200.0f);
    }
}
