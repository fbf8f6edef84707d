// The request table against what the lobby client really sends: every
// request id the families and the facade build, read from their sources,
// and the answer the table of answers gives it, when the client registers a
// handler for that answer.  A request with an
// answer and no row would be lost without a word on a drop; the link also
// catches one where it is sent.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/LobbyRequestKinds.h"
#include "LobbyLoginTestSupport.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t c_IdCount = static_cast<std::int32_t>(JsonMessageID::MaxNum);

std::map<std::string, std::int32_t> IdsByName()
{
    std::map<std::string, std::int32_t> ids;
    for (std::int32_t id = 0; id < c_IdCount; ++id) {
        const std::string_view name = JsonMessageIDName(static_cast<JsonMessageID>(id));
        if (!name.empty())
            ids.emplace(std::string(name), id);
    }
    return ids;
}

// The sources that build the lobby client's requests: one file per family
// and the facade.  The link's own log-in steps are not among them.
std::vector<fs::path> RequestSources()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(ClientSourcePath("/Client/Lobby"))) {
        const std::string name = entry.path().filename().string();
        const bool family = name.starts_with("Lobby") && name.ends_with("Messages.cpp");
        if (family || name == "LobbyNetworkSystem.cpp")
            files.push_back(entry.path());
    }
    return files;
}

// Every id a source names outside comments and the registrations of its
// result handlers: the requests it builds.
std::map<std::int32_t, std::string> RequestIdsBuilt()
{
    static const std::regex c_Comment(R"(//[^\n]*)");
    static const std::regex c_Registration(R"(RegisterMsgHandler[^;]*;)");
    static const std::regex c_Id(R"((?:JsonMessageID|Id)::(\w+))");
    const std::map<std::string, std::int32_t> ids = IdsByName();
    std::map<std::int32_t, std::string> built;
    for (const fs::path& file : RequestSources()) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string source = std::regex_replace(text.str(), c_Comment, "");
        source = std::regex_replace(source, c_Registration, "");
        for (auto it = std::sregex_iterator(source.begin(), source.end(), c_Id); it != std::sregex_iterator(); ++it) {
            auto id = ids.find((*it)[1].str());
            if (id != ids.end())
                built.emplace(id->second, file.filename().string());
        }
    }
    return built;
}

std::string Name(std::int32_t id) { return std::string(JsonMessageIDName(static_cast<JsonMessageID>(id))); }

// The lobby client with every family's handlers registered.
class LobbyRequestRows : public LobbyTests::LobbyFixture { };

TEST_F(LobbyRequestRows, EveryRequestTheFamiliesBuildThatHasAnAnswerHasItsRow)
{
    const JsonMessageDispatcher& dispatcher = JsonMessageDispatcher::Instance();
    const std::map<std::int32_t, std::string> built = RequestIdsBuilt();
    ASSERT_GE(built.size(), 100u) << "the sources were not read";
    std::size_t answered = 0;
    for (const auto& [id, file] : built) {
        SCOPED_TRACE(Name(id) + " " + std::to_string(id) + " (" + file + ")");
        const std::optional<LobbyRequestKind> row = LobbyRequestKinds::Find(id);
        const std::optional<JsonMessageID> paired = LobbyRequestKinds::PairedAnswer(id);
        if (paired && dispatcher.HasHandler(static_cast<std::int32_t>(*paired))) {
            ++answered;
            EXPECT_TRUE(row) << "answered by " << Name(static_cast<std::int32_t>(*paired)) << " and not tracked";
            if (row) {
                EXPECT_EQ(row->m_Answer, *paired) << "the row names another answer";
            }
        }
        EXPECT_FALSE(LobbyRequestKinds::IsLoginStep(id)) << "a family sends a log-in step";
        EXPECT_FALSE(LobbyRequestKinds::LacksItsRow(id));
    }
    EXPECT_GE(answered, 60u);
    // No row for a request nothing sends, and the reading found every way of
    // building one.
    for (const LobbyRequestKind& kind : LobbyRequestKinds::c_Table) {
        const auto id = static_cast<std::int32_t>(kind.m_Request);
        EXPECT_TRUE(built.count(id)) << Name(id) << " " << id << " has a row but no family builds it";
    }
}

// The friend family's ids as the lobby numbers them, the black list's two
// among them: named, and built by no family.
TEST_F(LobbyRequestRows, TheBlackListIdsAreNumberedAndNothingSendsThem)
{
    using enum JsonMessageID;
    const std::map<std::int32_t, std::string> built = RequestIdsBuilt();
    ASSERT_GE(built.size(), 100u) << "the sources were not read";
    struct Case {
        JsonMessageID m_Id;
        std::int32_t m_Number;
        const char* m_Name;
        bool m_Sent;
    };
    const Case cases[] = {
        {AddFriend, 13, "AddFriend", true}, {DelFriend, 16, "DelFriend", true}, {FriendList, 18, "FriendList", true},
        {AddBlack, 21, "AddBlack", false},  {DelBlack, 23, "DelBlack", false},
    };
    const std::map<std::string, std::int32_t> byName = IdsByName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        EXPECT_EQ(static_cast<std::int32_t>(c.m_Id), c.m_Number);
        EXPECT_EQ(Name(c.m_Number), c.m_Name);
        EXPECT_EQ(byName.at(c.m_Name), c.m_Number);
        EXPECT_EQ(built.count(c.m_Number) == 1, c.m_Sent);
    }
    EXPECT_EQ(Name(22), "") << "22 is no id";
}

// The pairing is the protocol's table, not a rule of names: a match is
// answered by "MatchResult", a read by a push of another name, and a name
// that happens to end in "Result" pairs nothing.
TEST_F(LobbyRequestRows, TheAnswerIsTheOneTheTableOfAnswersNames)
{
    using enum JsonMessageID;
    struct Case {
        JsonMessageID m_Request;
        std::optional<JsonMessageID> m_Answer;
    };
    const Case cases[] = {
        {RequestMatch, MatchResult},
        {UpgradeItem, UpgradeItemResult},
        {AddAssets, AddAssetsResult},
        {RequestChangeScenePosition, RequestChangeScenePositionResult},
        {RequestVigor, SyncVigor},
        {RequestRefreshExchange, RefreshExchangeResult},
        {EnterBattleRoom, ReplyEnterBattleRoom},
        {UnequipTalent, UnequipTalent},
        {MSG_CL_Lottery, MSG_LC_LotteryResult},
        {RoleEnter, RoleEnterResult},
        // named like a request and its answer, but the lobby's invitation push
        // and the client's reply to it
        {CorpsInvitation, std::nullopt},
        {UpdatePosition, std::nullopt},
        {CancelMatch, std::nullopt},
        {UpgradeItemResult, std::nullopt},
        {MaxNum, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(static_cast<std::int32_t>(c.m_Request)));
        EXPECT_EQ(LobbyRequestKinds::PairedAnswer(static_cast<std::int32_t>(c.m_Request)), c.m_Answer);
    }
    EXPECT_EQ(LobbyRequestKinds::PairedAnswer(-1), std::nullopt);
    EXPECT_EQ(LobbyRequestKinds::PairedAnswer(c_IdCount + 5), std::nullopt);
    // Every row settles on the answer the table gives its request.
    for (const LobbyRequestKind& kind : LobbyRequestKinds::c_Table)
        EXPECT_EQ(LobbyRequestKinds::AnswerOf(kind.m_Request), kind.m_Answer) << Name(static_cast<int>(kind.m_Request));
    // The match is tracked, sent again after a lost link, and waits for the
    // lobby to find the other players as long as the session lasts.
    const std::optional<LobbyRequestKind> match = LobbyRequestKinds::Find(static_cast<std::int32_t>(RequestMatch));
    ASSERT_TRUE(match);
    EXPECT_EQ(match->m_Answer, MatchResult);
    EXPECT_EQ(match->m_Repeat, LobbyRequestRepeat::Resend);
    EXPECT_EQ(match->m_Wait, LobbyRequestWait::WhileTheSessionLasts);
    EXPECT_EQ(LobbyRequestKinds::Withdraws(static_cast<std::int32_t>(CancelMatch)), RequestMatch);
    EXPECT_TRUE(LobbyRequestKinds::IsLoginStep(static_cast<std::int32_t>(RoleEnter)));
    EXPECT_FALSE(LobbyRequestKinds::LacksItsRow(static_cast<std::int32_t>(RoleEnter))) << "the log-in watches it";
    EXPECT_FALSE(LobbyRequestKinds::LacksItsRow(static_cast<std::int32_t>(UpgradeItem)));
    EXPECT_FALSE(LobbyRequestKinds::LacksItsRow(static_cast<std::int32_t>(UpdatePosition)));
    EXPECT_FALSE(LobbyRequestKinds::LacksItsRow(static_cast<std::int32_t>(RequestMatch)));
}

// A request with an answer and no row, sent: an assertion in a debug build,
// one error line otherwise; it still goes untracked.
TEST(LobbyRequestRowsDeathTest, ARequestWithAnAnswerAndNoRowIsCaughtWhereItIsSent)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A request the client does not send yet, whose answer it comes to
    // handle, sent without its row.
    JsonMessageDispatcher& dispatcher = JsonMessageDispatcher::Instance();
    dispatcher.Init();
    const auto answer = static_cast<std::int32_t>(JsonMessageID::ReplyEnterBattleRoom);
    // The families' handler when an earlier test registered them, else a stand-in, taken back at the end.
    const bool registered = dispatcher.HasHandler(answer);
    if (!registered)
        dispatcher.RegisterMessageHandler(answer, nullptr, JsonMessageHandlerDelegate([](const JsonMessage&) {}));
    ASSERT_TRUE(LobbyRequestKinds::LacksItsRow(static_cast<std::int32_t>(JsonMessageID::EnterBattleRoom)));
    LogCapture log;
    JsonMessage unlisted(JsonMessageID::EnterBattleRoom);
    JsonDataExtensions::Set(unlisted.m_JsonData, "m_Guid", std::uint64_t{7});
    EXPECT_DEBUG_DEATH(LobbyNetworkSystem::Instance().Link().Send(unlisted), "has no row");
#ifdef NDEBUG
    EXPECT_EQ(log.CountContaining("Lobby request 243 (EnterBattleRoom) has an answer but no row"), 1u);
    EXPECT_EQ(LobbyNetworkSystem::Instance().Link().Requests().m_InFlight, 0);
#endif
    // A row's request and one without an answer pass in silence.
    LogCapture quiet;
    LobbyNetworkSystem::Instance().Link().Send(JsonMessage(JsonMessageID::UpgradeItem));
    LobbyNetworkSystem::Instance().Link().Send(JsonMessage(JsonMessageID::UpdatePosition));
    EXPECT_EQ(quiet.CountContaining("no row"), 0u);
    if (!registered) {
        dispatcher.RegisterMessageHandler(answer, nullptr, JsonMessageHandlerDelegate());
        EXPECT_FALSE(LobbyRequestKinds::LacksItsRow(static_cast<std::int32_t>(JsonMessageID::EnterBattleRoom)));
    }
}

}  // namespace
