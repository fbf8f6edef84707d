// The order of a world tick's steps and the way a scene is loaded and
// entered, seen through what the steps touch: the queued actions, the story
// host's calls and a scene logic that records its runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Common/DataTable/Scene/SceneLogicConfig.h"
#include "SceneLogic/ISceneLogic.h"
#include "SceneLogic/SceneLogicManager.h"
#include "WorldFixture.h"

using namespace WorldTests;

namespace {

class WorldTickOrderTest : public WorldTickFixture { };

TEST_F(WorldTickOrderTest, FirstEntryOfACityScenePreloadsStoriesStartsStoryOneAndMarksItEntered)
{
    SceneResource* scene = LoadScene(c_City);
    ASSERT_NE(scene, nullptr);
    m_Stories.Take();
    Watch(GfxTopics::GeEnterScene);
    LogCapture log;
    const std::vector<std::string> calls = TickWithAnAction();
    const std::vector<std::string> expected{"preload:1", "preload:2", "preload:3", "preload:4", "preload:5",
                                            "preload:6", "preload:7", "preload:8", "preload:9", "start:1",
                                            "action",    "tick",      "gmtick"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(scene->IsSuccessEnter());
    EXPECT_EQ(log.CountContaining("[Info]:SceneResource.NotifyUserEnter"), 1u);
    EXPECT_FALSE(scene->IsWaitRoomServerConnect());
    EXPECT_EQ(RunGfx(), std::vector<std::string>{"ge_enter_scene/ui"});

    // The first entry runs once per scene resource.
    const std::vector<std::string> next = TickWithAnAction();
    EXPECT_EQ(std::count(next.begin(), next.end(), "preload:1"), 0);
    EXPECT_TRUE(RunGfx().empty());
}

TEST_F(WorldTickOrderTest, AFirstEntryThatThrowsIsNotRunAgainOnEveryTick)
{
    struct ThrowingStories : RecordingStories {
        void PreloadStoryInstance(int id) override
        {
            RecordingStories::PreloadStoryInstance(id);
            if (id == 3)
                throw std::runtime_error("broken story 3");
        }
    } stories;
    Environment::Instance().StoryCommands.Wire(&stories);
    struct Rewire {
        RecordingStories& original;
        ~Rewire() { Environment::Instance().StoryCommands.Wire(&original); }
    } rewire{m_Stories};
    ASSERT_NE(LoadScene(c_City), nullptr);
    stories.Take();
    AdvanceMs(40);
    EXPECT_THROW(World().Tick(), std::runtime_error);
    EXPECT_EQ(stories.Take(), (std::vector<std::string>{"preload:1", "preload:2", "preload:3"}));
    for (int i = 0; i < 3; ++i) {
        AdvanceMs(40);
        EXPECT_NO_THROW(World().Tick());
        const std::vector<std::string> calls = stories.Take();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "preload:1"), 0);
    }
}

TEST_F(WorldTickOrderTest, StepsOfAnEnteredSceneRunInTheirOrderPerSceneKind)
{
    struct Case {
        int scene;
        std::vector<std::string> secondTick;
    };
    const Case cases[] = {
        // Queued actions, then the AI and story tick, the GM stories and the
        // scene logics of every kind.
        {c_City, {"action", "tick", "gmtick", "logic"}},
        // Neither the AI and story tick nor the recovery of battle scenes.
        {c_ServerSelect, {"action", "gmtick", "logic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        World().ResetForTests();
        ASSERT_NE(LoadScene(c.scene), nullptr);
        TickWithAnAction();  // the first entry
        ASSERT_TRUE(World().Scenes().GetCurScene()->IsSuccessEnter());
        ASSERT_NE(World().SceneLogicInfoManager().AddSceneLogicInfo(1, &m_LogicConfig), nullptr);
        TickWithAnAction();
        EXPECT_EQ(TickWithAnAction(), c.secondTick);
        EXPECT_EQ(TickWithAnAction(), c.secondTick);
    }
}

TEST_F(WorldTickOrderTest, TicksLessThan40MsApartRunNoStep)
{
    ASSERT_NE(LoadScene(c_City), nullptr);
    TickWithAnAction();
    QueueRecordedAction();
    AdvanceMs(39);
    World().Tick();
    EXPECT_TRUE(m_Stories.Take().empty());
    AdvanceMs(1);
    World().Tick();
    EXPECT_EQ(m_Stories.Take(), (std::vector<std::string>{"action", "tick", "gmtick"}));
}

TEST_F(WorldTickOrderTest, ASceneIsLoadedThenWaitsForItsEntryThenIsEntered)
{
    struct State {
        bool waitLoad, waitEntry, entered;
    };
    auto stateOf = [](const SceneResource& s) {
        return State{s.IsWaitSceneLoad(), s.IsWaitRoomServerConnect(), s.IsSuccessEnter()};
    };
    auto expectState = [&](const SceneResource& s, State want, const char* what) {
        const State got = stateOf(s);
        EXPECT_EQ(got.waitLoad, want.waitLoad) << what;
        EXPECT_EQ(got.waitEntry, want.waitEntry) << what;
        EXPECT_EQ(got.entered, want.entered) << what;
    };

    ASSERT_TRUE(World().Scenes().ChangeScene(c_City));
    EXPECT_EQ(m_Stories.Take(), std::vector<std::string>{"reset"}) << "the change resets the story host";
    SceneResource* scene = World().Scenes().GetCurScene();
    ASSERT_NE(scene, nullptr);
    expectState(*scene, {true, true, false}, "loading");
    // While the level loads, the tick idles: queued actions stay queued.
    EXPECT_TRUE(TickWithAnAction().empty());

    // The loader hands over the scene's map data on the main thread.
    const MapDataProvider* map = DeliverUnits(c_City, "Id\tPos\n1\t4,0,6\n");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(scene->StaticData(), map);
    expectState(*scene, {true, true, false}, "map data in, level still loading");
    EXPECT_TRUE(TickWithAnAction().empty());

    scene->OnLoadFinish();
    expectState(*scene, {false, true, false}, "loaded, waiting for the entry");

    const std::vector<std::string> calls = TickWithAnAction();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "start:1"), calls.end());
    // The two actions that waited run first, then the one of this tick.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "action"), 3);
    expectState(*scene, {false, false, true}, "entered");
    EXPECT_EQ(World().Scenes().GetCurSceneId(), c_City);
}

TEST_F(WorldTickOrderTest, ASceneNotEnteredWithinAMinuteRaisesOneTimeOutPromptAMinute)
{
    Watch(GfxTopics::GeShowDialog);
    ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage));  // still loading: never entered
    m_Stories.Take();
    RunGfx();
    struct Step {
        std::int64_t advanceMs;
        std::size_t prompts;
        bool actionsRun;
    };
    const Step steps[] = {
        {60'000, 0, false},                 // a minute after the change: not yet
        {40, 1, true},                      // the prompt's tick runs the queued actions
        {40, 0, false},                     // then the world idles again
        {59'960, 0, false}, {40, 1, true},  // a minute after the last prompt
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(m_Now + step.advanceMs);
        QueueRecordedAction();
        AdvanceMs(step.advanceMs);
        World().Tick();
        EXPECT_EQ(RunGfx().size(), step.prompts);
        EXPECT_EQ(!m_Stories.Take().empty(), step.actionsRun);
    }
}

}  // namespace
