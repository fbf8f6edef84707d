/*
 * Drives portals from two engine callbacks. The first enable runs OnFirstEnable, which plays the
 * particles and so arms the portal; a collider entering the trigger is then compared with the
 * player's object and opens a window or publishes the quit event. Playing and stopping are virtual
 * because they also switch the portal itself: the field portal keeps a flag, the main-city portal
 * turns its trigger volumes on and off.
 */
#include "frontend/hud/UiPortal.h"

#include <exception>
#include <vector>

#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Compares addresses, so a collider on a child object of the player does not count; with no player
// the answer is false.
bool IsPlayerSelf(const Engine::Collider& other)
{
    Engine::GameObject* player = LogicSystem::PlayerSelf();
    return player && &other.GetGameObject() == player;
}

}

template <class Body>
void UiPortalBase::Caught(Body&& body)
{
    // Keeps a handler's std::exception from reaching the engine's callback; anything else thrown
    // passes through.
    try {
        body();
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("Exception {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void UiPortalBase::DeclareMethods(Engine::MethodTable& methods)
{
    // A pointer to a virtual member calls the override, so a field portal reached by name also
    // updates its flag.
    methods.Add("PlayParticle", &UiPortalBase::PlayParticle);
    methods.Add("StopParticle", &UiPortalBase::StopParticle);
    methods.Add("PlaySound", &UiPortalBase::PlaySound);
    methods.Add("StopSound", &UiPortalBase::StopSound);
}

void UiPortalBase::OnEnable()
{
    if (m_Enabled)
        return;
    // Set before the body runs and not cleared again, so a later enable does not start the
    // particles a second time, even when the first one threw.
    m_Enabled = true;
    Caught([this] { OnFirstEnable(); });
}

void UiPortalBase::PlayParticle()
{
    for (Engine::ParticleSystem* particles : GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
        particles->Play();
}

void UiPortalBase::StopParticle()
{
    for (Engine::ParticleSystem* particles : GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
        particles->Stop();
}

void UiPortalBase::PlaySound(int index)
{
    const std::vector<Engine::AudioSource*> sources = GetGameObject().GetComponents<Engine::AudioSource>();
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index >= 0 && static_cast<std::size_t>(index) < sources.size())
        sources[static_cast<std::size_t>(index)]->Play();
}

void UiPortalBase::StopSound(int index)
{
    const std::vector<Engine::AudioSource*> sources = GetGameObject().GetComponents<Engine::AudioSource>();
    if (index >= 0 && static_cast<std::size_t>(index) < sources.size())
        sources[static_cast<std::size_t>(index)]->Stop();
}

// ---- The field portal ----

void UiPortalField::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("WindowName", m_WindowName);
    fields.Read("m_Type", m_Type);
}

void UiPortalField::OnFirstEnable()
{
    PlayParticle();
    const std::int32_t lastScene = WorldSystem::Instance().Scenes().GetLastSceneId();
    if (lastScene != c_ExemptScene && SceneConfigProvider::Instance().isSceneType(lastScene, m_Type))
        m_BlockOnce = true;
}

void UiPortalField::PlayParticle()
{
    UiPortalBase::PlayParticle();
    m_IsStopped = false;
}

void UiPortalField::StopParticle()
{
    UiPortalBase::StopParticle();
    m_IsStopped = true;
}

void UiPortalField::SetVisible(int visible)
{
    // Only the drawing changes: the trigger and the stopped flag stay as they are.
    for (Engine::Renderer* renderer : GetGameObject().GetComponentsInChildren<Engine::Renderer>(true))
        renderer->SetEnabled(visible != 0);
}

void UiPortalField::OnTriggerEnter(Engine::Collider& other)
{
    Caught([&] {
        // Tested before the block, so an entry into a stopped portal does not use it up.
        if (m_IsStopped)
            return;
        if (m_BlockOnce) {
            m_BlockOnce = false;
            return;
        }
        if (IsPlayerSelf(other) && !m_WindowName.empty())
            UIManager::Instance().ShowWindowByName(m_WindowName);
    });
}

// ---- The main-city portal ----

void UIPortalMaincity::PlayParticle()
{
    UiPortalBase::PlayParticle();
    for (Engine::BoxCollider* volume : GetGameObject().GetComponentsInChildren<Engine::BoxCollider>(true))
        volume->SetEnabled(true);
}

void UIPortalMaincity::StopParticle()
{
    UiPortalBase::StopParticle();
    // These volumes are what stops the portal: OnTriggerEnter has no stopped test of its own.
    for (Engine::BoxCollider* volume : GetGameObject().GetComponentsInChildren<Engine::BoxCollider>(true))
        volume->SetEnabled(false);
}

void UIPortalMaincity::OnTriggerEnter(Engine::Collider& other)
{
    Caught([&] {
        if (IsPlayerSelf(other))
            LogicSystem::PublishLogicEvent(LogicTopics::GeQuitBattle, true);
    });
}
