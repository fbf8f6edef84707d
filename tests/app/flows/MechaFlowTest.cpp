// The mecha battle's scripted flows: the offline battle of the training
// ground, where the battle window's countdown starts the fight, and the same
// battle played by hand: the robot choice, the stick and the camera pad, a
// weapon and all-fire, the jump, the lock, and the fight to the result.
#include "../ClientRunFixture.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <sstream>
#include <utility>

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

// "where PATH: (x, y, z) facing H" lines of a run, in order.
struct Where {
    double X = 0, Y = 0, Z = 0, Facing = 0;
};

std::vector<Where> WhereLines(const std::string& out, const std::string& path)
{
    std::vector<Where> found;
    const std::string key = ": where " + path + ": (";
    for (const std::string& line : Lines(out)) {
        const std::size_t at = line.find(key);
        if (at == std::string::npos)
            continue;
        Where w;
        if (std::sscanf(line.c_str() + at + key.size(), "%lf, %lf, %lf) facing %lf", &w.X, &w.Y, &w.Z, &w.Facing) == 4)
            found.push_back(w);
    }
    return found;
}

// The fills "fill PATH: F" lines of a run report for the bar at the path, in order.
std::vector<double> FillLines(const std::string& out, const std::string& path)
{
    std::vector<double> found;
    const std::string key = ": fill " + path + ": ";
    for (const std::string& line : Lines(out)) {
        const std::size_t at = line.find(key);
        double fill = 0;
        if (at != std::string::npos && std::sscanf(line.c_str() + at + key.size(), "%lf", &fill) == 1)
            found.push_back(fill);
    }
    return found;
}

// The player's equipment requests printed after "note TEXT": slot -> (starts, breaks).
std::map<int, std::pair<int, int>> RequestsAfter(const std::string& out, const std::string& note)
{
    std::map<int, std::pair<int, int>> requests;
    const std::vector<std::string> lines = Lines(out);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].ends_with(": note " + note))
            continue;
        const std::string& next = lines[i + 1];
        const std::string key = "player equipment requests: ";
        std::size_t at = next.find(key);
        if (at == std::string::npos)
            break;
        std::istringstream in(next.substr(at + key.size()));
        for (std::string part; std::getline(in, part, ';');) {
            int slot = 0, starts = 0, breaks = 0;
            if (std::sscanf(part.c_str(), " slot %d: %d start%*[s], %d break", &slot, &starts, &breaks) == 3 ||
                std::sscanf(part.c_str(), " slot %d: %d start, %d break", &slot, &starts, &breaks) == 3)
                requests[slot] = {starts, breaks};
        }
        break;
    }
    return requests;
}

double HeadingDifference(double a, double b)
{
    double d = std::fmod(a - b + 540.0, 360.0) - 180.0;
    return std::fabs(d);
}

TEST_F(ClientRunTest, TheOfflineBattlePlayedByHandWalksAimsFiresLocksAndEndsOnTheResult)
{
    const std::string script = "data/sample/UiScripts/mecha-manual-battle.txt";
    ClientRun run = Run({"--stage", "3001", "--seed", "1", "--manual-fight", "--ui-script", script, "--print-windows"});
    // The script runs past the battle's end, to the result window.
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    ASSERT_NE(run.Out.find("UI script " + script + ": 44 lines done\n"), std::string::npos) << run.Out;
    const std::string log = LogicLog();
    // One choice, queued once, for the robot the tap chose.
    std::size_t choices = 0;
    for (std::size_t at = log.find("Publish ge_select_mecha game"); at != std::string::npos;
         at = log.find("Publish ge_select_mecha game", at + 1))
        ++choices;
    EXPECT_EQ(choices, 1u) << log;

    // Two seconds of the stick held forward walk the mecha along its facing.
    const std::vector<Where> walk = WhereLines(run.Out, "player");
    ASSERT_EQ(walk.size(), 2u) << run.Out;
    const double dx = walk[1].X - walk[0].X, dz = walk[1].Z - walk[0].Z;
    const double walked = std::hypot(dx, dz);
    EXPECT_GT(walked, 8.0) << run.Out;
    EXPECT_LT(walked, 16.0) << run.Out;
    const double heading = std::atan2(dx, dz) * 180.0 / 3.14159265358979323846;
    EXPECT_LT(HeadingDifference(heading, walk[0].Facing), 2.0) << heading << " " << walk[0].Facing;
    EXPECT_LT(HeadingDifference(walk[1].Facing, walk[0].Facing), 0.5);
    // A drag to the right across the camera pad turns the camera's yaw right;
    // the same drag back to the left turns it back to the enemy's side, which
    // the mecha faced from its birth.
    const std::vector<Where> camera = WhereLines(run.Out, "3rdPersonCamera");
    ASSERT_EQ(camera.size(), 3u) << run.Out;
    EXPECT_GT(camera[1].Facing - camera[0].Facing, 3.0) << run.Out;
    EXPECT_LT(HeadingDifference(camera[2].Facing, camera[0].Facing), 3.0) << run.Out;

    // Weapon position 1 pressed and released: one start and one break for
    // its slot and nothing for the other one.
    const auto before = RequestsAfter(run.Out, "weapon position 1");
    const auto afterOne = RequestsAfter(run.Out, "all-fire");
    const auto afterAll = RequestsAfter(run.Out, "all-fire released");
    ASSERT_EQ(afterAll.size(), 2u) << run.Out;  // the robot carries two weapons
    auto starts = [](const std::map<int, std::pair<int, int>>& m, int slot) {
        auto it = m.find(slot);
        return it == m.end() ? 0 : it->second.first;
    };
    auto breaks = [](const std::map<int, std::pair<int, int>>& m, int slot) {
        auto it = m.find(slot);
        return it == m.end() ? 0 : it->second.second;
    };
    const int first = afterAll.begin()->first, second = std::next(afterAll.begin())->first;
    EXPECT_EQ(starts(afterOne, first) - starts(before, first), 1) << run.Out;
    EXPECT_EQ(breaks(afterOne, first) - breaks(before, first), 1) << run.Out;
    EXPECT_EQ(starts(afterOne, second) - starts(before, second), 0) << run.Out;
    EXPECT_EQ(breaks(afterOne, second) - breaks(before, second), 0) << run.Out;
    // All-fire held 65 frames of 16 ms (1.04 s): every shown position sends
    // the press, a repeat 0.064 s in and then one every 0.08 s (each wait
    // lengthened by the last one's excess over 0.05 s), 13 of them, and one
    // break.
    for (int slot : {first, second}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(starts(afterAll, slot) - starts(afterOne, slot), 14) << run.Out;
        EXPECT_EQ(breaks(afterAll, slot) - breaks(afterOne, slot), 1) << run.Out;
    }

    // Weapon position 1's bar follows the world's bullet count: the script
    // saw it full, then one of its thirty shots gone; all-fire took more.
    const std::vector<double> fills = FillLines(run.Out, "UIRoot/Normal/SkillWindow/skill1/Bullet");
    ASSERT_EQ(fills.size(), 2u) << run.Out;
    EXPECT_NEAR(fills[0], 29.0 / 30.0, 0.001) << run.Out;
    EXPECT_LT(fills[1], fills[0]) << run.Out;
    EXPECT_GT(fills[1], 0.0) << run.Out;

    // The jump's cool-down and the lock are checked by the script; the room
    // decided the battle and the result window shows the player's side of it.
    const bool won = run.Out.find("Offline battle on stage 3001: winner blue (the player's camp)") != std::string::npos;
    ASSERT_TRUE(won || run.Out.find("Offline battle on stage 3001: winner red") != std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find(won ? "  Normal/BattleResultWindow/Win/Text: Win\n"
                               : "  Normal/BattleResultWindow/Lose/Text: Lose\n"),
              std::string::npos)
        << run.Out;
    EXPECT_EQ(run.Out.find(won ? "  Normal/BattleResultWindow/Lose/" : "  Normal/BattleResultWindow/Win/"),
              std::string::npos)
        << run.Out;
    const std::size_t error = log.find("[Error]");
    EXPECT_EQ(error, std::string::npos) << log.substr(error == std::string::npos ? 0 : error, 300);
}

}  // namespace
