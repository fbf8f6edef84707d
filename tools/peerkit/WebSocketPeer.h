#pragma once
// What the loopback test peers share: the accept loop that upgrades each
// connection to a WebSocket (after a TLS handshake, for a connection that
// starts one at a peer with a certificate) and hands "/control"
// connections to the control loop and every other one to the peer's own
// session, and the control loop (one text command, one text answer; "quit"
// stops the peer).

#include <memory>
#include <string>
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/core/detect_ssl.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "Platform/Net/WebSocketStream.h"

namespace PeerKit {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
// A plain or a TLS WebSocket, with websocket::stream's members.
using WebSocket = Net::WebSocketStream;

// onControl and onSession take the accepted WebSocket and return an
// awaitable; they live as long as the loop, which runs until the context
// stops.  With a TLS context a connection whose first bytes start a TLS
// handshake is a TLS one, and one whose handshake fails (a client that
// refuses the certificate) is dropped; the others stay plain, so that the
// tests' control connections need no certificate.
template <class OnControl, class OnSession>
asio::awaitable<void> AcceptLoop(asio::io_context& ioc, asio::ip::tcp::acceptor& acceptor, OnControl onControl,
                                 OnSession onSession, std::shared_ptr<asio::ssl::context> tls = nullptr)
{
    for (;;) {
        asio::ip::tcp::socket socket = co_await acceptor.async_accept(asio::use_awaitable);
        asio::co_spawn(
            ioc,
            [&onControl, &onSession, tls, socket = std::move(socket)]() mutable -> asio::awaitable<void> {
                beast::flat_buffer buffer;
                beast::http::request<beast::http::string_body> request;
                beast::error_code ec;
                beast::tcp_stream stream(std::move(socket));
                bool secure = false;
                if (tls) {
                    secure =
                        co_await beast::async_detect_ssl(stream, buffer, asio::redirect_error(asio::use_awaitable, ec));
                    if (ec)
                        co_return;
                }
                WebSocket ws = secure ? WebSocket(std::move(stream), tls) : WebSocket(std::move(stream));
                if (WebSocket::TlsLayer* layer = ws.Tls()) {
                    // The bytes the detection read are the handshake's first.
                    std::size_t used = co_await layer->async_handshake(asio::ssl::stream_base::server, buffer.data(),
                                                                       asio::redirect_error(asio::use_awaitable, ec));
                    if (ec)
                        co_return;
                    buffer.consume(used);
                }
                co_await ws.async_read_request(buffer, request, asio::redirect_error(asio::use_awaitable, ec));
                if (ec || !websocket::is_upgrade(request))
                    co_return;
                co_await ws.async_accept(request, asio::redirect_error(asio::use_awaitable, ec));
                if (ec)
                    co_return;
                if (request.target() == "/control")
                    co_await onControl(std::move(ws));
                else
                    co_await onSession(std::move(ws));
            },
            asio::detached);
    }
}

// Answers each text frame with command(line); after "quit" stops the context.
template <class Command>
asio::awaitable<void> ControlLoop(asio::io_context& ioc, WebSocket ws, Command command)
{
    beast::flat_buffer buffer;
    for (;;) {
        beast::error_code ec;
        co_await ws.async_read(buffer, asio::redirect_error(asio::use_awaitable, ec));
        if (ec)
            co_return;
        std::string line = beast::buffers_to_string(buffer.data());
        buffer.consume(buffer.size());
        std::string answer = command(line);
        ws.text(true);
        co_await ws.async_write(asio::buffer(answer), asio::redirect_error(asio::use_awaitable, ec));
        if (ec)
            co_return;
        if (line == "quit") {
            ioc.stop();
            co_return;
        }
    }
}

}  // namespace PeerKit
