// The PvP windows' scripted flow against the lobby and room test peers.
#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../../Platform/Net/RoomPeerProcess.h"
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

// A room's publish-event push (message 74) as the room peer's "push" takes
// it: the two-byte id and the body, in hexadecimal.  Each argument is a
// value type (1 int, 3 text) and its text.
std::string PublishEventFrame(const std::string& name, const std::string& group,
                              const std::vector<std::pair<int, std::string>>& args)
{
    std::vector<std::uint8_t> body;
    const auto varint = [](std::vector<std::uint8_t>& out, std::uint64_t value) {
        while (value >= 0x80) {
            out.push_back(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        out.push_back(static_cast<std::uint8_t>(value));
    };
    const auto text = [&](std::vector<std::uint8_t>& out, int field, const std::string& value) {
        varint(out, static_cast<std::uint64_t>(field) << 3 | 2);
        varint(out, value.size());
        out.insert(out.end(), value.begin(), value.end());
    };
    varint(body, 1 << 3);
    varint(body, 0);  // a graphics-channel event
    text(body, 2, name);
    text(body, 3, group);
    for (const auto& [type, value] : args) {
        std::vector<std::uint8_t> arg;
        varint(arg, 1 << 3);
        varint(arg, static_cast<std::uint64_t>(type));
        text(arg, 2, value);
        varint(body, 4 << 3 | 2);
        varint(body, arg.size());
        body.insert(body.end(), arg.begin(), arg.end());
    }
    std::string hex = "004a";
    char digits[3];
    for (std::uint8_t byte : body) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += digits;
    }
    return hex;
}

// The ids of a room peer's "received" answer.
std::multiset<int> ReceivedIds(const std::string& answer)
{
    std::multiset<int> ids;
    std::istringstream in(answer);
    std::string word;
    in >> word;
    for (int id = 0; in >> id;)
        ids.insert(id);
    return ids;
}

TEST_F(ClientRunTest, TheSamplePvpScriptMatchesCancelsAndPlaysARankedBattleToItsResult)
{
    RoomPeerProcess room;
    LobbyPeerProcess peer({"--role", "local-player:2:Ann", "--room", "127.0.0.1:" + std::to_string(room.Port())});
    // Past the level of the ranked entries and the city's match entrance.
    peer.SetRoleLevel(20);
    const std::string script = "data/sample/UiScripts/pvp-match.txt";
    const pid_t client = Start({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});

    // Match, then match again: one request, then its cancel.  From then on
    // the lobby accepts: the next request is answered with result 0.
    const auto first = peer.WaitForReceived(2, 1, std::chrono::seconds(60));
    const auto cancel = peer.WaitForReceived(3, 1, std::chrono::seconds(30));
    if (!cancel.empty())
        peer.Reply(2, "4|{}|CAA=");
    // The room: once the client has hand-shaken and loaded the arena, the
    // versus screen, the count-down and the result.
    // The room: once the client has loaded the arena (it says so with 93,
    // however long the load took), the versus screen, the count-down and the
    // result, paced as a room would pace them (the script reads the count-down
    // the result stopped).
    const bool inRoom = WaitUntil([&] { return room.Command("clients") == "clients 1 1"; }, std::chrono::seconds(60));
    const bool inArena =
        inRoom && WaitUntil([&] { return ReceivedIds(room.Command("received")).count(93) > 0; }, std::chrono::seconds(60));
    if (inArena) {
        std::this_thread::sleep_for(std::chrono::milliseconds(3300));
        room.Command("push " + PublishEventFrame("ge_show_marsloading", "ui", {}));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        room.Command("push " + PublishEventFrame("ge_just_counttime", "ui", {{1, "90"}}));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        room.Command("push " + PublishEventFrame("ge_pvp_result", "ui",
                                                 {{1, "0"},
                                                  {1, "2"},
                                                  {1, "100"},
                                                  {1, "132"},
                                                  {1, "100"},
                                                  {1, "85"},
                                                  {1, "4397"},
                                                  {1, "3053"},
                                                  {1, "12"},
                                                  {1, "7"},
                                                  {3, "Nightjar"}}));
    }
    ClientRun run = Wait(client);
    EXPECT_TRUE(inRoom) << run.Out << run.Err;
    EXPECT_TRUE(inArena) << run.Out << run.Err << room.Command("received");
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + script + ": 26 lines done\n"), std::string::npos) << run.Out;

    // Mars asked for the first 100 of the top list.
    const auto top = peer.Received(84);
    ASSERT_FALSE(top.empty()) << run.Out;
    EXPECT_NE(top[0].m_BodyText.find("m_Start: 0"), std::string::npos) << top[0].m_BodyText;
    EXPECT_NE(top[0].m_BodyText.find("m_Count: 100"), std::string::npos) << top[0].m_BodyText;
    // Two requests and one cancel, each for the arena; one start.
    const auto requests = peer.Received(2);
    ASSERT_EQ(requests.size(), 2u) << run.Out;
    for (const auto& request : requests)
        EXPECT_NE(request.m_BodyText.find("4001"), std::string::npos) << request.m_BodyText;
    ASSERT_EQ(cancel.size(), 1u) << run.Out;
    EXPECT_EQ(peer.Received(3).size(), 1u);
    EXPECT_NE(cancel[0].m_BodyText.find("4001"), std::string::npos) << cancel[0].m_BodyText;
    EXPECT_EQ(peer.Received(5).size(), 1u);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(peer.Rejected(), 0);
    // Back in the main city: no battle window is left.
    EXPECT_EQ(run.Out.find("MarsVictory(Clone)"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("MainCityUI(Clone)"), std::string::npos) << run.Out;
}

}  // namespace
