/*
 * Two manual test components driven by input. One plays a clip and spawns a particle effect at a
 * bone on the first fire button, then stops and removes them on the second. The other displays the
 * launch percent pushed to it by a listener and offers a button that reads two table rows, which
 * it does only after the launch reports completion.
 */
#include "GfxModule/Scene/PreviewComponents.h"

#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxModule/Scene/ILaunchProgress.h"
#include "GfxModule/Scene/SceneCallbackGuard.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Input/KeyCode.h"
#include "Platform/Ui/GUI.h"
#include "Platform/Ui/Rect.h"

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

// The animation is looked up once; an object without one can still preview the particle effect,
// since OnUpdate checks the reference before use.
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
                // Remembers the latest effect, the one the second fire button destroys.
                instance = effect;
                // Attaching keeps the world pose just given and makes the effect follow the bone;
                // otherwise it stays where it was spawned.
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

// ---- LaunchTest ----

void LaunchTest::OnCreate()
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [this] {
        // The result is not used: with no launch to listen to, the call returns false and the
        // displayed percent simply stays at 0.
        Environment::Instance().LaunchProgress.Get().ListenPercent(
            MyAction<std::int32_t>::Bind(this, &LaunchTest::LaunchPercent));
    });
}

void LaunchTest::OnGUI()
{
    Ui::GUI::Label(Ui::Rect{50.0f, 50.0f, 100.0f, 50.0f}, std::to_string(launchPercent));
    if (Ui::GUI::Button(Ui::Rect{50.0f, 150.0f, 200.0f, 80.0f}, kTestButton))
        RunTest();
}

void LaunchTest::RunTest()
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [] {
        // The unwired default always answers false, so the button then logs the error and no table
        // is touched.
        if (!Environment::Instance().LaunchProgress.Get().Launched()) {
            Engine::Console::LogError(kNotLaunched);
            return;
        }
        const auto* scene = SceneConfigProvider::Instance().GetSceneConfigById(2022);
        const auto* drop = SceneConfigProvider::Instance().GetSceneDropOutById(1032);
        // A missing row is reported by its id instead of being dereferenced, so each lookup logs
        // one line either way.
        Engine::Console::Log(scene ? scene->m_SceneName : std::string("no scene row 2022"));
        Engine::Console::Log(drop ? drop->m_GoldModel : std::string("no drop-out row 1032"));
    });
}
