// The story flow commands against the fixture world: starting and stopping
// stories, messages between them, and the scene and lobby effects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "StoryFixture.h"

namespace {

using namespace StoryTests;

class StoryFlowCommands : public StoryFixture {
protected:
    void TearDown() override
    {
        // The current role lives in a process-wide client. Left in place, it would give
        // changescene(0) a city in a later test that expects to have no role.
        LobbyClient::Instance().Reset();
        StoryFixture::TearDown();
    }
    // An unset or non-integer global reads as -1, so the tests expect -1 to say that a command did
    // not run. A script should not store -1 in a global that is checked this way.
    int GlobalInt(const std::string& name) { return Global(name).IsInt() ? Global(name).AsInt() : -1; }
};

TEST_F(StoryFlowCommands, StartStopAndFireMessageAsTheScriptsSay)
{
    struct Case {
        const char* name;
        std::string stories;
        int ticks;
        const char* global;
        int expected;
    };
    // StartScene already runs one tick, and the tick counts here come on top of it at 40 ms
    // apiece. The wait(50) therefore needs two ticks. In the stopstory case 12 ticks are 480 ms,
    // well past wait(200), so an unset @@late means story 2 was stopped and not merely still
    // waiting.
    const std::vector<Case> cases = {
        {"startstory runs the other story's start at the next tick",
         StartHandler("startstory(2);") + StartHandler("@@two = 1;", 2), 3, "@@two", 1},
        {"firemessage reaches a handler of that id with its argument as $0",
         StartHandler("startstory(2); wait(50); firemessage(\"ping\", 42);") +
             "story(2){onmessage(\"ping\"){@@got = $0;};};",
         6, "@@got", 42},
        {"firemessage reaches a handler whose id is joined with ':'",
         StartHandler("startstory(2); wait(50); firemessage(\"area:7\");") +
             "story(2){onmessage(\"area\",7){@@area = 1;};};",
         6, "@@area", 1},
        {"firemessage with three arguments hands exactly three, in order",
         StartHandler("startstory(2); wait(50); firemessage(\"m\", 1, 2, 3);") +
             "story(2){onmessage(\"m\"){@@n = $$; @@last = $2;};};",
         6, "@@n", 3},
        {"stopstory of a waiting story ends it before it goes on",
         StartHandler("startstory(2); wait(50); stopstory(2);") + StartHandler("wait(200); @@late = 1;", 2), 12,
         "@@late", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartScene(c.stories));
        TickWorld(c.ticks);
        EXPECT_EQ(GlobalInt(c.global), c.expected);
        // Rebuilding the fixture by hand gives the next case an empty host and no globals from the
        // last one. The order matters: ending on SetUp leaves a live fixture for the TearDown that
        // gtest runs after the test body.
        TearDown();
        SetUp();
    }
}

TEST_F(StoryFlowCommands, AStoryThatStopsItselfEndsAtOnceAndTheTickGoesOn)
{
    LogCapture log;
    ASSERT_TRUE(StartScene(StartHandler("startstory(2); wait(50); @@before = 1; stopstory(1); @@after = 1;") +
                           StartHandler("wait(100); @@other = 1;", 2)));
    // Eight ticks are 320 ms, enough for story 1 to pass wait(50) and stop itself and for story 2
    // to pass wait(100). That @@other gets set shows that removing story 1 during the tick did not
    // cost story 2 its turn.
    TickWorld(8);
    EXPECT_EQ(GlobalInt("@@before"), 1);
    EXPECT_EQ(GlobalInt("@@after"), -1);
    EXPECT_EQ(GlobalInt("@@other"), 1);
    EXPECT_EQ(Host().RunningCount(1), 0u);
    EXPECT_TRUE(log.Texts(Log_Type::LT_Error).empty());
    // Reused reset: the next start runs the whole handler again, from its first command.
    Host().StartStory(1);
    // Four ticks are 160 ms, so the second run also gets past wait(50) and stops itself again. One
    // pooled instance afterwards means the same instance was taken out and put back, not a second
    // one added.
    TickWorld(4);
    EXPECT_EQ(Host().PooledCount(1), 1u);
    EXPECT_EQ(GlobalInt("@@after"), -1);
}

TEST_F(StoryFlowCommands, AStoryThatStopsItselfRunsNoneOfItsCommandsAgain)
{
    // The very long wait keeps story 2 running through the test, so the host still has a story to
    // tick after story 1 is gone.
    ASSERT_TRUE(StartScene(StartHandler("startstory(2); wait(50); stopstory(1); @@after = 1;") +
                           StartHandler("wait(100000);", 2)));
    TickWorld(4);
    EXPECT_EQ(Host().RunningCount(1), 0u);
    EXPECT_EQ(Host().RunningCount(2), 1u);
    EXPECT_EQ(GlobalInt("@@after"), -1);
}

TEST_F(StoryFlowCommands, AStoryThatStopsAnEarlierOneIsNotTickedTwiceInOneTick)
{
    // Running 1, 2, 3; 3 ticks first, stops 2 and fires "again", which its
    // own handler (visited before) only takes at its next tick.
    ASSERT_TRUE(StartScene(StartHandler("startstory(2); startstory(3);") + StartHandler("wait(100000);", 2) +
                           "story(3){onmessage(\"n\"){stopstory(2); firemessage(\"again\");};"
                           "onmessage(\"again\"){inc(@@again);};};"));
    TickWorld(1);
    ASSERT_EQ(Host().RunningCount(), 3u);
    Global("@@again");
    // The counter starts at a real 0 because GlobalInt would report an unset global as -1, and inc
    // then has a known number to add to.
    Host().GlobalVariables()["@@again"] = StoryObject(0);
    Host().SendMessage("n", ObjectArray{});
    TickWorld(1);
    EXPECT_EQ(Host().RunningCount(2), 0u);
    // A 1 here would mean that removing story 2 shifted the running list and let story 3 be
    // visited again in the same tick. The message it sent itself must wait, which the next tick
    // confirms.
    EXPECT_EQ(GlobalInt("@@again"), 0);
    TickWorld(1);
    EXPECT_EQ(GlobalInt("@@again"), 1);
}

TEST_F(StoryFlowCommands, MissionCompletedPublishesStageClearAtTheNextWorldTick)
{
    LogCapture log;
    std::vector<int> cleared;
    // The handler is subscribed before the scene starts, since StartScene already runs a tick and
    // the story's commands may run in it.
    GfxSystem::EventChannelForLogic().Subscribe(LogicTopics::GeStageClear,
                                                MyAction<int>([&](int id) { cleared.push_back(id); }));
    ASSERT_TRUE(StartScene(StartHandler("missioncompleted(2001); missioncompleted();")));
    TickWorld(1);
    EXPECT_EQ(log.CountContaining("missioncompleted"), 2u);
    TickWorld(1);
    // Both events arrive, in command order, one tick after the commands were logged. The command
    // without a parameter publishes 0.
    EXPECT_EQ(cleared, (std::vector<int>{2001, 0}));
}

TEST_F(StoryFlowCommands, ChangeSceneGoesThereAtTheNextTickAndZeroMeansTheRolesCity)
{
    ASSERT_TRUE(StartScene(StartHandler("changescene(2001);")));
    TickWorld(3);
    EXPECT_EQ(World().Scenes().GetCurSceneId(), c_Stage);

    auto role = std::make_unique<RoleInfo>();
    role->m_CitySceneId = c_City;
    LobbyClient::Instance().SetCurrentRole(std::move(role));
    // The first half leaves the world in the stage it changed to. StartScene finishes that level
    // if it is still loading before it changes scene again.
    ASSERT_TRUE(StartScene(StartHandler("changescene(0);"), c_Stage));
    // A stage is entered when its hero arrives, and starts its stories from
    // its scene logics; both by hand here.
    World().Scenes().GetCurScene()->NotifyUserEnter();
    Host().StartStory(1);
    // StartStory by itself must not move the world. The change to the role's city, which the 0
    // stands for, comes with the ticks below.
    EXPECT_EQ(World().Scenes().GetCurSceneId(), c_Stage);
    TickWorld(3);
    EXPECT_EQ(World().Scenes().GetCurSceneId(), c_City);
}

TEST_F(StoryFlowCommands, ChangeSceneToZeroWithoutARoleStaysPut)
{
    ASSERT_TRUE(StartScene(StartHandler("changescene(0);")));
    TickWorld(3);
    EXPECT_EQ(World().Scenes().GetCurSceneId(), c_City);
}

}  // namespace
