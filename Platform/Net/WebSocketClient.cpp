/*
 * Keeps one WebSocket connection on an io_context that a detached thread runs. Open, Send,
 * SendText and Close only check and post; the connection's steps, the send queue and the close
 * bookkeeping then run on that thread, so they need no lock. Start leads through resolve, connect
 * and handshake to the Read loop, while sent frames pass through Queue and Write. An ending goes
 * through Finish, which stops the loop, and Run then reports it once. The client and the thread
 * share the state, so either may go first.
 */
#include "Platform/Net/WebSocketClient.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "Platform/Net/WebSocketStream.h"

namespace Net {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace asio = boost::asio;
using tcp = boost::asio::ip::tcp;

struct WebSocketClient::Impl : std::enable_shared_from_this<WebSocketClient::Impl> {
    struct Outgoing {
        std::vector<std::uint8_t> bytes;
        bool binary;
    };

    // Declared before the resolver, timer and stream built on it, so that it is destroyed after
    // them.
    asio::io_context ioc;
    tcp::resolver resolver{ioc};
    asio::steady_timer closeTimer{ioc};
    WebSocketStream ws{ioc};
    beast::flat_buffer buffer;
    std::deque<Outgoing> outgoing;  // I/O thread only
    // True while an async_write is under way: Beast allows one write at a time, so Queue starts
    // another only when this is false.
    bool writing = false;
    bool closeRequested = false;  // I/O thread only
    bool closedReported = false;
    std::atomic<WebSocketState> state{WebSocketState::None};
    CloseStatus closeStatus;  // I/O thread only, until the close callback
    // Set by the first NoteClose; later errors of the same ending leave closeStatus as it is.
    bool closeNoted = false;
    // Open and Close, from any thread.
    std::mutex threadLock;
    bool started = false;
    // Lets CloseAndWait recognise a call from a callback, which must not wait for its own thread.
    std::thread::id ioThread;
    // The I/O thread is detached; CloseAndWait waits for the end of its run.
    std::mutex doneLock;
    std::condition_variable doneSignal;
    bool done = false;
    // Held around every callback: the destructor takes it to silence them,
    // so none runs after it (recursive: a callback may drop the client).
    std::recursive_mutex callbackGate;
    // Read and written under callbackGate; once true, Call skips its handler.
    bool silenced = false;
    std::string host, port, target;
    std::string caFile;

    OpenedHandler opened;
    ErrorHandler error;
    ClosedHandler closed;
    MessageHandler message;
    DataHandler data;

    // Every failure ends the connection.  The I/O loop is stopped outright:
    // the stream's own time-out timers would otherwise keep it running.
    void Fail(const beast::error_code& ec, const char* what)
    {
        // An abort after our own close and the peer's close frame are normal endings: they reach
        // the close callback only, without an error callback first.
        bool expected = (closeRequested && ec == asio::error::operation_aborted) || ec == websocket::error::closed;
        NoteClose(ec);
        if (!expected)
            Call(error, std::string(what) + ": " + ec.message());
        Finish();
    }

    template <class Handler, class... A>
    void Call(const Handler& handler, A&&... args)
    {
        // An exception thrown by a handler releases the gate on its way out of ioc.run(), and Run
        // catches it there.
        std::lock_guard<std::recursive_mutex> guard(callbackGate);
        if (!silenced && handler)
            handler(std::forward<A>(args)...);
    }

    // The close code beast sent when it refused a frame of an open link.
    static std::optional<std::uint16_t> RefusedFrameCode(const beast::error_code& ec)
    {
        if (ec == websocket::error::message_too_big)
            return static_cast<std::uint16_t>(websocket::close_code::too_big);
        if (ec == websocket::error::bad_frame_payload)
            return static_cast<std::uint16_t>(websocket::close_code::bad_payload);
        // Tested after the two specific errors, which share this category: too big gives 1009, a
        // bad payload 1007, any other WebSocket error 1002. Socket errors are of other categories
        // and give no code.
        if (ec.category() == beast::error_code(websocket::error::closed).category())
            return static_cast<std::uint16_t>(websocket::close_code::protocol_error);
        return std::nullopt;
    }

    // The first ending wins: a close this client asked for, the peer's close
    // frame, a frame refused, or a link that dropped.
    void NoteClose(const beast::error_code& ec)
    {
        if (closeNoted)
            return;
        closeNoted = true;
        // Tested before the error itself, so whatever error our own close provokes still reads as
        // 1000 from the client. A connect given up by Close ends the same way, through the call in
        // Run.
        if (closeRequested) {
            closeStatus =
                CloseStatus{static_cast<std::uint16_t>(websocket::close_code::normal), {}, CloseOrigin::Client};
        } else if (ec == websocket::error::closed) {
            const websocket::close_reason& reason = ws.reason();
            // A close frame without a code reads as "no status received".
            std::uint16_t code = reason.code == websocket::close_code::none ? 1005 : reason.code;
            closeStatus = CloseStatus{code, std::string(reason.reason.data(), reason.reason.size()), CloseOrigin::Peer};
        } else if (std::optional<std::uint16_t> refused = RefusedFrameCode(ec);
                   refused && state.load() == WebSocketState::Open) {
            // The state test matters because handshake errors share the category: a declined
            // upgrade, met while still Connecting, falls through to 1006 instead of reading as a
            // refused frame.
            closeStatus = CloseStatus{*refused, ec.message(), CloseOrigin::Client};
        } else {
            closeStatus = CloseStatus{1006, ec.message(), CloseOrigin::Lost};
            closeStatus.m_CertificateRefused = ec.category() == WebSocketStream::CertificateErrors();
        }
    }

    // Makes ioc.run() return, after which Run reports the close; completions still pending are not
    // run. A second call does no harm, as socket errors are ignored and stopping twice is the same
    // as once.
    void Finish()
    {
        DropSocket();
        ioc.stop();
    }

    void Start()
    {
        auto self = shared_from_this();
        resolver.async_resolve(host, port, [self](beast::error_code ec, tcp::resolver::results_type results) {
            // A step that succeeded after a close was requested is passed on as operation_aborted,
            // which Fail counts as expected, so no error is reported.
            if (ec || self->closeRequested)
                return self->Fail(ec ? ec : asio::error::operation_aborted, "resolve");
            beast::get_lowest_layer(self->ws).async_connect(
                results, [self](beast::error_code ec2, const tcp::resolver::results_type::endpoint_type& ep) {
                    if (ec2 || self->closeRequested)
                        return self->Fail(ec2 ? ec2 : asio::error::operation_aborted, "connect");
                    // Set before the handshake because these options include its time limit.
                    self->ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
                    std::string hostHeader = self->host + ":" + std::to_string(ep.port());
                    self->ws.async_handshake(hostHeader, self->target, [self](beast::error_code ec3) {
                        if (ec3 || self->closeRequested)
                            return self->Fail(ec3 ? ec3 : asio::error::operation_aborted, "handshake");
                        // Stored before the callback so that a Send made inside it passes the
                        // IsOpen check. Reading starts only after the callback, so no message can
                        // arrive ahead of it.
                        self->state.store(WebSocketState::Open, std::memory_order_release);
                        self->Call(self->opened);
                        self->Read();
                    });
                });
        });
    }

    // Keeps a single read outstanding and starts the next one only after the handler has returned,
    // so messages are delivered one by one in the order received; a slow handler holds up the
    // whole loop.
    void Read()
    {
        auto self = shared_from_this();
        ws.async_read(buffer, [self](beast::error_code ec, std::size_t) {
            if (ec)
                return self->Fail(ec, "read");
            bool binary = self->ws.got_binary();
            auto bytes = self->buffer.data();
            const auto* begin = static_cast<const std::uint8_t*>(bytes.data());
            // Copied out before the consume below, since the next read reuses the buffer's memory.
            std::vector<std::uint8_t> frame(begin, begin + bytes.size());
            self->buffer.consume(self->buffer.size());
            if (binary)
                self->Call(self->data, std::move(frame));
            else
                self->Call(self->message, std::string(frame.begin(), frame.end()));
            // Once closing, async_close does the reading itself until the peer's close frame
            // arrives.
            if (!self->closeRequested)
                self->Read();
        });
    }

    void Queue(Outgoing out)
    {
        // Checked again on the I/O thread: a frame that passed the test in Send may arrive behind
        // a close, and is then dropped silently.
        if (closeRequested || state.load() != WebSocketState::Open)
            return;
        outgoing.push_back(std::move(out));
        if (!writing)
            Write();
    }

    // Needs a non-empty queue and no write under way. The frame stays at the front until its write
    // completes, because async_write only refers to its bytes; frames pushed behind it do not move
    // it.
    void Write()
    {
        writing = true;
        auto self = shared_from_this();
        ws.binary(outgoing.front().binary);
        ws.async_write(asio::buffer(outgoing.front().bytes), [self](beast::error_code ec, std::size_t) {
            self->outgoing.pop_front();
            self->writing = false;
            if (ec)
                return self->Fail(ec, "write");
            if (!self->outgoing.empty())
                return self->Write();
            // RequestClose leaves the close to this point when a write is under way. Queue takes
            // no more frames by then, so the queue does run empty.
            if (self->closeRequested)
                self->StartClose();
        });
    }

    void StartClose()
    {
        auto self = shared_from_this();
        // The result does not matter: answered or failed, the connection is finished, and Run
        // notes the ending as the client's own close.
        ws.async_close(websocket::close_code::normal, [self](beast::error_code) { self->Finish(); });
    }

    void RequestClose()
    {
        if (closeRequested)
            return;
        closeRequested = true;
        WebSocketState current = state.load();
        // Senders on other threads see Closing from here on and get an exception instead of
        // queueing.
        if (current != WebSocketState::Closed)
            state.store(WebSocketState::Closing);
        resolver.cancel();
        auto self = shared_from_this();
        if (current == WebSocketState::Open) {
            // Give an orderly close a moment, then drop the socket in any case.
            closeTimer.expires_after(std::chrono::milliseconds(500));
            // The half second covers the queued frames and the handshake together: if the frames
            // take 300 ms, 200 ms are left for the peer's answer.
            closeTimer.async_wait([self](beast::error_code ec) {
                if (ec != asio::error::operation_aborted)
                    self->Finish();
            });
            // Frames sent before the close go out first (within that moment).
            if (!writing)
                StartClose();
        } else {
            Finish();
        }
    }

    void DropSocket()
    {
        // Errors are ignored because the socket may not be connected yet or may already be closed.
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws).socket().close(ignored);
    }

    void Run()
    {
        try {
            ioc.run();
        } catch (const std::exception& e) {
            Call(error, std::string("io: ") + e.what());
        }
        // Reached without a noted ending when Finish was called directly or an exception left the
        // loop: the first gives 1000 after a requested close, the second 1006 if none was
        // requested.
        if (!closeNoted)
            NoteClose(asio::error::operation_aborted);
        // Closed is stored before the callback, so a handler that asks for the state already sees
        // it.
        bool wasUsed = state.exchange(WebSocketState::Closed) != WebSocketState::None;
        if (wasUsed && !closedReported) {
            closedReported = true;
            Call(closed, closeStatus);
        }
        {
            // Set under the lock so that a waiter cannot miss the signal between its test and its
            // sleep, and after the close callback so that CloseAndWait returns only once that has
            // run.
            std::lock_guard<std::mutex> guard(doneLock);
            done = true;
        }
        doneSignal.notify_all();
    }
};

WebSocketClient::WebSocketClient(std::string url)
    : m_Url(std::move(url))
    , m_Impl(std::make_shared<Impl>())
{ }

// Close only posts its request, so the thread may still be running afterwards; taking the gate
// waits for a callback in progress on it, and the flag stops later ones, the close callback
// included. An owner that needs that callback calls CloseAndWait first.
WebSocketClient::~WebSocketClient()
{
    Close();
    std::lock_guard<std::recursive_mutex> guard(m_Impl->callbackGate);
    m_Impl->silenced = true;
}

// The handlers have no lock of their own: starting the thread in Open makes them visible to it,
// and a later change would race with Call.
void WebSocketClient::OnOpened(OpenedHandler handler) { m_Impl->opened = std::move(handler); }
void WebSocketClient::OnError(ErrorHandler handler) { m_Impl->error = std::move(handler); }
void WebSocketClient::OnClosed(ClosedHandler handler) { m_Impl->closed = std::move(handler); }
void WebSocketClient::OnMessage(MessageHandler handler) { m_Impl->message = std::move(handler); }
void WebSocketClient::OnData(DataHandler handler) { m_Impl->data = std::move(handler); }
void WebSocketClient::SetCaFile(std::string path) { m_Impl->caFile = std::move(path); }

void WebSocketClient::SetTlsHandshakeTimeout(std::chrono::milliseconds timeout)
{
    m_Impl->ws.SetTlsHandshakeTimeout(timeout);
}

WebSocketState WebSocketClient::State() const { return m_Impl->state.load(std::memory_order_acquire); }

bool WebSocketClient::ParseUrl(const std::string& url, std::string& host, std::string& port, std::string& target)
{
    std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos ||
        (url.compare(0, schemeEnd, "ws") != 0 && url.compare(0, schemeEnd, "wss") != 0))
        return false;
    std::string rest = url.substr(schemeEnd + 3);
    std::size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    target = slash == std::string::npos ? "/" : rest.substr(slash);
    std::size_t colon = authority.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == authority.size())
        return false;
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
    // Five digits at most keep the sum below from overflowing: "99999" still fits and is then
    // refused by the range test, as is "0".
    if (port.size() > 5)
        return false;
    unsigned value = 0;
    for (char c : port) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value > 0 && value <= 65535;
}

// Works once per client. A bad URL or a TLS set-up error throws while the state is still None and
// no thread exists.
void WebSocketClient::Open()
{
    Impl& impl = *m_Impl;
    std::lock_guard<std::mutex> guard(impl.threadLock);
    if (impl.state.load() != WebSocketState::None)
        throw WebSocketException("websocket already opened: " + m_Url);
    if (!ParseUrl(m_Url, impl.host, impl.port, impl.target))
        throw WebSocketException("bad websocket url: " + m_Url);
    if (m_Url.rfind("wss://", 0) == 0) {
        try {
            impl.ws.UseClientTls(impl.host, impl.caFile);
        } catch (const std::exception& e) {
            throw WebSocketException("websocket " + m_Url + ": " + e.what());
        }
    }
    impl.state.store(WebSocketState::Connecting);
    std::shared_ptr<Impl> self = m_Impl;
    // Posted before the thread starts, because ioc.run() returns at once when it finds no work.
    asio::post(impl.ioc, [self] { self->Start(); });
    std::thread thread([self] { self->Run(); });
    // Read before the detach, after which the thread object no longer has an id.
    impl.ioThread = thread.get_id();
    // Never joined: it ends on its own once closed, and holds the state alive.
    thread.detach();
    impl.started = true;
}

void WebSocketClient::Send(std::span<const std::uint8_t> data)
{
    // An early test for the caller's sake; Queue decides finally. The bytes are copied below, so
    // the caller's buffer may go once this returns.
    if (!IsOpen())
        throw WebSocketException("websocket is not open: " + m_Url);
    std::shared_ptr<Impl> self = m_Impl;
    Impl::Outgoing out{std::vector<std::uint8_t>(data.begin(), data.end()), true};
    // A weak hold: a handler left in the loop after it stopped must not keep
    // the state (which owns the loop) alive for ever.
    asio::post(self->ioc, [weak = std::weak_ptr<Impl>(self), out = std::move(out)]() mutable {
        if (auto impl = weak.lock())
            impl->Queue(std::move(out));
    });
}

void WebSocketClient::SendText(const std::string& text)
{
    if (!IsOpen())
        throw WebSocketException("websocket is not open: " + m_Url);
    std::shared_ptr<Impl> self = m_Impl;
    Impl::Outgoing out{std::vector<std::uint8_t>(text.begin(), text.end()), false};
    // A weak hold: a handler left in the loop after it stopped must not keep
    // the state (which owns the loop) alive for ever.
    asio::post(self->ioc, [weak = std::weak_ptr<Impl>(self), out = std::move(out)]() mutable {
        if (auto impl = weak.lock())
            impl->Queue(std::move(out));
    });
}

void WebSocketClient::Close()
{
    // Held before the guard is made, so the mutex outlives its unlocking. Before Open there is no
    // thread and nothing happens; after the loop has stopped, the posted request is simply never
    // run.
    std::shared_ptr<Impl> self = m_Impl;
    std::lock_guard<std::mutex> guard(self->threadLock);
    if (!self->started)
        return;
    asio::post(self->ioc, [weak = std::weak_ptr<Impl>(self)] {
        if (auto impl = weak.lock())
            impl->RequestClose();
    });
}

void WebSocketClient::CloseAndWait()
{
    Close();
    std::shared_ptr<Impl> self = m_Impl;
    {
        std::lock_guard<std::mutex> guard(self->threadLock);
        // Waiting on the I/O thread would never end, as that thread itself sets done at the end of
        // Run. threadLock is released before the wait, so a callback can still call Close
        // meanwhile.
        if (!self->started || self->ioThread == std::this_thread::get_id())
            return;
    }
    std::unique_lock<std::mutex> lock(self->doneLock);
    self->doneSignal.wait(lock, [&] { return self->done; });
}

}  // namespace Net
