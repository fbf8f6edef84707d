#pragma once
// An audio source: a clip played on the object, looping or not, with its
// volume, pitch and Doppler level, and one-shot clips played over it.
// Nothing is heard: the source keeps a record of every play (which clip,
// when, how) for tests, and plays for the clip's length on the unscaled
// clock, as sound does not follow the time scale.  A clip of unknown length
// (zero) reads as playing until the next frame's update.
//
// Template fields: "clip" (resource path), "loop", "volume", "pitch",
// "dopplerLevel", "playOnAwake", "mute".

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Core/Component.h"

namespace Engine {

struct AudioPlayRecord {
    std::shared_ptr<AudioClip> Clip;
    bool OneShot = false;
    bool Loop = false;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    // Game time and frame when it started.
    float Time = 0.0f;
    int Frame = 0;
};

class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    float Volume() const { return m_Volume; }
    // Clamped to 0 to 1.
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch; }
    float DopplerLevel() const { return m_DopplerLevel; }
    // Clamped to 0 to 5.
    void SetDopplerLevel(float level);
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }

    // Plays the clip from the start, cutting off what the clip was playing.
    // False, with a warning line, without a clip.
    bool Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays over whatever plays, at the source's volume times the scale;
    // false, with a warning line, for a null clip.
    bool PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // The clip or a one-shot is sounding.
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const { return m_Time; }

    const std::vector<AudioPlayRecord>& History() const { return m_History; }
    void ClearHistory() { m_History.clear(); }

    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ReadFields(FieldReader& fields) override;

private:
    struct OneShot {
        float Left = 0.0f;
        bool UnknownLength = false;
    };

    void Record(const std::shared_ptr<AudioClip>& clip, bool oneShot, float volume);

    std::shared_ptr<AudioClip> m_Clip;
    bool m_Loop = false;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    float m_DopplerLevel = 1.0f;
    bool m_Mute = false;
    bool m_PlayOnAwake = true;
    bool m_Playing = false;
    float m_Time = 0.0f;
    std::vector<OneShot> m_OneShots;
    std::vector<AudioPlayRecord> m_History;
};

}
