// The partner requests against the lobby test peer: the peer keeps the
// entered role's partners, answers each request by them and its bag, and a
// queued code turns its next answer into that failure.  The requests go out
// as the lobby client builds them; the results come back through the
// client's own handlers, which take costs on success only and follow the
// level the lobby names on every code.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyPeerProcess.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyLoginTestSupport.h"
#include "LobbyRolePeerFixture.h"
#include "TestPaths.h"

namespace {

using namespace LobbyTests;

const std::string c_Account = "partner-pilot";

class LobbyPartnerPeerTest : public LobbyRolePeerFixture {
protected:
    // Partner 1 at level 1 and stage 1, played; 3 strengthen items given after the enter.
    bool EnterRole(LobbyPeerProcess& peer)
    {
        // The sample partner table: a role's partners are made from their rows.
        std::ifstream partners(ClientSourcePath("/data/sample/Public/Partner/PartnerConfig.txt"));
        PartnerConfigProvider::Instance().Load(&partners);
        std::ifstream levels(ClientSourcePath("/data/sample/Public/Partner/PartnerLevelUpConfig.txt"));
        PartnerLevelUpConfigProvider::Instance().Load(&levels);
        peer.AddRole(c_Account, 1, "Nova");
        EXPECT_EQ(peer.Command("additem 40101 3"), "ok");
        Lobby().Link().OnDeviceInfo(c_Account, "1.0", "test");
        Lobby().Link().OnSelectServer(peer.Url(), 1);
        Lobby().Link().OnDirectLogin();
        Watch(GfxTopics::GePartnerUpgradeLevelResult);
        Watch(GfxTopics::GePartnerUpgradeSkillResult);
        Watch(GfxTopics::GePartnerSelectResult);
        Watch(GfxTopics::GePartnerCompoundResult);
        const bool entered = StepUntil([] {
            return Lobby().Guid() != 0 && LobbyClient::Instance().HasCurrentRole() &&
                   LobbyClient::Instance().CurrentRole()->Bag().GetItemCount(40101, 0) == 3;
        });
        Published();
        return entered;
    }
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
    static int Level(int id)
    {
        auto partner = Role().m_PartnerStateInfo.GetPartnerInfoById(id);
        return partner ? partner->CurAdditionLevel() : 0;
    }
};

TEST_F(LobbyPartnerPeerTest, ALevelUpTakesItsCostOnSuccessOnlyAndEveryAnswerSetsTheLevel)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    ASSERT_EQ(Level(1), 1);
    const int money = Role().m_Money;
    peer.QueueSkillResults(116, {0, 1, 2});
    const auto levelUp = [&] { return Answer(Lobby().Partners().BuildUpgradePartnerLevel(1)); };
    struct Step {
        int Level;
        int Items;
        int Coins;  // taken so far
    };
    // The peer's own 0 (level 2, 1 item and 1,000 coins), a refusal, a demotion.
    const Step steps[] = {{2, 2, 1000}, {2, 2, 1000}, {1, 2, 1000}};
    for (const Step& step : steps) {
        levelUp();
        EXPECT_EQ(Level(1), step.Level);
        EXPECT_EQ(Role().Bag().GetItemCount(40101, 0), step.Items);
        EXPECT_EQ(money - Role().m_Money, step.Coins);
    }
    EXPECT_EQ(peer.Received(116).size(), 3u);
    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(LobbyPartnerPeerTest, SelectStageUpAndCompoundFollowThePeersRules)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    auto& partners = Lobby().Partners();
    // No stage-up items: refused with 1, the stage stays.
    EXPECT_NE(Answer(partners.BuildUpgradePartnerStage(1)).find("(1)"), std::string::npos);
    EXPECT_EQ(Role().m_PartnerStateInfo.GetPartnerInfoById(1)->CurSkillStage(), 1);
    // No fragments of partner 2: refused with 1, nothing joins.
    EXPECT_NE(Answer(partners.BuildCompoundPartner(2)).find("(1)"), std::string::npos);
    EXPECT_FALSE(Role().m_PartnerStateInfo.IsHavePartner(2));
    // A partner the role lacks cannot be played.
    EXPECT_NE(Answer(partners.BuildSelectPartner(3)).find("(8)"), std::string::npos);
    EXPECT_EQ(Role().m_PartnerStateInfo.GetActivePartnerId(), 1);
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
