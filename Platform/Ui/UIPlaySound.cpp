/*
 * Plays clips once on a shared audio source, which ToolkitSource finds or creates at the moment of
 * playing. The click, press, enable and disable handlers compare their event with the component's
 * trigger and go through Play to the static PlaySound, which code can also call without a
 * component. There the volume asked for is multiplied by one sound volume that all callers share.
 */
#include "Platform/Ui/UIPlaySound.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Engine/Audio/AudioListener.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/EnumFields.h"

namespace Ui {

namespace {

constexpr const char* kPlayerObjectName = "UI Sound Player";

Engine::ObjectRef<Engine::GameObject>& OwnPlayerObject()
{
    static Engine::ObjectRef<Engine::GameObject> s_Object;
    return s_Object;
}

// Looks the host up on every call, so sounds follow a change of current listener. The fallback
// object is made only when there is no listener and the stored reference yields nothing.
Engine::AudioSource* ToolkitSource()
{
    Engine::GameObject* host = nullptr;
    if (Engine::AudioListener* listener = Engine::AudioListener::Current())
        host = &listener->GetGameObject();
    if (!host) {
        host = OwnPlayerObject().Get();
        if (!host) {
            host = Engine::CreateGameObject(kPlayerObjectName);
            Engine::KeepAcrossSceneLoads(*host);
            OwnPlayerObject() = host;
        }
    }
    if (Engine::AudioSource* source = host->GetComponent<Engine::AudioSource>())
        return source;
    Engine::AudioSource* source = host->AddComponent<Engine::AudioSource>();
    if (source)
        source->SetPlayOnAwake(false);
    return source;
}

}

Engine::AudioSource* UIPlaySound::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float volume, float pitch)
{
    if (!clip) {
        Engine::Console::LogWarning("UIPlaySound: no clip to play");
        return nullptr;
    }
    // Tested before the clamp, because std::clamp lets NaN through. A volume of 0.5 under a sound
    // volume of 0.4 plays at 0.2.
    if (!std::isfinite(volume))
        volume = 0.0f;
    volume = std::clamp(volume, 0.0f, 1.0f) * s_SoundVolume;
    if (!(volume > 0.0f))
        return nullptr;
    Engine::AudioSource* source = ToolkitSource();
    if (!source)
        return nullptr;
    source->SetPitch(std::isfinite(pitch) ? pitch : 1.0f);
    source->PlayOneShot(clip, volume);
    return source;
}

void UIPlaySound::SetSoundVolume(float volume)
{
    // Infinity passes this test and is clamped to an end of the range.
    if (std::isnan(volume)) {
        Engine::Console::LogWarning("UIPlaySound: a sound volume that is not a number is refused");
        return;
    }
    s_SoundVolume = std::clamp(volume, 0.0f, 1.0f);
}

void UIPlaySound::Play()
{
    if (!m_Clip) {
        Engine::Console::LogWarning("UIPlaySound on '" + Name() + "': no audio clip");
        return;
    }
    PlaySound(m_Clip, m_Volume, m_Pitch);
}

void UIPlaySound::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClick", &UIPlaySound::OnClick);
    methods.Add("OnPress", &UIPlaySound::OnPress);
}

void UIPlaySound::OnClick()
{
    if (m_Trigger == Trigger::OnClick)
        Play();
}

void UIPlaySound::OnPress(bool pressed)
{
    // One message carries both edges: true can only match OnPress, false only OnRelease.
    if ((pressed && m_Trigger == Trigger::OnPress) || (!pressed && m_Trigger == Trigger::OnRelease))
        Play();
}

void UIPlaySound::OnEnable()
{
    if (m_Trigger == Trigger::OnEnable)
        Play();
}

void UIPlaySound::OnDisable()
{
    if (m_Trigger == Trigger::OnDisable)
        Play();
}

void UIPlaySound::ReadFields(Engine::FieldReader& fields)
{
    std::string clip;
    // An empty path keeps the present clip, but a path that fails to load leaves null in its
    // place, and Play then only warns.
    if (fields.Read("audioClip", clip) && !clip.empty()) {
        m_Clip = fields.LoadAsset<Engine::AudioClip>(clip);
        if (!m_Clip)
            Engine::Console::LogWarning(fields.Context() + ": no audio clip at '" + clip + "'");
    }
    ReadEnumByNumber(fields, "trigger", 6, "0 to 5", m_Trigger);
    fields.Read("volume", m_Volume);
    fields.Read("pitch", m_Pitch);
}

}
