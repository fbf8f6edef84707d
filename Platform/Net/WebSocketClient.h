#pragma once
// A small WebSocket client: one connection to a "ws://host:port/path" URL,
// or over TLS to a "wss://host:port/path" one, served by its own I/O
// thread.  Opening is asynchronous; the callbacks (open, error, close, text
// message, binary data) arrive on that thread.
// Sends may come from any thread; each is one whole frame.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Net {

// A send or open that cannot be done (the socket is not open, a bad URL).
class WebSocketException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Who ended a connection: the peer with a close frame, this client (its own
// Close, or a frame it refused: 1007 bad text, 1009 too big, 1002 protocol),
// or nobody (the link dropped, or it never opened).
enum class CloseOrigin : std::int32_t {
    Peer = 0,
    Client = 1,
    Lost = 2,
};

// How a connection ended: the close code of the close frame (1006 without
// one, as the protocol reserves it), its reason text, and who sent it.
struct CloseStatus {
    std::uint16_t m_Code = 1006;
    std::string m_Reason;
    CloseOrigin m_Origin = CloseOrigin::Lost;
    // A wss:// connection that never opened because the server's
    // certificate was refused (m_Reason says why): trying again brings the
    // same certificate.
    bool m_CertificateRefused = false;
};

enum class WebSocketState : std::int32_t {
    None = 0,  // made, not opened yet
    Connecting = 1,
    Open = 2,
    Closing = 3,
    Closed = 4,
};

class WebSocketClient {
public:
    using OpenedHandler = std::function<void()>;
    using ErrorHandler = std::function<void(const std::string& error)>;
    using ClosedHandler = std::function<void(const CloseStatus& status)>;
    using MessageHandler = std::function<void(const std::string& text)>;
    using DataHandler = std::function<void(std::vector<std::uint8_t> data)>;

    explicit WebSocketClient(std::string url);
    // Closes without waiting.  No callback runs once this has returned (one
    // already running on the I/O thread is waited for): the owner of the
    // callbacks may go right after.
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Set before Open; they are not changed afterwards.
    void OnOpened(OpenedHandler handler);
    void OnError(ErrorHandler handler);
    void OnClosed(ClosedHandler handler);
    void OnMessage(MessageHandler handler);
    void OnData(DataHandler handler);

    const std::string& Url() const { return m_Url; }

    // A wss:// connection trusts the system's certificate store, or, once a
    // CA file is named here, only the CA certificates of that PEM file (a
    // private server's).  Either way the server's certificate must be made
    // out to the URL's host.  Set before Open.
    void SetCaFile(std::string path);
    // How long a wss:// connection's TLS handshake may take before the
    // connection fails (30 s unless set).  Set before Open.
    void SetTlsHandshakeTimeout(std::chrono::milliseconds timeout);

    // Starts resolving, connecting and the WebSocket handshake on the I/O
    // thread and returns at once.  A URL that cannot be parsed, or a CA file
    // that cannot be read, raises WebSocketException.  A failure later (a
    // refused certificate among them, with OpenSSL's reason) arrives as
    // error then close.
    void Open();
    WebSocketState State() const;
    bool IsOpen() const { return State() == WebSocketState::Open; }

    // One binary (or text) frame.  Raises WebSocketException when the
    // socket is not open.  Frames sent before a Close go out before the
    // closing handshake, as far as its half second allows.
    void Send(std::span<const std::uint8_t> data);
    void SendText(const std::string& text);

    // Starts the closing handshake (or abandons a connect in progress) and
    // returns at once: a peer that does not answer costs the caller nothing.
    // The I/O thread ends within the handshake's half second; the close
    // callback runs once on it, if the socket had been opened or was
    // opening.  Safe to call more than once and from any thread.
    void Close();
    // Close, then waits for the I/O thread to end: the close callback has
    // run when this returns.  From the I/O thread itself it only starts the
    // close.
    void CloseAndWait();

    // Splits "ws://host:port/path" or "wss://host:port/path"; false for
    // anything else.
    static bool ParseUrl(const std::string& url, std::string& host, std::string& port, std::string& target);

private:
    struct Impl;
    std::string m_Url;
    std::shared_ptr<Impl> m_Impl;  // shared with the I/O thread, which may outlive a close from a callback
};

}  // namespace Net
