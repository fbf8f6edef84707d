// The offline battle as a player would watch it: each sample stage and seed
// run headless to its result by the client executable, one CTest case each
// so that they run side by side.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/ClientOptions.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Battle {
    int Status = -1;
    std::string Out;
    std::string Log;

    std::string Line(const std::string& prefix) const
    {
        std::istringstream in(Out);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(prefix, 0) == 0)
                return line;
        return "(no \"" + prefix + "\" line)";
    }
    // What one seed must give again: the summary up to its tick times,
    // which follow the machine, then the player's and the stories' lines.
    std::string Outcome() const
    {
        const std::string summary = Line("Offline battle ");
        return summary.substr(0, summary.find(" world ticks")) + "\n" + Line("Player: ") + "\n" +
               Line("Scene stories: ");
    }
};

class OfflineBattleRun : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    void SetUp() override
    {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        for (char& c : name)
            if (c == '/')
                c = '-';
        m_Folder = fs::temp_directory_path() / ("offline-battle-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    Battle Run(int stage, int seed, const std::string& tag)
    {
        const fs::path folder = m_Folder / tag;
        fs::create_directories(folder);
        std::vector<std::string> all = {"client",       "--quiet",
                                        "--fixed-dt",   "16",
                                        "--persistent", (folder / "persistent").string(),
                                        "--log",        (folder / "log").string(),
                                        "--stage",      std::to_string(stage),
                                        "--seed",       std::to_string(seed)};
        std::vector<char*> argv;
        for (std::string& arg : all)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const fs::path out = folder / "stdout.txt";
        pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(ClientSourceDir()) != 0 || !std::freopen(out.c_str(), "w", stdout))
                ::_exit(126);
            ::execv(CLIENT_EXECUTABLE, argv.data());
            ::_exit(127);
        }
        Battle battle;
        int status = 0;
        if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            battle.Status = WEXITSTATUS(status);
        battle.Out = ReadText(out);
        if (fs::exists(folder / "log"))
            for (const auto& file : fs::directory_iterator(folder / "log"))
                battle.Log += ReadText(file.path());
        return battle;
    }

    fs::path m_Folder;
};

std::int64_t Number(const std::smatch& match, int group) { return std::stoll(match[group].str()); }

// The places the player's own mechas (ids 40000 to 49999) stood at in the
// battle's trace lines.
std::set<std::pair<std::string, std::string>> PlayerPositions(const std::string& log)
{
    std::set<std::pair<std::string, std::string>> positions;
    const std::regex trace(R"(mecha 4\d{4} camp \d+ hp -?\d+/\d+ at \((-?[\d.]+), (-?[\d.]+)\))");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), trace); it != std::sregex_iterator(); ++it)
        positions.emplace((*it)[1].str(), (*it)[2].str());
    return positions;
}

TEST_P(OfflineBattleRun, PlaysLikeTheGameAndOneSeedGivesOneBattle)
{
    const auto [stage, seed] = GetParam();
    const Battle battle = Run(stage, seed, "first");
    ASSERT_EQ(battle.Status, ClientExit::Ok) << battle.Out;
    const std::string summary = battle.Line("Offline battle on stage " + std::to_string(stage) + ": winner ");
    SCOPED_TRACE(battle.Out);

    // Decided by a rule of the simulated room (a camp out of mechas or
    // power), well before its time-out 610 s after the room started.
    std::smatch fight;
    ASSERT_TRUE(std::regex_search(
        summary, fight,
        std::regex(R"(winner (blue|red)[^;]*; blue (\d+) kills, (\d+) damage dealt; red (\d+) kills, (\d+) damage )"
                   R"(dealt; ([\d.]+) s of game time)")));
    EXPECT_LT(std::stod(fight[6].str()), 600.0);
    // Both camps lose mechas and both deal damage.
    EXPECT_GT(Number(fight, 2), 0);
    EXPECT_GT(Number(fight, 4), 0);
    EXPECT_GT(Number(fight, 3), 0);
    EXPECT_GT(Number(fight, 5), 0);

    // The player's mecha fights: it moves and starts skills.
    std::smatch player;
    const std::string playerLine = battle.Line("Player: ");
    ASSERT_TRUE(std::regex_search(
        playerLine, player,
        std::regex(R"(Player: (\d+) kills, (\d+) damage dealt, (\d+) damage taken, (\d+) skills started; units )"
                   R"(that never acted: blue (\d+) of (\d+), red (\d+) of (\d+), raiders (\d+) of (\d+); invincible )"
                   R"(after their birth: (\d+))")));
    EXPECT_GE(Number(player, 4), 3);
    EXPECT_GE(PlayerPositions(battle.Log).size(), 2u) << "the player's mechas never left their birth point";
    // It hits and is hit.
    EXPECT_GT(Number(player, 2), 0);
    EXPECT_GT(Number(player, 3), 0);
    // Every side fields units; each born one acts within 5 s of its birth's
    // end (or of the count-down's), and none stays invincible once born.
    for (int side : {5, 7, 9}) {
        EXPECT_GT(Number(player, side + 1), 0) << "side " << side;
        EXPECT_EQ(Number(player, side), 0) << "side " << side;
    }
    EXPECT_EQ(Number(player, 11), 0);
    // Nothing went wrong on the way.
    const std::size_t error = battle.Log.find("[Error]");
    EXPECT_EQ(error, std::string::npos) << battle.Log.substr(error == std::string::npos ? 0 : error, 300);

    // The same seed, the same battle.
    const Battle again = Run(stage, seed, "again");
    ASSERT_EQ(again.Status, ClientExit::Ok) << again.Out;
    EXPECT_EQ(again.Outcome(), battle.Outcome());
}

INSTANTIATE_TEST_SUITE_P(SampleStages, OfflineBattleRun,
                         ::testing::Combine(::testing::Values(3001, 1001), ::testing::Range(1, 7)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return "Stage" + std::to_string(std::get<0>(info.param)) + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}
