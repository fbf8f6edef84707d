// Scripts of user actions run by the client: the fixture window, the toolkit's
// camera, and scripts that cannot run.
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
        std::string Fragment;  // in stdout or stderr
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove(script);
        if (!c.Script.empty())
            std::ofstream(script) << c.Script;
        std::vector<std::string> args = {"--ui-script", script.string()};
        args.insert(args.end(), c.Flags.begin(), c.Flags.end());
        ClientRun run = Run(args);
        EXPECT_EQ(run.Status, ClientExit::UiScriptFailed) << run.Out << run.Err;
        EXPECT_NE((run.Out + run.Err).find(c.Fragment), std::string::npos) << run.Out << run.Err;
    }
}

}  // namespace
