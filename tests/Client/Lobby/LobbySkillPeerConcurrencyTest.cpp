// The skill requests against the lobby test peer: the peer keeps the entered
// role's skills, places, slot level and coins, answers each request by them,
// and a queued code turns its next answer into that failure, which changes
// nothing.  The requests go out as the lobby client builds them; their
// results come back through the client's own handlers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyPeerProcess.h"
#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyLoginTestSupport.h"
#include "LobbyRolePeerFixture.h"

// The result events' texts: a code by its number, a place as (slot, sub-position).
inline std::string ArgText(GeneralOperationResult v) { return std::to_string(static_cast<int>(v)); }
namespace MerrowgateMessage {
inline std::string ArgText(const SlotPosMsg& v)
{
    return "(" + std::to_string(v.m_SkillPos()) + ", " + std::to_string(v.m_SubPos()) + ")";
}
}  // namespace MerrowgateMessage

namespace {

using namespace LobbyTests;

const std::string c_Account = "skill-pilot";
constexpr int c_UpgradeSkill = 46;
constexpr int c_UnlockSkillSlot = 252;

class LobbySkillPeerTest : public LobbyRolePeerFixture {
protected:
    // Hero 1: skills 1001 to 1005 at level 1, the first three in slots A to C.
    bool EnterRole(LobbyPeerProcess& peer)
    {
        Watch(GfxTopics::GeUpgradeSkill);
        Watch(GfxTopics::GeUnmountSkill);
        Watch(GfxTopics::GeSwapSkill);
        Watch(GfxTopics::GeUnlockSkillResult);
        return EnterPeerRole(peer, c_Account, "Nova");
    }
    // Sends the request and waits for the result event it ends in; the event text.
    std::string Answer(const JsonMessage& request)
    {
        EXPECT_TRUE(Lobby().Link().Send(request));
        std::vector<std::string> published;
        EXPECT_TRUE(StepUntil([&] {
            published = Published();
            return !published.empty();
        })) << "no result for request "
            << request.m_ID;
        return published.empty() ? std::string() : published.front();
    }
    static const RoleInfo& Role() { return *LobbyClient::Instance().CurrentRole(); }
    static SlotPosition PlaceOf(int skillId)
    {
        for (const auto& skill : Role().Skills().m_AllSkillInfos)
            if (skill && skill->SkillId == skillId)
                return skill->Postions.Presets[0];
        return SlotPosition::SP_None;
    }
};

TEST_F(LobbySkillPeerTest, UpgradesRaiseTheLevelAndTakeCoinsAndAQueuedFailureTakesNothing)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    peer.QueueSkillResults(c_UpgradeSkill, {0, 1});
    const auto upgrade = [&](int skillId) { return Answer(Lobby().Game().BuildUpgradeSkill(0, skillId, false)); };

    // The first answer is the peer's own: level 2, 100 coins for level 1.
    upgrade(1004);
    EXPECT_EQ(Role().Skills().SkillLevelOf(1004), 2);
    EXPECT_EQ(Role().m_Money, 4900);
    // The queued 1: the level and the coins stay.
    const std::string refused = upgrade(1004);
    EXPECT_NE(refused.find("1004, 2, "), std::string::npos) << refused;
    EXPECT_EQ(Role().Skills().SkillLevelOf(1004), 2);
    EXPECT_EQ(Role().m_Money, 4900);
    // The queue is spent: the peer's own answer again, 200 coins for level 2.
    upgrade(1004);
    EXPECT_EQ(Role().Skills().SkillLevelOf(1004), 3);
    EXPECT_EQ(Role().m_Money, 4700);
    // A skill the role does not have changes nothing.
    upgrade(9999);
    EXPECT_EQ(Role().m_Money, 4700);

    const auto requests = peer.Received(c_UpgradeSkill);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_NE(requests[0].m_BodyText.find("m_SkillID: 1004"), std::string::npos) << requests[0].m_BodyText;
    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(LobbySkillPeerTest, PlacesFollowTheMountsUnmountsAndSwapsThePeerAccepts)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    const auto& game = Lobby().Game();
    ASSERT_EQ(PlaceOf(1001), SlotPosition::SP_A);

    // Slot A's skill leaves it; a second unmount finds it empty and changes nothing.
    Answer(game.BuildUnmountSkill(0, 1, 1));
    EXPECT_EQ(PlaceOf(1001), SlotPosition::SP_None);
    Answer(game.BuildUnmountSkill(0, 1, 1));
    EXPECT_EQ(PlaceOf(1001), SlotPosition::SP_None);

    // Slot B's skill into the empty slot A; a swap that names the wrong place is refused.
    Answer(game.BuildSwapSkill(0, 1002, 0, 2, 1, 1, 1));
    EXPECT_EQ(PlaceOf(1002), SlotPosition::SP_A);
    Answer(game.BuildSwapSkill(0, 1003, 0, 2, 4, 1, 1));
    EXPECT_EQ(PlaceOf(1003), SlotPosition::SP_C);

    // The mount's own result needs the player's character, which this test
    // has not; the swap that follows shows that the peer placed 1004 on slot D.
    EXPECT_TRUE(
        Lobby().Link().Send(game.BuildMountSkill(0, 1004, 4, 1)));
    Answer(game.BuildSwapSkill(0, 1004, 1002, 4, 1, 1, 1));
    EXPECT_EQ(PlaceOf(1004), SlotPosition::SP_A);
    EXPECT_EQ(PlaceOf(1002), SlotPosition::SP_D);
    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(LobbySkillPeerTest, ASlotUnlockNamesTheCurrentStateAndAStaleOneChangesNothing)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    ASSERT_EQ(Role().Skills().m_SkillSlotLevel, 1);
    Answer(Lobby().Hall().BuildUnlockSkillSlot(1));
    EXPECT_EQ(Role().Skills().m_SkillSlotLevel, 2);
    // A stale state is refused (no event); the current one still unlocks.
    EXPECT_TRUE(
        Lobby().Link().Send(Lobby().Hall().BuildUnlockSkillSlot(1)));
    Answer(Lobby().Hall().BuildUnlockSkillSlot(2));
    EXPECT_EQ(Role().Skills().m_SkillSlotLevel, 3);
    // A queued failure leaves the state.
    peer.QueueSkillResults(c_UnlockSkillSlot, {8});
    EXPECT_TRUE(
        Lobby().Link().Send(Lobby().Hall().BuildUnlockSkillSlot(3)));
    Answer(Lobby().Hall().BuildUnlockSkillSlot(3));
    EXPECT_EQ(Role().Skills().m_SkillSlotLevel, 4);
    EXPECT_EQ(peer.Received(c_UnlockSkillSlot).size(), 5u);
    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(LobbySkillPeerTest, TheResultsControlTakesOnlySkillRequestsAndNumbers)
{
    LobbyPeerProcess peer;
    EXPECT_EQ(peer.Command("results 46 0 1").rfind("ok", 0), 0u);
    EXPECT_EQ(peer.Command("results 46 off"), "ok");
    EXPECT_EQ(peer.Command("results 355 1").rfind("error", 0), 0u);
    EXPECT_EQ(peer.Command("results 46 x").rfind("error", 0), 0u);
    EXPECT_EQ(peer.Command("results 46 -3").rfind("error", 0), 0u);
    EXPECT_EQ(peer.Command("results 46").rfind("error", 0), 0u);
}

}  // namespace
