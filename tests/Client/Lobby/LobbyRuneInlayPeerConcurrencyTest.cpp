// The rune inlay's requests against the lobby test peer: the lobby client
// sends them as the inlay panel publishes them, the peer keeps the rune of
// each artifact slot, and every answer comes back as the panel's result
// event with the peer's code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/Lobby/LobbyPeerProcess.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "LobbyLoginTestSupport.h"
#include "LobbyRolePeerFixture.h"

namespace {

using namespace LobbyTests;

// Drives the mount and unmount requests of the rune inlay through a running LobbyPeerProcess and
// compares each result event as text. Answer publishes a request on the logic channel and steps
// the client until an event is recorded, so requests go out one at a time. The first test is one
// continuous sequence in which the peer's slots carry over from case to case; the second replaces
// the peer's answer with a fixed one and then withdraws it. EnterRole has to succeed before either
// sends a request.
constexpr int c_MountLegacyStone = 274;
constexpr int c_UnMountLegacyStone = 276;

class LobbyRuneInlayPeerTest : public LobbyRolePeerFixture {
protected:
    // The watches can come before the log-in because EnterPeerRole throws away whatever the entry
    // published.
    bool EnterRole(LobbyPeerProcess& peer)
    {
        Watch(GfxTopics::GeHandleMountLegacyStone);
        Watch(GfxTopics::GeHandleUnmountLegacyStone);
        return EnterPeerRole(peer, "rune-pilot", "Rhea");
    }
    // Publishes the request as the inlay panel does; the result event it ends in.
    std::string Answer(const LogicTopic<std::int32_t, std::int32_t, std::int32_t>& topic, int artifact, int slot,
                       int item)
    {
        LogicSystem::PublishLogicEvent(topic, artifact, slot, item);
        std::vector<std::string> published;
        // Published empties the record at each poll, so the batch is kept outside the lambda. On a
        // time-out the empty string returned below can't equal an expected event, and the caller's
        // comparison fails too.
        EXPECT_TRUE(StepUntil([&] {
            published = Published();
            return !published.empty();
        })) << "no result for "
            << topic.Name();
        return published.empty() ? std::string() : published.front();
    }
};

TEST_F(LobbyRuneInlayPeerTest, TheSlotsKeepTheRunesThePeerAccepts)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    struct Case {
        const char* Name;
        bool Mount;
        int Artifact, Slot, Item;
        std::string Event;
    };
    // The order matters. Rune 5001 goes into slot 2 of artifact 1, so 5002 is refused there with 2
    // yet accepted in slot 2 of artifact 0. Taking out 5002 gives 24 because 5001 is the rune
    // held; once 5001 is out, a second removal gives 24 as well and 5003 fits.
    const Case cases[] = {
        {"into an empty slot", true, 1, 2, 5001, "ge_handle_mount_legacy_stone/ui(0, 1, 2, 5001)"},
        {"into the taken slot", true, 1, 2, 5002, "ge_handle_mount_legacy_stone/ui(2, 1, 2, 5002)"},
        {"another artifact's same slot", true, 0, 2, 5002, "ge_handle_mount_legacy_stone/ui(0, 0, 2, 5002)"},
        {"no rune", true, 2, 0, 0, "ge_handle_mount_legacy_stone/ui(24, 2, 0, 0)"},
        {"outside the slots", true, 3, 0, 5001, "ge_handle_mount_legacy_stone/ui(2, 3, 0, 5001)"},
        {"another rune out", false, 1, 2, 5002, "ge_handle_unmount_legacy_stone/ui(24, 1, 2, 5002)"},
        {"its rune out", false, 1, 2, 5001, "ge_handle_unmount_legacy_stone/ui(0, 1, 2, 5001)"},
        {"out of the emptied slot", false, 1, 2, 5001, "ge_handle_unmount_legacy_stone/ui(24, 1, 2, 5001)"},
        {"into it again", true, 1, 2, 5003, "ge_handle_mount_legacy_stone/ui(0, 1, 2, 5003)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Answer(c.Mount ? LogicTopics::GeLegacyMountStone : LogicTopics::GeLegacyUnmountStone, c.Artifact,
                         c.Slot, c.Item),
                  c.Event);
    }
    const auto mounts = peer.Received(c_MountLegacyStone);
    // Refused requests reach the peer too: six of the nine cases mount and three unmount.
    ASSERT_EQ(mounts.size(), 6u);
    // The default of -1 makes a missing key fail the comparison.
    EXPECT_EQ(mounts[0].m_Json.value("m_ArtifactIndex", -1), 1);
    EXPECT_EQ(mounts[0].m_Json.value("m_SlotIndex", -1), 2);
    EXPECT_EQ(mounts[0].m_Json.value("m_ItemId", -1), 5001);
    EXPECT_EQ(peer.Received(c_UnMountLegacyStone).size(), 3u);
    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(LobbyRuneInlayPeerTest, AReplySetForTheRequestGivesItsCode)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    // Code 7 comes from the fixed reply alone; after StopReplying the same request gets the peer's
    // own 0.
    peer.Reply(c_MountLegacyStone, "275|{\"m_Result\":7,\"m_ArtifactIndex\":0,\"m_SlotIndex\":1,\"m_ItemId\":5001}");
    EXPECT_EQ(Answer(LogicTopics::GeLegacyMountStone, 0, 1, 5001), "ge_handle_mount_legacy_stone/ui(7, 0, 1, 5001)");
    peer.StopReplying(c_MountLegacyStone);
    EXPECT_EQ(Answer(LogicTopics::GeLegacyMountStone, 0, 1, 5001), "ge_handle_mount_legacy_stone/ui(0, 0, 1, 5001)");
}

}  // namespace
