#pragma once
// A WebSocket over plain TCP or over TLS, chosen at run time: the client's
// ws:// and wss:// connections and the connections a test peer accepts.
// It keeps the member names of Beast's websocket::stream, so the code that
// reads and writes frames is the same for both kinds.  On a client's TLS
// stream async_handshake does the TLS handshake (with the check of the
// server's certificate) before the WebSocket one; a server does its TLS
// handshake through Tls() before it reads the upgrade request.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <boost/asio/compose.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace Net {

class WebSocketStream {
public:
    using TcpStream = boost::beast::tcp_stream;
    using TlsLayer = boost::beast::ssl_stream<TcpStream>;
    using PlainWebSocket = boost::beast::websocket::stream<TcpStream>;
    using TlsWebSocket = boost::beast::websocket::stream<TlsLayer>;
    using executor_type = PlainWebSocket::executor_type;

    // A plain stream, not connected yet.
    explicit WebSocketStream(boost::asio::io_context& ioc)
        : m_Stream(std::in_place_type<PlainWebSocket>, ioc)
    { }
    // A plain stream over an accepted connection.
    explicit WebSocketStream(TcpStream tcp)
        : m_Stream(std::in_place_type<PlainWebSocket>, std::move(tcp))
    { }
    // A TLS stream over an accepted connection; the context (a server's
    // certificate and key) is kept as long as the stream.
    WebSocketStream(TcpStream tcp, std::shared_ptr<boost::asio::ssl::context> tls)
        : m_Context(std::move(tls))
        , m_Stream(std::in_place_type<TlsWebSocket>, std::move(tcp), *m_Context)
    { }

    // Makes the stream a client's TLS stream on a fresh TCP connection (call
    // it before connecting).  The server's certificate must chain to the
    // system's certificate store, or, when caFile is not empty, to one of
    // the certificates in that PEM file instead, and it must be made out to
    // host (a name, or an IP address).  A CA file that cannot be read raises
    // std::runtime_error saying why.  A certificate refused in the handshake
    // ends it with an error of CertificateErrors(), whose message is
    // OpenSSL's reason.
    void UseClientTls(const std::string& host, const std::string& caFile);

    // The errors of a refused server certificate: the value is OpenSSL's
    // verification result (X509_V_ERR_...).
    static const boost::system::error_category& CertificateErrors();

    // A client's TLS handshake may take this long by default.
    static constexpr std::chrono::seconds c_TlsHandshakeTimeout{30};
    void SetTlsHandshakeTimeout(std::chrono::milliseconds timeout) { m_TlsHandshakeTimeout = timeout; }

    bool IsTls() const { return std::holds_alternative<TlsWebSocket>(m_Stream); }
    // The TLS layer, for its handshake; null on a plain stream.
    TlsLayer* Tls() { return IsTls() ? &std::get<TlsWebSocket>(m_Stream).next_layer() : nullptr; }

    // ---- Beast's stream members, for either kind
    executor_type get_executor() noexcept
    {
        return std::visit([](auto& ws) -> executor_type { return ws.get_executor(); }, m_Stream);
    }
    // The TCP stream under either kind, so that beast::get_lowest_layer()
    // reaches the socket.
    TcpStream& next_layer() noexcept
    {
        return std::visit([](auto& ws) -> TcpStream& { return boost::beast::get_lowest_layer(ws); }, m_Stream);
    }
    bool is_open() const
    {
        return std::visit([](const auto& ws) { return ws.is_open(); }, m_Stream);
    }
    bool got_text() const
    {
        return std::visit([](const auto& ws) { return ws.got_text(); }, m_Stream);
    }
    bool got_binary() const
    {
        return std::visit([](const auto& ws) { return ws.got_binary(); }, m_Stream);
    }
    void text(bool value)
    {
        std::visit([value](auto& ws) { ws.text(value); }, m_Stream);
    }
    void binary(bool value)
    {
        std::visit([value](auto& ws) { ws.binary(value); }, m_Stream);
    }
    void read_message_max(std::size_t amount)
    {
        std::visit([amount](auto& ws) { ws.read_message_max(amount); }, m_Stream);
    }
    template <class Option>
    void set_option(const Option& option)
    {
        std::visit([&option](auto& ws) { ws.set_option(option); }, m_Stream);
    }
    boost::beast::websocket::close_reason const& reason() const noexcept
    {
        return std::visit([](const auto& ws) -> boost::beast::websocket::close_reason const& { return ws.reason(); },
                          m_Stream);
    }

    // A client's handshake: on a TLS stream the TLS one first.
    template <class Token>
    auto async_handshake(std::string_view host, std::string_view target, Token&& token)
    {
        if (TlsWebSocket* tls = std::get_if<TlsWebSocket>(&m_Stream))
            return boost::asio::async_compose<Token, void(boost::beast::error_code)>(
                ClientHandshake{*this, std::string(host), std::string(target)}, token, *tls);
        return std::get<PlainWebSocket>(m_Stream).async_handshake(
            boost::beast::string_view(host.data(), host.size()),
            boost::beast::string_view(target.data(), target.size()), std::forward<Token>(token));
    }
    template <class Request, class Token>
    auto async_accept(const Request& request, Token&& token)
    {
        return std::visit([&](auto& ws) { return ws.async_accept(request, std::forward<Token>(token)); }, m_Stream);
    }
    template <class DynamicBuffer, class Token>
    auto async_read(DynamicBuffer& buffer, Token&& token)
    {
        return std::visit([&](auto& ws) { return ws.async_read(buffer, std::forward<Token>(token)); }, m_Stream);
    }
    template <class Buffers, class Token>
    auto async_write(const Buffers& buffers, Token&& token)
    {
        return std::visit([&](auto& ws) { return ws.async_write(buffers, std::forward<Token>(token)); }, m_Stream);
    }
    template <class Token>
    auto async_close(const boost::beast::websocket::close_reason& reason, Token&& token)
    {
        return std::visit([&](auto& ws) { return ws.async_close(reason, std::forward<Token>(token)); }, m_Stream);
    }

    // A server's first step: reads the HTTP request that asks for the
    // upgrade (over the TLS layer on a TLS stream, after its handshake).
    template <class DynamicBuffer, class Request, class Token>
    auto async_read_request(DynamicBuffer& buffer, Request& request, Token&& token)
    {
        return std::visit(
            [&](auto& ws) {
                return boost::beast::http::async_read(ws.next_layer(), buffer, request, std::forward<Token>(token));
            },
            m_Stream);
    }

private:
    // The TLS handshake with its time-out, then the WebSocket one.
    struct ClientHandshake {
        WebSocketStream& m_Owner;
        std::string m_Host;
        std::string m_Target;
        int m_Step = 0;

        template <class Self>
        void operator()(Self& self, boost::beast::error_code ec = {})
        {
            TlsWebSocket& ws = std::get<TlsWebSocket>(m_Owner.m_Stream);
            switch (m_Step) {
            case 0:
                m_Step = 1;
                boost::beast::get_lowest_layer(ws).expires_after(m_Owner.m_TlsHandshakeTimeout);
                ws.next_layer().async_handshake(boost::asio::ssl::stream_base::client, std::move(self));
                return;
            case 1:
                // The WebSocket layer keeps its own time-outs.
                boost::beast::get_lowest_layer(ws).expires_never();
                if (ec) {
                    self.complete(m_Owner.RefusedCertificate(ec));
                    return;
                }
                m_Step = 2;
                ws.async_handshake(m_Host, m_Target, std::move(self));
                return;
            default:
                self.complete(ec);
            }
        }
    };

    // A failed TLS handshake's error: the certificate's when it was refused.
    boost::beast::error_code RefusedCertificate(const boost::beast::error_code& ec);

    std::chrono::milliseconds m_TlsHandshakeTimeout = c_TlsHandshakeTimeout;
    std::shared_ptr<boost::asio::ssl::context> m_Context;  // before the stream: it outlives it
    std::variant<PlainWebSocket, TlsWebSocket> m_Stream;
};

}  // namespace Net
