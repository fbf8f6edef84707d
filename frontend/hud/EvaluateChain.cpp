/*
 * Runs a banner whose images enter one key frame apart, line up and vanish in the same order, then
 * destroys the object. OnFrame turns unscaled time into a key frame, asks At for the pose of each
 * image and applies it with SetPosAlphaScale. At gives a full pose, so a skipped key frame does no
 * harm to position or alpha; only the size is relative, to the scale kept in nowscale.
 */
#include "frontend/hud/EvaluateChain.h"

#include <cmath>
#include <string>

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/ChainBeat.h"

namespace {

constexpr const char* c_ImagePaths[EvaluateChain::c_Images] = {"Image0", "Image1", "Image2", "Image3",
                                                               "Image4", "Image5", "Image6"};

}

// X is in image widths. Image 2 appears at k = 2 at x = -3, passes -2, rests at -1 from k = 4 to
// 29, doubles in scale at 30 and is invisible from 31.
EvaluateChain::KeyFrame EvaluateChain::At(int image, int k)
{
    const float i = static_cast<float>(image);
    if (k < image)
        return {-5.0f, 0.0f, 1.0f};
    if (k == image)
        return {i - 5.0f, 0.3f, 2.0f};
    if (k == image + 1)
        return {i - 4.0f, 0.7f, 1.5f};
    if (k <= 27 + image)
        return {i - 3.0f, 1.0f, 1.0f};
    if (k == 28 + image)
        return {i - 3.0f, 1.0f, 2.0f};
    return {i - 3.0f, 0.0f, 2.0f};
}

const char* EvaluateChain::ImagePath(int index) { return c_ImagePaths[index]; }

EvaluateChain* EvaluateChain::Create(Engine::Transform& parent)
{
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_Template);
    Engine::GameObject* copy = original ? Engine::Instantiate(*original, &parent) : nullptr;
    EvaluateChain* banner = copy ? copy->GetComponent<EvaluateChain>() : nullptr;
    if (!banner) {
        LogicSystem::LogicErrorLog("EvaluateChain: no banner from \"{0}\"", std::string(c_Template));
        // A copy without the component is of no use to the caller, so it is destroyed and null
        // returned.
        if (copy)
            Engine::Destroy(copy);
    }
    return banner;
}

void EvaluateChain::OnInit()
{
    time = 0.0f;
    // Stays 0 without a first sprite, which puts the images at x = 0.
    du = 0;
    if (Engine::Transform* first = GetTransform().Find(c_ImagePaths[0]))
        if (const auto* sprite = first->GetGameObject().GetComponent<Ui::UISprite>())
            du = sprite->Width();
}

void EvaluateChain::SetPosAlphaScale(int imagenum, const Engine::Vector3& position, float alpha, float wantscale)
{
    if (imagenum < 0 || imagenum >= c_Images)
        return;
    Engine::Transform* image = GetTransform().Find(c_ImagePaths[imagenum]);
    if (!image)
        return;
    image->SetLocalPosition(position);
    float& stored = nowscale[static_cast<std::size_t>(imagenum)];
    // Kept before the overwrite, as the size ratio needs it: 2.0 to 1.5 gives 0.75.
    const float old = stored;
    stored = wantscale;
    auto* sprite = image->GetGameObject().GetComponent<Ui::UISprite>();
    if (!sprite)
        return;
    sprite->SetAlpha(alpha);
    if (old == wantscale || !(old > 0.0f))
        return;
    const float ratio = wantscale / old;
    sprite->SetDimensions(HudKeyFrames::Scaled(sprite->Width(), ratio), HudKeyFrames::Scaled(sprite->Height(), ratio));
}

void EvaluateChain::OnFrame()
{
    if (m_Gone)
        return;
    time += Engine::Time::UnscaledDeltaTime();
    const int k = HudKeyFrames::Index(time);
    if (k <= c_LastKeyFrame) {
        const float unit = static_cast<float>(du);
        for (int i = 0; i < c_Images; ++i) {
            const KeyFrame frame = At(i, k);
            SetPosAlphaScale(i, Engine::Vector3(frame.X * unit, 0.0f, 0.0f), frame.Alpha, frame.Scale);
        }
    }
    if (time > c_Life) {
        // Stops later frames, so the destruction is asked for once.
        m_Gone = true;
        Engine::Destroy(&GetGameObject());
    }
}
