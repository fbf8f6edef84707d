/*
 * Plays a walking sound for as long as the animator stays in this state, and gives the sound's
 * object back when the behaviour is destroyed.
 */
#include "frontend/hallui/WalkState.h"

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Core/GameObject.h"

void WalkState::Register() { Engine::StateMachineBehaviour::Register<WalkState>(c_Name); }

void WalkState::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& state)
{
    Engine::AudioSource* source = audio.Get();
    if (source == nullptr)
        return;
    // A shorter state gives a higher pitch, and half the length doubles it. A length of zero keeps
    // the pitch already set.
    if (state.Length > 0.0f)
        source->SetPitch(c_PitchPerSecond / state.Length);
    source->Play();
}

void WalkState::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&)
{
    if (Engine::AudioSource* source = audio.Get())
        source->Stop();
}

WalkState::~WalkState()
{
    if (Engine::AudioSource* source = audio.Get()) {
        // Stopped first, so the object does not go back for reuse while still sounding.
        source->Stop();
        ResourceSystem::RecycleObject(&source->GetGameObject());
    }
}
