#pragma once
// Developer aids placed in a scene: preview of an animation with an
// attached particle effect, driven by the fire buttons.

#include <cstdint>
#include <memory>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"

namespace Engine {
class Animation;
class AnimationClip;
class GameObject;
class ObjectTemplate;
class Transform;
}

class ActionAndParticleTest final : public Engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

    std::shared_ptr<Engine::AnimationClip> needTestAnimation;
    std::shared_ptr<Engine::ObjectTemplate> needTestParticle;
    Engine::ObjectRef<Engine::Transform> BindBone;
    bool needAttach = true;

    Engine::GameObject* Instance() const { return instance.Get(); }

private:
    Engine::ObjectRef<Engine::Animation> _animation;
    Engine::ObjectRef<Engine::GameObject> instance;
};

// Watches the launch sequence: shows its progress and, on request, reads
// two table rows once the launch has completed.
class LaunchTest final : public Engine::Component {
public:
    static constexpr const char* kNotLaunched = "Launch Doesn't Complete.";
    static constexpr const char* kTestButton = "TEST...";

    void OnCreate() override;
    void OnGUI() override;
    // What the "TEST..." button does.
    void RunTest();
    void LaunchPercent(std::int32_t percent) { launchPercent = percent; }

    int launchPercent = 0;
};
