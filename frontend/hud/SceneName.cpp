/*
 * Drives the scene name's fade from a single clock that starts at -1 and is advanced once per
 * frame. The clock is turned into a panel alpha until it passes 2.6, when the banner removes
 * itself.
 */
#include "frontend/hud/SceneName.h"

#include <algorithm>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIPanel.h"

void SceneName::OnInit()
{
    time = -1.0f;
    SetAlpha(0.0f);
}

float SceneName::Advance(float clock, float dt)
{
    // Written as a negation so that a NaN step also leaves the clock as it was.
    if (!(dt > 0.0f))
        return clock;
    return clock + std::min(dt, c_LongestFrame);
}

float SceneName::AlphaAt(float clock)
{
    if (clock <= 0.0f)
        return 0.0f;
    if (clock <= 0.6f)
        return clock / 0.6f;
    if (clock <= 2.3f)
        return 1.0f;
    // At 2.45 half of the 0.3 s has passed, so the alpha is 0.5.
    if (clock <= 2.6f)
        return 1.0f - (clock - 2.3f) / 0.3f;
    return 0.0f;
}

void SceneName::OnFrame()
{
    time = Advance(time, Engine::Time::UnscaledDeltaTime());
    if (time > 2.6f) {
        Engine::GameObject& self = GetGameObject();
        // Hides the banner at once, as the destruction takes effect later.
        self.SetActive(false);
        Engine::Destroy(&self);
        return;
    }
    if (time > 0.0f)
        SetAlpha(AlphaAt(time));
}

void SceneName::SetAlpha(float alpha)
{
    if (Ui::UIPanel* panel = GetGameObject().GetComponent<Ui::UIPanel>())
        panel->SetAlpha(alpha);
}
