// The lobby link under a long run of bad luck: the test peer drops the
// link, stalls, kicks with codes that ask the client back and answers
// slowly, 200 events in a seeded random mix, while the role keeps making
// requests of every row of the link's request table in turn, reads and
// spends.  On the real clock, with the link's time-outs shortened to fit
// the run into half a minute.

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/LobbyRequestKinds.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "LobbyLoginPeerFixture.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyTests;
using namespace std::chrono_literals;

constexpr int c_RequestVigor = 73;
constexpr int c_MidasTouch = 89;
constexpr unsigned c_Seed = 2026;
constexpr int c_Events = 200;
constexpr auto c_Gap = 140ms;
// What the client may write for 200 link events: a few lines each.
constexpr std::size_t c_LogLimit = 512 * 1024;

std::string AnswerFrame(JsonMessageID id, std::unique_ptr<IExtensible> body)
{
    JsonMessage answer(id);
    answer.m_JsonData = nlohmann::json::object();
    answer.m_ProtoData = std::move(body);
    return JsonMessageDispatcher::BuildNodeMessage(answer);
}

class LobbySoak : public LobbyLoginPeer { };

TEST_F(LobbySoak, TwoHundredLinkEventsLoseNoRequestAndSpendNothingTwice)
{
    TimeUtility::FreezeLocalMilliseconds(-1);
    LobbyLink& link = Lobby().Link();
    link.SetHeartbeat(100, 400);
    link.SetLoginStepTimeout(400);
    link.SetReconnect(5, 100, 1000);
    link.SetReconnectJitter(0.25, c_Seed);
    link.SetStableSession(300);
    Watch(GfxTopics::GeLobbyKicked);
    Watch(GfxTopics::GeLobbyRequestFailed);

    Peer().AddRole(c_Device, 1, "Ann");
    // Every row is answered with its answer id (two of them with their bodies).
    for (const LobbyRequestKind& kind : LobbyRequestKinds::c_Table)
        Peer().Reply(static_cast<int>(kind.m_Request), std::to_string(static_cast<int>(kind.m_Answer)) + "|{}");
    auto vigor = std::make_unique<Msg::Msg_LC_SyncVigor>();
    vigor->set_m_Vigor(50);
    Peer().Reply(c_RequestVigor, AnswerFrame(JsonMessageID::SyncVigor, std::move(vigor)));
    auto midas = std::make_unique<Msg::Msg_LC_MidasTouchResult>();
    midas->set_m_Result(0);
    Peer().Reply(c_MidasTouch, AnswerFrame(JsonMessageID::MidasTouchResult, std::move(midas)));
    const std::size_t rows = std::size(LobbyRequestKinds::c_Table);
    StartLogin();
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    // Entering the city asks for the role's place there, a row answered at
    // once: settled before the mix, and left out of the counts below.
    ASSERT_TRUE(PumpUntil([&] { return link.Requests().m_InFlight == 0; }));
    const LobbyLink::RequestCounts entered = link.Requests();
    // Every request of a row that goes to the link from here on: the test's
    // own, which carry their number, and those the client makes by itself on
    // the answers it receives (a revival the lobby refused ends the battle,
    // and the return to the city asks for the city's place).
    int ownRequests = 0;
    int clientRequests = 0;
    link.SetFeatureRequestTap(MyAction<const JsonMessage&>([&](const JsonMessage& msg) {
        if (!LobbyRequestKinds::Find(msg.m_ID))
            return;
        ++(msg.m_JsonData.contains("m_Serial") ? ownRequests : clientRequests);
    }));
    struct TapOff {
        LobbyLink& m_Link;
        ~TapOff() { m_Link.SetFeatureRequestTap({}); }
    } tapOff{link};

    LogCapture log;
    Peer().Mix(c_Seed, c_Events, c_Gap);
    int made = 0;
    auto until = std::chrono::steady_clock::now() + 60s;
    auto nextRequest = std::chrono::steady_clock::now();
    // Until the mix is over and every row was made at least once.
    while ((!Peer().MixDone() || made < static_cast<int>(rows)) && std::chrono::steady_clock::now() < until) {
        for (int i = 0; i < 10; ++i) {
            Step();
            std::this_thread::sleep_for(2ms);
        }
        if (std::chrono::steady_clock::now() < nextRequest || Lobby().Guid() == 0)
            continue;
        // Every request carries its own number, so a second sending of a spend shows.
        JsonMessage msg(static_cast<std::int32_t>(LobbyRequestKinds::c_Table[made % rows].m_Request));
        JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", Lobby().Guid());
        msg.m_JsonData["m_Serial"] = made;
        link.SendFeatureMessage(msg);
        ++made;
        nextRequest = std::chrono::steady_clock::now() + 60ms;
    }
    ASSERT_TRUE(Peer().MixDone()) << Peer().MixStatus();
    const std::string mix = Peer().MixStatus();

    // The lobby is well again: the client is in, and every request settled.
    ASSERT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); })) << mix;
    ASSERT_TRUE(PumpUntil([&] { return link.Requests().m_InFlight == 0; }));
    const LobbyLink::RequestCounts counts = link.Requests();
    EXPECT_GE(made, static_cast<int>(rows)) << "every row made";
    EXPECT_EQ(ownRequests, made);
    EXPECT_EQ(counts.m_Taken - entered.m_Taken, made + clientRequests)
        << "every request the link was handed was tracked (" << clientRequests << " the client's own)";
    EXPECT_EQ(counts.m_Answered - entered.m_Answered + counts.m_Failed - entered.m_Failed + counts.m_Withdrawn -
                  entered.m_Withdrawn,
              counts.m_Taken - entered.m_Taken)
        << "each request answered, reported failed or taken back, once";
    EXPECT_GT(counts.m_Answered, 0);
    std::size_t failedEvents = 0;
    std::set<int> failedIds;
    const std::string failedPrefix = "ge_lobby_request_failed/lobby(";
    for (const std::string& p : Seen()) {
        if (p.rfind(failedPrefix, 0) != 0)
            continue;
        ++failedEvents;
        failedIds.insert(std::stoi(p.substr(failedPrefix.size())));
    }
    EXPECT_EQ(failedEvents, static_cast<std::size_t>(counts.m_Failed));

    // Every row reached the lobby or was reported failed (a spend sent into
    // a stalled link is lost there and not sent again), and no spend or
    // change went twice.
    std::set<int> spends;
    for (const LobbyRequestKind& kind : LobbyRequestKinds::c_Table) {
        const auto id = static_cast<int>(kind.m_Request);
        const std::vector<LobbyPeerProcess::ReceivedFrame> frames = Peer().Received(id);
        EXPECT_TRUE(!frames.empty() || failedIds.count(id)) << "row " << id << " neither reached the lobby nor failed";
        if (kind.m_Repeat != LobbyRequestRepeat::ReportFailed)
            continue;
        for (const LobbyPeerProcess::ReceivedFrame& frame : frames) {
            ASSERT_TRUE(frame.m_Json.contains("m_Serial")) << id;
            EXPECT_TRUE(spends.insert(frame.m_Json["m_Serial"].get<int>()).second)
                << "spend " << id << " number " << frame.m_Json["m_Serial"] << " sent twice";
        }
    }

    std::size_t logBytes = 0;
    for (const auto& line : log.Lines())
        logBytes += line.second.size() + 1;
    EXPECT_LT(logBytes, c_LogLimit) << log.Lines().size() << " lines";
    EXPECT_FALSE(log.CountContaining("not coming back")) << "no kick of the mix stops the client";
    std::cout << "[ soak ] " << mix << "; requests " << made << " and " << clientRequests
              << " of the client's own, answered " << counts.m_Answered << ", resent " << counts.m_Resent << ", failed "
              << counts.m_Failed << "; log " << log.Lines().size() << " lines, " << logBytes << " bytes; "
              << link.ConnectionCount() << " connections" << std::endl;

    // Last, the kick that means "do not come back": the client stops.  The
    // kick reaches the connection live when it goes; one that the mix's last
    // stall holds may never deliver it, and the client then comes back on
    // after its time-out: the kick goes again to the new connection.
    bool stopped = false;
    for (int attempt = 0; attempt < 3 && !stopped; ++attempt) {
        ASSERT_TRUE(PumpUntil([&] { return Lobby().IsConnected() || Lobby().Link().IsWaitStart(); }));
        if (Lobby().Link().IsWaitStart())
            break;
        Peer().Kick(1008, "policy");
        stopped = PumpUntil([&] { return Lobby().Link().IsWaitStart(); });
    }
    ASSERT_TRUE(Lobby().Link().IsWaitStart());
    PumpFor(300ms);
    EXPECT_FALSE(Lobby().IsConnected());
    EXPECT_EQ(log.CountContaining("not coming back"), 1u);
}

}  // namespace
