// The GM runner through the world's handlers: a command text, a script file
// under the GM folder, and the reset of the scene's stories.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../Common/Support/DataRoot.h"
#include "../../Common/Support/LogCapture.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Platform/Engine/Core/Application.h"
#include "StoryFixture.h"

namespace {

using namespace StoryTests;

// Runs GM stories through the mission handlers and reads the results from the GM globals, the
// scene's globals, the running counts and the log. A command text or a script file becomes story 1
// of the GM runner, whose "start" handler waits for a world tick in an entered scene, so the tests
// tick before they read a result. Tests that read files point the data root at a temporary folder
// that SetUp creates and TearDown deletes. GmInt() and Global() tell the two sets of variables
// apart.
class GmStory : public StoryFixture {
protected:
    void SetUp() override
    {
        StoryFixture::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        m_Root = std::filesystem::temp_directory_path() / ("gm_story_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Root / "Public" / "Gm");
    }
    void TearDown() override
    {
        // Undoes the platform that the editor test sets.
        Engine::Application::Reset();
        // With an error code remove_all reports a failure without throwing, so the base TearDown
        // still runs.
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
        StoryFixture::TearDown();
    }
    void Write(const std::filesystem::path& relative, const std::string& text)
    {
        std::filesystem::create_directories((m_Root / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // script is read.
        std::ofstream(m_Root / relative) << text;
    }
    ClientGmStorySystem& Gm() { return ClientGmStorySystem::Instance(); }
    int GmInt(const std::string& name)
    {
        auto it = Gm().GlobalVariables().find(name);
        // A missing variable and one that is not an integer both give -1, so test scripts must not
        // use -1 as a real value.
        return it != Gm().GlobalVariables().end() && it->second.IsInt() ? it->second.AsInt() : -1;
    }

    std::filesystem::path m_Root;
};

TEST_F(GmStory, ACommandTextRunsEveryCommandInTheFirstTick)
{
    ASSERT_TRUE(StartScene(StartHandler("")));
    // The second command reads the first one's result, 1 + 1 = 2, so they have to run in order.
    // The last command needs no semicolon.
    World().Missions().ExecCommand("@@a = 1; @@b = @@a + 1");
    TickWorld(1);
    EXPECT_EQ(GmInt("@@a"), 1);
    EXPECT_EQ(GmInt("@@b"), 2);
    // GM globals are not the scene's.
    EXPECT_TRUE(Global("@@a").IsNull());
}

TEST_F(GmStory, ASecondRequestRecyclesTheWaitingFirst)
{
    ASSERT_TRUE(StartScene(StartHandler("")));
    World().Missions().ExecCommand("wait(1000); @@first = 1");
    TickWorld(1);
    World().Missions().ExecCommand("@@second = 1");
    TickWorld(30);
    // The first story was still waiting when the second request came, so its assignment must never
    // run, however many ticks follow.
    EXPECT_EQ(GmInt("@@first"), -1);
    EXPECT_EQ(GmInt("@@second"), 1);
    // A GM story still counts as running after its handler is done, so the 1 is the second story
    // with no first beside it.
    EXPECT_EQ(Gm().RunningCount(), 1u);
}

TEST_F(GmStory, ACommandTextThatWouldCloseItsHandlerIsRefused)
{
    ASSERT_TRUE(StartScene(StartHandler("")));
    // Each text closes the "start" handler it is placed in and then opens another handler, story
    // or script of its own.
    const std::vector<std::string> texts = {
        "@@x = 1;}};script(2){onmessage(\"start\"){@@y = 1;",
        "@@x = 1;}onmessage(\"other\"){@@y = 1;",
        "}};story(1){onmessage(\"start\"){@@y = 1;",
        "@@x = 1;}}story(2){onmessage(\"start\"){@@y = 1;",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        LogCapture log;
        World().Missions().ExecCommand(text);
        TickWorld(1);
        EXPECT_EQ(log.CountContaining("is refused"), 1u);
        EXPECT_EQ(GmInt("@@y"), -1);
        // The whole text is refused, so even the harmless assignment before the closing brace does
        // not run.
        EXPECT_EQ(GmInt("@@x"), -1);
    }
}

TEST_F(GmStory, AScriptFileIsReadOnlyFromBelowTheGmFolder)
{
    DataRoot root(m_Root.string());
    GlobalVariables::Instance().SetIsDevice(true);
    // The two scripts set the same variable to 1 and 2, so the value tells which file ran, and -1
    // means that none did.
    Write("Public/Gm/ok.dsl", "script(1){onmessage(\"start\"){@@ran = 1;};};");
    Write("Public/outside.dsl", "script(1){onmessage(\"start\"){@@ran = 2;};};");
    ASSERT_TRUE(StartScene(StartHandler("")));
    struct Case {
        std::string name;
        int ran;
    };
    // The refused names cover a direct step up, a step up hidden behind a subfolder, an absolute
    // path and an empty name. The first three all lead to the existing outside.dsl, so a missing
    // file is not what stops them.
    const std::vector<Case> cases = {
        {"ok.dsl", 1},
        {"../outside.dsl", -1},
        {"sub/../../outside.dsl", -1},
        {(m_Root / "Public" / "outside.dsl").string(), -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the 1 left by ok.dsl could show up in the cases that expect -1.
        Gm().Reset();
        World().Missions().ExecScript(c.name);
        TickWorld(1);
        EXPECT_EQ(GmInt("@@ran"), c.ran);
    }
    GlobalVariables::Instance().SetIsDevice(false);
}

TEST_F(GmStory, InAServerSelectSceneAScriptDoesNothing)
{
    DataRoot root(m_Root.string());
    GlobalVariables::Instance().SetIsDevice(true);
    Write("Public/Gm/ok.dsl", "script(1){onmessage(\"start\"){@@ran = 1;};};");
    ASSERT_NE(LoadScene(WorldTests::c_ServerSelect), nullptr);
    TickWorld(1);
    // The file and the device flag are those of the case that runs in an ordinary scene, so the
    // kind of scene makes the difference.
    World().Missions().ExecScript("ok.dsl");
    TickWorld(2);
    EXPECT_EQ(Gm().RunningCount(), 0u);
    EXPECT_EQ(GmInt("@@ran"), -1);
    GlobalVariables::Instance().SetIsDevice(false);
}

TEST_F(GmStory, ResetDslInTheEditorWithNoFileToReadKeepsTheLoadedStories)
{
    DataRoot root(m_Root.string());
    // In the editor a reset looks for story files to read again, and the temporary root holds
    // none.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
    ASSERT_TRUE(StartScene(StartHandler("@@version = 1;")));
    TickWorld(1);
    ASSERT_EQ(Global("@@version").AsInt(), 1);
    // Without a story file the loaded stories are kept and restarted.
    World().Missions().ResetDsl();
    TickWorld(1);
    EXPECT_EQ(Global("@@version").AsInt(), 1);
}

TEST_F(GmStory, ResetDslInAPackagedClientRestartsTheLoadedStories)
{
    LogCapture log;
    ASSERT_TRUE(StartScene(StartHandler("@@started = 1;")));
    TickWorld(1);
    ASSERT_TRUE(Global("@@started").IsInt());
    // The reset clears the globals; story 1 sets it again from its "start".
    World().Missions().ResetDsl();
    // Checked before any tick: the old value is already gone and the restarted "start" handler has
    // not run yet.
    EXPECT_TRUE(Global("@@started").IsNull());
    TickWorld(1);
    EXPECT_EQ(log.CountContaining("Can't load story config"), 0u);
    EXPECT_EQ(Host().RunningCount(1), 1u);
    EXPECT_TRUE(Global("@@started").IsInt());
}

TEST_F(GmStory, AGmStoryStartsAndMessagesTheScenesStoriesNotItsOwn)
{
    ASSERT_TRUE(StartScene(StartHandler("") + "story(2){onmessage(\"start\"){@@two = 1;};"
                                              "onmessage(\"ping\"){@@ping = $0;};};"));
    // Story 2 is started first because only a running story can take the "ping". Its $0 is the
    // message's first argument, 5.
    World().Missions().ExecCommand("startstory(2); firemessage(\"ping\", 5)");
    TickWorld(2);
    EXPECT_EQ(Host().RunningCount(2), 1u);
    // The GM runner must neither hold a story 2 nor receive the variable that story 2 sets.
    EXPECT_EQ(Gm().RunningCount(2), 0u);
    EXPECT_EQ(Global("@@two").AsInt(), 1);
    EXPECT_EQ(Global("@@ping").AsInt(), 5);
    EXPECT_EQ(GmInt("@@two"), -1);
}

TEST_F(GmStory, ATextTypedBeforeAnySceneRunsAtTheFirstTickOfAnEnteredScene)
{
    World().Missions().ExecCommand("@@early = 1");
    // The story is started at once and counts as running, but the tick below does not run its
    // handler because no scene has been entered.
    EXPECT_EQ(Gm().RunningCount(1), 1u);
    World().Tick();
    EXPECT_EQ(GmInt("@@early"), -1);
    ASSERT_TRUE(StartScene(StartHandler("")));
    TickWorld(1);
    EXPECT_EQ(GmInt("@@early"), 1);
}

TEST_F(GmStory, AWaitingGmStorySurvivesASceneChange)
{
    ASSERT_TRUE(StartScene(StartHandler("")));
    World().Missions().ExecCommand("wait(200); @@done = 1");
    TickWorld(1);
    // The scene changes while the GM story is still in its wait, and the same instance has to
    // finish afterwards.
    ASSERT_TRUE(StartScene(StartHandler("")));
    EXPECT_EQ(Gm().RunningCount(1), 1u);
    TickWorld(10);
    EXPECT_EQ(GmInt("@@done"), 1);
}

TEST_F(GmStory, WithoutAStoryOneNothingRunsAndTheStartSaysSo)
{
    DataRoot root(m_Root.string());
    Write("Public/Gm/two.dsl", "script(2){onmessage(\"start\"){@@ran = 1;};};");
    ASSERT_TRUE(StartScene(StartHandler("")));
    // One file does not exist and the other holds only story 2. Both end in the same log line, and
    // the log capture is new for each name, so each must write it once.
    for (const std::string name : {"missing.dsl", "two.dsl"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        World().Missions().ExecScript(name);
        TickWorld(1);
        EXPECT_EQ(log.CountContaining("Can't load story config, story:1 !"), 1u);
        EXPECT_EQ(Gm().RunningCount(), 0u);
        EXPECT_EQ(GmInt("@@ran"), -1);
    }
}

}  // namespace
