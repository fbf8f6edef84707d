// Scripts of user actions run by the client: the fixture window, the toolkit's
// camera, and scripts that cannot run.
#include "frontend/windows/UiScript.h"
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheSampleScriptOfUserActionsClicksThroughTheFixtureWindow)
{
    ClientRun run = Run({"--ui-script", "data/sample/UiScripts/fixture-window.txt", "--print-windows"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    const std::string out = run.Out;
    const std::size_t launched = out.find("Launch complete");
    const std::size_t done = out.find("UI script data/sample/UiScripts/fixture-window.txt: 13 lines done\n");
    const std::size_t window = out.find("Window ScriptFixture(Clone)\n"
                                        "  Title: Script fixture\n"
                                        "  Name: Annie\n"
                                        "  Ok/Label: OK\n");
    ASSERT_NE(launched, std::string::npos) << out;
    ASSERT_NE(done, std::string::npos) << out;
    ASSERT_NE(window, std::string::npos) << out;
    EXPECT_LT(launched, done);
    EXPECT_LT(done, window);
}

TEST_F(ClientRunTest, AScriptReachesTheToolkitWindowsThroughTheirCamera)
{
    // The toolkit login is a toolkit window: a click on it needs the camera
    // the client gives the toolkit beside its window root, and the script
    // names it from the window on.
    const fs::path script = m_Folder / "toolkit.txt";
    std::ofstream(script) << "wait 1\nclick LoginPrefab(Clone)/SkipIntro\nclick LoginPrefab(Clone)/ServerBtn\nwait 1\n";
    ClientRun run = Run({"--toolkit-login", "--ui-script", script.string(), "--print-windows"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("toolkit.txt: 4 lines done\n"), std::string::npos) << run.Out << run.Err;
    // The windows live under the toolkit's root, the login scene's server
    // list among them, opened by the click.
    EXPECT_NE(run.Out.find("Window GfxGameRoot/QORUiRoot(Clone)/LoginPrefab(Clone) (Login)\n"), std::string::npos)
        << run.Out;
    EXPECT_NE(run.Out.find("Window GfxGameRoot/QORUiRoot(Clone)/ServerSelect(Clone) (UIServerSelect)\n"),
              std::string::npos)
        << run.Out;
}

TEST_F(ClientRunTest, AScriptOfUserActionsThatCannotRunEndsTheRunWithItsLineAndStatus)
{
    const fs::path script = m_Folder / "script.txt";
    struct Case {
        const char* Name;
        std::string Script;
        std::vector<std::string> Flags;
        std::string Fragment;   // in stdout or stderr
        std::string Path = {};  // the script file, when not the one written
    };
    const std::vector<Case> cases = {
        {"a bad line, before anything runs",
         "open UI/Fixture/ScriptFixture\nclik ScriptFixture(Clone)/Ok\n",
         {},
         "client: --ui-script " + script.string() +
             " line 2: unknown action \"clik\": \"clik ScriptFixture(Clone)/Ok\""},
        {"an action on a missing widget",
         "open UI/Fixture/ScriptFixture\nclick ScriptFixture(Clone)/Cancel\nwait 1\n",
         {},
         "UI script " + script.string() +
             ": line 2 (click ScriptFixture(Clone)/Cancel): no active object at \"ScriptFixture(Clone)/Cancel\""},
        {"a text not shown",
         "open UI/Fixture/ScriptFixture\ntype ScriptFixture(Clone)/Name Bo\nexpect ScriptFixture(Clone)/Name Bob\n",
         {},
         "line 3 (expect ScriptFixture(Clone)/Name Bob): \"ScriptFixture(Clone)/Name\" shows \"Bo\", not \"Bob\""},
        {"a missing template", "open UI/Fixture/Nothing\n", {}, "line 1 (open UI/Fixture/Nothing): no template"},
        {"the frames run out first", "wait 60\n", {"--frames", "200"}, "stopped after 0 of 1 lines"},
        {"no script file", "", {}, "cannot read the script"},
        {"a count past the bound",
         "frames 2147483647\n",
         {},
         "line 1: frames takes a whole number of frames from 0 to 216000: \"frames 2147483647\""},
        {"a drag over too many frames",
         "drag A B 2147483647\n",
         {},
         "line 1: drag takes a frame count from 1 to 216000"},
        {"a folder as the file", "", {}, "is a folder, not a script", m_Folder.string()},
        {"an endless file", "", {}, "the script \"/dev/zero\" is longer than 4194304 bytes", "/dev/zero"},
        {"typing onto a button",
         "open UI/Fixture/ScriptFixture\ntype ScriptFixture(Clone)/Ok Bob\n",
         {},
         "line 2 (type ScriptFixture(Clone)/Ok Bob): \"ScriptFixture(Clone)/Ok\" is no input"},
        {"a NUL byte in a path",
         std::string("open UI/Fixture/ScriptFixture\nclick ScriptFixture(Clone)/O") + '\0' + "k\n",
         {},
         "no active object at \"ScriptFixture(Clone)/O\\x00k\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove(script);
        if (!c.Script.empty())
            std::ofstream(script) << c.Script;
        std::vector<std::string> args = {"--ui-script", c.Path.empty() ? script.string() : c.Path};
        args.insert(args.end(), c.Flags.begin(), c.Flags.end());
        ClientRun run = Run(args);
        EXPECT_EQ(run.Status, ClientExit::UiScriptFailed) << run.Out << run.Err;
        EXPECT_NE((run.Out + run.Err).find(c.Fragment), std::string::npos) << run.Out << run.Err;
    }
}

// An empty script is a run that ends once the launch has completed, and
// says how the launch went.
TEST_F(ClientRunTest, AnEmptyScriptEndsAfterTheLaunchHasCompleted)
{
    const fs::path script = m_Folder / "empty.txt";
    std::ofstream(script) << "# nothing to do\n";
    ClientRun run = Run({"--ui-script", script.string()});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    const std::size_t launched = run.Out.find("Launch complete");
    const std::size_t done = run.Out.find("empty.txt: 0 lines done\n");
    ASSERT_NE(launched, std::string::npos) << run.Out;
    ASSERT_NE(done, std::string::npos) << run.Out;
    EXPECT_LT(launched, done);
    EXPECT_EQ(run.Out.find("before the launch completed"), std::string::npos) << run.Out;
}

// The launch's loading screen lies over every window until the logic thread's
// word of the loading's end comes back: a script that acted before then
// pressed the screen, not the widget, and typed into nothing.
TEST_F(ClientRunTest, AScriptActsOnlyOnceTheLaunchsLoadingScreenHasGone)
{
    const fs::path script = m_Folder / "first-frame.txt";
    std::ofstream(script) << "gone UIRoot/AlwaysFirst/LoadingWindow\n"
                             "open UI/Fixture/ScriptFixture\n"
                             "type ScriptFixture(Clone)/Name Bo\n"
                             "expect ScriptFixture(Clone)/Name Bo\n";
    ClientRun run = Run({"--ui-script", script.string()});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("first-frame.txt: 4 lines done\n"), std::string::npos) << run.Out << run.Err;
}

// The help names every action a script may take.
TEST(UiScriptHelp, TheHelpNamesEveryActionTheReaderTakes)
{
    const std::string usage = ClientUsage();
    const std::size_t from = usage.find("--ui-script FILE");
    const std::size_t to = usage.find("\n  --", from + 1);
    ASSERT_NE(from, std::string::npos);
    const std::string paragraph = usage.substr(from, to - from);
    for (const char* verb :
         {"click", "press", "move",   "release", "drag", "type", "key",   "hold",  "wait",  "until", "frames",
          "open",  "show",  "expect", "fill",    "see",  "gone", "holds", "lacks", "where", "note"}) {
        SCOPED_TRACE(verb);
        UiScript script;
        std::string error;
        script.Parse(verb, error);
        EXPECT_EQ(error.find("unknown action"), std::string::npos) << error;
        EXPECT_TRUE(paragraph.find(std::string(verb) + ",") != std::string::npos ||
                    paragraph.find(std::string(verb) + ";") != std::string::npos);
    }
}

}  // namespace
