#include "GfxModule/Scene/PreviewComponents.h"

#include "GfxModule/Scene/SceneCallbackGuard.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Engine.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Input/KeyCode.h"

using GfxModule::Scene::GuardLog;
using GfxModule::Scene::kErrorExceptionFormat;

namespace {

// The engine's default fire buttons: the left mouse button or left control,
// and the right mouse button or left alt.
bool Fire1Down()
{
    return Engine::Input::GetKeyDown(Engine::KeyCode::Mouse0) ||
           Engine::Input::GetKeyDown(Engine::KeyCode::LeftControl);
}
bool Fire2Down()
{
    return Engine::Input::GetKeyDown(Engine::KeyCode::Mouse1) || Engine::Input::GetKeyDown(Engine::KeyCode::LeftAlt);
}

}

void ActionAndParticleTest::OnCreate() { _animation = GetGameObject().GetComponent<Engine::Animation>(); }

void ActionAndParticleTest::OnUpdate()
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [this] {
        if (Fire1Down()) {
            if (Engine::Animation* animation = _animation.Get(); animation && needTestAnimation)
                animation->Play(needTestAnimation->Name());
            Engine::Transform* bone = BindBone.Get();
            if (needTestParticle && bone) {
                Engine::GameObject* effect = Engine::Instantiate(*needTestParticle, bone->Position(), bone->Rotation());
                instance = effect;
                if (effect && needAttach)
                    effect->GetTransform().SetParent(bone, true);
            }
        }
        if (Fire2Down()) {
            if (Engine::Animation* animation = _animation.Get())
                animation->Stop();
            Engine::Destroy(instance.Get());
        }
    });
}
