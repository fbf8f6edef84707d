// The corps battle's scripted flow against the lobby test peer: a corps made
// from the join window, its tavern, the battle window's sign-up, the versus
// panel's countdown after reopening, the ranking and rooms at a third
// showing, and a pushed battle result.
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(ClientRunTest, TheSampleCorpsBattleScriptSignsUpCountsDownAndShowsTheResult)
{
    constexpr int c_BattleInfo = 305;
    constexpr int c_BattleRooms = 307;
    constexpr int c_SignUp = 312;
    constexpr int c_Tavern = 280;
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    // The corps entrance opens at level 20.
    peer.Command("level 20");
    // Sign-up open at the first showing, the battle 65 s away at the
    // second, signed up at the third.
    ASSERT_EQ(peer.Command("corpsbattle 1 0 4 65 3 0"), "ok 3");
    ASSERT_EQ(peer.Command("corpsrank [ff0000]Rust Ironhold Stonewatch"), "ok 3");
    const std::string script = "data/sample/UiScripts/corps-battle.txt";
    const pid_t client = Start({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});

    // The result comes once the third showing has asked for the rooms.
    const auto rooms = peer.WaitForReceived(c_BattleRooms, 1, std::chrono::seconds(120));
    std::string pushed;
    if (rooms.size() == 1)
        pushed = peer.Command("corpsresult 2 1 2 3 0 1 2");
    ClientRun run = Wait(client);
    EXPECT_EQ(pushed, "ok 1") << run.Out;
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + script + ": 88 lines done\n"), std::string::npos) << run.Out;

    // Asked at each showing; one sign-up, the disabled button's tap sent nothing.
    EXPECT_EQ(peer.Received(c_BattleInfo).size(), 3u);
    EXPECT_EQ(peer.Received(c_SignUp).size(), 1u);
    EXPECT_EQ(peer.Received(c_BattleRooms).size(), 1u);
    EXPECT_EQ(peer.Received(c_Tavern).size(), 1u);
    // The ranking opened twice holds each corps once, the marked-up name as typed.
    EXPECT_EQ(Occurrences(run.Out, "/NewCorpsWarRankItem(Clone) (NewCorpsWarRankItem)\n"), 3u) << run.Out;
    EXPECT_EQ(Occurrences(run.Out, "\n  Name: [ff0000]Rust\n"), 1u) << run.Out;
    // The result's return asked for the city once.
    EXPECT_EQ(Occurrences(LogicLog(), "Publish ge_return_maincity lobby\n"), 1u);
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
