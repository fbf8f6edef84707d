// The URL form and the refusals of the WebSocket client that need no peer.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Platform/Net/WebSocketClient.h"

namespace {

TEST(WebSocketClientUrl, SplitsHostPortAndTarget)
{
    struct Case {
        const char* url;
        bool ok;
        const char* host;
        const char* port;
        const char* target;
    };
    // A port is required for ws and wss alike, from 1 to 65535: both ends are accepted, 0 and
    // 65536 refused. The scheme must be in lower case, and a missing path becomes "/".
    const Case cases[] = {
        {"ws://127.0.0.1:9000", true, "127.0.0.1", "9000", "/"},
        {"ws://localhost:1/control", true, "localhost", "1", "/control"},
        {"ws://room.example:65535/a/b", true, "room.example", "65535", "/a/b"},
        {"wss://lobby.example:443/gate", true, "lobby.example", "443", "/gate"},
        {"wss://127.0.0.1:9001", true, "127.0.0.1", "9001", "/"},
        {"wss://127.0.0.1", false, "", "", ""},
        {"wsss://h:80", false, "", "", ""},
        {"w://h:80", false, "", "", ""},
        {"https://h:443", false, "", "", ""},
        {"WSS://h:443", false, "", "", ""},
        {"ws://127.0.0.1", false, "", "", ""},
        {"ws://127.0.0.1:", false, "", "", ""},
        {"ws://:80", false, "", "", ""},
        {"ws://h:0", false, "", "", ""},
        {"ws://h:65536", false, "", "", ""},
        {"ws://h:12a", false, "", "", ""},
        {"ws://h:-1", false, "", "", ""},
        {"http://h:80", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        std::string host, port, target;
        EXPECT_EQ(Net::WebSocketClient::ParseUrl(c.url, host, port, target), c.ok) << c.url;
        // The parts are compared for accepted URLs only; the empty strings in the refused rows
        // merely fill the fields.
        if (c.ok) {
            EXPECT_EQ(host, c.host) << c.url;
            EXPECT_EQ(port, c.port) << c.url;
            EXPECT_EQ(target, c.target) << c.url;
        }
    }
}

TEST(WebSocketClientState, RefusesBadUrlsAndSendsBeforeOpen)
{
    // The constructor takes the URL as it is. The missing port is found by Open, which throws
    // before it leaves the state None.
    Net::WebSocketClient bad("ws://nohost");
    EXPECT_THROW(bad.Open(), Net::WebSocketException);
    EXPECT_EQ(bad.State(), Net::WebSocketState::None);

    // This URL is well formed, so the sends are refused because the client was not opened and not
    // because of its address.
    Net::WebSocketClient notOpen("ws://127.0.0.1:9");
    const std::uint8_t frame[] = {0, 1};
    EXPECT_THROW(notOpen.Send(frame), Net::WebSocketException);
    EXPECT_THROW(notOpen.SendText("x"), Net::WebSocketException);
    EXPECT_FALSE(notOpen.IsOpen());
    notOpen.Close();  // never opened: nothing to do
}

TEST(WebSocketClientState, RefusesACaFileItCannotUse)
{
    const std::string notACertificate = ::testing::TempDir() + "websocket-not-a-certificate.pem";
    {
        std::FILE* out = std::fopen(notACertificate.c_str(), "w");
        ASSERT_NE(out, nullptr);
        // The file exists and has the PEM framing of a certificate, but its body is not one. It
        // thus fails at a later point than the missing file, with the same message expected.
        std::fputs("-----BEGIN CERTIFICATE-----\nbm90IGEgY2VydGlmaWNhdGU=\n-----END CERTIFICATE-----\n", out);
        std::fclose(out);
    }
    for (const std::string& caFile : {std::string("/nonexistent/ca.pem"), notACertificate}) {
        SCOPED_TRACE(caFile);
        Net::WebSocketClient client("wss://127.0.0.1:9/");
        client.SetCaFile(caFile);
        try {
            // The CA file is loaded before any connection is tried, so the failure arrives as an
            // exception here, the state stays None and nothing has to listen on the port.
            client.Open();
            ADD_FAILURE() << "opened with an unusable CA file";
        } catch (const Net::WebSocketException& e) {
            // The message has to name the path, so that a user can tell which file was meant.
            EXPECT_NE(std::string(e.what()).find("cannot read the CA file " + caFile), std::string::npos) << e.what();
        }
        EXPECT_EQ(client.State(), Net::WebSocketState::None);
    }
    // The file lies in the shared temporary folder, outside any fixture that would remove it.
    std::remove(notACertificate.c_str());
}

}  // namespace
