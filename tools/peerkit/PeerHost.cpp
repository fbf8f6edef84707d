// The only source of the test peers that parses Boost.Asio and Beast: the
// accept loop, the control loop, the sessions' reader and writer and the
// timers, behind PeerHost.h.

#include "tools/peerkit/PeerHost.h"

#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include "tools/peerkit/PeerSession.h"
#include "tools/peerkit/PeerTls.h"
#include "tools/peerkit/WebSocketPeer.h"

namespace PeerKit {

namespace {

using tcp = asio::ip::tcp;

// One accepted connection: the session's reader and writer, with the frames
// handed to the handler the accept callback made for it.
template <class Frame>
class Connection final : public Session<Connection<Frame>, Frame>, public Link {
    using Base = Session<Connection<Frame>, Frame>;

public:
    Connection(WebSocket ws, int number)
        : Base(std::move(ws), number)
    { }

    void SetHandler(std::shared_ptr<LinkHandler> handler) { m_Handler = std::move(handler); }
    // After the reader stopped: the handler goes with the connection.
    void Release() { m_Handler.reset(); }

    // Session and Link share these names, so the Base:: qualifier is what keeps each override from
    // calling itself.
    void Send(std::string frame) override { Base::Send(ToFrame(std::move(frame))); }
    void Send(Bytes frame) override { Base::Send(ToFrame(std::move(frame))); }
    void Kick(std::uint16_t code, std::string reason) override { Base::Kick(code, std::move(reason)); }
    void Drop() override { Base::Drop(); }
    int Number() const override { return Base::Number(); }

private:
    // The session calls the private members below through its Derived pointer; this OnEnded hides
    // the empty one it inherits.
    friend Base;

    // Lets either Send overload serve either kind of host: a frame of the host's own type is moved
    // through, another is copied byte by byte. On a binary host the string "ok" goes out as the
    // bytes 0x6F 0x6B.
    template <class From>
    static Frame ToFrame(From from)
    {
        if constexpr (std::is_same_v<From, Frame>)
            return from;
        else
            return Frame(from.begin(), from.end());
    }

    std::chrono::steady_clock::time_point StallUntil() const
    {
        // The default time point is the clock's epoch, which the reader takes as no stall.
        return m_Handler ? m_Handler->StallUntil() : std::chrono::steady_clock::time_point{};
    }
    void Handle(const Frame& frame)
    {
        if (m_Handler)
            m_Handler->OnFrame(frame);
    }
    void OnEnded()
    {
        if (m_Handler)
            m_Handler->OnEnded();
    }

    // Owned here while the handler holds its link weakly; a strong link in the handler would make
    // a cycle that lasts until Release().
    std::shared_ptr<LinkHandler> m_Handler;
};

class AsioTimer final : public Timer {
public:
    explicit AsioTimer(asio::io_context& ioc)
        : m_Timer(ioc)
    { }

    void Start(std::chrono::milliseconds delay, std::function<void()> fn) override
    {
        // A new expiry cancels the wait under way.
        m_Timer.expires_after(delay);
        // A cancelled wait completes with an error, so fn is skipped. The callback captures fn and
        // not the timer, which may be gone by then.
        m_Timer.async_wait([fn = std::move(fn)](const beast::error_code& ec) {
            if (!ec)
                fn();
        });
    }
    void Cancel() override { m_Timer.cancel(); }

private:
    asio::steady_timer m_Timer;
};

template <class Frame>
asio::awaitable<void> RunConnection(WebSocket ws, int number, const Host::Accept& accept)
{
    auto connection = std::make_shared<Connection<Frame>>(std::move(ws), number);
    // Asked before Run() so that no frame is read without a handler. Frames the callback already
    // sends are queued until Run() starts the writer.
    std::shared_ptr<LinkHandler> handler = accept(std::weak_ptr<Link>(connection), number);
    // Dropping the last reference here closes the socket without a close frame; the number stays
    // used.
    if (!handler)
        co_return;
    connection->SetHandler(std::move(handler));
    co_await connection->Run();
    // OnEnded has been called by now. The writer coroutine may still hold the connection for a
    // while, but no longer the handler.
    connection->Release();
}

}  // namespace

struct Host::Impl {
    Impl(unsigned short port, const TlsFiles& tls, FrameKind kind)
        : m_Kind(kind)
        , m_Acceptor(m_Ioc, tcp::endpoint(asio::ip::make_address("127.0.0.1"), port))
        , m_Tls(tls.Wanted() ? ServerTlsContext(tls) : nullptr)
        , m_Port(m_Acceptor.local_endpoint().port())
    { }

    asio::awaitable<void> Accept()
    {
        co_await AcceptLoop(
            m_Ioc, m_Acceptor,
            [this](WebSocket ws) -> asio::awaitable<void> {
                co_await ControlLoop(m_Ioc, std::move(ws), [this](const std::string& line) {
                    // Without a control callback "quit" still works, because ControlLoop checks
                    // the line itself after sending the answer.
                    return m_Control ? m_Control(line) : std::string("error no control");
                });
            },
            [this](WebSocket ws) -> asio::awaitable<void> {
                // Counted after the upgrade and only for sessions: a client, a control connection
                // and a second client give 1, no number and 2.
                const int number = ++m_Accepted;
                if (m_Kind == FrameKind::Text)
                    co_await RunConnection<std::string>(std::move(ws), number, m_OnAccept);
                else
                    co_await RunConnection<Bytes>(std::move(ws), number, m_OnAccept);
            },
            m_Tls);
    }

    // Declared first, so destroyed last: the acceptor and the signal set refer to it.
    asio::io_context m_Ioc;
    FrameKind m_Kind;
    tcp::acceptor m_Acceptor;
    // Null for a plain host, which makes AcceptLoop skip the TLS detection.
    std::shared_ptr<asio::ssl::context> m_Tls;
    // Read once: Port() may be asked from another thread while the host runs.
    unsigned short m_Port;
    std::optional<asio::signal_set> m_Signals;
    Control m_Control;
    Host::Accept m_OnAccept;
    int m_Accepted = 0;
};

Host::Host(unsigned short port, const TlsFiles& tls, FrameKind kind)
{
    // Only Boost's system errors are reworded; the std::runtime_error naming a TLS file passes
    // through unchanged.
    try {
        m_Impl = std::make_unique<Impl>(port, tls, kind);
    } catch (const boost::system::system_error& e) {
        // The port in use, or not one to listen on.
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + e.code().message());
    }
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Host::~Host() = default;

unsigned short Host::Port() const { return m_Impl->m_Port; }

void Host::Serve(Control control, Accept accept)
{
    m_Impl->m_Control = std::move(control);
    m_Impl->m_OnAccept = std::move(accept);
    // Only queues the loop, which starts in Run(). The port has been listening since the
    // constructor, so earlier clients wait in the backlog.
    asio::co_spawn(m_Impl->m_Ioc, m_Impl->Accept(), asio::detached);
}

// The timer refers to the host's context and must be destroyed before the host.
std::unique_ptr<Timer> Host::MakeTimer() { return std::make_unique<AsioTimer>(m_Impl->m_Ioc); }

void Host::StopOnSignals()
{
    m_Impl->m_Signals.emplace(m_Impl->m_Ioc, SIGINT, SIGTERM);
    m_Impl->m_Signals->async_wait([this](const beast::error_code& ec, int) {
        if (!ec)
            m_Impl->m_Ioc.stop();
    });
}

// The context is never restarted: after a stop, even one made before the first Run(), this returns
// at once.
void Host::Run() { m_Impl->m_Ioc.run(); }

// Sessions stay suspended where they are, so their handlers get no OnEnded from this.
void Host::Stop() { m_Impl->m_Ioc.stop(); }

}  // namespace PeerKit
