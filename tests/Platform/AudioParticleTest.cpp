/*
 * Tests audio sources, the audio listener and particle systems by stepping the engine through a
 * counted number of frames. The tests create game objects, add components to them, advance time
 * with RunFrames and read back the state the components report. Clip lengths and particle
 * durations are chosen to end between two RunFrames calls, so a change to the frame length behind
 * RunFrames can break the expectations here.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Audio/AudioListener.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::ParticleSystem;

std::shared_ptr<AudioClip> MakeClip(const std::string& name, float length)
{
    // The last argument is cut to a whole number: 0.25f times 22050 is 5512.5, which becomes 5512.
    return std::make_shared<AudioClip>(name, length, 1, 22050, static_cast<long long>(length * 22050));
}

class AudioParticleTest : public EngineTest { };

TEST_F(AudioParticleTest, ASourceKeepsWhatItPlayedAndWhen)
{
    auto* source = Engine::CreateGameObject("Mecha")->AddComponent<AudioSource>();
    // No clip is set yet, so Play reports failure. The history size of 2 checked below shows that
    // this call leaves no entry.
    EXPECT_FALSE(source->Play());
    source->SetClip(MakeClip("step", 0.25f));
    source->SetDopplerLevel(0.0f);
    RunFrames(2);
    ASSERT_TRUE(source->Play());
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_TRUE(source->PlayOneShot(MakeClip("hit", 1.0f), 0.5f));
    RunFrames(3);
    // One-shots count as playing too: the 1.0 clip keeps the source busy after the 0.25 clip has
    // run out.
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(8);
    EXPECT_FALSE(source->IsPlaying());

    const auto& history = source->History();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].Clip->Name(), "step");
    EXPECT_FALSE(history[0].OneShot);
    EXPECT_EQ(history[0].Frame, 2);
    EXPECT_EQ(history[1].Clip->Name(), "hit");
    EXPECT_TRUE(history[1].OneShot);
    EXPECT_FLOAT_EQ(history[1].Volume, 0.5f);
    EXPECT_FALSE(source->PlayOneShot(nullptr));
}

TEST_F(AudioParticleTest, ALoopingSourcePlaysUntilStoppedWhateverTheTimeScale)
{
    auto* source = Engine::CreateGameObject("Ambience")->AddComponent<AudioSource>();
    source->SetClip(MakeClip("wind", 0.3f));
    source->SetLoop(true);
    source->Play();
    Engine::Time::SetTimeScale(0.0f);
    // The time scale is zero for all ten frames, yet the source goes on playing, and Stop then
    // takes effect without another frame.
    RunFrames(10);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    source->SetVolume(3.0f);
    EXPECT_EQ(source->Volume(), 1.0f);
}

TEST_F(AudioParticleTest, SourcesOfAnObjectComeInComponentOrderAndTheListenerIsTheLastEnabled)
{
    Engine::GameObject* object = Engine::CreateGameObject("Mecha");
    auto* first = object->AddComponent<AudioSource>();
    auto* second = object->AddComponent<AudioSource>();
    EXPECT_EQ(object->GetComponents<AudioSource>(), (std::vector<AudioSource*>{first, second}));
    EXPECT_EQ(Engine::AudioListener::Current(), nullptr);
    auto* listener = Engine::CreateGameObject("Camera")->AddComponent<Engine::AudioListener>();
    EXPECT_EQ(Engine::AudioListener::Current(), listener);
    listener->SetEnabled(false);
    EXPECT_EQ(Engine::AudioListener::Current(), nullptr);
}

TEST_F(AudioParticleTest, ParticlesPlayOnAwakeForTheirDurationAndActOnChildren)
{
    Engine::GameObject* root = Engine::CreateGameObject("Effect");
    auto* outer = root->AddComponent<ParticleSystem>();
    outer->SetLoop(false);
    outer->SetDuration(0.5f);
    Engine::GameObject* child = Engine::CreateGameObject("Sparks");
    child->GetTransform().SetParent(&root->GetTransform());
    auto* inner = child->AddComponent<ParticleSystem>();
    EXPECT_TRUE(outer->IsPlaying());
    EXPECT_TRUE(inner->IsPlaying());

    // Speed 2 uses up the duration twice as fast. With frames of about 0.1, two frames advance the
    // system by 0.4 and the third takes it to 0.6, past 0.5.
    outer->SetPlaybackSpeed(2.0f);
    RunFrames(2);
    EXPECT_TRUE(outer->IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(outer->IsPlaying());
    EXPECT_TRUE(inner->IsPlaying());

    // The outer system has already ended by itself, but Stop still passes on to the child.
    // Play(false) below leaves the child out.
    outer->Stop();
    EXPECT_FALSE(inner->IsPlaying());
    outer->Play(false);
    EXPECT_TRUE(outer->IsPlaying());
    EXPECT_FALSE(inner->IsPlaying());
    outer->Clear();
    EXPECT_EQ(inner->ClearCount(), 1);
    EXPECT_EQ(root->GetComponentsInChildren<ParticleSystem>().size(), 2u);
    EXPECT_EQ(Engine::FindObjectsOfType<ParticleSystem>(), (std::vector<ParticleSystem*>{outer, inner}));
    // A negative duration is refused and the earlier value stays.
    outer->SetDuration(-1.0f);
    EXPECT_EQ(outer->Duration(), 0.5f);
}

}
}
