// Touch control chosen by the main city's control switch, without the
// developer's key of a --debug run, and a stroke drawn in the stage the city
// leads to.  (A lobby stage prints no skill counters on its notes, so the
// cast itself is checked by the hand-played battles.)
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

std::vector<std::string> LoggedErrors(const std::string& log)
{
    std::vector<std::string> errors;
    for (const std::string& line : Lines(log))
        if (line.find("[Error]") != std::string::npos)
            errors.push_back(line);
    return errors;
}

TEST_F(ClientRunTest, TheCitysControlSwitchCarriesTouchControlIntoTheStageWhereAStrokeIsDrawn)
{
    LobbyPeerProcess peer({"--role", "local-player:2:Ann"});
    const std::string script = "data/sample/UiScripts/stage-touch-control.txt";
    ClientRun run =
        Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16", "--seed", "1"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + script + ": 16 lines done\n"), std::string::npos) << run.Out;
    EXPECT_EQ(LoggedErrors(LogicLog()), std::vector<std::string>{});
}

}
