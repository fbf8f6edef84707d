/*
 * Plays a short banner animation by sampling rather than tweening: OnFrame advances a clock, turns
 * it into a key-frame number with HudKeyFrames::Index, and asks At what that key frame looks like.
 * Zoom, PositionShake and SetAlpha then apply the answer. At depends on the number alone, so
 * skipped key frames need no catching up. Zoom and PositionShake work relative to what they last
 * applied, so nowscale and alreadyshake have to match the object.
 */
#include "frontend/hud/BossEncounter.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/hud/ChainBeat.h"

BossEncounter::KeyFrame BossEncounter::At(int k)
{
    KeyFrame frame;
    if (k >= 0 && k <= 10) {
        // Falls from 2.5 at key frame 0 through 1.75 at 5 to 1 at 10.
        frame.Zoom = 2.5f - 0.15f * static_cast<float>(k);
        return frame;
    }
    static constexpr Engine::Vector2 c_Shakes[] = {{-10.0f, 10.0f}, {0.0f, 0.0f}, {10.0f, 10.0f},   {0.0f, 0.0f},
                                                   {10.0f, -10.0f}, {0.0f, 0.0f}, {-10.0f, -10.0f}, {0.0f, 0.0f}};
    // Stays set after key frame 18, so a long frame that jumps from 17 to 19 still replaces the
    // last jolt's offset.
    frame.Shakes = k >= 11;
    if (k >= 11 && k <= 18) {
        frame.Shake = c_Shakes[k - 11];
        return frame;
    }
    // Key frame 21 matches no branch and returns to the default zoom of 1, which ends the dip
    // through 0.95 and 0.9.
    if (k == 19)
        frame.Zoom = 0.95f;
    else if (k == 20)
        frame.Zoom = 0.9f;
    else if (k >= 22) {
        frame.Zoom = 2.5f;
        frame.Fades = true;
        frame.Alpha = 0.2f;
    }
    return frame;
}

std::span<const WidgetPath> BossEncounter::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&BossEncounter::sprite>("Sprite", WidgetNeed::Optional),
    };
    return s_Widgets;
}

BossEncounter* BossEncounter::Create(Engine::Transform& parent)
{
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_Template);
    Engine::GameObject* copy = original ? Engine::Instantiate(*original, &parent) : nullptr;
    BossEncounter* banner = copy ? copy->GetComponent<BossEncounter>() : nullptr;
    if (!banner) {
        LogicSystem::LogicErrorLog("BossEncounter: no banner from \"{0}\"", std::string(c_Template));
        // A copy without the component would otherwise stay under parent, with no pointer handed
        // out to remove it by.
        if (copy)
            Engine::Destroy(copy);
    }
    return banner;
}

void BossEncounter::OnInit()
{
    nowscale = 1.0f;
    time = 0.0f;
}

// Resizes by the ratio to the scale already applied: a sprite 100 wide goes to 250 at scale 2.5,
// then by 2.35 / 2.5 to 235.
void BossEncounter::Zoom(float wantscale)
{
    if (wantscale == nowscale)
        return;
    if (Ui::UISprite* image = sprite.Resolve(*this); image && nowscale > 0.0f) {
        const float ratio = wantscale / nowscale;
        image->SetDimensions(HudKeyFrames::Scaled(image->Width(), ratio), HudKeyFrames::Scaled(image->Height(), ratio));
    }
    nowscale = wantscale;
}

void BossEncounter::PositionShake(float x, float y)
{
    const Engine::Vector2 offset(x, y);
    // Moves by the difference only: going from (-10, 10) to (0, 0) adds (10, -10), which undoes
    // the earlier jolt.
    const Engine::Vector2 move = offset - alreadyshake;
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Engine::Vector3(move.x, move.y, 0.0f));
    alreadyshake = offset;
}

void BossEncounter::SetAlpha(float alpha)
{
    if (Ui::UISprite* image = sprite.Resolve(*this))
        image->SetAlpha(alpha);
}

void BossEncounter::OnFrame()
{
    // Keeps a further frame from requesting the destruction twice.
    if (m_Gone)
        return;
    time += Engine::Time::UnscaledDeltaTime();
    const int k = HudKeyFrames::Index(time);
    if (k >= c_EndKeyFrame) {
        m_Gone = true;
        Engine::Destroy(&GetGameObject());
        return;
    }
    const KeyFrame frame = At(k);
    Zoom(frame.Zoom);
    if (frame.Shakes)
        PositionShake(frame.Shake.x, frame.Shake.y);
    if (frame.Fades)
        SetAlpha(frame.Alpha);
}
