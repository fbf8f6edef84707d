#pragma once
// The stage-unlock effect of the stage selection window: when first enabled
// it plays its sound ("audio", at volume 1 and pitch 1) after 1.9 s of game
// time and publishes "guanqia_unlock_effect" (group "effect") after 2.3 s,
// on which the window destroys it.  Main thread.

#include <memory>

#include "frontend/windows/WindowBase.h"

namespace Engine {
class AudioClip;
class MethodTable;
}

class SceneUnlockEffect final : public WindowBase {
public:
    SceneUnlockEffect()
        : WindowBase(WindowFamily::Hud)
    { }
    SceneUnlockEffect(const SceneUnlockEffect& other)
        : WindowBase(other)
        , audio(other.audio)
    { }

    static void DeclareMethods(Engine::MethodTable& methods);

    void PlaySound();
    void Publish();
    int SoundsPlayed() const { return m_Played; }

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    std::shared_ptr<Engine::AudioClip> audio;
    int m_Played = 0;
};
