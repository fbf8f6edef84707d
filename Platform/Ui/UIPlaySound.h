#pragma once
// The toolkit's sound player.  PlaySound plays a clip once, over whatever
// plays, at a volume and pitch, on the toolkit's audio source: the one on
// the current audio listener's object (added there when missing), or, with
// no listener, on an object "UI Sound Player" made for it and kept across
// scene loads.  The volume is scaled by the toolkit's sound volume (the
// players' sound option); at 0 nothing plays.  What played is in the
// returned source's History.
//
// The UIPlaySound component plays its clip when its trigger happens: a
// click or a press or release (the toolkit's "OnClick" and "OnPress"
// messages), its enabling or disabling, or a call of Play (Custom).
//
// Template fields: "audioClip" (resource path), "trigger" (0 click, 1 press,
// 2 release, 3 enable, 4 disable, 5 custom), "volume", "pitch".

#include <cstdint>
#include <memory>

#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"

namespace Ui {

class UIPlaySound : public Engine::Component {
public:
    enum class Trigger : std::uint8_t {
        OnClick = 0,
        OnPress = 1,
        OnRelease = 2,
        OnEnable = 3,
        OnDisable = 4,
        Custom = 5
    };

    // The source the clip played on; null, with a warning line, for a
    // null clip, and null when the sound volume silences it.
    static Engine::AudioSource* PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float volume = 1.0f,
                                          float pitch = 1.0f);
    static float SoundVolume() { return s_SoundVolume; }
    // Clamped to 0 to 1; not a number is refused.
    static void SetSoundVolume(float volume);

    const std::shared_ptr<Engine::AudioClip>& AudioClip() const { return m_Clip; }
    void SetAudioClip(std::shared_ptr<Engine::AudioClip> clip) { m_Clip = std::move(clip); }
    Trigger GetTrigger() const { return m_Trigger; }
    void SetTrigger(Trigger trigger) { m_Trigger = trigger; }
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch; }

    // Plays the clip now, whatever the trigger.
    void Play();

    static void DeclareMethods(Engine::MethodTable& methods);
    void OnClick();
    void OnPress(bool pressed);
    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    static inline float s_SoundVolume = 1.0f;

    std::shared_ptr<Engine::AudioClip> m_Clip;
    Trigger m_Trigger = Trigger::OnClick;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
};

}
