// Touch control chosen by the main city's control switch, without the
// developer's key of a --debug run, and a skill cast by a stroke in the
// stage the city leads to.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

// The first skill's starts the run had counted when the script printed "note TEXT".
int StrokeSkillStartsAt(const std::string& out, const std::string& note)
{
    const std::vector<std::string> lines = Lines(out);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].ends_with(": note " + note))
            continue;
        for (std::size_t j = i + 1; j < lines.size() && j <= i + 4; ++j) {
            const std::size_t at = lines[j].find("player skill requests: ");
            if (at == std::string::npos)
                continue;
            const std::size_t category = lines[j].find("category 2: ", at);
            return category == std::string::npos ? 0 : std::atoi(lines[j].c_str() + category + 12);
        }
    }
    return -1;
}

std::vector<std::string> LoggedErrors(const std::string& log)
{
    std::vector<std::string> errors;
    for (const std::string& line : Lines(log))
        if (line.find("[Error]") != std::string::npos)
            errors.push_back(line);
    return errors;
}

TEST_F(ClientRunTest, TheCitysControlSwitchLetsAStrokeCastASkillInTheStage)
{
    LobbyPeerProcess peer({"--role", "local-player:2:Ann"});
    const std::string script = "data/sample/UiScripts/stage-touch-control.txt";
    ClientRun run =
        Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16", "--seed", "1"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + script + ": 16 lines done\n"), std::string::npos) << run.Out;
    const int before = StrokeSkillStartsAt(run.Out, "before the stroke");
    ASSERT_GE(before, 0) << run.Out;
    EXPECT_EQ(StrokeSkillStartsAt(run.Out, "stroke") - before, 1) << run.Out;
    EXPECT_EQ(LoggedErrors(LogicLog()), std::vector<std::string>{});
}

}
