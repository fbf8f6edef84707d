/*
 * Prepares a client's TLS stream and gives a refused certificate an error of its own. UseClientTls
 * builds the context, swaps the plain stream for a TLS one and ties the expected host to it, all
 * before connecting. When the handshake fails, RefusedCertificate looks up OpenSSL's verdict and
 * wraps it in the category that CertificateErrors returns, by which a caller tells it from a
 * network failure.
 */
#include "Platform/Net/WebSocketStream.h"

#include <stdexcept>

#include <boost/asio/ip/address.hpp>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

namespace Net {

void WebSocketStream::UseClientTls(const std::string& host, const std::string& caFile)
{
    namespace ssl = boost::asio::ssl;
    auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    context->set_verify_mode(ssl::verify_peer);
    boost::system::error_code ec;
    if (caFile.empty()) {
        context->set_default_verify_paths(ec);
        if (ec)
            throw std::runtime_error("cannot use the system's certificate store: " + ec.message());
    } else {
        context->load_verify_file(caFile, ec);
        if (ec)
            throw std::runtime_error("cannot read the CA file " + caFile + ": " + ec.message());
    }
    // Taken first, because emplace destroys the stream it comes from.
    executor_type executor = get_executor();
    m_Context = std::move(context);
    m_Stream.emplace<TlsWebSocket>(executor, *m_Context);

    // OpenSSL checks the name itself, so that a mismatch has its own
    // verification result ("hostname mismatch", "IP address mismatch").
    SSL* handle = std::get<TlsWebSocket>(m_Stream).next_layer().native_handle();
    X509_VERIFY_PARAM* param = SSL_get0_param(handle);
    boost::system::error_code notAddress;
    boost::asio::ip::make_address(host, notAddress);
    bool named = true;
    if (notAddress) {
        // A name goes out as the server name too; an address never does.
        named = SSL_set_tlsext_host_name(handle, host.c_str()) == 1;
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        named = named && X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size()) == 1;
    } else {
        named = X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) == 1;
    }
    if (!named)
        throw std::runtime_error("cannot check certificates for the host " + host);
}

namespace {

class CertificateCategory : public boost::system::error_category {
public:
    const char* name() const noexcept override { return "certificate"; }
    std::string message(int result) const override
    {
        return std::string("the server's certificate is refused: ") + X509_verify_cert_error_string(result);
    }
};

}  // namespace

const boost::system::error_category& WebSocketStream::CertificateErrors()
{
    // A single instance, since error categories are compared by identity.
    static const CertificateCategory category;
    return category;
}

boost::beast::error_code WebSocketStream::RefusedCertificate(const boost::beast::error_code& ec)
{
    TlsLayer* tls = Tls();
    const long result = tls != nullptr ? SSL_get_verify_result(tls->native_handle()) : X509_V_OK;
    // The verdict is also OK when the handshake failed for another reason, such as a time-out, so
    // the original error is kept.
    if (result == X509_V_OK)
        return ec;
    return {static_cast<int>(result), CertificateErrors()};
}

}  // namespace Net
