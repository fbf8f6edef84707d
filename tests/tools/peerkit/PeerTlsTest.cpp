// The test peers' TLS mode: the server context of a certificate and its key,
// and a clear refusal of a pair it cannot use.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "Platform/Support/TestCertificates.h"
#include "tools/peerkit/PeerTls.h"

namespace {

namespace fs = std::filesystem;

TEST(PeerTls, ACertificateAndItsKeyMakeTheContextAndAnythingElseSaysWhatIsWrong)
{
    // The process id keeps parallel runs apart; a folder left under a reused id is cleared first.
    const fs::path folder = fs::temp_directory_path() / ("peer-tls-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    TestCertificates::Authority authority("test CA");
    TestCertificates::PeerFiles peer = authority.IssuePeer(folder, "peer", "IP:127.0.0.1");
    // The same authority issues this pair, so its key is usable by itself and fails only because
    // it does not belong to the first certificate.
    TestCertificates::PeerFiles other = authority.IssuePeer(folder, "other", "IP:127.0.0.1");

    EXPECT_NE(PeerKit::ServerTlsContext({peer.CertificateFile, peer.KeyFile}), nullptr);
    struct Case {
        PeerKit::TlsFiles files;
        std::string error;
    };
    // In the fourth row a key file stands in the certificate's place, so the error must name that
    // path as the certificate.
    const Case cases[] = {
        {{peer.CertificateFile, ""}, "--tls-cert and --tls-key go together"},
        {{"", peer.KeyFile}, "--tls-cert and --tls-key go together"},
        {{(folder / "none.pem").string(), peer.KeyFile},
         "cannot use the certificate " + (folder / "none.pem").string()},
        {{peer.KeyFile, peer.KeyFile}, "cannot use the certificate " + peer.KeyFile},
        {{peer.CertificateFile, (folder / "none.pem").string()},
         "cannot use the key " + (folder / "none.pem").string()},
        {{peer.CertificateFile, other.KeyFile}, "cannot use the key " + other.KeyFile + ": key values mismatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Wanted holds with just one file set, so half a pair reaches ServerTlsContext and is
        // refused there instead of passing for no TLS.
        EXPECT_TRUE(c.files.Wanted());
        try {
            PeerKit::ServerTlsContext(c.files);
            ADD_FAILURE() << "a context from files it cannot use";
        } catch (const std::runtime_error& e) {
            // Searching backwards from position 0 can match only at the start, so the message must
            // begin with the expected text and may continue with more detail.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
    EXPECT_FALSE(PeerKit::TlsFiles{}.Wanted());
    fs::remove_all(folder);
}

}  // namespace
