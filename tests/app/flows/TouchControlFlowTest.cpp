// Touch control chosen by the main city's control switch, without the
// developer's key of a --debug run, and a stroke drawn in the stage the city
// leads to casts the player's first skill.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

// The "player skill requests: ..." line a note printed in the stage, or "".
std::string SkillRequestsAt(const std::string& out, const std::string& note)
{
    const std::vector<std::string> lines = Lines(out);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].ends_with(": note " + note))
            continue;
        for (std::size_t j = i + 1; j < lines.size() && j <= i + 4; ++j)
            if (const std::size_t at = lines[j].find("player skill requests: "); at != std::string::npos)
                return lines[j].substr(at);
    }
    return "";
}

std::vector<std::string> LoggedErrors(const std::string& log)
{
    std::vector<std::string> errors;
    for (const std::string& line : Lines(log))
        if (line.find("[Error]") != std::string::npos)
            errors.push_back(line);
    return errors;
}

TEST_F(ClientRunTest, TheCitysControlSwitchCarriesTouchControlIntoTheStageWhereAStrokeCastsTheFirstSkill)
{
    LobbyPeerProcess peer({"--role", "local-player:2:Ann"});
    const std::string script = "data/sample/UiScripts/stage-touch-control.txt";
    ClientRun run =
        Run({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16", "--seed", "1"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + script + ": 16 lines done\n"), std::string::npos) << run.Out;
    // Nothing had asked for a skill of the player's before the stroke (the
    // mecha's own fighting does not go through the player's input); the
    // stroke to the right asked for the first skill, category 2, once.
    EXPECT_EQ(SkillRequestsAt(run.Out, "before the stroke"), "player skill requests: none") << run.Out;
    EXPECT_EQ(SkillRequestsAt(run.Out, "stroke"), "player skill requests: category 2: 1 start, 0 breaks") << run.Out;
    EXPECT_EQ(LoggedErrors(LogicLog()), std::vector<std::string>{});
}

}
