// roompeer: a room server for tests and local runs.  Listens on 127.0.0.1
// only.  Game clients connect to ws://127.0.0.1:<port>/ and send binary room
// frames (two-byte big-endian id, protobuf body); a control client connects
// to ws://127.0.0.1:<port>/control and sends text commands (see --help).
//
// The peer checks the handshake key, answers pings with pongs stamped with
// its own clock, relays the relayed-message family between the clients of
// one room (the clients that gave the same key) and records the ids that
// every client sent.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <utility>

#include "tools/peerkit/PeerFlags.h"
#include "tools/peerkit/PeerHost.h"

using PeerKit::Bytes;

namespace {

constexpr int c_IdPing = 1;
constexpr int c_IdPong = 2;
constexpr int c_IdShakeHands = 3;
constexpr int c_IdShakeHandsRet = 4;

// Ids of the messages that one client sends and the room relays to the others.
const std::set<int> c_RelayedIds = {6, 11, 12, 13, 14, 15, 16, 17, 25, 37, 38, 41, 61, 62, 84, 94, 98, 99, 100};

std::int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void PutVarint(Bytes& out, std::uint64_t value)
{
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

// Reads the varint field `field` of a flat body; false when absent or malformed.
bool ReadVarintField(const Bytes& frame, int field, std::uint64_t& value)
{
    std::size_t pos = 2;
    auto varint = [&](std::uint64_t& v) {
        v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (pos >= frame.size())
                return false;
            std::uint8_t b = frame[pos++];
            v |= std::uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80))
                return true;
        }
        return false;
    };
    bool found = false;
    while (pos < frame.size()) {
        std::uint64_t tag;
        if (!varint(tag))
            return false;
        int wire = int(tag & 7);
        std::uint64_t v = 0;
        if (wire == 0) {
            if (!varint(v))
                return false;
            if (int(tag >> 3) == field) {
                value = v;
                found = true;
            }
        } else if (wire == 2) {
            if (!varint(v) || v > frame.size() - pos)
                return false;
            pos += std::size_t(v);
        } else if (wire == 1) {
            pos += 8;
        } else if (wire == 5) {
            pos += 4;
        } else {
            return false;
        }
    }
    return found && pos == frame.size();
}

Bytes Frame(int id, const Bytes& body = {})
{
    Bytes frame(body.size() + 2);
    frame[0] = static_cast<std::uint8_t>(id >> 8);
    frame[1] = static_cast<std::uint8_t>(id & 0xFF);
    std::copy(body.begin(), body.end(), frame.begin() + 2);
    return frame;
}

bool FromHex(const std::string& text, Bytes& out)
{
    out.clear();
    std::string digits;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            digits.push_back(c);
    if (digits.size() % 2)
        return false;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        char* end = nullptr;
        std::string pair = digits.substr(i, 2);
        long v = std::strtol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2)
            return false;
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return true;
}

struct Options {
    unsigned short port = 0;
    std::uint32_t key = 0;
    bool anyKey = false;
    bool echo = false;
    PeerKit::TlsFiles tls;  // both set: every connection is a TLS one
};

class Server;

// One game client's connection.
class Session : public PeerKit::LinkHandler {
public:
    Session(Server& server, std::weak_ptr<PeerKit::Link> link)
        : m_Server(server)
        , m_Link(std::move(link))
    { }

    // Once the connection has ended these do nothing.
    void Send(Bytes frame)
    {
        if (auto link = m_Link.lock())
            link->Send(std::move(frame));
    }
    void Drop()
    {
        if (auto link = m_Link.lock())
            link->Drop();
    }

    bool Authenticated() const { return m_Authenticated; }
    std::uint32_t Key() const { return m_Key; }
    const std::vector<int>& ReceivedIds() const { return m_ReceivedIds; }

private:
    std::chrono::steady_clock::time_point StallUntil() const override;
    using PeerKit::LinkHandler::OnFrame;
    void OnFrame(const Bytes& frame) override { Handle(frame); }
    void Handle(const Bytes& frame);
    void OnEnded() override;

    Server& m_Server;
    std::weak_ptr<PeerKit::Link> m_Link;
    bool m_Authenticated = false;
    std::uint32_t m_Key = 0;
    std::vector<int> m_ReceivedIds;
};

class Server {
public:
    // Listens at once; raises std::runtime_error when it cannot.
    explicit Server(const Options& options)
        : m_Host(options.port, options.tls, PeerKit::FrameKind::Binary)
        , m_Options(options)
    { }

    unsigned short Port() const { return m_Host.Port(); }
    const Options& Opts() const { return m_Options; }
    // Serves the clients and the control connections until "quit" or a signal.
    void Run();

    // Stalled: frames from game clients wait unread until then.
    std::chrono::steady_clock::time_point StallUntil() const { return m_StallUntil; }

    void Relay(Session& from, const Bytes& frame)
    {
        for (auto& weak : m_Sessions)
            if (auto s = weak.lock(); s && s.get() != &from && s->Authenticated() && s->Key() == from.Key())
                s->Send(frame);
    }
    void Forget(Session& session)
    {
        for (auto& weak : m_Sessions)
            if (auto s = weak.lock(); s && s.get() == &session)
                m_Finished.push_back(s->ReceivedIds());
    }
    bool Echo() const { return m_Echo; }

    // A control command; the answer goes back to the control client.
    std::string Command(const std::string& line);

private:
    std::vector<std::shared_ptr<Session>> Live()
    {
        std::vector<std::shared_ptr<Session>> live;
        for (auto& weak : m_Sessions)
            if (auto s = weak.lock())
                live.push_back(s);
        return live;
    }

    PeerKit::Host m_Host;
    Options m_Options;
    std::vector<std::weak_ptr<Session>> m_Sessions;
    std::vector<std::vector<int>> m_Finished;
    std::chrono::steady_clock::time_point m_StallUntil{};
    bool m_Echo = false;
};

std::chrono::steady_clock::time_point Session::StallUntil() const { return m_Server.StallUntil(); }

// The ids it sent stay listed after it is gone.
void Session::OnEnded() { m_Server.Forget(*this); }

void Session::Handle(const Bytes& frame)
{
    if (frame.size() < 2)
        return;
    int id = frame[0] * 256 + frame[1];
    m_ReceivedIds.push_back(id);
    if (id == c_IdShakeHands) {
        std::uint64_t key = 0;
        bool ok = ReadVarintField(frame, 1, key) &&
                  (m_Server.Opts().anyKey || static_cast<std::uint32_t>(key) == m_Server.Opts().key);
        m_Authenticated = ok;
        m_Key = static_cast<std::uint32_t>(key);
        Bytes body;
        PutVarint(body, 1 << 3);
        PutVarint(body, ok ? 0 : 1);
        Send(Frame(c_IdShakeHandsRet, body));
        return;
    }
    if (id == c_IdPing) {
        std::uint64_t pingTime = 0;
        ReadVarintField(frame, 1, pingTime);
        Bytes body;
        PutVarint(body, 1 << 3);
        PutVarint(body, pingTime);
        PutVarint(body, 2 << 3);
        PutVarint(body, static_cast<std::uint64_t>(NowMs()));
        Send(Frame(c_IdPong, body));
        return;
    }
    if (!m_Authenticated)
        return;
    if (m_Server.Echo())
        Send(frame);
    if (c_RelayedIds.count(id))
        m_Server.Relay(*this, frame);
}

void Server::Run()
{
    m_Host.StopOnSignals();
    m_Host.Serve([this](const std::string& line) { return Command(line); },
                 [this](std::weak_ptr<PeerKit::Link> link, int) {
                     auto session = std::make_shared<Session>(*this, std::move(link));
                     m_Sessions.push_back(session);
                     return session;
                 });
    m_Host.Run();
}

std::string Server::Command(const std::string& line)
{
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    auto live = Live();
    if (verb == "clients") {
        int ready = 0;
        for (auto& s : live)
            ready += s->Authenticated() ? 1 : 0;
        return "clients " + std::to_string(live.size()) + " " + std::to_string(ready);
    }
    if (verb == "push" || verb == "flood") {
        std::size_t count = 1;
        if (verb == "flood")
            in >> count;
        std::string hex;
        std::getline(in, hex);
        Bytes frame;
        if (!FromHex(hex, frame))
            return "error bad hex";
        for (auto& s : live)
            for (std::size_t i = 0; i < count; ++i)
                s->Send(frame);
        return "ok " + std::to_string(live.size());
    }
    if (verb == "drop") {
        for (auto& s : live)
            s->Drop();
        return "ok " + std::to_string(live.size());
    }
    if (verb == "stall") {
        long ms = 0;
        in >> ms;
        m_StallUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        return "ok";
    }
    if (verb == "echo") {
        std::string mode;
        in >> mode;
        m_Echo = mode == "on";
        return "ok";
    }
    if (verb == "received") {
        // Ids that the clients sent, the finished connections first.
        std::ostringstream out;
        out << "received";
        for (auto& ids : m_Finished)
            for (int id : ids)
                out << ' ' << id;
        for (auto& s : live)
            for (int id : s->ReceivedIds())
                out << ' ' << id;
        return out.str();
    }
    if (verb == "quit")
        return "ok";
    return "error unknown command: " + verb;
}

void PrintHelp()
{
    std::cout << "roompeer: a room server for tests and local runs (loopback only).\n"
                 "\n"
                 "usage: roompeer [--port N] [--key K | --any-key] [--echo] [--tls-cert FILE --tls-key FILE]\n"
                 "  --port N    listen on 127.0.0.1:N (0, the default: a free port)\n"
                 "  --key K     the handshake key that is accepted (default 0)\n"
                 "  --any-key   accept every key\n"
                 "  --echo      send every frame of a client back to it as well\n"
                 "  --tls-cert FILE\n"
                 "              TLS mode: every connection (control ones too) is a TLS one, with\n"
                 "              this PEM certificate (and its chain); clients connect to wss://\n"
                 "  --tls-key FILE\n"
                 "              the certificate's PEM private key\n"
                 "\n"
                 "The first line on standard output is \"roompeer listening on 127.0.0.1:<port>\".\n"
                 "Game clients connect to ws://127.0.0.1:<port>/; the peer answers the handshake\n"
                 "(result 0 for the right key, else 1), answers pings with pongs stamped with its\n"
                 "clock in milliseconds and relays the relayed messages between the clients of one\n"
                 "key.  Text commands on ws://127.0.0.1:<port>/control, one per frame, answered\n"
                 "with one text frame:\n"
                 "  clients             \"clients <connected> <hand-shaken>\"\n"
                 "  push <hex>          send the frame to every client\n"
                 "  flood <n> <hex>     send the frame n times to every client\n"
                 "  drop                drop every client's connection without a close\n"
                 "  stall <ms>          read nothing from the clients for ms milliseconds\n"
                 "  echo on|off         send every client frame back to its sender\n"
                 "  received            the ids of every frame the clients sent, in order\n"
                 "  quit                stop the peer\n";
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    const PeerKit::Flag flags[] = {
        {"--port", true, [&](const std::string& v) { options.port = PeerKit::ParsePort(v); }},
        {"--key", true, [&](const std::string& v) { options.key = static_cast<std::uint32_t>(std::stoul(v)); }},
        {"--any-key", false, [&](const std::string&) { options.anyKey = true; }},
        {"--echo", false, [&](const std::string&) { options.echo = true; }},
        {"--tls-cert", true, [&](const std::string& v) { options.tls.Certificate = v; }},
        {"--tls-key", true, [&](const std::string& v) { options.tls.Key = v; }},
    };
    if (std::optional<int> exitCode = PeerKit::ParseFlags("roompeer", argc, argv, flags, PrintHelp))
        return *exitCode;
    try {
        Server server(options);
        if (options.echo)
            server.Command("echo on");
        std::cout << "roompeer listening on 127.0.0.1:" << server.Port() << std::endl;
        server.Run();
    } catch (const std::exception& e) {
        std::cerr << "roompeer: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
