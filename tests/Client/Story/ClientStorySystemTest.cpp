// The story host against a world: stories of the scene start at its first
// tick, share their globals, and are recycled when they end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Common/Foundation/Format.h"
#include "StoryFixture.h"
#include "StorySystem/StoryCommandManager.h"
#include "StorySystem/StoryValueManager.h"

namespace {

using namespace StoryTests;

// Checks how client stories start, run, stop and are reused, by playing small scripts in a scene
// and looking at the host's counts and the scene's globals. StartScene supplies the story text and
// enters the scene, TickWorld lets the handlers run, and a message sent to the host is handled in
// the tick that follows. The globals show how far a handler came. PooledCount also includes
// instances that are running, so two running instances of a story give a pooled count of two, and
// the count stays when they end.
class ClientStoryHost : public StoryFixture {
protected:
    // Ticks until the global is set, at most maxTicks; the ticks it took, or -1.
    int TicksUntilGlobal(const std::string& name, int maxTicks = 10)
    {
        // Ticks before it looks, so the smallest result is 1, even for a global that was set
        // before the call. A global that holds null counts as not set.
        for (int i = 1; i <= maxTicks; ++i) {
            TickWorld(1);
            if (!Global(name).IsNull())
                return i;
        }
        return -1;
    }
};

TEST_F(ClientStoryHost, StoryOneOfAPureClientSceneStartsAtTheFirstTickAndSetsAGlobal)
{
    // The handler ends with terminate(), which is what brings the running count to 0 below; a
    // handler that merely reaches its end leaves its story waiting for messages.
    ASSERT_TRUE(StartScene(StartHandler("@@seen = 7; terminate();")));
    TickWorld(2);
    ASSERT_TRUE(Global("@@seen").IsInt());
    EXPECT_EQ(Global("@@seen").AsInt(), 7);
    // Terminated: recycled, nothing left running.
    EXPECT_EQ(Host().RunningCount(), 0u);
    // The ended instance remains in the pool for the next start, so this is 1 while nothing runs.
    EXPECT_EQ(Host().PooledCount(1), 1u);
}

TEST_F(ClientStoryHost, AThrowingCommandStopsItsStoryWithOneLineAndTheRestGoesOn)
{
    // Opened before the scene is entered, because the test counts every error line, including
    // those written while the stories are built and started.
    LogCapture log;
    // "&&" of a text raises; story 2, started first, must keep running.
    ASSERT_TRUE(StartScene(StartHandler("startstory(2); @@x = \"abc\"; @@y = @@x && 1; @@after = 1;") +
                           StartHandler("wait(100); @@two = 1;", 2)));
    // Gives the GM runner work for the same tick in which story 1 fails. If the failure escaped
    // the host, the tick would end before this global is set.
    World().Missions().ExecCommand("@@gm = 1");
    TickWorld(1);
    EXPECT_EQ(Host().RunningCount(1), 0u);
    EXPECT_EQ(Host().RunningCount(2), 1u);
    // The handler stopped at the failing assignment: @@y received nothing and the command behind
    // it did not run.
    EXPECT_TRUE(Global("@@after").IsNull());
    EXPECT_TRUE(Global("@@y").IsNull());
    // The world ticked the GM runner after the failing story.
    EXPECT_TRUE(ClientGmStorySystem::Instance().GlobalVariables().count("@@gm") != 0);
    // Story 2 is still inside its wait(100) when story 1 fails, so its global can only appear if
    // it is ticked in later ticks as well.
    EXPECT_GT(TicksUntilGlobal("@@two"), 0);
    EXPECT_EQ(log.CountContaining("Story 1 message start: a command failed, the story stops"), 1u);
    EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), 1u);
    // Recycled: a new start takes the same instance, reset, and fails again once.
    Host().StartStory(1);
    TickWorld(1);
    // Still one instance after the second start, so the failed one was taken again instead of a
    // new one being built. The second error line below shows that its handler ran from the
    // beginning.
    EXPECT_EQ(Host().PooledCount(1), 1u);
    EXPECT_EQ(Host().RunningCount(1), 0u);
    EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), 2u);
}

TEST_F(ClientStoryHost, TwoInstancesOfAStoryBothGetMessagesAndStopStoryEndsBoth)
{
    // Story 1 sets the counter to 0 and starts story 3 twice, then stays alive without a
    // terminate() so that it can answer "stop" later on.
    ASSERT_TRUE(StartScene("story(1){onmessage(\"start\"){@@pings = 0; startstory(3); startstory(3);};"
                           "onmessage(\"stop\"){stopstory(3);};};"
                           "story(3){onmessage(\"ping\"){inc(@@pings);};};"));
    TickWorld(1);
    ASSERT_EQ(Host().RunningCount(3), 2u);
    EXPECT_EQ(Host().PooledCount(3), 2u);
    Host().SendMessage("ping", ObjectArray{});
    TickWorld(1);
    // One message reaches both instances and they share the global, so it goes from 0 to 2 in a
    // single tick.
    EXPECT_EQ(Global("@@pings").AsInt(), 2);
    Host().SendMessage("stop", ObjectArray{});
    TickWorld(1);
    EXPECT_EQ(Host().RunningCount(3), 0u);
    // With both instances stopped the message finds no receiver. The count stays 2, where a
    // leftover instance would have made it 3 or 4.
    Host().SendMessage("ping", ObjectArray{});
    TickWorld(1);
    EXPECT_EQ(Global("@@pings").AsInt(), 2);
}

TEST_F(ClientStoryHost, MissingStoriesLogOnlyWhenStarted)
{
    LogCapture log;
    // No scene yet: its id 0 has no scene row.
    Host().PreloadStoryInstance(1);
    EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), 0u);
    Host().StartStory(1);
    // The lack of a scene row and the lack of a story within a known scene are logged with
    // different texts; the second form is checked further down with the id of the city.
    EXPECT_EQ(log.CountContaining(StringFormat("Can't find story config, story:{0} scene:{1} !", 1, 0)), 1u);

    ASSERT_TRUE(StartScene(StartHandler("")));
    log.Clear();
    // Stories 2 to 9 are missing in the city: their preloads were silent.
    EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), 0u);
    Host().StartStory(5);
    EXPECT_EQ(log.CountContaining(StringFormat("Can't load story config, story:{0} scene:{1} !", 5, c_City)), 1u);
    EXPECT_EQ(Host().RunningCount(5), 0u);
}

TEST_F(ClientStoryHost, OnlyStoriesOneToNineArePreloaded)
{
    // Story 10 has the same form as the others, so its number alone keeps it out of the pool.
    std::string stories;
    for (int id = 1; id <= 10; ++id)
        stories += "story(" + std::to_string(id) + "){onmessage(\"start\"){};};";
    ASSERT_TRUE(StartScene(stories));
    for (int id = 1; id <= 9; ++id)
        EXPECT_EQ(Host().PooledCount(id), 1u) << id;
    EXPECT_EQ(Host().PooledCount(10), 0u);
    EXPECT_EQ(Host().PooledCount(0), 0u);
}

TEST_F(ClientStoryHost, AStoryStartedByACommandRunsItsStartAtTheNextTick)
{
    ASSERT_TRUE(StartScene(StartHandler("startstory(2);") + StartHandler("@@two = 1;", 2)));
    // Story 1 ran its start in the scene's first tick at the latest.
    for (int i = 0; i < 3 && Host().RunningCount(2) == 0; ++i)
        TickWorld(1);
    ASSERT_EQ(Host().RunningCount(2), 1u);
    EXPECT_TRUE(Global("@@two").IsNull());
    TickWorld(1);
    EXPECT_EQ(Global("@@two").AsInt(), 1);
}

TEST_F(ClientStoryHost, GlobalsAreTheScenesOwnAndEndWithIt)
{
    ASSERT_TRUE(StartScene(StartHandler("@@scene = 1;")));
    TickWorld(1);
    ASSERT_TRUE(Global("@@scene").IsInt());
    // The GM runner has a table of globals of its own, so a name set by a scene's story does not
    // appear there.
    EXPECT_EQ(ClientGmStorySystem::Instance().GlobalVariables().count("@@scene"), 0u);
    ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage, true));
    EXPECT_TRUE(Global("@@scene").IsNull());
    // The story did not terminate itself; the scene change ended it and took the globals with it.
    EXPECT_EQ(Host().RunningCount(), 0u);
}

TEST_F(ClientStoryHost, ASceneChangeTakesTheNextScenesStoriesNotPooledOnes)
{
    // Both texts use the id 1 in the same scene, so a pool looked up by id alone would hand out
    // the first story again and leave 1 in the global.
    ASSERT_TRUE(StartScene(StartHandler("@@which = 1;")));
    TickWorld(1);
    ASSERT_EQ(Global("@@which").AsInt(), 1);
    // The same scene entered again with other stories: no instance of the
    // first text may be handed out.
    ASSERT_TRUE(StartScene(StartHandler("@@which = 2;")));
    TickWorld(1);
    EXPECT_EQ(Global("@@which").AsInt(), 2);
    // One instance and not two: that of the first text was dropped and not kept beside the new
    // one.
    EXPECT_EQ(Host().PooledCount(1), 1u);
}

TEST_F(ClientStoryHost, NoClientStoryTicksInAPvpScene)
{
    ASSERT_TRUE(StartScene(StartHandler("@@ran = 1;"), c_Arena));
    // Entering this scene does not start story 1, unlike in the city, where the other tests find
    // it started without a call.
    EXPECT_EQ(Host().RunningCount(1), 0u);
    // Even one started by hand waits: the world does not tick the host here.
    Host().StartStory(1);
    TickWorld(3);
    // The instance counts as running although its start message was not handled in three ticks:
    // the count tells that a story was started, not that its handler ran.
    EXPECT_EQ(Host().RunningCount(1), 1u);
    EXPECT_TRUE(Global("@@ran").IsNull());
}

TEST_F(ClientStoryHost, EveryClientKeywordIsRegistered)
{
    // The scripts of every scene use these names; one left out would drop
    // that command from its handler when the story is built.
    const std::vector<std::string> commands = {
        "startstory",
        "stopstory",
        "firemessage",
        "missioncompleted",
        "changescene",
        "updatecoefficient",
        "pausescenelogic",
        "restartareamonitor",
        "restarttimeout",
        "restartareadetect",
        "createnpcborneffect",
        "createnpc",
        "dropnpc",
        "destroynpc",
        "destroynpcwithobjid",
        "npcface",
        "npcmove",
        "npcmovewithwaypoints",
        "npcpatrol",
        "npcpatrolwithobjid",
        "npcstop",
        "npcattack",
        "npcpursuit",
        "enableai",
        "setai",
        "npcaddimpact",
        "npcremoveimpact",
        "npccastskill",
        "npcstopskill",
        "npcaddskill",
        "npcremoveskill",
        "npclisten",
        "setcamp",
        "createnpcbyscore",
        "objface",
        "objmove",
        "objmovewithwaypoints",
        "objstop",
        "objanimation",
        "objpursuit",
        "objenableai",
        "objsetai",
        "objaddimpact",
        "objremoveimpact",
        "objcastskill",
        "objstopskill",
        "objaddskill",
        "objremoveskill",
        "objlisten",
        "setblockedshader",
        "sethp",
        "setenergy",
        "setrage",
        "objset",
        "playerselfface",
        "playerselfmove",
        "playerselfmovewithwaypoints",
        "playerselfpursuit",
        "playerselfstop",
        "playerselflisten",
        "playerselfchange",
        "playerselfsetvisible",
        "cameralookat",
        "camerafollow",
        "cameralookatimmediately",
        "camerafollowimmediately",
        "lockframe",
        "camerayaw",
        "cameraheight",
        "cameradistance",
        "cameraenable",
        "enableinput",
        "showui",
        "showwall",
        "showdlg",
        "startcountdown",
        "highlightprompt",
        "reconnectlobby",
        "disconnectlobby",
        "publishfilterevent",
        "publishlogicevent",
        "publishgfxevent",
        "sendgfxmessage",
        "sendgfxmessagewithtag",
        "sendgfxmessagebyid",
        "stopcountdown",
    };
    // Values are looked up in another manager than commands, so they need a list of their own. A
    // keyword placed in the wrong list would be reported as not registered.
    const std::vector<std::string> values = {
        "useridlist",       "playerselfid",     "playerselfrole", "winuserid",      "lostuserid",
        "livingusercount",  "isplayerselfbusy", "npcidlist",      "combatnpccount", "iscombatnpc",
        "unitid2objid",     "objid2unitid",     "getposition",    "getpositionx",   "getpositiony",
        "getpositionz",     "getcamp",          "isenemy",        "isfriend",       "gethp",
        "getenergy",        "getrage",          "getmaxhp",       "getmaxenergy",   "getmaxrage",
        "islobbyconnected", "islobbylogining",  "islobbylogged",  "calcdir",        "objget",
    };
    // The sizes guard the lists themselves: a name lost from one of them would otherwise only mean
    // one check less. Whoever adds or removes a keyword here has to change the number too.
    ASSERT_EQ(commands.size(), 86u);
    ASSERT_EQ(values.size(), 30u);
    for (const std::string& keyword : commands)
        EXPECT_TRUE(StoryCommandManager::Instance().HasCommandFactory(keyword)) << keyword;
    for (const std::string& keyword : values)
        EXPECT_TRUE(StoryValueManager::Instance().HasValueHandler(keyword)) << keyword;
}

}  // namespace
