#pragma once
// Plays a clip once through the toolkit's sound player, before its first
// frame, or `delay` seconds later when that is positive.  Main thread.
//
// Template fields: "audioClip", "delay", "volume" (1), "pitch" (1).

#include <memory>

#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"

class UIPlaySoundInvoke : public Engine::Component {
public:
    std::shared_ptr<Engine::AudioClip> audioClip;
    float delay = 0.0f;
    float volume = 1.0f;
    float pitch = 1.0f;

    void Play();
    void OnStart() override;
    void ReadFields(Engine::FieldReader& fields) override;
    static void DeclareMethods(Engine::MethodTable& methods);
};
