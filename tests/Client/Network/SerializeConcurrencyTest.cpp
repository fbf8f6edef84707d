// The room frame codec used from two threads at once, as the logic thread
// and the socket thread do.

#include <gtest/gtest.h>

#include <thread>

#include "Client/Network/Serialize.h"
#include "ClientProtoBuf/MerrowgateMessages.h"

namespace {

namespace Msg = MerrowgateMessage;

// Encodes one message into a reference frame, then has a spawned thread and the test's own thread
// each run 500 encode and decode rounds on that same message, comparing every result with the
// reference.
TEST(RoomFramesThreads, EncodingAndDecodingOnTwoThreadsAgree)
{
    Serialize::Init();
    Msg::Msg_RC_PublishEvent ev;
    ev.set_ev_name(std::string("ge_hitcount"));
    ev.set_group(std::string("ui"));
    const std::vector<std::uint8_t> expected = *Serialize::Encode(ev);
    auto work = [&] {
        bool same = true;
        for (int i = 0; i < 500; ++i) {
            std::vector<std::uint8_t> frame = *Serialize::Encode(ev);
            auto back = Serialize::Decode(frame);
            auto* decoded = dynamic_cast<Msg::Msg_RC_PublishEvent*>(back.get());
            // Once false, the flag stays false; the null check on the cast comes before ev_name()
            // is read.
            same = same && frame == expected && decoded && decoded->ev_name() == ev.ev_name();
        }
        return same;
    };
    bool other = false;
    // The spawned thread writes only its own flag, which is read after join.
    std::thread t([&] { other = work(); });
    bool mine = work();
    t.join();
    EXPECT_TRUE(mine);
    EXPECT_TRUE(other);
}

}  // namespace
