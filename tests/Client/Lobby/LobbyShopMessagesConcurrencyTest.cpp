// The shop, mail and chat family against the lobby test peer: a role logged
// in through the real connection, requests arriving at the peer as they were
// built (with the entered role's guid), and an answer of the peer reaching
// the windows' topic.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Client/Lobby/Base64.h"
#include "Client/Lobby/LobbyPeerProcess.h"
#include "Client/Lobby/ProtoNetEncoding.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyLoginTestSupport.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyTests;
using namespace std::chrono_literals;

// Runs requests and one answer over a real connection between the lobby client and m_Peer. Each
// test begins with EnterRole, which adds a role to the peer, logs in and clears the frames the
// log-in left; StepUntil plays the logic thread while answers travel in real time. The first test
// compares the frames the peer received with freshly built ones; the second has the peer answer a
// purchase and follows it to the slot window's topic and the role's bag.
class ShopAtThePeer : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        Watch(GfxTopics::GeBuySlotResult);
    }

    // Steps the logic thread until the condition holds; false after the time-out.
    template <class F>
    bool StepUntil(F condition, std::chrono::milliseconds timeout = 10s)
    {
        auto until = std::chrono::steady_clock::now() + timeout;
        // The condition is tested before the clock, so one that already holds returns true without
        // a step.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            Step();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    // Logs in with the device's account and enters its first role.
    std::uint64_t EnterRole()
    {
        m_Peer.AddRole("shop-device", 2, "Merchant");
        Lobby().Link().OnDeviceInfo("shop-device", "1.0", "test");
        Lobby().Link().OnSelectServer(m_Peer.Url(), 1);
        Lobby().Link().OnDirectLogin();
        // EXPECT rather than ASSERT, because a failing ASSERT can't leave a function that returns
        // a value; the caller's check of the guid stops the test instead.
        EXPECT_TRUE(StepUntil([] { return LobbyClient::Instance().CurrentRole() != nullptr; }));
        m_Peer.Clear();
        return Lobby().Guid();
    }

    LobbyPeerProcess m_Peer;
};

TEST_F(ShopAtThePeer, RequestsArriveAsBuiltWithTheEnteredRolesGuid)
{
    const std::uint64_t guid = EnterRole();
    ASSERT_NE(guid, 0u);
    // BuyStamina sends nothing while the player has no character in the world.
    ASSERT_TRUE(WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0));

    struct Case {
        const char* name;
        std::function<void()> send;
        JsonMessageID id;
        std::function<JsonMessage()> build;
    };
    const Case cases[] = {
        {"private chat", [] { Lobby().Shop().OnSendChat(2, 9, "hello"); }, JsonMessageID::SendChat,
         [] { return Lobby().Shop().BuildSendChat(2, 9, "hello"); }},
        {"drink wine", [] { Lobby().Shop().DrinkWine(5); }, JsonMessageID::DrinkWineWithUser,
         [] { return Lobby().Shop().BuildDrinkWineWithUser(5); }},
        {"sell a robot", [] { Lobby().Shop().OnSellItem(1, -3); }, JsonMessageID::SellItem,
         [] { return Lobby().Shop().BuildSellItem(1, -3); }},
        {"tavern, without a body", [] { Lobby().Shop().OnRequestCorpsTavern(); }, JsonMessageID::RequestCorpsTavern,
         [] { return Lobby().Shop().BuildRequestCorpsTavern(); }},
        {"stamina, without a body", [] { Lobby().Shop().BuyStamina(); }, JsonMessageID::BuyStamina,
         [] { return Lobby().Shop().BuildBuyStamina(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first makes the count of one below belong to this case alone.
        m_Peer.Clear();
        c.send();
        const int id = static_cast<int>(c.id);
        std::vector<LobbyPeerProcess::ReceivedFrame> frames = m_Peer.WaitForReceived(id);
        ASSERT_EQ(frames.size(), 1u);
        // Built a second time from the same arguments as the send, to compare with what arrived.
        JsonMessage built = c.build();
        EXPECT_EQ(frames[0].m_Json, built.m_JsonData);
        // The comparison above would also hold if both sides carried the same wrong guid; this one
        // ties it to the role entered.
        EXPECT_EQ(frames[0].m_Json["m_Guid"], guid);
        const std::string body =
            built.m_ProtoData ? Base64::Encode(ProtoNetEncoding::Encode(*built.m_ProtoData)) : std::string();
        EXPECT_EQ(frames[0].m_Body, body);
    }
    EXPECT_EQ(m_Peer.Rejected(), 0) << "every request named the session's role";
}

TEST_F(ShopAtThePeer, TheLobbysAnswerToASlotPurchaseReachesTheSlotWindow)
{
    EnterRole();
    const int slotsBefore = LobbyClient::Instance().CurrentRole()->Bag().BattleCount();
    Msg::Msg_LC_BuySlotResult answer;
    answer.set_m_Result(0);
    answer.set_m_SlotIndex(1);
    m_Peer.Reply(static_cast<int>(JsonMessageID::BuySlot),
                 std::to_string(static_cast<int>(JsonMessageID::BuySlotResult)) + "|{}|" +
                     Base64::Encode(ProtoNetEncoding::Encode(answer)));
    // Drops what the log-in published, so the list below holds the purchase's events only.
    Published();

    GfxSystem::EventChannelForLogic().Publish(LogicTopics::GeBuySlot, std::int32_t{1});
    std::vector<std::string> published;
    ASSERT_TRUE(StepUntil([&] {
        for (const std::string& topic : Published())
            published.push_back(topic);
        return !published.empty();
    }));
    EXPECT_EQ(published, (std::vector<std::string>{"ge_buy_slot_result/ui(0, 1)"}));
    // Result 0 also adds the slot to the role, counted from the number it had before the purchase.
    EXPECT_EQ(LobbyClient::Instance().CurrentRole()->Bag().BattleCount(), slotsBefore + 1);
}

}  // namespace
