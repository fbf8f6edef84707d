#pragma once
// The level-up pop-up (the window "LevelUp"): before its first frame it
// clears the role's level-up flag (on the logic thread, which owns the
// role), plays its sound and its tweens, and `hideTime` seconds later hides
// itself and publishes "after_levelup" with the role's level.  Main thread.
//
// Template fields: "hideTime" (seconds, 2), "audio" (a clip).

#include <memory>

#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "frontend/windows/WindowBase.h"

class LevelUp : public WindowBase {
public:
    static constexpr const char* c_WindowName = "LevelUp";

    LevelUp()
        : WindowBase(WindowFamily::Toolkit)
    { }
    LevelUp(const LevelUp& other) = default;

    float hideTime = 2.0f;
    std::shared_ptr<Engine::AudioClip> audio;

    void UserLevelUP(int level);
    void PublishNewThings();
    void ResetTweens();

    static void DeclareMethods(Engine::MethodTable& methods);

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;
};
