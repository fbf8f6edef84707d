/*
 * Keeps the enabled listeners, in the order they were enabled, and the global volume and pause in
 * one shared state. OnEnable appends and OnDisable removes, so when the current listener goes, the
 * one enabled before it takes over.
 */
#include "Platform/Engine/Audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

struct ListenerState {
    std::vector<ObjectRef<AudioListener>> Enabled;
    float Volume = 1.0f;
    bool Paused = false;
};

ListenerState& State()
{
    static ListenerState s_State;
    return s_State;
}

}

AudioListener* AudioListener::Current()
{
    auto& enabled = State().Enabled;
    // Drops references that read as null, so a listener that is gone does not hide an enabled one
    // behind it.
    std::erase_if(enabled, [](const ObjectRef<AudioListener>& ref) { return !ref; });
    return enabled.empty() ? nullptr : enabled.back().Get();
}

float AudioListener::Volume() { return State().Volume; }
void AudioListener::SetVolume(float volume) { State().Volume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::Paused() { return State().Paused; }
void AudioListener::SetPaused(bool paused) { State().Paused = paused; }

void AudioListener::ResetSettings()
{
    State().Volume = 1.0f;
    State().Paused = false;
    // A listener that is still enabled is forgotten too; Current finds it again after its next
    // OnEnable.
    State().Enabled.clear();
}

void AudioListener::OnEnable() { State().Enabled.emplace_back(this); }

void AudioListener::OnDisable()
{
    std::erase_if(State().Enabled, [this](const ObjectRef<AudioListener>& ref) { return !ref || ref.Get() == this; });
}

}
