#pragma once
// The network side of a loopback test peer, behind a small interface, so that
// Boost.Asio and Beast are compiled in one source (PeerHost.cpp) and not in
// every source of every peer and test that runs one.
//
// A Host listens on 127.0.0.1, upgrades each connection to a WebSocket (after
// a TLS handshake, for a connection that starts one at a host with a
// certificate), answers each "/control" connection's text commands through
// the control callback ("quit" stops the host) and hands every other
// connection, as a Link, to the accept callback, which returns the handler of
// its frames.  Everything runs on the thread that calls Run(): the peer's
// state needs no locks.  Stop() may be called from any thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PeerKit {

using Bytes = std::vector<std::uint8_t>;

// A test peer's TLS mode: its certificate (with any intermediate ones) and
// private key, both PEM files a test makes when it runs.
struct TlsFiles {
    std::string Certificate;  // --tls-cert
    std::string Key;          // --tls-key

    bool Wanted() const { return !Certificate.empty() || !Key.empty(); }
};

// The frames a host's sessions speak; frames of the other kind are read and
// ignored.
enum class FrameKind { Text, Binary };

// One accepted connection, as its handler sends on it.  Once the connection
// has ended every call does nothing.
class Link {
public:
    virtual ~Link() = default;
    // Queues a frame (of the host's kind, whichever its type); the frames go
    // out in order.
    virtual void Send(std::string frame) = 0;
    virtual void Send(Bytes frame) = 0;
    // Ends the connection with a close frame of that code, after the frames
    // already queued.
    virtual void Kick(std::uint16_t code, std::string reason) = 0;
    // Closes the socket at once, without a close frame.
    virtual void Drop() = 0;
    // The connection's number, counting from 1 in accept order.
    virtual int Number() const = 0;
};

// What a session does with its connection's frames.  The host keeps it as
// long as the connection lives.
class LinkHandler {
public:
    virtual ~LinkHandler() = default;
    // Frames wait unread until then.
    virtual std::chrono::steady_clock::time_point StallUntil() const { return {}; }
    // A frame of the host's kind: text frames for a text host, binary ones
    // for a binary host.
    virtual void OnFrame(const std::string& frame) { (void)frame; }
    virtual void OnFrame(const Bytes& frame) { (void)frame; }
    // The connection ended (closed by either side, or dropped).
    virtual void OnEnded() { }
};

// A one-shot timer on the host's thread.  Destroying it cancels what waits.
class Timer {
public:
    virtual ~Timer() = default;
    // Calls fn once after the delay; a call still waiting is cancelled first.
    virtual void Start(std::chrono::milliseconds delay, std::function<void()> fn) = 0;
    virtual void Cancel() = 0;
};

class Host {
public:
    using Control = std::function<std::string(const std::string& line)>;
    // The handler of a new connection (null: the connection is closed).  A
    // handler keeps its link weakly: the host owns both, as long as the
    // connection lives.
    using Accept = std::function<std::shared_ptr<LinkHandler>(std::weak_ptr<Link> link, int number)>;

    // Listens on 127.0.0.1:port (0: a free one).  Raises std::runtime_error
    // when the port cannot be had, or saying which TLS file could not be used.
    Host(unsigned short port, const TlsFiles& tls, FrameKind kind);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    unsigned short Port() const;
    // Starts accepting (once, before Run).
    void Serve(Control control, Accept accept);
    std::unique_ptr<Timer> MakeTimer();
    // SIGINT and SIGTERM stop the host.
    void StopOnSignals();
    // Runs the host until Stop(), a "quit" command or a signal.
    void Run();
    // Any thread.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace PeerKit
