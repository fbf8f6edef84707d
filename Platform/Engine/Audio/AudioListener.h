#pragma once
// The listener: where sound is heard from.  The last enabled listener is the
// current one; a global volume and pause apply to every source.

#include "Platform/Engine/Core/Component.h"

namespace Engine {

class AudioListener final : public Component {
public:
    // Null when no listener is enabled.
    static AudioListener* Current();
    static float Volume();
    // Clamped to 0 to 1.
    static void SetVolume(float volume);
    static bool Paused();
    static void SetPaused(bool paused);
    // Back to full volume, not paused (engine reset).
    static void ResetSettings();

    void OnEnable() override;
    void OnDisable() override;
};

}
