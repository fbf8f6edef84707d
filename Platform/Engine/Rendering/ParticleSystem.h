#pragma once
// A particle system, as far as game code sees one: it plays (on awake, or
// when asked) for its duration on the scaled clock at its playback speed,
// looping or not, and stops, is cleared, and reports whether it plays.  No
// particles are simulated: nothing is drawn.  Play, Stop and Clear act on
// the particle systems of the object's children too unless told not to.
//
// Template fields: "duration" (seconds), "loop", "playOnAwake",
// "playbackSpeed".

#include "Platform/Engine/Core/Component.h"

namespace Engine {

enum class ParticleStopBehavior : std::uint8_t { StopEmitting, StopEmittingAndClear };

class ParticleSystem final : public Component {
public:
    float Duration() const { return m_Duration; }
    // Negative or non-finite values are refused with an error line.
    void SetDuration(float seconds);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    float PlaybackSpeed() const { return m_PlaybackSpeed; }
    void SetPlaybackSpeed(float speed) { m_PlaybackSpeed = speed; }

    // From the start, unless it plays already.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Drops what was emitted; a playing system goes on playing.
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);
    bool IsPlaying() const { return m_Playing; }
    bool IsPaused() const { return m_Paused; }
    // Seconds of the current cycle played.
    float Time() const { return m_Time; }
    // Times Play started the system and Clear was asked, for tests.
    int PlayCount() const { return m_PlayCount; }
    int ClearCount() const { return m_ClearCount; }

    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ReadFields(FieldReader& fields) override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& action);

    float m_Duration = 5.0f;
    float m_PlaybackSpeed = 1.0f;
    float m_Time = 0.0f;
    bool m_Loop = true;
    bool m_PlayOnAwake = true;
    bool m_Playing = false;
    bool m_Paused = false;
    int m_PlayCount = 0;
    int m_ClearCount = 0;
};

}
