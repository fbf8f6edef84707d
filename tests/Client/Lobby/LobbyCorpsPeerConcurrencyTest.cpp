// The corps family against the lobby test peer: a role logged in through the
// real connection, every corps topic a window publishes arriving at the peer
// as its request was built (with the entered role's guid), the guards that
// keep a request back, and a refresh answer that asks for the shop again.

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
#include "LobbyLoginTestSupport.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyTests;
using namespace std::chrono_literals;

class CorpsAtThePeer : public LobbyFixture {
protected:
    template <class F>
    bool StepUntil(F condition, std::chrono::milliseconds timeout = 10s)
    {
        auto until = std::chrono::steady_clock::now() + timeout;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            Step();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    std::uint64_t EnterRole()
    {
        m_Peer.AddRole("corps-device", 2, "Captain");
        Lobby().Link().OnDeviceInfo("corps-device", "1.0", "test");
        Lobby().Link().OnSelectServer(m_Peer.Url(), 1);
        Lobby().Link().OnDirectLogin();
        EXPECT_TRUE(StepUntil([] { return LobbyClient::Instance().CurrentRole() != nullptr; }));
        m_Peer.Clear();
        return Lobby().Guid();
    }
    static void Publish(const char* topic, ObjectArray args)
    {
        GfxSystem::EventChannelForLogic().Publish(topic, "lobby", std::move(args));
    }
    // Waits (stepping the logic thread) for a frame of the id at the peer.
    std::vector<LobbyPeerProcess::ReceivedFrame> Arrived(JsonMessageID id)
    {
        std::vector<LobbyPeerProcess::ReceivedFrame> frames;
        StepUntil([&] {
            frames = m_Peer.Received(static_cast<int>(id));
            return !frames.empty();
        });
        return frames;
    }
    static std::string BodyText(const JsonMessage& msg)
    {
        return msg.m_ProtoData ? Base64::Encode(ProtoNetEncoding::Encode(*msg.m_ProtoData)) : std::string();
    }
    template <class T>
    static std::string Frame(JsonMessageID id, const T& body)
    {
        return std::to_string(static_cast<int>(id)) + "|{}|" + Base64::Encode(ProtoNetEncoding::Encode(body));
    }

    LobbyPeerProcess m_Peer;
};

TEST_F(CorpsAtThePeer, EveryCorpsTopicSendsItsRequestWithTheEnteredRolesGuid)
{
    const std::uint64_t guid = EnterRole();
    ASSERT_NE(guid, 0u);
    ASSERT_TRUE(WorldSystem::Instance().CreatePlayerSelf(1, 0));
    using U64 = std::uint64_t;
    using I32 = std::int32_t;
    using Str = std::string;
    struct Case {
        const char* topic;
        ObjectArray args;
        JsonMessageID id;
        std::function<JsonMessage()> build;
    };
    const Case cases[] = {
        {"ge_create_corps", MakeArgs(Str("Iron"), Str("hi"), I32{3}), JsonMessageID::CorpsCreate,
         [] { return Lobby().Corps().BuildCreateCorps("Iron", "hi", 3); }},
        {"ge_dissolve_corps", MakeArgs(U64{5}), JsonMessageID::CorpsDissolve,
         [] { return Lobby().Corps().BuildDissolveCorps(5); }},
        {"ge_check_corps_name", MakeArgs(Str("Iron")), JsonMessageID::CheckCorpsName,
         [] { return Lobby().Corps().BuildCheckCorpsName("Iron"); }},
        {"ge_join_corps", MakeArgs(U64{5}), JsonMessageID::CorpsJoin, [] { return Lobby().Corps().BuildJoinCorps(5); }},
        {"ge_quit_corps", MakeArgs(U64{5}), JsonMessageID::CorpsQuit, [] { return Lobby().Corps().BuildQuitCorps(5); }},
        {"ge_agree_corps_claimer", MakeArgs(U64{9}, U64{5}), JsonMessageID::CorpsAgreeClaimer,
         [] { return Lobby().Corps().BuildAgreeCorpsClaimer(9, 5); }},
        {"ge_refuse_corps_claimer", MakeArgs(U64{9}, U64{5}), JsonMessageID::CorpsRefuseClaimer,
         [] { return Lobby().Corps().BuildRefuseCorpsClaimer(9, 5); }},
        {"ge_refuse_corps_all_claimer", ObjectArray{}, JsonMessageID::CorpsRefuseAllClaimer,
         [] { return Lobby().Corps().BuildRefuseCorpsAllClaimer(); }},
        {"ge_kickout_corps_member", MakeArgs(U64{9}, U64{5}), JsonMessageID::CorpsKickout,
         [] { return Lobby().Corps().BuildKickoutCorpsMember(9, 5); }},
        {"ge_appoint_corps_member", MakeArgs(U64{9}, LegionTitle::ViceLeader, U64{5}), JsonMessageID::CorpsAppoint,
         [] { return Lobby().Corps().BuildAppointCorpsMember(9, LegionTitle::ViceLeader, 5); }},
        {"ge_query_corps_info", ObjectArray{}, JsonMessageID::QueryCorpsInfo,
         [] { return Lobby().CorpsInfo().BuildQueryCorpsInfo(); }},
        {"ge_query_corps_basement_info", ObjectArray{}, JsonMessageID::RequestCorpsGeneralInfo,
         [] { return Lobby().CorpsInfo().BuildQueryCorpsBasementInfo(); }},
        {"ge_query_corps_member_info", MakeArgs(I32{1}), JsonMessageID::RequestCorpsMemberInfo,
         [] { return Lobby().CorpsInfo().BuildQueryCorpsMemberInfo(1); }},
        {"ge_query_corps_claimer_info", ObjectArray{}, JsonMessageID::RequestCorpsRequestInfo,
         [] { return Lobby().CorpsInfo().BuildQueryCorpsClaimerInfo(); }},
        {"ge_update_corps_notice_and_declaration", MakeArgs(U64{5}, Str("n"), Str("d")),
         JsonMessageID::CorpsUpdateNotice,
         [] { return Lobby().CorpsInfo().BuildUpdateCorpsNoticeAndDeclaration(5, "n", "d"); }},
        {"ge_request_all_corps", MakeArgs(I32{0}, I32{20}, Str("ir")), JsonMessageID::QueryCorpsList,
         [] { return Lobby().CorpsInfo().BuildQueryAllCorps(0, 20, "ir"); }},
        {"ge_corps_invite_others", MakeArgs(U64{9}), JsonMessageID::InviteJoinCorps,
         [] { return Lobby().Corps().BuildCorpsInvitation(9); }},
        {"ge_corps_invite_others_by_name", MakeArgs(Str("Al")), JsonMessageID::InviteJoinCorps,
         [] { return Lobby().Corps().BuildCorpsInvitationByName("Al"); }},
        {"ge_answer_corps_invite", MakeArgs(U64{5}, U64{9}, I32{0}), JsonMessageID::CorpsInvitationResult,
         [] { return Lobby().Corps().BuildCorpsInvitationResult(5, 9, 0); }},
        {"ge_request_magic_power", ObjectArray{}, JsonMessageID::RequestResearchPower,
         [] { return Lobby().CorpsInfo().BuildRequestMagicResearchPower(); }},
        {"ge_get_magic_research_reward", MakeArgs(I32{2}), JsonMessageID::ObtainResearchReward,
         [] { return Lobby().CorpsInfo().BuildMagicResearchReward(2); }},
        {"ge_request_god_asylum_info", ObjectArray{}, JsonMessageID::RequestUserGodAsylumInfo,
         [] { return Lobby().CorpsInfo().BuildRequestGodAsylumInfo(); }},
        {"ge_god_asylum", MakeArgs(I32{1}), JsonMessageID::RequestGodAsylum,
         [] { return Lobby().CorpsInfo().BuildGodAsylum(1); }},
        {"ge_request_altar_info", MakeArgs(U64{5}), JsonMessageID::RequestAltarInfo,
         [] { return Lobby().CorpsInfo().BuildRequestAltarInfo(5); }},
        {"ge_request_shop_info", MakeArgs(I32{5}), JsonMessageID::RequestShopInfo,
         [] { return Lobby().CorpsInfo().BuildRequestCorpsShopInfo(5); }},
        {"ge_new_buy_item", MakeArgs(I32{9}, I32{300}, I32{5}), JsonMessageID::ExchangeItemInShop,
         [] { return Lobby().CorpsInfo().BuildBuyShopItem(9, 300, 5); }},
        {"ge_refresh_shop", MakeArgs(I32{1}), JsonMessageID::RefreshShop,
         [] { return Lobby().CorpsInfo().BuildRefreshShop(1); }},
        {"ge_request_corps_training_info", ObjectArray{}, JsonMessageID::EnterCorpsTraining,
         [] { return Lobby().CorpsInfo().BuildEnterCorpsTraining(); }},
        {"ge_request_corps_challenge_detail", MakeArgs(I32{2}), JsonMessageID::RequestCorpsChallengeDetail,
         [] { return Lobby().CorpsInfo().BuildRequestCorpsChallengeDetail(2); }},
        {"ge_corps_training_challenge", MakeArgs(I32{2}), JsonMessageID::CorpsTrainingChallenge,
         [] { return Lobby().CorpsInfo().BuildCorpsTrainingChallenge(2); }},
        {"ge_corps_auto_accept_claimer", MakeArgs(U64{5}, true), JsonMessageID::SetCorpsAutoAccept,
         [] { return Lobby().Corps().BuildSetCorpsAutoAccept(5, true); }},
        {"ge_request_corps_battle_info", ObjectArray{}, JsonMessageID::RequestCorpsBattleInfo,
         [] { return Lobby().CorpsInfo().BuildRequestCorpsBattleInfo(); }},
        {"ge_request_battle_room_info", ObjectArray{}, JsonMessageID::RequestBattleRoomInfo,
         [] { return Lobby().CorpsInfo().BuildRequestBattleRoomInfo(); }},
        {"ge_sign_up_corps_battle", ObjectArray{}, JsonMessageID::SignUpCorpsBattle,
         [] { return Lobby().CorpsInfo().BuildSignUpCorpsBattle(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        m_Peer.Clear();
        Publish(c.topic, c.args);
        std::vector<LobbyPeerProcess::ReceivedFrame> frames = Arrived(c.id);
        ASSERT_EQ(frames.size(), 1u);
        JsonMessage built = c.build();
        EXPECT_EQ(frames[0].m_Json, nlohmann::json({{"m_Guid", guid}}));
        EXPECT_EQ(frames[0].m_Body, BodyText(built));
    }
    EXPECT_EQ(m_Peer.Rejected(), 0) << "every request named the session's role";
}

TEST_F(CorpsAtThePeer, OwnCorpsQueriesWaitForARoleAndTheCorpsListForThePlayersCharacter)
{
    EnterRole();
    ASSERT_EQ(WorldSystem::Instance().GetPlayerSelf(), nullptr);
    // The membership requests are not guarded: each one marks how far the client got.
    auto marker = [this](std::uint64_t corps) {
        m_Peer.Clear();
        Publish("ge_join_corps", MakeArgs(corps));
        return Arrived(JsonMessageID::CorpsJoin).size();
    };

    Publish("ge_request_all_corps", MakeArgs(std::int32_t{0}, std::int32_t{10}, std::string()));
    ASSERT_EQ(marker(1), 1u);
    EXPECT_TRUE(m_Peer.Received(static_cast<int>(JsonMessageID::QueryCorpsList)).empty());

    LobbyClient::Instance().Reset();
    ASSERT_EQ(LobbyClient::Instance().CurrentRole(), nullptr);
    m_Peer.Clear();
    Publish("ge_query_corps_info", ObjectArray{});
    Publish("ge_query_corps_basement_info", ObjectArray{});
    Publish("ge_query_corps_member_info", MakeArgs(std::int32_t{0}));
    Publish("ge_query_corps_claimer_info", ObjectArray{});
    Publish("ge_join_corps", MakeArgs(std::uint64_t{2}));
    ASSERT_EQ(Arrived(JsonMessageID::CorpsJoin).size(), 1u);
    for (JsonMessageID id : {JsonMessageID::QueryCorpsInfo, JsonMessageID::RequestCorpsGeneralInfo,
                             JsonMessageID::RequestCorpsMemberInfo, JsonMessageID::RequestCorpsRequestInfo}) {
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_TRUE(m_Peer.Received(static_cast<int>(id)).empty());
    }
}

TEST_F(CorpsAtThePeer, ASuccessfulRefreshTakesItsCostAndAsksForTheShopAgain)
{
    EnterRole();
    RoleInfo& role = *LobbyClient::Instance().CurrentRole();
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        role.m_Gold = 50;
    }
    Msg::Msg_LC_RefreshShopResult answer;
    answer.set_m_Result(0);
    answer.set_m_ShopType(3);
    Msg::Msg_LC_RefreshShopResult::CostCurrency cost;
    cost.set_CurrentType(RoleInfo::c_CurrencyGold);
    cost.set_CostCount(20);
    answer.set_m_Cost(cost);
    m_Peer.Reply(static_cast<int>(JsonMessageID::RefreshShop), Frame(JsonMessageID::RefreshShopResult, answer));

    Publish("ge_refresh_shop", MakeArgs(std::int32_t{3}));
    std::vector<LobbyPeerProcess::ReceivedFrame> frames = Arrived(JsonMessageID::RequestShopInfo);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].m_Body, BodyText(Lobby().CorpsInfo().BuildRequestCorpsShopInfo(3)));
    EXPECT_EQ(role.m_Gold, 30);
}

}  // namespace
