// The scene pieces: the music controller's load, start and pause on the
// "music" events (and its stop), the horse's random sounds with their
// silences, the main-city camera pose kept from the first visit, and the
// view reset.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/Helper.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/maincity/SceneMusic.h"

namespace FrontendTests {
namespace {

// Checks scene components that work by themselves once attached to an object. The music controller
// is driven by topics on the logic system's gfx channel and reads the scene table and
// UIDataCache's current scene; the horse is driven by frames alone; the camera and view components
// do their work in the first frame after they are added. UIDataCache is shared state that outlives
// a test, so the fixture saves the scene id and puts it back.
constexpr const char* c_Background = "UI/Scene/StageUnlock";
constexpr const char* c_Story = "UI/Battle/AreaClearBig";

class SceneMusicTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        // Row 1001 names the same two clips as row 1 but the other way round, so a load shows
        // which source took a new clip. Rows 3001 to 3003 have no story clip and no volume. The
        // leading std::string is needed, since two character pointers can't be joined with +.
        std::istringstream scenes(std::string("Id\tName\tType\tSubType\tBkMusic\tBkMusicVolume\tStoryMusic\n") +
                                  "1\tCity\t0\t\t" + c_Background + "\t0.6\t" + c_Story + "\n" + "1001\tStage\t1\t0\t" +
                                  c_Story + "\t\t" + c_Background + "\n" + "3001\tTraining\t1\t5\t" + c_Background +
                                  "\t\t\n" + "3002\tArena\t3\t0\t" + c_Background + "\t\t\n" + "3003\tLadder\t3\t2\t" +
                                  c_Background + "\t\t\n");
        SceneConfigProvider::Instance().Load(&scenes);
        m_Cache = UIDataCache::Instance().curSceneId;
    }
    void TearDown() override
    {
        UIDataCache::Instance().curSceneId = m_Cache;
        // Makes the next test a first visit again; with the flag left on, a new camera would take
        // the pose kept from this test.
        UIDataCache::Instance().m_IsSceneCameraInit = false;
        ToolkitFixture::TearDown();
    }
    // The "Audio" object: the controller and its background and story sources.
    std::vector<Engine::AudioSource*> MakeAudio()
    {
        Engine::GameObject* audio = Engine::CreateGameObject("Audio");
        m_Controller = audio->AddComponent<MusicController>();
        audio->AddComponent<Engine::AudioSource>();
        audio->AddComponent<Engine::AudioSource>();
        RunFrames(1);
        return audio->GetComponents<Engine::AudioSource>();
    }
    static void Publish0(const GfxTopic<>& topic) { LogicSystem::EventChannelForGfx().Publish(topic); }
    // Gives "none" for a source without a clip, so a failed comparison prints a readable name and
    // no null is followed.
    static std::string ClipOf(const Engine::AudioSource& source)
    {
        return source.Clip() ? source.Clip()->Name() : std::string("none");
    }

    FreshDataTables m_Tables;
    std::int32_t m_Cache = 0;
    MusicController* m_Controller = nullptr;
};

TEST_F(SceneMusicTest, TheSceneKindDecidesWhetherTheStoryMusicStartsWithTheBackground)
{
    struct Case {
        const char* Name;
        int Scene;
        bool Story;
    };
    // The scene kind alone has to decide. Only curSceneId changes between the cases, with no new
    // load, so the story source keeps the clip of scene 1 throughout; in 3001 it stays silent
    // although it has a clip to play. The background starts even for 77, which has no row.
    const Case cases[] = {
        {"main city", 1, true},
        {"PvE of sub-type 0", 1001, false},
        {"PvE of sub-type 5", 3001, false},
        {"PvP of sub-type 0", 3002, false},
        {"PvP of sub-type 2", 3003, true},
        {"a scene without a row", 77, false},
    };
    std::vector<Engine::AudioSource*> sources = MakeAudio();
    ASSERT_EQ(sources.size(), 2u);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeInitBackgroudMusic, 1);
    ASSERT_NE(sources[0]->Clip(), nullptr);
    ASSERT_NE(sources[1]->Clip(), nullptr);
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(sources[1]->Volume(), 0.6f) << "the story source takes the background volume";
    const std::string background = ClipOf(*sources[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Stops both sources first, so what plays afterwards was started by this case and is not
        // left over from the one before.
        Publish0(GfxTopics::GeStopBackgroudMusic);
        EXPECT_FALSE(sources[0]->IsPlaying());
        EXPECT_FALSE(sources[1]->IsPlaying());
        UIDataCache::Instance().curSceneId = c.Scene;
        Publish0(GfxTopics::GePlayBackgroudMusic);
        EXPECT_TRUE(sources[0]->IsPlaying());
        EXPECT_EQ(sources[1]->IsPlaying(), c.Story);
    }

    // In a PvE scene of sub-type 0 the world resumes the story music when a
    // story ends and pauses it during the next.
    UIDataCache::Instance().curSceneId = 1001;
    Publish0(GfxTopics::GeStopBackgroudMusic);
    Publish0(GfxTopics::GePlayBackgroudMusic);
    EXPECT_FALSE(sources[1]->IsPlaying());
    // The first argument is 0 to resume and 1 to pause; 1 as the second picks the story source.
    // Resuming starts it even though the play topic left it silent in this scene.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GePauseOrResumeBackgroudMusic, 0, 1);
    EXPECT_TRUE(sources[1]->IsPlaying());
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GePauseOrResumeBackgroudMusic, 1, 1);
    EXPECT_FALSE(sources[1]->IsPlaying());
    // With 7 in place of 1 the story source must not start: the load below relies on it being
    // silent.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GePauseOrResumeBackgroudMusic, 0, 7);

    // Loading while the background plays leaves its clip; the silent story
    // source takes the new scene's.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeInitBackgroudMusic, 1001);
    // Row 1001 has the other clip as its background, so an unchanged name proves that the playing
    // source was left alone. Its story clip is the one row 1 uses as background, hence the same
    // name on both sources.
    EXPECT_EQ(ClipOf(*sources[0]), background);
    EXPECT_EQ(ClipOf(*sources[1]), background);
}

TEST_F(SceneMusicTest, AHorsePlaysOneSoundAtATimeWithFiveSecondsOfSilenceBetween)
{
    // A fixed seed makes the choice of sound the same in each run. The checks count how many
    // sources play and don't ask which, so they hold for any choice.
    Helper::Random::Seed(7);
    Engine::GameObject* horse = Engine::CreateGameObject("Horse");
    for (int i = 0; i < 3; ++i)
        horse->AddComponent<Engine::AudioSource>()->SetClip(
            std::make_shared<Engine::AudioClip>("neigh" + std::to_string(i), 1.0f, 1, 8000, 8000));
    HorseUnit* unit = horse->AddComponent<HorseUnit>();
    const std::vector<Engine::AudioSource*> sounds = horse->GetComponents<Engine::AudioSource>();
    auto playing = [&] {
        int count = 0;
        for (Engine::AudioSource* sound : sounds)
            count += sound->IsPlaying() ? 1 : 0;
        return count;
    };
    RunFrames(1, 0.1f);
    // 48 frames of 0.1 s are 4.8 s, just short of the first sound; the next four reach 5.2 s. The
    // start is thus held between those times, with room for rounding in the summed frame times.
    RunFrames(47, 0.1f);
    EXPECT_EQ(playing(), 0) << "still within the first 5 s";
    RunFrames(4, 0.1f);
    EXPECT_EQ(playing(), 1);
    EXPECT_FALSE(unit->CanPlay());
    ASSERT_NE(unit->CurAudio(), nullptr);
    EXPECT_FLOAT_EQ(unit->CurAudio()->Volume(), 1.0f);
    // The sound lasts 1 s, then 5 s of silence, then the next one.
    RunFrames(15, 0.1f);
    EXPECT_EQ(playing(), 0);
    EXPECT_TRUE(unit->CanPlay());
    RunFrames(40, 0.1f);
    EXPECT_EQ(playing(), 0);
    RunFrames(8, 0.1f);
    EXPECT_EQ(playing(), 1);

    // A horse without sounds stays silent.
    Engine::CreateGameObject("Mute")->AddComponent<HorseUnit>();
    // 8 s go past the first 5 s wait, so the unit reaches the point where it would pick a sound
    // and has none to pick from. Getting through these frames is the whole check.
    RunFrames(80, 0.1f);
}

TEST_F(SceneMusicTest, TheFirstCameraPoseIsKeptAndTheSceneViewIsReset)
{
    Engine::GameObject* first = Engine::CreateGameObject("CityCamera");
    first->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    first->GetTransform().SetLocalEulerAngles({30.0f, 45.0f, 0.0f});
    first->AddComponent<UIGetMainCameraInfo>();
    RunFrames(1);
    EXPECT_TRUE(UIDataCache::Instance().m_IsSceneCameraInit);
    // A later visit, the camera moved: the first pose returns.
    Engine::GameObject* later = Engine::CreateGameObject("CityCamera");
    later->GetTransform().SetLocalPosition({9.0f, 9.0f, 9.0f});
    later->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    later->AddComponent<UIGetMainCameraInfo>();
    RunFrames(1);
    const Engine::Vector3 at = later->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_FLOAT_EQ(at.z, 3.0f);
    EXPECT_NEAR(later->GetTransform().LocalEulerAngles().x, 30.0f, 1e-3f);
    EXPECT_NEAR(later->GetTransform().LocalEulerAngles().y, 45.0f, 1e-3f);

    Engine::GameObject* view = Engine::CreateGameObject("View");
    view->GetTransform().SetLocalPosition({4.0f, 5.0f, 6.0f});
    view->GetTransform().SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    // The component must bring the object to the origin with no turn, whatever pose it had; the
    // start values are all nonzero, so an axis left alone would show in the checks on it.
    view->AddComponent<CopySceneView>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(view->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(view->GetTransform().LocalPosition().z, 0.0f);
    EXPECT_NEAR(view->GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
}

}
}
