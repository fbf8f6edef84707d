#pragma once
// The small pieces that scenes carry:
//   MusicController     loads and drives the scene's music on the object
//                       "Audio" (its own object when none has that name;
//                       source 0 the background music, every further
//                       source the story music) on the "music" events of
//                       the graphics channel (nothing in the game
//                       publishes "ge_stop_backgroud_music" yet; it stops
//                       every playing source);
//   HorseUnit           plays one of its object's sounds at random, one at
//                       a time, with PlayInterval seconds of silence after
//                       each (the main thread's own random generator);
//   UIGetMainCameraInfo stores the main-city camera pose on the first visit
//                       and restores it on later ones;
//   CopySceneView       resets its object's pose when it starts;
//   NewLevelUp          nothing.
// A missing scene row, "Audio" object, source or clip makes a step do
// nothing.  Main thread.

#include <cstdint>

#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"

class MusicController final : public Engine::Component {
public:
    static constexpr const char* c_AudioObject = "Audio";

    MusicController() = default;
    MusicController(const MusicController& other)
        : Component(other)
    { }

    void InitBackgroudMusic(std::int32_t sceneId);
    void PlayBackgroudMusic();
    void StopBackgroudMusic();
    void PauseOrResumeBackgroudMusic(std::int32_t pause, std::int32_t index);

    // Subscribed from the first enabling, so that the scene's first
    // "ge_init_backgroud_music" (published as the windows are made) is heard.
    void OnEnable() override;

private:
    ScopedReceipts m_Receipts;
    bool m_Subscribed = false;
};

class HorseUnit final : public Engine::Component {
public:
    HorseUnit() = default;
    HorseUnit(const HorseUnit& other)
        : Component(other)
        , AudioVolume(other.AudioVolume)
        , PlayInterval(other.PlayInterval)
    { }

    bool CanPlay() const { return m_CanPlay; }
    Engine::AudioSource* CurAudio() const { return m_CurAudio.Get(); }

    float AudioVolume = 1.0f;
    float PlayInterval = 5.0f;

    void OnStart() override;
    void OnUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    // The routine's wait: seconds left, or below 0 while none runs.
    void RandomPlay();

    bool m_CanPlay = true;
    Engine::ObjectRef<Engine::AudioSource> m_CurAudio;
    float m_Wait = -1.0f;
    // A horse without sounds stays silent.
    bool m_Silent = false;
};

class UIGetMainCameraInfo final : public Engine::Component {
public:
    void OnStart() override;
};

class CopySceneView final : public Engine::Component {
public:
    void OnStart() override;
};

class NewLevelUp final : public Engine::Component { };
