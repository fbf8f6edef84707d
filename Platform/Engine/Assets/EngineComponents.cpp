/*
 * Enters the engine's component types into ComponentRegistry, each under the string that data
 * files use for it, from the initialiser of a function-local static that the first call runs.
 */
#include "Platform/Engine/Assets/EngineComponents.h"

#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Audio/AudioListener.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Light.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/ParticleSystemRenderer.h"
#include "Platform/Engine/Rendering/Projector.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"

namespace Engine {

void RegisterEngineComponents()
{
    // C++ runs this initialiser once even if threads arrive together: the others wait until the
    // lambda returns. If a Register call threw, the static would stay uninitialised and the next
    // call would start again from the top of the list. The value itself carries nothing; it only
    // gives the static something to hold.
    static const bool s_Registered = [] {
        // The string is separate from the C++ type name: when a class is renamed its string has to
        // stay, or files that name it stop matching.
        ComponentRegistry::Register<Animation>("Animation");
        ComponentRegistry::Register<Animator>("Animator");
        ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
        ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
        ComponentRegistry::Register<AudioSource>("AudioSource");
        ComponentRegistry::Register<AudioListener>("AudioListener");
        ComponentRegistry::Register<MeshFilter>("MeshFilter");
        ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
        ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
        ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
        ComponentRegistry::Register<Projector>("Projector");
        ComponentRegistry::Register<Light>("Light");
        ComponentRegistry::Register<Camera>("Camera");
        ComponentRegistry::Register<BoxCollider>("BoxCollider");
        ComponentRegistry::Register<SphereCollider>("SphereCollider");
        ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
        ComponentRegistry::Register<MeshCollider>("MeshCollider");
        ComponentRegistry::Register<CharacterController>("CharacterController");
        ComponentRegistry::Register<Rigidbody>("Rigidbody");
        return true;
    }();
    (void)s_Registered;
}

}
