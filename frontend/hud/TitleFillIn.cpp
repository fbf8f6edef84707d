/*
 * Counts frame time into livetime and maps it to the sprite's fill.
 */
#include "frontend/hud/TitleFillIn.h"

#include <algorithm>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Ui/UIBasicSprite.h"

void TitleFillIn::OnFrame()
{
    if (livetime >= c_FillTime)
        return;
    livetime += Engine::Time::UnscaledDeltaTime();
    if (livetime < 0.0f)
        return;
    // At 0.75 the fill is 0.5; the clamp stops the last frame's overshoot at 1.
    if (Ui::UIBasicSprite* sprite = GetGameObject().GetComponent<Ui::UIBasicSprite>())
        sprite->SetFillAmount(std::clamp(livetime / c_FillTime, 0.0f, 1.0f));
}
