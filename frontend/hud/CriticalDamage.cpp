/*
 * Plays a critical-hit number as a series of relative changes to its live widgets. OnFrame adds
 * unscaled frame time to livetime, turns it into a step index and hands it to ApplyKeyframe, until
 * the last index sends it to Finish. Zoom and PositionRise store in nowscale and alreadyrise what
 * they have applied so far, so scale and height must change only through them, or ResetPose cannot
 * find the way back to the start pose.
 */
#include "frontend/hud/CriticalDamage.h"

#include <cmath>

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/toolkitui/PooledFloatingText.h"

namespace {

struct ZoomKey {
    int Index;
    float Scale;
};
// The indexes all lie below c_RiseFirst, so a step is never both a zoom and a rise.
constexpr ZoomKey s_ZoomKeys[] = {
    {1, 1.5f},  {2, 2.0f},  {4, 1.8f},  {6, 1.6f},  {9, 1.65f}, {12, 1.7f}, {13, 1.75f}, {15, 1.8f},
    {18, 1.9f}, {20, 1.7f}, {22, 1.5f}, {24, 1.4f}, {25, 1.3f}, {26, 1.2f}, {27, 1.1f},  {28, 1.0f},
};

// Rise and fade: at 30 + 2k (k = 0 to 9) the number stands (k + 1) * 50 px
// up with alpha 0.9 - 0.1 k.
constexpr int c_RiseFirst = 30;
constexpr int c_RiseSteps = 10;

}

int CriticalDamage::RoundHalfEven(float value)
{
    // The default rounding mode is to nearest, ties to even.
    return static_cast<int>(std::nearbyint(value));
}

void CriticalDamage::Zoom(float scale)
{
    if (scale == nowscale)
        return;
    // Sizes are scaled from their current values: going from 1.5 to 2.0 gives 4/3, and a sprite 90
    // wide becomes 120.
    const float ratio = scale / nowscale;
    for (std::string_view name : c_Widgets) {
        Engine::Transform* child = GetTransform().Find(name);
        Ui::UISprite* sprite = child ? child->GetGameObject().GetComponent<Ui::UISprite>() : nullptr;
        if (!sprite)
            continue;
        Engine::Vector3 at = child->LocalPosition();
        at.x *= ratio;
        at.y *= ratio;
        child->SetLocalPosition(at);
        sprite->SetDimensions(RoundHalfEven(ratio * static_cast<float>(sprite->Width())),
                              RoundHalfEven(ratio * static_cast<float>(sprite->Height())));
    }
    nowscale = scale;
}

void CriticalDamage::PositionRise(int pixels)
{
    Engine::Vector3 at = GetTransform().LocalPosition();
    // Only the difference is added, which keeps the height the number was placed at: 100 after 50
    // moves it up 50, and 0 then takes back all 100.
    at.y += static_cast<float>(pixels - alreadyrise);
    GetTransform().SetLocalPosition(at);
    alreadyrise = pixels;
}

void CriticalDamage::SetAlpha(float alpha)
{
    for (std::string_view name : c_Widgets) {
        Engine::Transform* child = GetTransform().Find(name);
        if (Ui::UISprite* sprite = child ? child->GetGameObject().GetComponent<Ui::UISprite>() : nullptr)
            sprite->SetAlpha(alpha);
    }
}

void CriticalDamage::ResetPose()
{
    PositionRise(0);
    Zoom(1.0f);
    SetAlpha(1.0f);
}

void CriticalDamage::OnInit()
{
    livetime = 0.0f;
    // A number of a toolkit pool waits, parked, for the root to show it.
    m_Running = GetGameObject().GetComponent<PooledFloatingText>() == nullptr;
}

void CriticalDamage::Restart()
{
    ResetPose();
    livetime = 0.0f;
    m_Running = true;
}

void CriticalDamage::ApplyKeyframe(int index)
{
    for (const ZoomKey& key : s_ZoomKeys) {
        if (key.Index == index) {
            Zoom(key.Scale);
            return;
        }
    }
    const int fromRise = index - c_RiseFirst;
    // The sign test matters, as index 16 gives -14, which is even too. Index 48 gives k = 9, so
    // 500 px and alpha near 0.
    if (fromRise >= 0 && fromRise % 2 == 0 && fromRise / 2 < c_RiseSteps) {
        const int k = fromRise / 2;
        PositionRise((k + 1) * 50);
        SetAlpha(0.9f - 0.1f * static_cast<float>(k));
    }
}

void CriticalDamage::Finish()
{
    livetime = 0.0f;
    // The pose is reset before the number is parked, so that the rise is
    // undone from where it stands, not from the parking place.
    ResetPose();
    if (auto* pooled = GetGameObject().GetComponent<PooledFloatingText>()) {
        m_Running = false;
        pooled->StopAnimation();
    } else
        ResourceManager::Instance().RecycleObject(&GetGameObject());
}

void CriticalDamage::OnFrame()
{
    if (!m_Running)
        return;
    livetime += Engine::Time::UnscaledDeltaTime();
    const int index = FrameIndex(livetime);
    // At or above, not equal, so that a long frame that jumps past the last index still ends the
    // number.
    if (index >= c_LastIndex) {
        Finish();
        return;
    }
    ApplyKeyframe(index);
}
