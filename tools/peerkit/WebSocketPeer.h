#pragma once
// What the loopback test peers share: the accept loop that upgrades each
// connection to a WebSocket and hands "/control" connections to the
// control loop and every other one to the peer's own session, and the
// control loop (one text command, one text answer; "quit" stops the peer).

#include <string>
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace PeerKit {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using WebSocket = websocket::stream<beast::tcp_stream>;

// onControl and onSession take the accepted WebSocket and return an
// awaitable; they live as long as the loop, which runs until the context stops.
template <class OnControl, class OnSession>
asio::awaitable<void> AcceptLoop(asio::io_context& ioc, asio::ip::tcp::acceptor& acceptor, OnControl onControl,
                                 OnSession onSession)
{
    for (;;) {
        asio::ip::tcp::socket socket = co_await acceptor.async_accept(asio::use_awaitable);
        asio::co_spawn(
            ioc,
            [&onControl, &onSession, socket = std::move(socket)]() mutable -> asio::awaitable<void> {
                beast::flat_buffer buffer;
                beast::http::request<beast::http::string_body> request;
                beast::error_code ec;
                beast::tcp_stream stream(std::move(socket));
                co_await beast::http::async_read(stream, buffer, request,
                                                 asio::redirect_error(asio::use_awaitable, ec));
                if (ec || !websocket::is_upgrade(request))
                    co_return;
                WebSocket ws(std::move(stream));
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
