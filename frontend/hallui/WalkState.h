#pragma once
// The walk state's behaviour on a mecha's animator: plays the footstep sound
// handed to it while the walk state runs, its pitch fitted to the state's
// length.  Controller files name it "WalkState".  The sound object comes
// from the instance pool and goes back to it when the behaviour goes (with
// its animator), so a mecha made again does not leave one behind each time.

#include "Platform/Engine/Animation/StateMachineBehaviour.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/Object.h"

class WalkState final : public Engine::StateMachineBehaviour {
public:
    static constexpr const char* c_Name = "WalkState";
    // The pitch is this over the state's length in seconds.
    static constexpr float soundLen = 0.751f;
    static constexpr float c_PitchPerSecond = soundLen * 2.0f;

    // Before any controller naming it loads.
    static void Register();

    WalkState() = default;
    WalkState(const WalkState&) = delete;
    WalkState& operator=(const WalkState&) = delete;
    ~WalkState() override;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

    // Set by the mecha's view motion.
    Engine::ObjectRef<Engine::AudioSource> audio;
};
