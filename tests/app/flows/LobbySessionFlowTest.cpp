// Sessions held past the lobby's request time-out against the lobby and
// room test peers: every request the client sends by itself in its log-in,
// its city, its hall and its room, and every request a window sends as it
// opens, is answered, so none is reported failed.
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "../../Platform/Net/RoomPeerProcess.h"
#include "../ClientRunFixture.h"

namespace {

using namespace clientrun;

TEST_F(ClientRunTest, SessionsHeldPastTheRequestTimeOutLeaveNoRequestUnanswered)
{
    RoomPeerProcess room;
    LobbyPeerProcess peer({"--room", "127.0.0.1:" + std::to_string(room.Port())});
    struct Session {
        const char* Name;
        const char* Account;
        std::vector<std::string> Args;
    };
    // 36 s of game time: past the 30 s a request may wait for its answer.
    // A window opened in the city and held open by a script that runs 33 s
    // past the window's first request: the friends' recommended players
    // tab, the team hall's list, the PvP ranking's stars.
    struct Window {
        const char* Name;
        const char* Script;
        int Request;
    };
    const Window windows[] = {
        {"friends", "show Friend\nframes 2\nclick Friend(Clone)/Tabs/Tab2\n", 299},
        {"team-hall", "show TeamHallUI\n", 291},
        {"ranking", "show Ranking\n", 84},
    };
    std::vector<Session> sessions = {
        {"city", "city-player", {}},
        {"hall", "hall-player", {"--hall"}},
        {"room", "room-player", {"--start-game"}},
    };
    for (const Window& window : windows) {
        const fs::path script = m_Folder / (std::string(window.Name) + ".txt");
        std::ofstream(script) << "wait 3\n" << window.Script << "wait 33\n";
        sessions.push_back({window.Name, window.Name, {"--ui-script", script.string()}});
    }
    std::vector<pid_t> clients;
    for (const Session& session : sessions) {
        peer.AddRole(session.Account, 2, std::string("Ann-") + session.Name);
        std::vector<std::string> args = {"--lobby", peer.Url(), "--player-id", session.Account};
        args.insert(args.end(), session.Args.begin(), session.Args.end());
        if (session.Args.empty() || session.Args[0] != "--ui-script")
            args.insert(args.end(), {"--seconds", "36"});
        clients.push_back(StartIn(m_Folder / session.Name, args));
    }
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const Session& session = sessions[i];
        SCOPED_TRACE(session.Name);
        const fs::path folder = m_Folder / session.Name;
        const ClientRun run = WaitIn(folder, clients[i]);
        EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
        EXPECT_NE(run.Out.find("role entered"), std::string::npos) << run.Out;
        std::string log;
        for (const auto& file : fs::directory_iterator(folder / "log"))
            log += ReadText(file.path());
        for (const std::string& line : Lines(log))
            EXPECT_EQ(line.find("reported failed"), std::string::npos) << line;
    }
    // Each window asked the lobby what it shows.
    for (const Window& window : windows)
        EXPECT_FALSE(peer.Received(window.Request).empty()) << window.Name << " sent no " << window.Request;
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
