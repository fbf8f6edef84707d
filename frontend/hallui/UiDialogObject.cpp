/*
 * Drives the renderers, particles and sounds found on a scene object and reports the player's
 * crossings of its trigger. Components are looked up afresh on each call, so later additions are
 * included. PlayParticle and StopParticle also set IsStopped, which decides whether Triggered
 * sends anything.
 */
#include "frontend/hallui/UiDialogObject.h"

#include <exception>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/Renderer.h"

// Scene set-up finds the operations by these strings, so renaming one breaks the scenes that call
// it.
void UiDialogObject::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("SetVisible", &UiDialogObject::SetVisible);
    methods.Add("PlayParticle", &UiDialogObject::PlayParticle);
    methods.Add("StopParticle", &UiDialogObject::StopParticle);
    methods.Add("PlaySound", &UiDialogObject::PlaySound);
    methods.Add("StopSound", &UiDialogObject::StopSound);
}

void UiDialogObject::ReadFields(Engine::FieldReader& fields) { fields.Read("MessageName", MessageName); }

void UiDialogObject::SetVisible(bool visible)
{
    for (Engine::Renderer* renderer : GetGameObject().GetComponentsInChildren<Engine::Renderer>(true))
        renderer->SetEnabled(visible);
}

void UiDialogObject::PlayParticle()
{
    for (Engine::ParticleSystem* particles : GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
        particles->Play(false);
    // Set even when the object has no particle systems, so this call also serves to switch on a
    // purely silent trigger.
    IsStopped = false;
}

void UiDialogObject::StopParticle()
{
    for (Engine::ParticleSystem* particles : GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
        particles->Stop(false);
    IsStopped = true;
}

void UiDialogObject::PlaySound(int index)
{
    const auto sources = GetGameObject().GetComponents<Engine::AudioSource>();
    // The sign is tested before the cast, since -1 as an unsigned index would be huge.
    if (index >= 0 && index < static_cast<int>(sources.size()))
        sources[static_cast<std::size_t>(index)]->Play();
}

void UiDialogObject::StopSound(int index)
{
    const auto sources = GetGameObject().GetComponents<Engine::AudioSource>();
    if (index >= 0 && index < static_cast<int>(sources.size()))
        sources[static_cast<std::size_t>(index)]->Stop();
}

void UiDialogObject::Triggered(Engine::Collider& other, int inside)
{
    // A crossing while stopped is dropped, not kept for a later PlayParticle.
    if (IsStopped)
        return;
    try {
        const Engine::GameObject* self = LogicSystem::PlayerSelf();
        // Compares object identity, so other characters, and colliders on a different object than
        // the player's own, send nothing.
        if (self && &other.GetGameObject() == self)
            LogicSystem::SendStoryMessage(MessageName, MakeArgs(inside));
    } catch (const std::exception& e) {
        // Caught here so that a failing story message does not travel up into the engine's trigger
        // call.
        LogicSystem::LogicErrorLog("Exception {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}
