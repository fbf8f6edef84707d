// The client executable run as a user runs it: its output, its exit status
// and its logic log, for good and bad data, package and folder arguments.
#include "ClientRunFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../Client/Lobby/LobbyPeerProcess.h"
#include "../Platform/Net/RoomPeerProcess.h"
#include "Platform/Support/LocalHttpServer.h"
#include "Platform/Support/TestCertificates.h"
#include "TestPaths.h"
#include "app/ClientOptions.h"
#include "tools/packtables/ResourceSetPacker.h"

namespace {

using namespace clientrun;

// The launch's line on the skill scripts, up to where it names its source.
std::string SkillLine(const ClientRun& run)
{
    for (const std::string& line : Lines(run.Out))
        if (line.rfind("Skill scripts: ", 0) == 0)
            return line.substr(0, line.find(" from "));
    return "(no skill line)";
}

std::string SummaryLine(const ClientRun& run)
{
    for (const std::string& line : Lines(run.Out))
        if (line.rfind("Launch ", 0) == 0)
            return line;
    return "(no summary line)";
}

TEST_F(ClientRunTest, TheEditorLoadsTheLooseTablesOfARelativeDataRootAsThePackageDoes)
{
    ClientRun packaged = Run({"--exit-after-launch"});
    ClientRun editor = Run({"--editor", "--data", "data/sample", "--exit-after-launch"});
    EXPECT_EQ(packaged.Status, ClientExit::Ok) << packaged.Out << packaged.Err;
    EXPECT_EQ(editor.Status, ClientExit::Ok) << editor.Out << editor.Err;
    EXPECT_EQ(SummaryLine(packaged).rfind(
                  "Launch complete: 9 sections run, 92 tables loaded (0 failed) from the table bundle", 0),
              0u)
        << packaged.Out;
    EXPECT_EQ(
        SummaryLine(editor).rfind("Launch complete: 9 sections run, 92 tables loaded (0 failed) from loose files", 0),
        0u)
        << editor.Out;
    EXPECT_EQ(editor.Out.find("problem in"), std::string::npos) << editor.Out;
    // Every sample skill script loads, from the skill bundle or the loose files alike.
    EXPECT_EQ(SkillLine(packaged), "Skill scripts: 31 skills loaded") << packaged.Out;
    EXPECT_EQ(SkillLine(editor), SkillLine(packaged)) << editor.Out;
    EXPECT_NE(packaged.Out.find("from 31 scripts (0 failed) from the skill bundle"), std::string::npos) << packaged.Out;
    EXPECT_NE(editor.Out.find("from 31 scripts (0 failed) from loose files"), std::string::npos) << editor.Out;
}

TEST_F(ClientRunTest, AFolderThatCannotBeUsedStopsTheClientWithOneLineBeforeTheLaunch)
{
    std::ofstream(m_Folder / "a-file") << "not a folder";
    const std::string underAFile = (m_Folder / "a-file" / "sub").string();
    struct Case {
        std::vector<std::string> Args;
        int Status;
        std::string Fragment;
    };
    const std::vector<Case> cases = {
        {{"--editor", "--data", "/nonexistent", "--frames", "5"},
         ClientExit::NoDataFolder,
         "\"/nonexistent\" does not exist"},
        {{"--data", "/nonexistent", "--frames", "5"}, ClientExit::NoDataFolder, "\"/nonexistent\" does not exist"},
        {{"--data", (m_Folder / "a-file").string(), "--frames", "5"},
         ClientExit::NoDataFolder,
         "the data folder \"" + (m_Folder / "a-file").string() + "\" is not a folder (--data)"},
        {{"--log", underAFile, "--frames", "5"},
         ClientExit::FolderNotWritable,
         "the log folder \"" + underAFile + "\" cannot be used"},
        {{"--persistent", underAFile, "--frames", "5"},
         ClientExit::FolderNotWritable,
         "the persistent data folder \"" + underAFile + "\" cannot be used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args[0] + " " + c.Args[1]);
        ClientRun run = Run(c.Args);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Out, "");
        ASSERT_EQ(Lines(run.Err).size(), 1u) << run.Err;
        EXPECT_EQ(run.Err.rfind("client: ", 0), 0u) << run.Err;
        EXPECT_NE(run.Err.find(c.Fragment), std::string::npos) << run.Err;
    }
}

TEST_F(ClientRunTest, ALaunchWithoutItsTablesCompletesWithProblemsAndABoundedRunSaysSoInItsStatus)
{
    const fs::path corrupt = CopyOfPackage();
    std::ofstream(corrupt / "assets/data/table.assetbundle", std::ios::binary | std::ios::trunc)
        << "not a zip archive at all";
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        int Status;
    };
    const std::vector<Case> cases = {
        {"no package",
         {"--package", (m_Folder / "nowhere").string(), "--exit-after-launch"},
         ClientExit::LaunchProblems},
        {"a corrupt table bundle", {"--package", corrupt.string(), "--exit-after-launch"}, ClientExit::LaunchProblems},
        {"a corrupt table bundle, frames",
         {"--package", corrupt.string(), "--frames", "400"},
         ClientExit::LaunchProblems},
        {"a corrupt table bundle, seconds",
         {"--package", corrupt.string(), "--seconds", "6"},
         ClientExit::LaunchProblems},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(Log());
        ClientRun run = Run(c.Args);
        EXPECT_EQ(run.Status, c.Status) << run.Out << run.Err;
        EXPECT_EQ(
            SummaryLine(run).rfind("Launch completed with problems: 9 sections run, 0 tables loaded (92 failed)", 0),
            0u)
            << run.Out;
        EXPECT_NE(run.Out.find("  problem in InitData: no tables: table.assetbundle could not be loaded"),
                  std::string::npos)
            << run.Out;
        // The log has the problems and the summary too.
        const std::string log = LogicLog();
        EXPECT_NE(log.find("LaunchMng problem in InitData: no tables: table.assetbundle could not be loaded"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("Launch completed with problems"), std::string::npos);
    }
}

// A window of the table whose template is missing is a problem of the data
// the run was given: a problem line, an error in the logic log and, for a
// bounded run, the status of a launch with problems.  The launch checks
// every row, so a run that ends with the launch, or that never builds the
// window's scene, says so too.
TEST_F(ClientRunTest, AWindowWhoseTemplateIsMissingIsAProblemOfTheRun)
{
    const fs::path data = m_Folder / "data";
    fs::copy(fs::path(ClientSourceDir()) / "data/sample", data, fs::copy_options::recursive);
    // One window of the login's scene kind (0), one of the PvP scenes (3).
    std::ofstream(data / "Client/UiConfig.txt", std::ios::app)
        << "99\tLostWindow\tUI/Nowhere/LostWindow\t\t\t\t\t\t\t\t0\t0\t\n"
        << "98\tLostPvpWindow\tUI/Nowhere/LostPvpWindow\t\t\t\t\t\t\t\t0\t3\t\n";
    const std::vector<std::vector<std::string>> runs = {
        {"--toolkit-login", "--frames", "400"},
        {"--exit-after-launch"},
    };
    for (const std::vector<std::string>& bound : runs) {
        SCOPED_TRACE(bound[0]);
        fs::remove_all(Log());
        std::vector<std::string> args = {"--editor", "--data", data.string()};
        args.insert(args.end(), bound.begin(), bound.end());
        ClientRun run = Run(args);
        EXPECT_EQ(run.Status, ClientExit::LaunchProblems) << run.Out << run.Err;
        const std::string log = LogicLog();
        for (const std::string text :
             {"the window LostWindow (row 99) has no template at UI/Nowhere/LostWindow",
              "the window LostPvpWindow (row 98) has no template at UI/Nowhere/LostPvpWindow"}) {
            const std::string line = "  problem in UIManager: " + text + "\n";
            EXPECT_NE(run.Out.find(line), std::string::npos) << run.Out;
            // Once, whichever scene builds the window later.
            EXPECT_EQ(run.Out.find(line), run.Out.rfind(line)) << run.Out;
            EXPECT_NE(log.find("[Error]:UIManager: " + text), std::string::npos) << log;
        }
    }
}

// A table file cut short (a header cut off, a last row cut inside its
// cells) is a table that failed, with its line, not a table loaded.
TEST_F(ClientRunTest, ATableCutShortIsAFailedTableWithItsLine)
{
    const fs::path data = m_Folder / "data";
    fs::copy(fs::path(ClientSourceDir()) / "data/sample", data, fs::copy_options::recursive);
    const auto cut = [](const fs::path& file, std::size_t size) {
        const std::string text = ReadText(file);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text.substr(0, size);
    };
    cut(data / "Client/HitSoundConfig.txt", 7);
    cut(data / "Client/UiConfig.txt", fs::file_size(data / "Client/UiConfig.txt") / 2);
    ClientRun run = Run({"--editor", "--data", data.string(), "--exit-after-launch"});
    EXPECT_EQ(run.Status, ClientExit::LaunchProblems) << run.Out << run.Err;
    EXPECT_EQ(SummaryLine(run).rfind(
                  "Launch completed with problems: 9 sections run, 90 tables loaded (2 failed) from loose files", 0),
              0u)
        << run.Out;
    EXPECT_NE(run.Out.find("  problem in InitData: table HitSoundConfig is cut short: the header (line 1) ends "
                           "without its line end\n"),
              std::string::npos)
        << run.Out;
    const std::regex uiConfig("  problem in InitData: table UiConfig is cut short: line [0-9]+ \\(key [0-9]+\\) ends "
                              "without its line end after [0-9]+ of 14 fields\n");
    EXPECT_TRUE(std::regex_search(run.Out, uiConfig)) << run.Out;
    const std::string log = LogicLog();
    EXPECT_NE(log.find("[Error]:InitData: table HitSoundConfig (" + (data / "Client/HitSoundConfig.txt").string() +
                       ") is cut short: the header (line 1) ends without its line end"),
              std::string::npos)
        << log;
}

TEST_F(ClientRunTest, ExitAfterLaunchWithTooFewFramesIsNotASuccess)
{
    ClientRun run = Run({"--exit-after-launch", "--frames", "20"});
    EXPECT_EQ(run.Status, ClientExit::StoppedBeforeLaunch) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("Stopped after 20 frames, before the launch completed"), std::string::npos) << run.Out;
    // Without --exit-after-launch the frames were all that was asked for.
    EXPECT_EQ(Run({"--frames", "20"}).Status, ClientExit::Ok);
}

TEST_F(ClientRunTest, TheLastLineNamesTheLogOnlyWhenItWasWritten)
{
    ClientRun run = Run({"--exit-after-launch"});
    ASSERT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    const std::string last = Lines(run.Out).back();
    ASSERT_EQ(last.rfind("Logic log: " + Log() + "/Game_", 0), 0u) << last;
    EXPECT_TRUE(fs::exists(last.substr(11)));
}

// The offline battle's summary up to its tick times, which follow the machine.
std::string BattleOutcome(const ClientRun& run)
{
    for (const std::string& line : Lines(run.Out))
        if (line.rfind("Offline battle ", 0) == 0)
            return line.substr(0, line.find(" world ticks") == std::string::npos ? line.size()
                                                                                 : line.find(" world ticks"));
    return "(no battle line)";
}

TEST_F(ClientRunTest, AnOfflineBattleWithOneSeedGivesOneOutcomeAndAnotherSeedAValidOne)
{
    // The training ground and the first stage: each battle runs to its result.
    for (const std::string stage : {"3001", "1001"}) {
        SCOPED_TRACE("stage " + stage);
        const std::string line = "Offline battle on stage " + stage + ": winner ";
        const std::vector<std::string> battle = {"--stage", stage, "--seed", "1"};
        ClientRun first = Run(battle);
        ASSERT_EQ(first.Status, ClientExit::Ok) << first.Out << first.Err;
        const std::string outcome = BattleOutcome(first);
        EXPECT_EQ(outcome.rfind(line, 0), 0u) << first.Out;
        EXPECT_EQ(outcome.find("winner none"), std::string::npos) << outcome;
        // The mechas really fight: both camps deal damage.
        std::smatch fight;
        ASSERT_TRUE(std::regex_search(
            outcome, fight, std::regex("blue \\d+ kills, (\\d+) damage dealt; red \\d+ kills, (\\d+) damage dealt")))
            << outcome;
        EXPECT_GT(std::stoll(fight[1].str()), 0) << outcome;
        EXPECT_GT(std::stoll(fight[2].str()), 0) << outcome;
        ClientRun second = Run(battle);
        ASSERT_EQ(second.Status, ClientExit::Ok) << second.Out << second.Err;
        EXPECT_EQ(BattleOutcome(second), outcome);

        ClientRun other = Run({"--stage", stage, "--seed", "2"});
        ASSERT_EQ(other.Status, ClientExit::Ok) << other.Out << other.Err;
        EXPECT_EQ(BattleOutcome(other).rfind(line, 0), 0u) << other.Out;
        EXPECT_NE(LogicLog().find("offline battle: entering stage " + stage), std::string::npos);
        // Nothing went wrong on the way: the player's moves, which no room server hears here, are not sent.
        const std::string log = LogicLog();
        const std::size_t error = log.find("[Error]");
        EXPECT_EQ(error, std::string::npos) << log.substr(error == std::string::npos ? 0 : error, 300);
    }
}

// A client started on the stage has no login behind the battle: a script
// that goes on well past a lost battle's end (when the simulated room would
// return to the login) sees the battle stay on its result, and the run ends
// with its result and no error on the way.
TEST_F(ClientRunTest, AnOfflineBattleLostStaysOnItsResultWithNoLoginToReturnTo)
{
    const fs::path script = m_Folder / "linger.txt";
    std::ofstream(script) << "until UIRoot/Normal/BattleResultWindow 900\nframes 900\n";
    // Seed 3 is a battle the player's camp loses.
    ClientRun run = Run({"--stage", "3001", "--seed", "3", "--ui-script", script.string()});
    ASSERT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_EQ(BattleOutcome(run).rfind("Offline battle on stage 3001: winner red", 0), 0u) << run.Out;
    EXPECT_NE(run.Out.find("UI script " + script.string() + ": 2 lines done"), std::string::npos) << run.Out;
    const std::string log = LogicLog();
    EXPECT_NE(log.find("AiClientRoomManager: stage 3001 lost; no login behind this battle, it stays on its result"),
              std::string::npos);
    EXPECT_EQ(log.find("Publish ge_return_login"), std::string::npos);
    const std::size_t error = log.find("[Error]");
    EXPECT_EQ(error, std::string::npos) << log.substr(error == std::string::npos ? 0 : error, 300);
}

// The offline battle on the training ground runs the stage's stories: what
// they did, as the line after the summary lists it.
class SampleStageStories : public ClientRunTest {
protected:
    // The events of the "Scene stories: " line, in order; none without the line.
    static std::vector<std::string> StoryEvents(const ClientRun& run)
    {
        std::vector<std::string> events;
        const std::string marker = "; in order: ";
        for (const std::string& line : Lines(run.Out)) {
            if (line.rfind("Scene stories: ", 0) != 0 || line.find(marker) == std::string::npos)
                continue;
            std::string rest = line.substr(line.find(marker) + marker.size());
            for (std::size_t at = 0; at <= rest.size();) {
                const std::size_t end = std::min(rest.find("; ", at), rest.size());
                events.push_back(rest.substr(at, end - at));
                at = end + 2;
            }
        }
        return events;
    }
    // The index of the first event from `from` on that is `event`, or -1.
    static int Find(const std::vector<std::string>& events, const std::string& event, int from = 0)
    {
        for (int i = std::max(from, 0); i < static_cast<int>(events.size()); ++i)
            if (events[static_cast<std::size_t>(i)] == event)
                return i;
        return -1;
    }
};

TEST_F(SampleStageStories, WhatTheStoriesDidInOrder)
{
    // Seed 4: a battle long enough for both of the timer's reports.
    ClientRun run = Run({"--stage", "3001", "--seed", "4"});
    ASSERT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    const std::vector<std::string> events = StoryEvents(run);
    ASSERT_FALSE(events.empty()) << run.Out;
    std::string all;
    for (const std::string& event : events)
        all += event + "\n";
    // Story 1 starts with the player.  The timer reports twice: at 15 s, and
    // once more after the story rearmed it; the watch on the centre reports
    // once at 25 s, between the two; a pilot reaches the centre tower once.
    EXPECT_EQ(Find(events, "story 1 started"), 0) << all;
    std::vector<int> timeouts;
    for (int at = Find(events, "timeout:2"); at >= 0; at = Find(events, "timeout:2", at + 1))
        timeouts.push_back(at);
    ASSERT_EQ(timeouts.size(), 2u) << all;
    const int watched = Find(events, "areadetect:4");
    EXPECT_GT(watched, timeouts[0]) << all;
    EXPECT_LT(watched, timeouts[1]) << all;
    EXPECT_EQ(Find(events, "areadetect:4", watched + 1), -1) << all;
    const int entered = Find(events, "anyuserenterarea:3");
    ASSERT_GT(entered, 0) << all;
    EXPECT_EQ(Find(events, "anyuserenterarea:3", entered + 1), -1) << all;
    // What the stories did on them: the first wave two seconds after the
    // start, a wave of spitters on each time-out, story 2 for the pilot.
    EXPECT_GT(Find(events, "wave 1: 3 of unit 101"), 0) << all;
    EXPECT_GT(Find(events, "wave 2: 2 of unit 102", timeouts[0]), timeouts[0]) << all;
    EXPECT_GT(Find(events, "wave 3: 2 of unit 102", timeouts[1]), timeouts[1]) << all;
    EXPECT_GT(Find(events, "story 2 started", entered), entered) << all;
    // The same seed, the same stories.
    ClientRun again = Run({"--stage", "3001", "--seed", "4"});
    EXPECT_EQ(StoryEvents(again), events);
}

TEST_F(ClientRunTest, AnOfflineBattleThatCannotStartOrEndIsNotASuccess)
{
    // A data root whose first stage lost its power-tower row, the room's only end test.
    const fs::path noTower = m_Folder / "data";
    fs::copy(fs::path(ClientSourceDir()) / "data/sample", noTower, fs::copy_options::recursive);
    const fs::path logics = noTower / "Scene/Stage_1001/SceneLogic.txt";
    std::string kept;
    for (const std::string& row : Lines(ReadText(logics)))
        if (row.find("\t20001\t") == std::string::npos)
            kept += row + "\n";
    std::ofstream(logics, std::ios::binary | std::ios::trunc) << kept;
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* line;
    };
    const Case cases[] = {
        // No table row: refused before anything is reset.
        {{"--stage", "999999"}, ClientExit::BattleNotFinished, "Offline battle failed: "},
        // A city scene is no PvE stage.
        {{"--stage", "1"}, ClientExit::BattleNotFinished, "Offline battle failed: stage 1 is not a PvE stage"},
        // Stopped before the battle was decided.
        {{"--stage", "3001", "--seconds", "2"},
         ClientExit::BattleNotFinished,
         "Offline battle on stage 3001 had not ended after 2.0 s of game time"},
        // Nothing could ever decide it: refused once the player is fielded, not at the run's bound.
        {{"--stage", "1001", "--editor", "--data", noTower.string()},
         ClientExit::BattleNotFinished,
         "Offline battle failed: stage 1001 has no power-tower scene logic (logic 20001)"},
        {{"--stage", "abc"}, ClientExit::Usage, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.at(1));
        ClientRun run = Run(c.args);
        EXPECT_EQ(run.Status, c.status) << run.Out << run.Err;
        if (c.line != nullptr) {
            EXPECT_NE(run.Out.find(c.line), std::string::npos) << run.Out;
        }
    }
}

TEST_F(ClientRunTest, ALobbyRunLogsInAtTheLobbyAndEntersTheCity)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    ClientRun run = Run({"--lobby", peer.Url(), "--seconds", "6"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("Lobby " + peer.Url() + ": role entered, city scene 1 loaded"), std::string::npos)
        << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
    // Quitting logged the role and the account out.
    std::vector<int> ids = peer.ReceivedIds();
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(std::vector<int>(ids.end() - 2, ids.end()), (std::vector<int>{12, 31}));
}

TEST_F(ClientRunTest, AWssLobbyRunLogsInWithTheLobbysCaFile)
{
    TestCertificates::Authority authority("test lobby CA");
    TestCertificates::PeerFiles files = authority.IssuePeer(m_Folder, "lobby", "DNS:localhost,IP:127.0.0.1");
    LobbyPeerProcess peer(files.PeerArgs());
    peer.AddRole("local-player", 2, "Ann");
    ClientRun run = Run({"--lobby", peer.Url(), "--lobby-ca", files.CaFile, "--seconds", "6"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("Lobby " + peer.Url() + ": role entered, city scene 1 loaded"), std::string::npos)
        << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
    std::vector<int> ids = peer.ReceivedIds();
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(std::vector<int>(ids.end() - 2, ids.end()), (std::vector<int>{12, 31}));
}

TEST_F(ClientRunTest, AWssLobbyRunRefusesACertificateItCannotTrust)
{
    TestCertificates::Authority authority("test lobby CA");
    TestCertificates::PeerFiles files = authority.IssuePeer(m_Folder, "lobby", "DNS:localhost,IP:127.0.0.1");
    TestCertificates::PeerFiles elsewhere = authority.IssuePeer(m_Folder, "elsewhere", "DNS:lobby.invalid");
    const std::string otherCa = (m_Folder / "other-ca.pem").string();
    TestCertificates::Authority("another CA").WriteCertificate(otherCa);
    LobbyPeerProcess peer(files.PeerArgs());
    LobbyPeerProcess elsewherePeer(elsewhere.PeerArgs());
    peer.AddRole("local-player", 2, "Ann");
    elsewherePeer.AddRole("local-player", 2, "Ann");
    struct Case {
        const char* name;
        LobbyPeerProcess& peer;
        std::vector<std::string> caFlag;
        const char* reason;
    };
    const Case cases[] = {
        {"another authority's CA file", peer, {"--lobby-ca", otherCa}, "unable to get local issuer certificate"},
        {"the system's store", peer, {}, "unable to get local issuer certificate"},
        {"a certificate for another host", elsewherePeer, {"--lobby-ca", files.CaFile}, "IP address mismatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Log());
        // Seconds enough for a launch on a loaded machine (nearly 3 s seen)
        // and the refused handshake after it.
        std::vector<std::string> args{"--lobby", c.peer.Url(), "--seconds", "6"};
        args.insert(args.end(), c.caFlag.begin(), c.caFlag.end());
        ClientRun run = Run(args);
        EXPECT_EQ(run.Status, ClientExit::LobbyNotEntered) << run.Out << run.Err;
        EXPECT_NE(run.Out.find("Lobby " + c.peer.Url() +
                               ": the role did not enter its city: the lobby could not be reached: handshake: the "
                               "server's certificate is refused: " +
                               c.reason),
                  std::string::npos)
            << run.Out;
        // One attempt: a certificate refused is not tried again on the back-off.
        const std::string log = LogicLog();
        const std::string line =
            std::string("Lobby connection error: handshake: the server's certificate is refused: ") + c.reason;
        EXPECT_NE(log.find(line), std::string::npos) << log;
        EXPECT_EQ(log.find(line), log.rfind(line)) << log;
        EXPECT_EQ(log.find("Lobby reconnect attempt"), std::string::npos) << log;
        EXPECT_TRUE(c.peer.Received().empty());
    }
}

TEST_F(ClientRunTest, ALobbyRunThatDoesNotEnterTheCityIsNotASuccess)
{
    struct Case {
        const char* name;
        std::function<void(LobbyPeerProcess&)> setup;
        const char* reason;
    };
    const Case cases[] = {
        {"refused", [](LobbyPeerProcess& p) { p.RefuseNextLogin(); }, "the lobby refused the log-in (result 3)"},
        {"no answer", [](LobbyPeerProcess& p) { p.SilenceNextLogin(); }, "no answer from the lobby yet"},
        {"version refused", [](LobbyPeerProcess& p) { p.RefuseVersion(); },
         "the lobby refused the client's version 1-0-3-20240601-base (result 1)"},
        {"role enter failed",
         [](LobbyPeerProcess& p) {
             p.AddRole("local-player", 1, "Ann");
             p.FailNextRoleEnter();
         },
         "the lobby refused the role enter (result 2)"},
        {"role enter answered with a body that does not decode",
         [](LobbyPeerProcess& p) {
             p.AddRole("local-player", 1, "Ann");
             p.AnswerMalformed(40, "body");
         },
         "the lobby's role-enter answer had result 0 but its body did not decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyPeerProcess peer;
        c.setup(peer);
        ClientRun run = Run({"--lobby", peer.Url(), "--seconds", "4"});
        EXPECT_EQ(run.Status, ClientExit::LobbyNotEntered) << run.Out << run.Err;
        EXPECT_NE(run.Out.find("Lobby " + peer.Url() + ": the role did not enter its city: " + c.reason),
                  std::string::npos)
            << run.Out;
    }
}

// A role that entered and was then put out: the run's last line and its
// status say so, not the first entry.
TEST_F(ClientRunTest, ALobbyRunWhoseRoleIsPutOutAfterItEnteredIsNotASuccess)
{
    struct Case {
        const char* name;
        std::function<void(LobbyPeerProcess&)> act;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a close for good", [](LobbyPeerProcess& p) { p.Kick(1008, "policy"); },
         "the lobby closed the link for good (code 1008): policy"},
        {"a kick", [](LobbyPeerProcess& p) { p.Kick(4001, "kicked"); },
         "the lobby closed the link for good (code 4001): kicked"},
        {"a refused re-login",
         [](LobbyPeerProcess& p) {
             p.RefuseNextLogin();
             p.Drop();
         },
         "the lobby refused the re-login (result 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyPeerProcess peer({"--role", "local-player:2:Ann"});
        // The last case's output is not this one's.
        const fs::path out = m_Folder / "stdout.txt";
        fs::remove(out);
        const pid_t client = Start({"--lobby", peer.Url(), "--seconds", "6"});
        const bool inCity = WaitUntil([&out] { return ReadText(out).find("city scene 1 loaded") != std::string::npos; },
                                      std::chrono::seconds(15));
        if (inCity)
            c.act(peer);
        ClientRun run = Wait(client);
        ASSERT_TRUE(inCity) << run.Out << run.Err;
        EXPECT_EQ(run.Status, ClientExit::LobbyNotEntered) << run.Out << run.Err;
        EXPECT_NE(run.Out.find("Lobby " + peer.Url() +
                               ": the role entered its city but was not in at the end: " + c.reason + "\n"),
                  std::string::npos)
            << run.Out;
    }
}

TEST_F(ClientRunTest, ALobbyThatCannotBeReachedIsToldAsARefusedConnection)
{
    ClientRun run = Run({"--lobby", "ws://127.0.0.1:1/", "--seconds", "6"});
    EXPECT_EQ(run.Status, ClientExit::LobbyNotEntered) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("Lobby ws://127.0.0.1:1/: the role did not enter its city: the lobby could not be "
                           "reached: connect: Connection refused"),
              std::string::npos)
        << run.Out;
    // The lobby never had a connection to close.
    const std::string log = LogicLog();
    EXPECT_EQ(log.find("closed by the lobby"), std::string::npos) << log;
    EXPECT_NE(log.find("Lobby connection lost (the connection could not be made: Connection refused); "
                       "reconnecting to ws://127.0.0.1:1/ in 1 ms, attempt 1 of 10"),
              std::string::npos)
        << log;
}

// The error lines of a logic log, each up to its end.
std::vector<std::string> ErrorLines(const std::string& log)
{
    std::vector<std::string> errors;
    for (const std::string& line : Lines(log))
        if (line.find("[Error]") != std::string::npos)
            errors.push_back(line);
    return errors;
}

TEST_F(ClientRunTest, TheLobbysStartGameTakesTheClientIntoTheRoomOfTheRoomPeer)
{
    RoomPeerProcess room;
    const std::string roomAddress = "127.0.0.1:" + std::to_string(room.Port());
    struct Case {
        const char* name;
        std::vector<std::string> peerArgs;
        int status;
        const char* line;
    };
    const Case cases[] = {
        {"a room server is known",
         {"--room", roomAddress},
         ClientExit::Ok,
         ": start-game answered, room scene 4001 loaded, its room server hand-shaken"},
        {"no room server",
         {},
         ClientExit::RoomNotEntered,
         ": the client did not enter the room: the lobby refused "
         "the start-game (result 8)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Log());
        std::vector<std::string> args = c.peerArgs;
        args.insert(args.end(), {"--role", "local-player:2:Ann"});
        LobbyPeerProcess peer(args);
        ClientRun run = Run({"--lobby", peer.Url(), "--start-game", "--seconds", "10"});
        EXPECT_EQ(run.Status, c.status) << run.Out << run.Err;
        EXPECT_NE(run.Out.find("Lobby " + peer.Url() + ": role entered, city scene 1 loaded"), std::string::npos)
            << run.Out;
        EXPECT_NE(run.Out.find("Lobby " + peer.Url() + c.line), std::string::npos) << run.Out;
        EXPECT_EQ(peer.Received(5).size(), 1u);
        EXPECT_EQ(peer.Rejected(), 0);
        if (c.status == ClientExit::Ok) {
            EXPECT_EQ(ErrorLines(LogicLog()), std::vector<std::string>{});
        }
    }
    // The room peer heard the handshake (id 3) of the one client that went in.
    const std::string received = room.Command("received");
    EXPECT_EQ(received.rfind("received 3", 0), 0u) << received;
}

TEST_F(ClientRunTest, TheLobbyPeersStartGameControlSendsAClientInTheCityIntoTheRoom)
{
    RoomPeerProcess room;
    LobbyPeerProcess peer({"--role", "local-player:2:Ann"});
    peer.SetRoom("127.0.0.1:" + std::to_string(room.Port()));
    // Once the role is in its city (a scene change asked for while a scene
    // loads is refused), the control sends the room unasked.
    const pid_t client = Start({"--lobby", peer.Url(), "--seconds", "10"});
    const fs::path out = m_Folder / "stdout.txt";
    const bool inCity = WaitUntil([&out] { return ReadText(out).find("city scene 1 loaded") != std::string::npos; },
                                  std::chrono::seconds(15));
    if (inCity)
        peer.StartGame();
    ClientRun run = Wait(client);
    ASSERT_TRUE(inCity) << run.Out << run.Err;
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_TRUE(peer.Received(5).empty()) << "the client asked for nothing";
    const std::string log = LogicLog();
    EXPECT_NE(log.find("NetworkSystem.Start ip:127.0.0.1 port:" + std::to_string(room.Port())), std::string::npos)
        << log;
    EXPECT_NE(log.find("[Info]:Begin LoadScene:Arena"), std::string::npos) << log;
    EXPECT_EQ(room.Command("received").rfind("received 3", 0), 0u);
}

// Every scene of the sample data loads without an error line, from the
// bundles and from the loose files alike: the city through the lobby, the PvE
// stages as offline battles, the PvP arena through the lobby's start-game.
TEST_F(ClientRunTest, EverySceneOfTheSampleDataLoadsWithoutAnErrorLine)
{
    RoomPeerProcess room;
    const std::string roomAddress = "127.0.0.1:" + std::to_string(room.Port());
    struct Scene {
        std::string Id;
        int Type = -1;
        std::string Level;  // the engine scene (ClientSceneFile)
        bool HasFiles = false;
    };
    std::vector<Scene> scenes;
    {
        const std::vector<std::string> rows =
            Lines(ReadText(fs::path(ClientSourceDir()) / "data/sample/Public/SceneConfig.txt"));
        ASSERT_FALSE(rows.empty());
        std::vector<std::string> header;
        auto cells = [](const std::string& row) {
            std::vector<std::string> out;
            std::istringstream in(row);
            for (std::string cell; std::getline(in, cell, '\t');)
                out.push_back(cell);
            return out;
        };
        header = cells(rows[0]);
        auto column = [&header](const char* name) {
            return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
        };
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (rows[i].empty() || rows[i][0] == '#')
                continue;
            std::vector<std::string> row = cells(rows[i]);
            row.resize(header.size());
            Scene scene{row[column("Id")], std::stoi(row[column("Type")]), row[column("ClientSceneFile")], false};
            for (const char* file : {"UnitFile", "SceneLogicFile", "StoryDslFile", "AiPathFile", "BlockInfoFile"})
                scene.HasFiles = scene.HasFiles || !row[column(file)].empty();
            scenes.push_back(scene);
        }
    }
    ASSERT_GE(scenes.size(), 5u);
    for (const bool editor : {false, true}) {
        for (const Scene& scene : scenes) {
            SCOPED_TRACE("scene " + scene.Id + (editor ? ", loose files" : ", bundles"));
            std::vector<std::string> args;
            if (editor)
                args = {"--editor"};
            std::optional<LobbyPeerProcess> peer;
            int status = ClientExit::Ok;
            switch (scene.Type) {
            case 0:  // the city the lobby's role enters
                ASSERT_EQ(scene.Id, "1") << "the lobby peer's roles enter scene 1 only";
                peer.emplace(std::vector<std::string>{"--role", "local-player:2:Ann"});
                args.insert(args.end(), {"--lobby", peer->Url(), "--seconds", "6"});
                break;
            case 1:  // a PvE stage: the battle starts; stopped before it is decided
                args.insert(args.end(), {"--stage", scene.Id, "--seed", "1", "--seconds", "12"});
                status = ClientExit::BattleNotFinished;
                break;
            case 3:  // a PvP scene: the lobby's start-game names its room
                peer.emplace(std::vector<std::string>{"--role", "local-player:2:Ann", "--room", roomAddress,
                                                      "--room-scene", scene.Id});
                args.insert(args.end(), {"--lobby", peer->Url(), "--start-game", "--seconds", "10"});
                break;
            default:
                // The server-select scene is a level only: no scene data to load.
                EXPECT_FALSE(scene.HasFiles) << "a scene of type " << scene.Type << " that no run loads";
                continue;
            }
            fs::remove_all(Log());
            ClientRun run = Run(args);
            EXPECT_EQ(run.Status, status) << run.Out << run.Err;
            EXPECT_EQ(run.Out.find("problem in"), std::string::npos) << run.Out;
            const std::string log = LogicLog();
            EXPECT_NE(log.find("[Info]:Begin LoadScene:" + scene.Level), std::string::npos) << log;
            EXPECT_NE(log.find("init SpatialSystem:Scene/"), std::string::npos) << log;
            EXPECT_EQ(ErrorLines(log), std::vector<std::string>{});
        }
    }
}

// In the editor the stage's stories are the loose story files under the data
// root; one that cannot be read is a problem of the launch.
TEST_F(SampleStageStories, TheEditorPlaysTheStoriesOfTheLooseFilesAndAMissingOneIsAProblem)
{
    // Seed 4: a battle that runs through both stories.
    ClientRun packaged = Run({"--stage", "3001", "--seed", "4"});
    ClientRun editor = Run({"--editor", "--stage", "3001", "--seed", "4"});
    ASSERT_EQ(packaged.Status, ClientExit::Ok) << packaged.Out << packaged.Err;
    ASSERT_EQ(editor.Status, ClientExit::Ok) << editor.Out << editor.Err;
    EXPECT_FALSE(StoryEvents(editor).empty()) << editor.Out;
    EXPECT_EQ(StoryEvents(editor), StoryEvents(packaged));
    EXPECT_EQ(BattleOutcome(editor), BattleOutcome(packaged));

    const fs::path data = m_Folder / "data";
    fs::copy(fs::path(ClientSourceDir()) / "data/sample", data, fs::copy_options::recursive);
    fs::remove(data / "Public/Story/Scene_3001/Story_3001.dsl");
    fs::remove_all(Log());
    ClientRun missing = Run({"--editor", "--data", data.string(), "--stage", "3001", "--seed", "1"});
    EXPECT_EQ(missing.Status, ClientExit::LaunchProblems) << missing.Out << missing.Err;
    const std::string file = (data / "Public/Story/Scene_3001/Story_3001.dsl").string();
    EXPECT_NE(missing.Out.find("  problem in SceneLoader: the story file " + file + " of scene 3001 cannot be read"),
              std::string::npos)
        << missing.Out;
    EXPECT_NE(missing.Out.find("  problem in SceneLoader: story 1 of scene 3001 did not load from its story files"),
              std::string::npos)
        << missing.Out;
    EXPECT_NE(LogicLog().find("[Error]:SceneLoader: the story file " + file), std::string::npos);
}

TEST_F(ClientRunTest, ARunOfNoFramesSaysWhyThereIsNoLog)
{
    ClientRun run = Run({"--frames", "0"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_NE(run.Out.find("Stopped after 0 frames, before the launch completed"), std::string::npos) << run.Out;
    EXPECT_EQ(Lines(run.Out).back(), "Logic log: (none: the run ended before the logic log was opened)");
}

// The log has no level filter: Debug lines in debug mode and out of it;
// every line after the banner has its level tag.
TEST_F(ClientRunTest, TheLogHoldsDebugLinesInEveryModeAndTagsEveryLine)
{
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "--debug" : "release");
        fs::remove_all(Log());
        std::vector<std::string> args = {"--stage", "3001", "--seed", "1", "--seconds", "8"};
        if (debug)
            args.push_back("--debug");
        ClientRun run = Run(args);
        EXPECT_EQ(run.Status, ClientExit::BattleNotFinished) << run.Out << run.Err;
        const std::vector<std::string> lines = Lines(LogicLog());
        ASSERT_GT(lines.size(), 10u);
        std::size_t debugLines = 0;
        const std::regex stamped(R"(\d{2}-\d{2}-\d{2}-\d{3}:.*)");
        const std::regex tagged(R"(\d{2}-\d{2}-\d{2}-\d{3}:\[(Debug|Info|Warn|Error|Assert)\]:.*)");
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].find(":[Debug]:") != std::string::npos)
                ++debugLines;
            // A line may go on over several (a stack trace): only a line with a time stamp starts one.
            if (std::regex_match(lines[i], stamped)) {
                EXPECT_TRUE(std::regex_match(lines[i], tagged)) << lines[i];
            }
        }
        EXPECT_GT(debugLines, 0u);
    }
}

TEST_F(ClientRunTest, AResourceServerBringsThePublishedClientUpToDateBeforeTheLaunch)
{
    fs::path package = CopyOfPackage();
    fs::path server = m_Folder / "server";
    ResourceSetPacker::Options options;
    std::vector<ResourceSetPacker::Bundle> bundles;
    std::string error;
    ASSERT_TRUE(
        ResourceSetPacker::PackServer(fs::path(ClientSourceDir()) / "data" / "sample", server, options, bundles, error))
        << error;
    ASSERT_TRUE(
        ResourceSetPacker::PackPackage(fs::path(ClientSourceDir()) / "data" / "sample", package, options, error))
        << error;
    EngineTests::LocalHttpServer http(server.string());
    ASSERT_TRUE(http.Running());
    ClientRun run = Run({"--package", package.string(), "--resource-server", http.Root(), "--exit-after-launch"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    fs::path cache = m_Folder / "persistent" / "ResFile";
    EXPECT_NE(ReadText(cache / "ClientVersion.txt").find("VERSION=1.0.1"), std::string::npos);
    for (const auto& bundle : bundles)
        EXPECT_TRUE(fs::is_regular_file(cache / bundle.Name)) << bundle.Name;
    // Without the flag the client is not published and asks no server.
    fs::remove_all(cache);
    ClientRun plain = Run({"--package", package.string(), "--exit-after-launch"});
    EXPECT_EQ(plain.Status, ClientExit::Ok);
    EXPECT_FALSE(fs::exists(cache / "ClientVersion.txt"));
    // A server that is not there: the launch goes on, and a bounded run says it had problems.
    ClientRun down =
        Run({"--package", package.string(), "--resource-server", "http://127.0.0.1:1/", "--exit-after-launch"});
    EXPECT_EQ(down.Status, ClientExit::LaunchProblems) << down.Out << down.Err;
    EXPECT_NE((down.Out + down.Err).find("the resource update failed"), std::string::npos) << down.Out << down.Err;
}

TEST_F(ClientRunTest, AServerVersionThatDoesNotParseIsAFailedUpdateInTheRunsStatus)
{
    fs::path package = CopyOfPackage();
    fs::path server = m_Folder / "server";
    ResourceSetPacker::Options options;
    std::vector<ResourceSetPacker::Bundle> bundles;
    std::string error;
    ASSERT_TRUE(
        ResourceSetPacker::PackServer(fs::path(ClientSourceDir()) / "data" / "sample", server, options, bundles, error))
        << error;
    ASSERT_TRUE(
        ResourceSetPacker::PackPackage(fs::path(ClientSourceDir()) / "data" / "sample", package, options, error))
        << error;
    const fs::path served = ResourceSetPacker::ServerFolder(server, options) / "ServerVersion.txt";
    std::string text = ReadText(served);
    const std::size_t at = text.find("Version=1.0.1");
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, 13, "Version=1.-3.7");
    std::ofstream(served, std::ios::binary | std::ios::trunc) << text;
    EngineTests::LocalHttpServer http(server.string());
    ASSERT_TRUE(http.Running());
    ClientRun run = Run({"--package", package.string(), "--resource-server", http.Root(), "--exit-after-launch"});
    EXPECT_EQ(run.Status, ClientExit::LaunchProblems) << run.Out << run.Err;
    EXPECT_NE((run.Out + run.Err).find("the resource update failed"), std::string::npos) << run.Out << run.Err;
}

TEST_F(ClientRunTest, ABadResourceServerAddressIsABadCommandLine)
{
    ClientRun run = Run({"--resource-server", "127.0.0.1:8000", "--exit-after-launch"});
    EXPECT_EQ(run.Status, ClientExit::Usage);
    EXPECT_NE(run.Err.find("--resource-server takes"), std::string::npos) << run.Err;
}

}  // namespace
