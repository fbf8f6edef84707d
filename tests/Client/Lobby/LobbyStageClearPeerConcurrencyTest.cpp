// The stage clear of a battle the client simulated, against the lobby test
// peer: the lobby client sends the room's figures, the peer answers with the
// stage's drop for a won battle, and the answer both credits the role and
// reaches the room's result handlers with every player's line.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "Client/Lobby/LobbyPeerProcess.h"
#include "Client/Network/NetworkSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyLoginTestSupport.h"
#include "LobbyRolePeerFixture.h"

namespace {

using namespace LobbyTests;
namespace Msg = MerrowgateMessage;

constexpr int c_StageClear = 59;

class LobbyStageClearPeerTest : public LobbyRolePeerFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        NetworkSystem::Instance().RegisterMsgHandler(
            typeid(Msg::Msg_RC_SyncBattleResult), [this](const IExtensible& m) {
                const auto& result = static_cast<const Msg::Msg_RC_SyncBattleResult&>(m);
                std::string text = "win " + std::to_string(result.win_campid());
                for (const auto& line : result.user_statistics()) {
                    text += " | " + line.nick_name().value_or("?") + " money " +
                            std::to_string(line.rewards()->money()) + " exp " + std::to_string(line.rewards()->exp());
                    for (const auto& item : line.rewards()->damage_rewards())
                        text += " d" + std::to_string(item.item_id()) + "x" + std::to_string(item.item_count());
                }
                m_Results.push_back(text);
            });
    }
    void TearDown() override
    {
        // Back to the room client's own handlers.
        NetworkSystem::Instance().Init();
        LobbyFixture::TearDown();
    }
    bool EnterRole(LobbyPeerProcess& peer)
    {
        Watch(GfxTopics::GeEntranceGoldChange);
        return EnterPeerRole(peer, "stage-pilot", "Sol");
    }
    // The simulated room's report: the player first (camp 3), then an AI pilot (camp 4).
    static Msg::Msg_CL_StageClear Report(int winCamp)
    {
        Msg::Msg_CL_StageClear report;
        report.set_m_WinCampId(winCamp);
        report.set_m_SelfIndex(0);
        report.set_m_MatchKey(7);
        for (auto [nick, camp, damage] : {std::tuple{"Sol", 3, 900}, std::tuple{"AI-1", 4, 300}}) {
            Msg::Msg_CL_UserSingleStatistic user;
            user.set_m_NickName(nick);
            user.set_m_CampId(camp);
            user.set_m_TotalDamageFromMyself(damage);
            report.m_UserStatist().push_back(user);
        }
        return report;
    }
    // Sends the report and waits for the room's result it ends in.
    std::string Clear(int winCamp)
    {
        const std::size_t before = m_Results.size();
        Lobby().SendStageClear(Report(winCamp));
        EXPECT_TRUE(StepUntil([&] { return m_Results.size() > before; })) << "no stage-clear result";
        return m_Results.size() > before ? m_Results.back() : std::string();
    }
    struct Holdings {
        int Money = 0;
        int Exp = 0;
        int Kits = 0;
    };
    static Holdings Held()
    {
        Holdings held;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            held.Money = role.m_Money;
            held.Exp = role.m_Exp;
            for (const auto& item : role.Bag().m_Items)
                if (item && item->ItemId() == 2001)
                    held.Kits += item->ItemNum();
        });
        return held;
    }

    std::vector<std::string> m_Results;
};

TEST_F(LobbyStageClearPeerTest, AWonStageCreditsTheDropAndALostOneNothing)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    const Holdings start = Held();

    EXPECT_EQ(Clear(3), "win 3 | Sol money 200 exp 100 d2001x1 | AI-1 money 0 exp 0");
    Holdings now = Held();
    EXPECT_EQ(now.Money, start.Money + 200);
    EXPECT_EQ(now.Exp, start.Exp + 100);
    EXPECT_EQ(now.Kits, start.Kits + 1);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_entrance_gold_change/ui()"});

    // Lost: the lines come back without rewards, and the role keeps what it had.
    EXPECT_EQ(Clear(4), "win 4 | Sol money 0 exp 0 | AI-1 money 0 exp 0");
    const Holdings after = Held();
    EXPECT_EQ(after.Money, now.Money);
    EXPECT_EQ(after.Exp, now.Exp);
    EXPECT_EQ(after.Kits, now.Kits);
    EXPECT_TRUE(Published().empty());

    const auto sent = peer.Received(c_StageClear);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
