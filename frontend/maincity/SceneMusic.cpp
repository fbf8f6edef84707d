/*
 * Drives a scene's music from channel events, plays an object's sounds at random intervals, and
 * restores or resets poses when scenes start. A music event reaches a MusicController handler,
 * which fetches the audio sources again and then assigns clips or starts and stops a source by its
 * index. A source without a clip cannot be started, so the init event has to come before the play
 * event. HorseUnit advances a small state machine on each update. UIDataCache supplies the current
 * scene id and carries the camera pose from one scene visit to the next.
 */
#include "frontend/maincity/SceneMusic.h"

#include <exception>
#include <string>
#include <vector>

#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "frontend/hallui/UIDataCache.h"

namespace {

// The sources are looked up on each call, so no pointers are kept between events. Their order in
// the list is the index the other methods use. An "Audio" object that has no sources gives an
// empty list; the component's own object is not tried then.
std::vector<Engine::AudioSource*> AudioSources(Engine::GameObject& own)
{
    Engine::GameObject* audio = Engine::GameObject::FindActive(MusicController::c_AudioObject);
    return (audio ? *audio : own).GetComponents<Engine::AudioSource>();
}

}

// ---- MusicController ----

void MusicController::OnEnable()
{
    if (m_Subscribed)
        return;
    // Set before the subscriptions, so enabling the component again never adds the handlers twice,
    // which would run them twice per event.
    m_Subscribed = true;
    try {
        GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
        m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeInitBackgroudMusic,
                                                  [this](std::int32_t sceneId) { InitBackgroudMusic(sceneId); }));
        m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GePlayBackgroudMusic, [this] { PlayBackgroudMusic(); }));
        m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeStopBackgroudMusic, [this] { StopBackgroudMusic(); }));
        m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GePauseOrResumeBackgroudMusic,
                                                  [this](std::int32_t pause, std::int32_t index) {
                                                      PauseOrResumeBackgroudMusic(pause, index);
                                                  }));
    } catch (const std::exception& e) {
        LogSystem::Error("MusicController: {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void MusicController::InitBackgroudMusic(std::int32_t sceneId)
{
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(sceneId);
    if (!row)
        return;
    const std::vector<Engine::AudioSource*> sources = AudioSources(GetGameObject());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        Engine::AudioSource* source = sources[i];
        // A source that plays keeps its clip.
        if (source->IsPlaying())
            continue;
        // An empty path or a clip that fails to load leaves the source's earlier clip and volume
        // in place. When a clip is set, the story sources take the background music's volume too.
        const std::string& path = i == 0 ? row->m_BkMusic : row->m_StoryMusic;
        if (path.empty())
            continue;
        std::shared_ptr<Engine::AudioClip> clip = Engine::Resources::Load<Engine::AudioClip>(path);
        if (!clip)
            continue;
        source->SetClip(std::move(clip));
        source->SetVolume(row->m_BkMusicVolume);
    }
}

void MusicController::PlayBackgroudMusic()
{
    // The row comes from the cache's current scene, not from the id given to InitBackgroudMusic,
    // so curSceneId must be up to date before the play event.
    const Data_SceneConfig* row =
        SceneConfigProvider::Instance().GetSceneConfigById(UIDataCache::Instance().curSceneId);
    // Without a row only the background music starts. Type 3 with sub-type 0 or type 1 with
    // sub-type 5 also gives background alone, while type 1 with sub-type 2, or type 2 with any
    // sub-type, starts both.
    bool story = false;
    if (row) {
        const int type = row->m_Type;
        const int sub = row->m_SubType;
        // PvP of sub-type 0 and PvE of sub-types 0 and 5 start the story
        // music only when the world resumes it.
        if (type == 3)
            story = sub != 0;
        else if (type == 1)
            story = sub != 0 && sub != 5;
        else
            story = true;
    }
    // The first argument 0 means resume and the second is the source index. With a single source
    // the request for index 1 is dropped by the range check, and the background music still
    // starts.
    if (story)
        PauseOrResumeBackgroudMusic(0, 1);
    PauseOrResumeBackgroudMusic(0, 0);
}

void MusicController::PauseOrResumeBackgroudMusic(std::int32_t pause, std::int32_t index)
{
    const std::vector<Engine::AudioSource*> sources = AudioSources(GetGameObject());
    if (index < 0 || static_cast<std::size_t>(index) >= sources.size())
        return;
    Engine::AudioSource* source = sources[static_cast<std::size_t>(index)];
    // The engine's sources have no pause: a paused clip starts again from
    // its beginning when resumed.
    if (pause <= 0) {
        // A source that already plays is left alone, so a repeated resume does not throw the music
        // back to its beginning.
        if (!source->IsPlaying() && source->Clip())
            source->Play();
    } else if (source->IsPlaying()) {
        source->Stop();
    }
}

void MusicController::StopBackgroudMusic()
{
    for (Engine::AudioSource* source : AudioSources(GetGameObject()))
        if (source->IsPlaying())
            source->Stop();
}

// ---- HorseUnit ----

void HorseUnit::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("AudioVolume", AudioVolume);
    fields.Read("PlayInterval", PlayInterval);
}

// The first sound also waits a full interval. Until this runs, m_Wait is -1 and OnUpdate counts
// nothing.
void HorseUnit::OnStart() { m_Wait = PlayInterval; }

// While m_CanPlay is false a sound is running and is polled until it ends; while it is true,
// m_Wait counts the silence down. With an interval of 5 and updates of 0.5 seconds, the tenth
// update brings m_Wait to 0 and plays. An interval of 0 plays on the next update; a negative one
// reads as no wait, so nothing plays.
void HorseUnit::OnUpdate()
{
    try {
        if (m_Silent)
            return;
        if (!m_CanPlay) {
            Engine::AudioSource* current = m_CurAudio.Get();
            if (current && current->IsPlaying())
                return;
            // Finished (or gone): the silence after it begins.
            m_CanPlay = true;
            m_CurAudio = nullptr;
            m_Wait = PlayInterval;
            return;
        }
        if (m_Wait < 0.0f)
            return;
        m_Wait -= Engine::Time::DeltaTime();
        if (m_Wait <= 0.0f) {
            // Marked as not waiting before the call: if RandomPlay throws, the unit goes idle
            // instead of failing and logging again on each update.
            m_Wait = -1.0f;
            RandomPlay();
        }
    } catch (const std::exception& e) {
        LogSystem::Error("HorseUnit: {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void HorseUnit::RandomPlay()
{
    const std::vector<Engine::AudioSource*> sources = GetGameObject().GetComponents<Engine::AudioSource>();
    if (sources.empty()) {
        // This is final for the component: sources added to the object later are not noticed,
        // since OnUpdate returns before it looks.
        m_Silent = true;
        return;
    }
    // The main thread's generator: the logic's draws stay the logic's.
    const int index = Helper::Random::Next(0, static_cast<int>(sources.size()));
    Engine::AudioSource* source = sources[static_cast<std::size_t>(index)];
    // Applied at each play, so a changed AudioVolume takes effect with the next sound.
    source->SetVolume(AudioVolume);
    source->Play();
    m_CanPlay = false;
    m_CurAudio = source;
}

// ---- UIGetMainCameraInfo, CopySceneView ----

void UIGetMainCameraInfo::OnStart()
{
    UIDataCache& cache = UIDataCache::Instance();
    Engine::Transform& transform = GetTransform();
    if (cache.m_IsSceneCameraInit) {
        transform.SetLocalPosition(cache.MainSceneCameraPos);
        transform.SetLocalEulerAngles(cache.MainSceneCameralocalEulerAngles);
        return;
    }
    // The pose is stored in local terms, so it gives the same view later only if the camera's
    // parent stands the same way.
    cache.MainSceneCameralocalEulerAngles = transform.LocalEulerAngles();
    cache.MainSceneCameraPos = transform.LocalPosition();
    cache.m_IsSceneCameraInit = true;
}

// The rotation is set in world space and the position in local space: the object sits at its
// parent's origin but does not take over the parent's rotation.
void CopySceneView::OnStart()
{
    GetTransform().SetRotation(Engine::Quaternion::Identity());
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}
