// The socket slot's connection numbers: which close makes the events of the
// socket before stale, and which leaves them current.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Platform/Net/SocketSlot.h"
#include "Platform/Net/WebSocketClient.h"

namespace {

TEST(SocketSlot, OnlyANewConnectionOrARetiringCloseMakesAnEarlierNumberStale)
{
    enum class Step { Open, Close, CloseAndRetire };
    struct Case {
        const char* name;
        Step step;
        bool earlierStillCurrent;
    };
    const Case cases[] = {
        {"a newer connection", Step::Open, false},
        {"a plain close", Step::Close, true},
        {"a close that retires", Step::CloseAndRetire, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Net::SocketSlot slot;
        // The number is drawn before the socket is installed; it is what IsCurrent later compares
        // to tell whether an event still counts.
        const std::uint64_t first = slot.NextConnection();
        // Constructed but never opened, so no connection is attempted and no server is needed.
        slot.Install(std::make_shared<Net::WebSocketClient>("ws://127.0.0.1:1"));
        EXPECT_TRUE(slot.HasSocket());
        EXPECT_FALSE(slot.IsOpen()) << "installed, never opened";
        EXPECT_TRUE(slot.IsCurrent(first));
        switch (c.step) {
        case Step::Open:
            // Numbers rise by one, and drawing a new one is enough to make the one before stale.
            EXPECT_EQ(slot.NextConnection(), first + 1);
            break;
        case Step::Close:
            slot.Close();
            break;
        case Step::CloseAndRetire:
            slot.CloseAndRetire();
            break;
        }
        EXPECT_EQ(slot.IsCurrent(first), c.earlierStillCurrent);
        // Drawing a number leaves the installed socket in place, while both kinds of close let go
        // of it. They differ only in whether the earlier number stays current.
        EXPECT_EQ(slot.HasSocket(), c.step == Step::Open);
        if (c.step != Step::Open) {
            EXPECT_EQ(slot.Current(), nullptr);
        }
    }
}

}  // namespace
