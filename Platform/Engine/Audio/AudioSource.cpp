/*
 * Simulates playback by counting time: Play and PlayOneShot start a clip and append to the
 * history, and OnUpdate passes the unscaled frame time to Advance, which ends or loops what has
 * run out. The main clip is tracked by a flag and a position, while each one-shot carries its own
 * remaining seconds. The listener's global pause freezes both.
 */
#include "Platform/Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Audio/AudioListener.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Time.h"

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    // Setting the same clip again leaves it playing at its position; one-shots go on in either
    // case.
    if (clip != m_Clip) {
        m_Playing = false;
        m_Time = 0.0f;
    }
    m_Clip = std::move(clip);
}

// The finite check comes first because clamp would let a NaN through.
void AudioSource::SetVolume(float volume) { m_Volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

void AudioSource::SetDopplerLevel(float level)
{
    m_DopplerLevel = std::isfinite(level) ? std::clamp(level, 0.0f, 5.0f) : 0.0f;
}

void AudioSource::Record(const std::shared_ptr<AudioClip>& clip, bool oneShot, float volume)
{
    AudioPlayRecord record;
    record.Clip = clip;
    record.OneShot = oneShot;
    // A one-shot is recorded as not looping even when the source loops.
    record.Loop = !oneShot && m_Loop;
    record.Volume = volume;
    record.Pitch = m_Pitch;
    record.Time = Engine::Time::GameTime();
    record.Frame = Engine::Time::FrameCount();
    m_History.push_back(std::move(record));
}

bool AudioSource::Play()
{
    if (!m_Clip) {
        Console::LogWarning("AudioSource '" + Name() + "': Play without a clip");
        return false;
    }
    m_Playing = true;
    m_Time = 0.0f;
    Record(m_Clip, false, m_Volume);
    return true;
}

void AudioSource::Stop()
{
    m_Playing = false;
    m_Time = 0.0f;
    m_OneShots.clear();
}

bool AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!clip) {
        Console::LogWarning("AudioSource '" + Name() + "': PlayOneShot with no clip");
        return false;
    }
    float pitch = std::fabs(m_Pitch);
    float length = clip->Length();
    // The remaining time is fixed here, so a later pitch change does not affect it: 3 seconds at
    // pitch -1.5 last 2 seconds. Pitch zero would divide by zero, so the plain length is used.
    m_OneShots.push_back({pitch > 0.0f ? length / pitch : length, length <= 0.0f});
    Record(clip, true, m_Volume * volumeScale);
    return true;
}

bool AudioSource::IsPlaying() const { return m_Playing || !m_OneShots.empty(); }

void AudioSource::Advance(float seconds)
{
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(seconds > 0.0f) || AudioListener::Paused())
        return;
    std::erase_if(m_OneShots, [seconds](OneShot& shot) {
        shot.Left -= seconds;
        return shot.UnknownLength || shot.Left <= 0.0f;
    });
    if (!m_Playing || !m_Clip)
        return;
    m_Time += seconds * std::fabs(m_Pitch);
    float length = m_Clip->Length();
    // Without a length there is no end to reach, so a looping clip plays on until it is stopped.
    if (length <= 0.0f) {
        if (!m_Loop)
            Stop();
        return;
    }
    if (m_Time < length)
        return;
    if (m_Loop) {
        // Keeps the overshoot, even over several loops: 5 seconds into a 2-second clip becomes 1.
        m_Time = std::fmod(m_Time, length);
    } else {
        m_Playing = false;
        m_Time = 0.0f;
    }
}

void AudioSource::OnEnable()
{
    if (m_PlayOnAwake && m_Clip)
        Play();
}

void AudioSource::OnDisable()
{
    m_Playing = false;
    m_Time = 0.0f;
    m_OneShots.clear();
}

void AudioSource::OnUpdate() { Advance(Engine::Time::UnscaledDeltaTime()); }

void AudioSource::ReadFields(FieldReader& fields)
{
    std::string clip;
    if (fields.Read("clip", clip) && !clip.empty()) {
        m_Clip = fields.LoadAsset<AudioClip>(clip);
        if (!m_Clip)
            Console::LogWarning(fields.Context() + ": no audio clip at '" + clip + "'");
    }
    fields.Read("loop", m_Loop);
    // Read into a local so that the authored value goes through the setter's clamp.
    float volume = m_Volume;
    if (fields.Read("volume", volume))
        SetVolume(volume);
    fields.Read("pitch", m_Pitch);
    float doppler = m_DopplerLevel;
    if (fields.Read("dopplerLevel", doppler))
        SetDopplerLevel(doppler);
    fields.Read("playOnAwake", m_PlayOnAwake);
    fields.Read("mute", m_Mute);
}

}
