#pragma once
// Starts the lobby server test peer (tools/lobbypeer) on a free loopback
// port for one test, talks to its control connection and stops it at
// destruction.  Every control the peer offers has a method here; Command
// sends any other line.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Client/Lobby/Base64.h"
#include "Client/Lobby/ProtoNetEncoding.h"
#include "Platform/Support/PeerProcess.h"

class LobbyPeerProcess : public PeerProcess {
public:
    // One frame a client sent, as the peer recorded it.
    struct ReceivedFrame {
        int m_Session = 0;  // the peer's connection number, from 1
        int m_Id = -1;
        nlohmann::json m_Json;  // null when the JSON part did not parse
        std::string m_Body;     // base64, empty without a body
        // The body by field names ("m_Guid: 42"), or by field numbers when
        // the id has no request class; empty without a body.
        std::string m_BodyText;
    };

    struct Clients {
        int m_Connected = 0;
        int m_LoggedIn = 0;
        int m_Entered = 0;
    };

    // `args` go to the peer after "--port 0", e.g. {"--role", "acc:1:Nick"}.
    explicit LobbyPeerProcess(std::vector<std::string> args = {})
        : PeerProcess(CLIENT_LOBBYPEER_PATH, "lobbypeer", std::move(args))
    { }

    // ---- the controls; each throws when the peer refuses the command
    // Sends the frame text ("id|json" or "id|json|base64") to every client.
    void Push(const std::string& frame) { Expect("push " + frame, "ok"); }
    // Sends the frame text to one session (numbered from 1 in connection order).
    void PushTo(int session, const std::string& frame)
    {
        Expect("pushto " + std::to_string(session) + " " + frame, "ok");
    }
    // Drops every client's connection without a close handshake.
    void Drop() { Expect("drop", "ok"); }
    // Closes every client's connection with a close frame of that code.
    void Kick(int code, const std::string& reason = {})
    {
        Expect("kick " + std::to_string(code) + (reason.empty() ? "" : " " + reason), "ok");
    }
    // Answers each frame that much later (0: at once).
    void Slow(std::chrono::milliseconds delay) { Expect("slow " + std::to_string(delay.count()), "ok"); }
    // The next request of that id is recorded and left unanswered.
    void Mute(int requestId) { Expect("mute " + std::to_string(requestId), "ok"); }
    // A platform receipt the peer's lobby takes once, crediting a recharge.
    void AddReceipt(const std::string& receipt) { Expect("receipt " + receipt, "ok"); }
    // Sends every client a text frame that is not UTF-8.
    void SendBadText() { Expect("badtext", "ok"); }
    // Starts `events` link events one gap apart, drawn from the seed (see
    // the peer's help); MixDone tells when the last has happened.
    void Mix(unsigned seed, int events, std::chrono::milliseconds gap)
    {
        Expect("mix " + std::to_string(seed) + " " + std::to_string(events) + " " + std::to_string(gap.count()), "ok");
    }
    // "mix <done> <n> drop <k> stall <k> kick <k> slow <k>"
    std::string MixStatus() { return Command("mix"); }
    bool MixDone()
    {
        std::istringstream in(MixStatus());
        std::string word;
        int done = 0;
        int total = -1;
        in >> word >> done >> total;
        return word == "mix" && done == total;
    }
    // Reads (and so answers) nothing, heartbeats included, for that long.
    void Stall(std::chrono::milliseconds duration) { Expect("stall " + std::to_string(duration.count()), "ok"); }
    // The next request of that id gets a malformed answer: "json" (the JSON
    // part does not parse), "body" (the body does not decode) or "id" (no
    // decimal id).
    void AnswerMalformed(int requestId, const std::string& kind = "json")
    {
        Expect("malformed " + std::to_string(requestId) + " " + kind, "ok");
    }
    // Every later request of that id is answered with the frame.
    void Reply(int requestId, const std::string& frame)
    {
        Expect("reply " + std::to_string(requestId) + " " + frame, "ok");
    }
    // The next `count` requests of that id are answered with the frame, the
    // later ones as the peer answers them.
    void ReplyNext(int requestId, int count, const std::string& frame)
    {
        Expect("replynext " + std::to_string(requestId) + " " + std::to_string(count) + " " + frame, "ok");
    }
    void StopReplying(int requestId) { Expect("reply " + std::to_string(requestId) + " off", "ok"); }
    void RefuseVersion(bool refuse = true) { Expect(std::string("version ") + (refuse ? "refuse" : "accept"), "ok"); }
    // The room server (HOST:PORT) a start-game sends its client to, its key and the game's scene.
    void SetRoom(const std::string& address, std::uint32_t key = 0, int sceneId = 4001)
    {
        Expect("room " + address + " " + std::to_string(key) + " " + std::to_string(sceneId), "ok");
    }
    // Sends session n (0: every session with a role) the start-game result of the room, unasked.
    void StartGame(int session = 0) { Expect("startgame " + std::to_string(session), "ok"); }
    // The next log-in: queued (result 6) until the client has asked `count`
    // times; the counts fall to 0 and then the account is let in.
    void QueueNextLogin(int count) { Expect("login queue " + std::to_string(count), "ok"); }
    // The next log-in is never answered.
    void SilenceNextLogin() { Expect("login silent", "ok"); }
    // The next log-in is refused with code 3.
    void RefuseNextLogin() { Expect("login refuse", "ok"); }
    // The next role enter answers code 1 (wait); the retry enters.
    void DelayNextRoleEnter() { Expect("enter wait", "ok"); }
    // The next role enter answers code 2.
    void FailNextRoleEnter() { Expect("enter fail", "ok"); }
    // Gives the account a role; returns its guid.
    std::uint64_t AddRole(const std::string& account, int heroId, const std::string& nickname)
    {
        std::string answer = Command("addrole " + account + " " + std::to_string(heroId) + " " + nickname);
        if (answer.rfind("guid ", 0) != 0)
            throw std::runtime_error("lobbypeer: " + answer);
        return std::stoull(answer.substr(5));
    }
    // Forgets the received frames and the refused count.
    void Clear() { Expect("clear", "ok"); }
    // Every role, held or added later, enters at that level (1 to 200).
    void SetRoleLevel(int level) { Expect("level " + std::to_string(level), "ok"); }
    // The next answers of a skill request (42, 44, 46, 50, 252), a partner
    // request or a hangar request (327, 331, 342) carry these codes in turn;
    // a 0 leaves the peer's own answer.
    void QueueSkillResults(int requestId, const std::vector<int>& codes)
    {
        std::string line = "results " + std::to_string(requestId);
        for (int code : codes)
            line += " " + std::to_string(code);
        Expect(line, "ok");
    }
    // Each workshop upgrade the peer starts from now on ends that long after
    // its answer, with the success (344) pushed; none: until finished now.
    void SetUpgradeTime(std::optional<std::chrono::milliseconds> time)
    {
        Expect(time ? "upgradetime " + std::to_string(time->count()) : std::string("upgradetime off"), "ok");
    }

    // ---- what the peer saw
    Clients ClientCount()
    {
        Clients c;
        std::istringstream in(Command("clients"));
        std::string word;
        in >> word >> c.m_Connected >> c.m_LoggedIn >> c.m_Entered;
        return c;
    }
    // Requests refused because their account or "m_Guid" was not the session's.
    int Rejected()
    {
        std::string answer = Command("rejected");
        return std::stoi(answer.substr(answer.find(' ') + 1));
    }
    // Every frame the clients sent, in arrival order (only those of `id`).
    std::vector<ReceivedFrame> Received(std::optional<int> id = std::nullopt)
    {
        std::istringstream in(Command(id ? "received " + std::to_string(*id) : "received"));
        std::string line;
        std::getline(in, line);  // "received"
        std::vector<ReceivedFrame> frames;
        while (std::getline(in, line)) {
            std::vector<std::string> cells;
            std::size_t start = 0;
            for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
                cells.push_back(line.substr(start, tab - start));
            cells.push_back(line.substr(start));
            if (cells.size() < 5)
                throw std::runtime_error("lobbypeer: bad received line " + line);
            ReceivedFrame frame;
            frame.m_Session = std::stoi(cells[0]);
            frame.m_Id = std::stoi(cells[1]);
            frame.m_Json = nlohmann::json::parse(cells[2], nullptr, false);
            if (frame.m_Json.is_discarded())
                frame.m_Json = nullptr;
            frame.m_Body = cells[3];
            frame.m_BodyText = cells[4];
            frames.push_back(std::move(frame));
        }
        return frames;
    }
    std::vector<int> ReceivedIds()
    {
        std::vector<int> ids;
        for (const ReceivedFrame& frame : Received())
            ids.push_back(frame.m_Id);
        return ids;
    }
    // Waits until the clients have sent `count` frames of the id; returns them.
    std::vector<ReceivedFrame> WaitForReceived(int id, std::size_t count = 1,
                                               std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        auto until = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            std::vector<ReceivedFrame> frames = Received(id);
            if (frames.size() >= count || std::chrono::steady_clock::now() > until)
                return frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // A received frame's body decoded as T by the client's codec; null
    // without a body or when it does not decode as T.
    template <class T>
    static std::unique_ptr<T> Body(const ReceivedFrame& frame)
    {
        if (frame.m_Body.empty())
            return nullptr;
        auto bytes = Base64::Decode(frame.m_Body);
        if (!bytes)
            return nullptr;
        try {
            std::unique_ptr<IExtensible> message = ProtoNetEncoding::Decode(typeid(T), *bytes);
            return std::unique_ptr<T>(dynamic_cast<T*>(message.release()));
        } catch (const std::exception&) {
            return nullptr;
        }
    }

private:
    void Expect(const std::string& line, const std::string& expected)
    {
        std::string answer = Command(line);
        if (answer.rfind(expected, 0) != 0)
            throw std::runtime_error("lobbypeer refused \"" + line + "\": " + answer);
    }
};
