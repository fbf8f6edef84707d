// The mecha battle's scripted flows: the offline battle of the training
// ground, where the battle window's countdown starts the fight, and the same
// battle played by hand: the robot choice, a weapon and the jump.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, TheOfflineBattlesCountdownStartsTheFightAndOpensTheWeaponPanel)
{
    const std::string script = "data/sample/UiScripts/mecha-offline-battle.txt";
    ClientRun run = Run({"--stage", "3001", "--seed", "1", "--ui-script", script, "--print-windows"});
    // The script ends the run before the battle's own end.
    EXPECT_EQ(run.Status, ClientExit::BattleNotFinished) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("UI script " + script + ": 2 lines done\n"), std::string::npos) << run.Out;
    // The countdown ran out and the world started the battle: the weapon
    // panel opened and the match clock runs down from its ten minutes.
    EXPECT_NE(run.Out.find("  Normal/SkillWindow/Tab/text: Lock\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("  Normal/BattleWindow/tittle/MatchData/Time: 09:5"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Out.find("  Normal/BattleWindow/tittle/MatchMode/Time: "), std::string::npos) << run.Out;
    const std::string log = LogicLog();
    const std::size_t error = log.find("[Error]");
    EXPECT_EQ(error, std::string::npos) << log.substr(error == std::string::npos ? 0 : error, 300);
}

TEST_F(ClientRunTest, TheOfflineBattlePlayedByHandChoosesTheRobotFiresAndJumps)
{
    const std::string script = "data/sample/UiScripts/mecha-manual-battle.txt";
    ClientRun run = Run({"--stage", "3001", "--seed", "1", "--manual-fight", "--ui-script", script, "--print-windows"});
    EXPECT_EQ(run.Status, ClientExit::BattleNotFinished) << run.Out << run.Err;
    // The choice waited for the tap, the robot entered, the countdown started
    // the fight, the panel took the press and the jump's cool-down runs.
    EXPECT_NE(run.Out.find("UI script " + script + ": 12 lines done\n"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Out.find("  Normal/SelectRobotsWindow/"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("  Normal/SkillWindow/Jump/text: 12\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("  Normal/BattleWindow/tittle/MatchData/Time: 09:5"), std::string::npos) << run.Out;
    const std::string log = LogicLog();
    const std::size_t error = log.find("[Error]");
    EXPECT_EQ(error, std::string::npos) << log.substr(error == std::string::npos ? 0 : error, 300);
}

}  // namespace
