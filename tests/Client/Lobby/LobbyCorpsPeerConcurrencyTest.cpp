// The corps family against the lobby test peer: a role logged in through the
// real connection, every corps topic a window publishes arriving at the peer
// as its request was built (with the entered role's guid), the guards that
// keep a request back, a refresh answer that asks for the shop again, and the
// corps battle's and tavern's answers as the peer's controls set them.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "Client/Lobby/Base64.h"
#include "Client/Lobby/LobbyPeerProcess.h"
#include "Client/Lobby/ProtoNetEncoding.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "LobbyLoginTestSupport.h"
#include "LogicPublication.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyTests;
using namespace std::chrono_literals;

// Fixture shared by these tests: EnterRole logs in first, then a test publishes topics, steps the
// client until the peer has the frame or an answer has come back, and compares. Publish does not
// wait for anything, so an expectation about the peer needs Arrived, StepUntil or a wait built on
// them before it.
class CorpsAtThePeer : public LobbyFixture {
protected:
    // Polls the condition and steps the client between polls. The condition is tested before the
    // deadline, so one that already holds returns true without a Step, and one that a slow last
    // Step made true still counts. Returns false once the condition fails after the timeout. The
    // condition runs many times, so whatever it does must bear repeating.
    template <class F>
    bool StepUntil(F condition, std::chrono::milliseconds timeout = 10s)
    {
        // A steady clock, so a change of the system time can neither stretch nor cut the wait.
        auto until = std::chrono::steady_clock::now() + timeout;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            Step();
            // Gives the peer time to answer between steps instead of spinning through the whole
            // timeout.
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    // Logs in through the link and returns the guid of the session. The expectation does not stop
    // the caller, since googletest's ASSERT macros need a void function; after a failed login the
    // test goes on, so a test that relies on the guid checks it itself.
    std::uint64_t EnterRole()
    {
        // The role is added under the same device id that OnDeviceInfo reports below, and before
        // the login starts, so the login finds a role to enter.
        m_Peer.AddRole("corps-device", 2, "Captain");
        Lobby().Link().OnDeviceInfo("corps-device", "1.0", "test");
        Lobby().Link().OnSelectServer(m_Peer.Url(), 1);
        Lobby().Link().OnDirectLogin();
        EXPECT_TRUE(StepUntil([] { return LobbyClient::Instance().CurrentRole() != nullptr; }));
        // Drops the frames of the login, so that a test sees just what its own topics caused.
        m_Peer.Clear();
        return Lobby().Guid();
    }
    // The topic's argument types and the passed values are deduced as separate packs, so a value
    // need not have the exact type the topic declares for the call to deduce.
    template <class... A, class... P>
    static void Publish(const LogicTopic<A...>& topic, P&&... values)
    {
        GfxSystem::EventChannelForLogic().Publish(topic, std::forward<P>(values)...);
    }
    // Waits (stepping the logic thread) for a frame of the id at the peer.
    std::vector<LobbyPeerProcess::ReceivedFrame> Arrived(JsonMessageID id)
    {
        // Filled by the last poll and returned as it stood then. On a timeout it is empty, and
        // StepUntil's result is dropped, so the callers check the size before they index. The poll
        // ends at the first frame seen; one of the same id that comes later is not in the result.
        std::vector<LobbyPeerProcess::ReceivedFrame> frames;
        StepUntil([&] {
            frames = m_Peer.Received(static_cast<int>(id));
            return !frames.empty();
        });
        return frames;
    }
    // Encodes a built message the way the peer reports a received body: the proto data encoded,
    // then Base64. A message without proto data gives an empty string, so requests with and
    // without a body compare the same way.
    static std::string BodyText(const JsonMessage& msg)
    {
        return msg.m_ProtoData ? Base64::Encode(ProtoNetEncoding::Encode(*msg.m_ProtoData)) : std::string();
    }
    // Builds the text of an answer for the peer to send: the numeric id, an empty JSON object and
    // the Base64 body, separated by bars.
    template <class T>
    static std::string Frame(JsonMessageID id, const T& body)
    {
        return std::to_string(static_cast<int>(id)) + "|{}|" + Base64::Encode(ProtoNetEncoding::Encode(body));
    }

    // A member of the derived class, so it is built after the LobbyFixture base and destroyed
    // before it. Googletest makes a new fixture for each test, so each test starts with its own
    // peer object.
    LobbyPeerProcess m_Peer;
};

TEST_F(CorpsAtThePeer, EveryCorpsTopicSendsItsRequestWithTheEnteredRolesGuid)
{
    const std::uint64_t guid = EnterRole();
    // With a guid of 0 the comparison of the frame's JSON below would prove little, so the test
    // stops here.
    ASSERT_NE(guid, 0u);
    // The corps list request is held back while there is no player character, as the next test
    // shows; without this line the GeRequestAllCorps row would time out.
    ASSERT_TRUE(WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0));
    using U64 = std::uint64_t;
    using I32 = std::int32_t;
    using Str = std::string;
    // One row of the table: what to publish, the id it must arrive under, and the direct builder
    // call it must equal. The builder is kept as a function so that it runs in the loop, in the
    // session as it is then, and not when the table is set up.
    struct Case {
        LogicPublication publication;
        JsonMessageID id;
        std::function<JsonMessage()> build;
    };
    // Both sides of a row use the same builder, so the table checks which builder a topic reaches
    // and with which arguments, not the encoding itself. Arguments of the same type differ where
    // their order matters: GeAgreeCorpsClaimer sends 9 and 5, and a handler that swapped them
    // would yield the body of (5, 9). A new topic needs a row with the same values in both places.
    const Case cases[] = {
        {OnChannel(LogicTopics::GeCreateCorps, Str("Iron"), Str("hi"), I32{3}), JsonMessageID::CorpsCreate,
         [] { return Lobby().Corps().BuildCreateCorps("Iron", "hi", 3); }},
        {OnChannel(LogicTopics::GeDissolveCorps, U64{5}), JsonMessageID::CorpsDissolve,
         [] { return Lobby().Corps().BuildDissolveCorps(5); }},
        {OnChannel(LogicTopics::GeCheckCorpsName, Str("Iron")), JsonMessageID::CheckCorpsName,
         [] { return Lobby().Corps().BuildCheckCorpsName("Iron"); }},
        {OnChannel(LogicTopics::GeJoinCorps, U64{5}), JsonMessageID::CorpsJoin,
         [] { return Lobby().Corps().BuildJoinCorps(5); }},
        {OnChannel(LogicTopics::GeQuitCorps, U64{5}), JsonMessageID::CorpsQuit,
         [] { return Lobby().Corps().BuildQuitCorps(5); }},
        {OnChannel(LogicTopics::GeAgreeCorpsClaimer, U64{9}, U64{5}), JsonMessageID::CorpsAgreeClaimer,
         [] { return Lobby().Corps().BuildAgreeCorpsClaimer(9, 5); }},
        {OnChannel(LogicTopics::GeRefuseCorpsClaimer, U64{9}, U64{5}), JsonMessageID::CorpsRefuseClaimer,
         [] { return Lobby().Corps().BuildRefuseCorpsClaimer(9, 5); }},
        {OnChannel(LogicTopics::GeRefuseCorpsAllClaimer), JsonMessageID::CorpsRefuseAllClaimer,
         [] { return Lobby().Corps().BuildRefuseCorpsAllClaimer(); }},
        {OnChannel(LogicTopics::GeKickoutCorpsMember, U64{9}, U64{5}), JsonMessageID::CorpsKickout,
         [] { return Lobby().Corps().BuildKickoutCorpsMember(9, 5); }},
        {OnChannel(LogicTopics::GeAppointCorpsMember, U64{9}, LegionTitle::ViceLeader, U64{5}),
         JsonMessageID::CorpsAppoint,
         [] { return Lobby().Corps().BuildAppointCorpsMember(9, LegionTitle::ViceLeader, 5); }},
        {OnChannel(LogicTopics::GeQueryCorpsInfo), JsonMessageID::QueryCorpsInfo,
         [] { return Lobby().CorpsInfo().BuildQueryCorpsInfo(); }},
        {OnChannel(LogicTopics::GeQueryCorpsBasementInfo), JsonMessageID::RequestCorpsGeneralInfo,
         [] { return Lobby().CorpsInfo().BuildQueryCorpsBasementInfo(); }},
        {OnChannel(LogicTopics::GeQueryCorpsMemberInfo, I32{1}), JsonMessageID::RequestCorpsMemberInfo,
         [] { return Lobby().CorpsInfo().BuildQueryCorpsMemberInfo(1); }},
        {OnChannel(LogicTopics::GeQueryCorpsClaimerInfo), JsonMessageID::RequestCorpsRequestInfo,
         [] { return Lobby().CorpsInfo().BuildQueryCorpsClaimerInfo(); }},
        {OnChannel(LogicTopics::GeUpdateCorpsNoticeAndDeclaration, U64{5}, Str("n"), Str("d")),
         JsonMessageID::CorpsUpdateNotice,
         [] { return Lobby().CorpsInfo().BuildUpdateCorpsNoticeAndDeclaration(5, "n", "d"); }},
        {OnChannel(LogicTopics::GeRequestAllCorps, I32{0}, I32{20}, Str("ir")), JsonMessageID::QueryCorpsList,
         [] { return Lobby().CorpsInfo().BuildQueryAllCorps(0, 20, "ir"); }},
        {OnChannel(LogicTopics::GeCorpsInviteOthers, U64{9}), JsonMessageID::InviteJoinCorps,
         [] { return Lobby().Corps().BuildCorpsInvitation(9); }},
        {OnChannel(LogicTopics::GeCorpsInviteOthersByName, Str("Al")), JsonMessageID::InviteJoinCorps,
         [] { return Lobby().Corps().BuildCorpsInvitationByName("Al"); }},
        {OnChannel(LogicTopics::GeAnswerCorpsInvite, U64{5}, U64{9}, I32{0}), JsonMessageID::CorpsInvitationResult,
         [] { return Lobby().Corps().BuildCorpsInvitationResult(5, 9, 0); }},
        {OnChannel(LogicTopics::GeRequestMagicPower), JsonMessageID::RequestResearchPower,
         [] { return Lobby().CorpsInfo().BuildRequestMagicResearchPower(); }},
        {OnChannel(LogicTopics::GeGetMagicResearchReward, I32{2}), JsonMessageID::ObtainResearchReward,
         [] { return Lobby().CorpsInfo().BuildMagicResearchReward(2); }},
        {OnChannel(LogicTopics::GeRequestGodAsylumInfo), JsonMessageID::RequestUserGodAsylumInfo,
         [] { return Lobby().CorpsInfo().BuildRequestGodAsylumInfo(); }},
        {OnChannel(LogicTopics::GeGodAsylum, I32{1}), JsonMessageID::RequestGodAsylum,
         [] { return Lobby().CorpsInfo().BuildGodAsylum(1); }},
        {OnChannel(LogicTopics::GeRequestAltarInfo, U64{5}), JsonMessageID::RequestAltarInfo,
         [] { return Lobby().CorpsInfo().BuildRequestAltarInfo(5); }},
        {OnChannel(LogicTopics::GeRequestShopInfo, I32{5}), JsonMessageID::RequestShopInfo,
         [] { return Lobby().CorpsInfo().BuildRequestCorpsShopInfo(5); }},
        {OnChannel(LogicTopics::GeNewBuyItem, I32{9}, I32{300}, I32{5}), JsonMessageID::ExchangeItemInShop,
         [] { return Lobby().CorpsInfo().BuildBuyShopItem(9, 300, 5); }},
        {OnChannel(LogicTopics::GeRefreshShop, I32{1}), JsonMessageID::RefreshShop,
         [] { return Lobby().CorpsInfo().BuildRefreshShop(1); }},
        {OnChannel(LogicTopics::GeRequestCorpsTrainingInfo), JsonMessageID::EnterCorpsTraining,
         [] { return Lobby().CorpsInfo().BuildEnterCorpsTraining(); }},
        {OnChannel(LogicTopics::GeRequestCorpsChallengeDetail, I32{2}), JsonMessageID::RequestCorpsChallengeDetail,
         [] { return Lobby().CorpsInfo().BuildRequestCorpsChallengeDetail(2); }},
        {OnChannel(LogicTopics::GeCorpsTrainingChallenge, I32{2}), JsonMessageID::CorpsTrainingChallenge,
         [] { return Lobby().CorpsInfo().BuildCorpsTrainingChallenge(2); }},
        {OnChannel(LogicTopics::GeCorpsAutoAcceptClaimer, U64{5}, true), JsonMessageID::SetCorpsAutoAccept,
         [] { return Lobby().Corps().BuildSetCorpsAutoAccept(5, true); }},
        {OnChannel(LogicTopics::GeRequestCorpsBattleInfo), JsonMessageID::RequestCorpsBattleInfo,
         [] { return Lobby().CorpsInfo().BuildRequestCorpsBattleInfo(); }},
        {OnChannel(LogicTopics::GeRequestBattleRoomInfo), JsonMessageID::RequestBattleRoomInfo,
         [] { return Lobby().CorpsInfo().BuildRequestBattleRoomInfo(); }},
        {OnChannel(LogicTopics::GeSignUpCorpsBattle), JsonMessageID::SignUpCorpsBattle,
         [] { return Lobby().CorpsInfo().BuildSignUpCorpsBattle(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.publication.Name);
        // Needed for each row, because two rows can share an id: both invitation topics arrive as
        // InviteJoinCorps, and without the clear the second would find the first one's frame at
        // once.
        m_Peer.Clear();
        c.publication.Send();
        std::vector<LobbyPeerProcess::ReceivedFrame> frames = Arrived(c.id);
        // Fatal, because the lines below index the first frame. It also catches a topic that sends
        // its request twice, if both frames are there at the poll.
        ASSERT_EQ(frames.size(), 1u);
        JsonMessage built = c.build();
        // The JSON part holds the guid and nothing else, so the arguments of the topic have to
        // show up in the body.
        EXPECT_EQ(frames[0].m_Json, nlohmann::json({{"m_Guid", guid}}));
        EXPECT_EQ(frames[0].m_Body, BodyText(built));
    }
    EXPECT_EQ(m_Peer.Rejected(), 0) << "every request named the session's role";
}

TEST_F(CorpsAtThePeer, OwnCorpsQueriesWaitForARoleAndTheCorpsListForThePlayersCharacter)
{
    EnterRole();
    // Precondition of the first half: entering a role does not create the player's character, so
    // the role is there while the character is missing.
    ASSERT_EQ(WorldSystem::Instance().Characters().GetPlayerSelf(), nullptr);
    // The membership requests are not guarded: each one marks how far the client got.
    auto marker = [this](std::uint64_t corps) {
        // Clears first, so that a join from an earlier call is not counted. Gives 0 if no join
        // arrives in time, which tells a silent client apart from a request that was held back.
        m_Peer.Clear();
        Publish(LogicTopics::GeJoinCorps, corps);
        return Arrived(JsonMessageID::CorpsJoin).size();
    };

    Publish(LogicTopics::GeRequestAllCorps, std::int32_t{0}, std::int32_t{10}, std::string());
    ASSERT_EQ(marker(1), 1u);
    EXPECT_TRUE(m_Peer.Received(static_cast<int>(JsonMessageID::QueryCorpsList)).empty());

    // Takes the current role away for the second half. The join below still has to reach the peer,
    // so the connection itself must outlive the reset.
    LobbyClient::Instance().Reset();
    ASSERT_EQ(LobbyClient::Instance().CurrentRole(), nullptr);
    m_Peer.Clear();
    Publish(LogicTopics::GeQueryCorpsInfo);
    Publish(LogicTopics::GeQueryCorpsBasementInfo);
    Publish(LogicTopics::GeQueryCorpsMemberInfo, std::int32_t{0});
    Publish(LogicTopics::GeQueryCorpsClaimerInfo);
    // Published last on purpose. That a frame is missing cannot be waited for, so the join stands
    // behind the four queries: once it has arrived, a query that had been let through would be
    // expected at the peer too.
    Publish(LogicTopics::GeJoinCorps, std::uint64_t{2});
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
        // The inner block releases the write lock before the client is stepped, so the lock is not
        // held while the answer is handled.
        auto lock = LobbyClient::Instance().LockForWrite();
        role.m_Gold = 50;
    }
    // The answer the peer will give: result 0 for success, shop type 3 and a cost of 20 in gold.
    Msg::Msg_LC_RefreshShopResult answer;
    answer.set_m_Result(0);
    answer.set_m_ShopType(3);
    Msg::Msg_LC_RefreshShopResult::CostCurrency cost;
    cost.set_CurrentType(RoleInfo::c_CurrencyGold);
    cost.set_CostCount(20);
    answer.set_m_Cost(cost);
    // Set before the topic is published, so the peer has the answer ready when the request comes.
    // It is keyed by the request's id, while the frame carries the id of the result.
    m_Peer.Reply(static_cast<int>(JsonMessageID::RefreshShop), Frame(JsonMessageID::RefreshShopResult, answer));

    Publish(LogicTopics::GeRefreshShop, std::int32_t{3});
    // The test never publishes a shop request itself, so this frame can come just from the
    // handling of the refresh answer.
    std::vector<LobbyPeerProcess::ReceivedFrame> frames = Arrived(JsonMessageID::RequestShopInfo);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].m_Body, BodyText(Lobby().CorpsInfo().BuildRequestCorpsShopInfo(3)));
    // 50 gold less the cost of 20. Waiting for the follow-up request above means the answer has
    // been handled by now.
    EXPECT_EQ(role.m_Gold, 30);
}

TEST_F(CorpsAtThePeer, BattleAndTavernAnswersFollowTheCorpsAndThePeersControls)
{
    EnterRole();
    ASSERT_TRUE(WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0));
    // The parts of a battle answer that are checked, copied out of the callback so that they can
    // be compared after the wait.
    struct Info {
        std::int32_t State;
        std::int32_t Seconds;
        std::string Own;
        std::string Opponent;
        std::vector<std::string> Ranking;
    };
    std::vector<Info> infos;
    std::vector<std::tuple<std::int32_t, std::int32_t, bool>> taverns;
    std::vector<std::int32_t> signUps;
    std::vector<std::size_t> roomCounts;
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> results;
    GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
    // Declared after the vectors, so it is destroyed before them; the callbacks added to it hold
    // references to those vectors.
    ScopedReceipts receipts;
    receipts.Add(channel,
                 channel.Subscribe(
                     GfxTopics::GeHandleRequestCorpsBattleInfo,
                     MyAction<std::int32_t, std::string, std::int32_t, CorpsBattleRankInfo, CorpsBattleRankInfo,
                              std::vector<CorpsBattleRankInfo>, std::int32_t>(
                         [&](std::int32_t state, std::string, std::int32_t, CorpsBattleRankInfo vs,
                             CorpsBattleRankInfo own, std::vector<CorpsBattleRankInfo> ranks, std::int32_t seconds) {
                             // The topic passes the opponent before the own corps and both have
                             // the same type, so a mix-up here would compile; Info lists the own
                             // corps first.
                             Info info{state, seconds, own.CorpsName, vs.CorpsName, {}};
                             for (const CorpsBattleRankInfo& rank : ranks)
                                 info.Ranking.push_back(std::to_string(rank.Rank) + " " + rank.CorpsName);
                             infos.push_back(std::move(info));
                         })));
    receipts.Add(channel, channel.Subscribe(GfxTopics::GeRequestCorpsTavernResult,
                                            MyAction<std::int32_t, std::int32_t, bool>(
                                                [&](std::int32_t left, std::int32_t members, bool open) {
                                                    taverns.emplace_back(left, members, open);
                                                })));
    receipts.Add(channel,
                 channel.Subscribe(GfxTopics::GeSignUpBattleResult,
                                   MyAction<std::int32_t>([&](std::int32_t code) { signUps.push_back(code); })));
    receipts.Add(channel, channel.Subscribe(
                              GfxTopics::GeHandleRequestBattleRoomInfo,
                              MyAction<std::vector<CorpsBattleRoomInfo>>([&](std::vector<CorpsBattleRoomInfo> rooms) {
                                  roomCounts.push_back(rooms.size());
                              })));
    receipts.Add(channel, channel.Subscribe(GfxTopics::GeSyncSingleBattleResult,
                                            MyAction<std::int32_t, std::vector<std::int32_t>>(
                                                [&](std::int32_t room, std::vector<std::int32_t> list) {
                                                    results.emplace_back(room, std::move(list));
                                                })));
    // StepUntil alone drives the logic side. The answers come back on the channel for the gfx
    // side, so each poll also ticks GfxSystem before it looks at the collected answers.
    const auto until = [this](auto done) {
        return StepUntil([&] {
            GfxSystem::Tick();
            return done();
        });
    };

    // Outside a corps: a closed tavern, a refused sign-up, no rooms.
    Publish(LogicTopics::GeRequestCorpsTavern);
    Publish(LogicTopics::GeSignUpCorpsBattle);
    Publish(LogicTopics::GeRequestBattleRoomInfo);
    // Waits for all three answers, since the checks below call back() on each vector, which is
    // undefined on an empty one.
    ASSERT_TRUE(until([&] { return !taverns.empty() && !signUps.empty() && !roomCounts.empty(); }));
    EXPECT_EQ(taverns.back(), std::make_tuple(0, 0, false));
    EXPECT_EQ(signUps.back(), 3);
    EXPECT_EQ(roomCounts.back(), 0u);

    Publish(LogicTopics::GeCreateCorps, std::string("Iron"), std::string(), std::int32_t{1});
    // The peer must have the creation before its battle controls are set and the corps is asked
    // about. The corps name matters later, as the ranking below finds the own corps as "Iron".
    ASSERT_EQ(Arrived(JsonMessageID::CorpsCreate).size(), 1u);
    // Takes pairs of state and seconds and answers with the number of pairs: one here, two for "5
    // 0 4 65" further down.
    ASSERT_EQ(m_Peer.Command("corpsbattle 1 0"), "ok 1");
    // Names are split at spaces and ranked in the order given, so Rust is first and Iron second.
    ASSERT_EQ(m_Peer.Command("corpsrank [ff0000]Rust Iron"), "ok 2");
    Publish(LogicTopics::GeRequestCorpsTavern);
    Publish(LogicTopics::GeRequestBattleRoomInfo);
    Publish(LogicTopics::GeRequestCorpsBattleInfo);
    Publish(LogicTopics::GeSignUpCorpsBattle);
    Publish(LogicTopics::GeRequestCorpsBattleInfo);
    // The sizes count from the start of the test: one tavern and one room answer came before the
    // corps existed. The sign-up is not waited for by name; it was published before the second
    // battle request, whose answer is waited for.
    ASSERT_TRUE(until([&] { return taverns.size() == 2 && roomCounts.size() == 2 && infos.size() == 2; }));
    EXPECT_EQ(taverns.back(), std::make_tuple(1200, 1, true));
    EXPECT_EQ(roomCounts.back(), 6u);
    // The refusal from before left a 3 in the vector, so a 0 at the end shows that the second
    // sign-up was answered and accepted.
    EXPECT_EQ(signUps.back(), 0);
    // Sign-up open, then signed up; the own corps as ranked, the best other the opponent.
    EXPECT_EQ(infos[0].State, 1);
    // The control still says state 1, so the 3 comes from the sign-up between the two battle
    // requests.
    EXPECT_EQ(infos[1].State, 3);
    EXPECT_EQ(infos[1].Own, "Iron");
    // The bracketed prefix of the name comes through unchanged, here and in the ranking.
    EXPECT_EQ(infos[1].Opponent, "[ff0000]Rust");
    EXPECT_EQ(infos[1].Ranking, (std::vector<std::string>{"1 [ff0000]Rust", "2 Iron"}));

    // Queued states in turn, the last kept; a closed tavern; a pushed result.
    ASSERT_EQ(m_Peer.Command("corpsbattle 5 0 4 65"), "ok 2");
    ASSERT_EQ(m_Peer.Command("corpstavern closed 0"), "ok");
    // Three requests against two queued pairs: the first gets 5 and 0, the second 4 and 65, and
    // the third gets 4 and 65 again because the last pair stays.
    for (int i = 0; i < 3; ++i)
        Publish(LogicTopics::GeRequestCorpsBattleInfo);
    Publish(LogicTopics::GeRequestCorpsTavern);
    // Two battle answers were there already, so three more make five; the tavern goes from two to
    // three.
    ASSERT_TRUE(until([&] { return infos.size() == 5 && taverns.size() == 3; }));
    EXPECT_EQ(std::make_pair(infos[2].State, infos[2].Seconds), std::make_pair(5, 0));
    EXPECT_EQ(std::make_pair(infos[3].State, infos[3].Seconds), std::make_pair(4, 65));
    EXPECT_EQ(std::make_pair(infos[4].State, infos[4].Seconds), std::make_pair(4, 65));
    // Closed by the control, yet with one member, unlike the answer outside a corps, which had
    // none.
    EXPECT_EQ(taverns.back(), std::make_tuple(0, 1, false));
    // The first number is the room and the rest its list: room 2 with 1, 2, 3, 0, 1, 2. No topic
    // is published for it, so the client has to take a result it did not ask for.
    EXPECT_EQ(m_Peer.Command("corpsresult 2 1 2 3 0 1 2"), "ok 1");
    ASSERT_TRUE(until([&] { return !results.empty(); }));
    EXPECT_EQ(results[0], std::make_pair(2, std::vector<std::int32_t>{1, 2, 3, 0, 1, 2}));
    // A control without any pair is turned down with a message. This does not count as a rejected
    // request, as the next line still expects none.
    EXPECT_EQ(m_Peer.Command("corpsbattle"), "error corpsbattle takes <state> <seconds> pairs");
    EXPECT_EQ(m_Peer.Rejected(), 0);
}

}  // namespace
