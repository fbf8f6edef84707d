#pragma once
// The server context of a test peer's TLS files (PeerHost.h).

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/asio/ssl/context.hpp>
#include <openssl/ssl.h>

#include "tools/peerkit/PeerHost.h"

namespace PeerKit {

// The server context of the files; raises std::runtime_error saying which
// file could not be used, or that one of the pair is missing.
inline std::shared_ptr<boost::asio::ssl::context> ServerTlsContext(const TlsFiles& files)
{
    namespace ssl = boost::asio::ssl;
    if (files.Certificate.empty() || files.Key.empty())
        throw std::runtime_error("--tls-cert and --tls-key go together");
    auto context = std::make_shared<ssl::context>(ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    boost::system::error_code ec;
    context->use_certificate_chain_file(files.Certificate, ec);
    if (ec)
        throw std::runtime_error("cannot use the certificate " + files.Certificate + ": " + ec.message());
    context->use_private_key_file(files.Key, ssl::context::pem, ec);
    if (ec)
        throw std::runtime_error("cannot use the key " + files.Key + ": " + ec.message());  // another's: a mismatch
    return context;
}

}  // namespace PeerKit
