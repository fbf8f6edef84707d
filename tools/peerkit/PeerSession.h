#pragma once
// One game client's connection to a loopback test peer: a reader that hands
// each frame of the peer's kind to the peer's handler (after any stall the
// peer has set), and a writer that sends the queued frames in order.
//
// Derived (CRTP) provides, as members the session may call:
//   std::chrono::steady_clock::time_point StallUntil() const;  // frames wait unread until then
//   void Handle(const Frame& frame);                             // a frame of the peer's kind
//   void OnEnded();                                              // the reader stopped (optional)
// Frame is std::string for a peer of text frames, a byte vector for one of
// binary frames; frames of the other kind are read and ignored.

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "tools/peerkit/WebSocketPeer.h"

namespace PeerKit {

template <class Derived, class Frame>
class Session : public std::enable_shared_from_this<Derived> {
public:
    Session(WebSocket ws, int number)
        : m_Ws(std::move(ws))
        , m_Wake(m_Ws.get_executor())
        , m_Number(number)
    {
        m_Wake.expires_at(asio::steady_timer::time_point::max());
    }

    asio::awaitable<void> Run()
    {
        auto self = this->shared_from_this();
        asio::co_spawn(m_Ws.get_executor(), Writer(), asio::detached);
        beast::flat_buffer buffer;
        for (;;) {
            beast::error_code ec;
            co_await m_Ws.async_read(buffer, asio::redirect_error(asio::use_awaitable, ec));
            if (ec)
                break;
            const auto data = buffer.data();
            const auto* begin = static_cast<const typename Frame::value_type*>(data.data());
            Frame frame(begin, begin + data.size());
            buffer.consume(buffer.size());
            while (std::chrono::steady_clock::now() < self->StallUntil()) {
                asio::steady_timer wait(m_Ws.get_executor(), self->StallUntil());
                co_await wait.async_wait(asio::redirect_error(asio::use_awaitable, ec));
            }
            if (m_Closed)
                break;
            if (c_Text ? m_Ws.got_text() : m_Ws.got_binary())
                self->Handle(frame);
        }
        self->OnEnded();
        m_Closed = true;
        m_Wake.cancel();
    }

    void Send(Frame frame)
    {
        if (m_Closed)
            return;
        m_Outgoing.push_back(std::move(frame));
        m_Wake.cancel_one();
    }

    // Ends the connection with a close frame of that code, after the frames
    // already queued.
    void Kick(std::uint16_t code, std::string reason)
    {
        if (m_Closed || m_Kick)
            return;
        m_Kick = websocket::close_reason(static_cast<websocket::close_code>(code), reason);
        m_Wake.cancel_one();
    }

    void Drop()
    {
        m_Closed = true;
        beast::error_code ignored;
        beast::get_lowest_layer(m_Ws).socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(m_Ws).socket().close(ignored);
        m_Wake.cancel();
    }

    int Number() const { return m_Number; }

protected:
    void OnEnded() { }

private:
    static constexpr bool c_Text = std::is_same_v<Frame, std::string>;

    asio::awaitable<void> Writer()
    {
        auto self = this->shared_from_this();
        for (;;) {
            while (!m_Outgoing.empty() && !m_Closed) {
                Frame frame = std::move(m_Outgoing.front());
                m_Outgoing.pop_front();
                beast::error_code ec;
                if constexpr (c_Text)
                    m_Ws.text(true);
                else
                    m_Ws.binary(true);
                co_await m_Ws.async_write(asio::buffer(frame), asio::redirect_error(asio::use_awaitable, ec));
                if (ec) {
                    m_Closed = true;
                    co_return;
                }
            }
            if (m_Closed)
                co_return;
            if (m_Kick) {
                beast::error_code ec;
                co_await m_Ws.async_close(*m_Kick, asio::redirect_error(asio::use_awaitable, ec));
                m_Closed = true;
                co_return;
            }
            beast::error_code ec;
            m_Wake.expires_at(asio::steady_timer::time_point::max());
            co_await m_Wake.async_wait(asio::redirect_error(asio::use_awaitable, ec));
        }
    }

    WebSocket m_Ws;
    asio::steady_timer m_Wake;
    std::deque<Frame> m_Outgoing;
    std::optional<websocket::close_reason> m_Kick;
    bool m_Closed = false;
    int m_Number;
};

}  // namespace PeerKit
