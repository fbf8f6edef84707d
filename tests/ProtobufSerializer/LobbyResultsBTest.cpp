// Bodies of the role-enter result, the role list, the start-game result and
// the lobby results and pushes whose names sort after them.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "Common/Foundation/LogSystem.h"
#include "ProtobufSerializer/ProtoException.h"

using namespace MerrowgateMessage;
using namespace CodecTest;

namespace {

// Log lines written while it lives.
class LogLines {
public:
    // Routes log output into this object. The delegate holds a pointer to it, so the object must
    // stay in place while it is hooked up.
    LogLines()
    {
        LogSystem::SetOnOutput(
            LogSystemOutputDelegation([this](Log_Type, std::string line) { m_Lines.push_back(std::move(line)); }));
    }
    // Clears the delegate, since a later log line would otherwise be written through a dangling
    // pointer. It leaves no output set and does not bring back an earlier one.
    ~LogLines() { LogSystem::SetOnOutput({}); }
    // Returns copies of the matching lines, oldest first. Lines are never removed, so a later call
    // also finds the earlier matches.
    std::vector<std::string> Containing(const std::string& part) const
    {
        std::vector<std::string> found;
        for (const std::string& line : m_Lines)
            if (line.find(part) != std::string::npos)
                found.push_back(line);
        return found;
    }

private:
    std::vector<std::string> m_Lines;
};

// Writes at least two upper-case digits, so 5 becomes "05". Used as a one-byte varint, the value
// must stay below 80 hex, because from there on a varint needs a second byte.
std::string Hex2(std::size_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02zX", value);
    return text;
}

// A message as a length-delimited sub-message body: its length, then its bytes.
std::string Sub(const IExtensible& message)
{
    // The bytes come from the codec itself, so a row that uses this helper tests the message
    // around the sub-message and not the sub-message's own encoding.
    Bytes body = Encode(message);
    return Hex2(body.size()) + (body.empty() ? "" : " " + ToHex(body));
}

// One friend-list entry (field 1) whose nickname field states
// `nicknameLength` and holds the bytes `nicknameHex`.
std::string Friend(std::uint64_t guid, const std::string& nicknameHex, std::size_t nicknameLength)
{
    // The nickname length is passed in rather than counted, so it can be stated independently of
    // the bytes. Eight required fields at zero follow, 16 bytes in all.
    std::string entry = "08 " + Hex2(std::size_t(guid)) + " 12 " + Hex2(nicknameLength) +
                        (nicknameHex.empty() ? "" : " " + nicknameHex) +
                        " 18 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00";
    // The entry's length is counted from its real bytes. For guid 1 and "41 6E 6E" that is 2 + 2 +
    // 3 + 16 = 23, so the entry starts with 0A 17.
    return "0A " + Hex2(FromHex(entry).size()) + " " + entry;
}

}

// Fills a role with every kind of part, sends it through the codec and compares selected fields,
// then the whole body. Further decodes separate a flag array that is missing, empty or given in
// two pieces.
TEST(LobbyResultsB, RoleEnterResultCarriesTheWholeRole)
{
    Msg_LC_RoleEnterResult role;
    // The byte 80 would be a continuation byte in a varint. It must come back unchanged, as a
    // bytes field is copied and not parsed.
    role.m_NewbieFlag().emplace(std::vector<std::uint8_t>{0x01, 0x80});
    role.m_NewbieActionFlag().emplace(std::vector<std::uint8_t>{0xFF});
    role.set_m_Guid(1ull << 63);
    role.set_m_Nickname("Pilot");
    role.set_m_Level(12);
    role.set_m_CorpsPopularity(40);
    role.m_CorpsInfo().emplace().set_m_CorpsName("Iron");
    role.m_CorpsInfo()->set_m_CorpsId(77);
    auto& item = role.m_BagItems().emplace_back();
    item.set_ItemId(101);
    item.set_Num(3);
    role.m_Friends().emplace_back().set_Guid(9);
    role.m_GrowReward().emplace().VipRewardRecord().emplace(std::vector<std::uint8_t>{0x05});
    role.m_BattleRobots().emplace().set_m_SlotCount(3);
    // A negative number two levels down, in a list inside an optional sub-message, checks that
    // signs and lengths hold when nested.
    role.m_BattleRobots()->m_Robots().emplace_back().set_RobotGuid(-2);
    role.m_MpveInfo().emplace_back().set_m_SceneType(4001);

    // A tag is the field number times 8 plus the wire type. Field 38 gives 306, written B2 02, and
    // field 42 gives 338, written D2 02. The test below also fixes both arrays at the front of the
    // body.
    Bytes body = Encode(role);
    // The flag bytes travel under the numbers the lobby gives them (38, 42).
    EXPECT_THAT(ToHex(body), testing::StartsWith("B2 02 02 01 80 D2 02 01 FF"));
    auto decoded = Decode<Msg_LC_RoleEnterResult>(body);
    // The presence checks stop the test before the value is dereferenced.
    ASSERT_TRUE(decoded->m_NewbieFlag());
    EXPECT_EQ(*decoded->m_NewbieFlag(), (std::vector<std::uint8_t>{0x01, 0x80}));
    EXPECT_EQ(decoded->m_Guid(), 1ull << 63);
    EXPECT_EQ(decoded->m_Nickname(), std::optional<std::string>("Pilot"));
    EXPECT_EQ(decoded->m_CorpsPopularity(), 40);
    ASSERT_TRUE(decoded->m_CorpsInfo());
    EXPECT_EQ(decoded->m_CorpsInfo()->m_CorpsId(), 77u);
    ASSERT_EQ(decoded->m_BagItems().size(), 1u);
    EXPECT_EQ(decoded->m_BagItems()[0].Num(), 3);
    ASSERT_TRUE(decoded->m_GrowReward() && decoded->m_GrowReward()->VipRewardRecord());
    EXPECT_EQ(*decoded->m_GrowReward()->VipRewardRecord(), std::vector<std::uint8_t>{0x05});
    ASSERT_TRUE(decoded->m_BattleRobots());
    ASSERT_EQ(decoded->m_BattleRobots()->m_Robots().size(), 1u);
    EXPECT_EQ(decoded->m_BattleRobots()->m_Robots()[0].RobotGuid(), -2);
    ASSERT_EQ(decoded->m_MpveInfo().size(), 1u);
    EXPECT_EQ(decoded->m_MpveInfo()[0].m_SceneType(), 4001);
    // Covers what was not compared one by one, such as the action flag, the level and the friend:
    // a lost or changed value would alter the body.
    EXPECT_EQ(Encode(*decoded), body);

    // A flag array given twice is one array: bytes are appended.
    auto twice = Decode<Msg_LC_RoleEnterResult>(FromHex("B2 02 01 01 B2 02 01 02"));
    ASSERT_TRUE(twice->m_NewbieFlag());
    // Bytes differ from text here, where a second occurrence replaces the first.
    EXPECT_EQ(*twice->m_NewbieFlag(), (std::vector<std::uint8_t>{0x01, 0x02}));
    // An empty body is a role with nothing: no flag bytes (not empty ones).
    auto empty = Decode<Msg_LC_RoleEnterResult>({});
    EXPECT_FALSE(empty->m_NewbieFlag());
    EXPECT_FALSE(empty->m_CorpsInfo());

    // Every bytes field is required: an empty array is written, with length 0,
    // and reads back as an empty array, not as none.
    Msg_LC_RoleEnterResult emptyFlags;
    // Emplacing without a value makes an array that is present and has no bytes, which is not the
    // same as leaving the field unset.
    emptyFlags.m_NewbieFlag().emplace();
    emptyFlags.m_GrowReward().emplace().VipRewardRecord().emplace();
    Bytes flagsBody = Encode(emptyFlags);
    // B2 02 is the tag of field 38 and 00 its length, with no bytes after it.
    EXPECT_THAT(ToHex(flagsBody), testing::HasSubstr("B2 02 00"));
    auto emptyRead = Decode<Msg_LC_RoleEnterResult>(flagsBody);
    ASSERT_TRUE(emptyRead->m_NewbieFlag());
    EXPECT_TRUE(emptyRead->m_NewbieFlag()->empty());
    ASSERT_TRUE(emptyRead->m_GrowReward() && emptyRead->m_GrowReward()->VipRewardRecord());
    EXPECT_TRUE(emptyRead->m_GrowReward()->VipRewardRecord()->empty());
}

// Fixes field numbers and presence rules that cannot be guessed from the member names. Base info
// keeps track of whether a number was set: untouched numbers are left out, but one set to 0 is
// sent.
TEST(LobbyResultsB, FieldsTheLobbyNumbers)
{
    ExpectEncodings({
        {"base info at zero writes nothing", Fresh<Msg_LC_SyncUserBaseInfo>(), ""},
        {"base info", Build<Msg_LC_SyncUserBaseInfo>([](Msg_LC_SyncUserBaseInfo& m) {
             // Tag 48 is field 9. Nothing appears for the numbers in between, because none of them
             // was set.
             m.set_m_Money(5);
             m.set_m_DailyRecharge(1);
         }),
         "08 05 48 01"},
        {"base info: a value set to 0 is sent", Build<Msg_LC_SyncUserBaseInfo>([](Msg_LC_SyncUserBaseInfo& m) {
             // Here the setter call decides and not the value, so 10 00 18 00 is sent. Dropping
             // zeros would make "now 0" look like "no change".
             m.set_m_Gold(0);
             m.set_m_Stamina(0);
         }),
         "10 00 18 00"},
        {"sign-in result without a reward", Fresh<Msg_LC_SignInAndGetRewardResult>(), "08 00"},
        {"lucky draw without its data", Fresh<Msg_LC_SyncLuckyDrawInfoResult>(), ""},
        {"user corps: the applied corps is field 2",
         Build<Msg_LC_UserCorps>([](Msg_LC_UserCorps& m) { m.set_m_AppliedCorpsGuid(3); }), "10 03"},
        {"corps list with one corps", Build<Msg_LC_SyncCorpsList>([](Msg_LC_SyncCorpsList& m) {
             // The corps is wrapped as field 2 between the count in field 1 and the required
             // fields 3 and 4, which are zero.
             m.set_m_CorpsNumber(1);
             m.corpsList().emplace_back().set_m_Guid(2);
         }),
         "08 01 12 " + Sub([] {
             // Must be set up just like the entry in the builder, or the expected bytes would
             // differ.
             Msg_LC_CorpsBrief brief;
             brief.set_m_Guid(2);
             return brief;
         }()) +
             " 18 00 20 00"},
        {"swap skill places", Build<Msg_LC_SwapSkillResult>([](Msg_LC_SwapSkillResult& m) {
             // The place is field 4, with its sub-position written at zero, and the result is
             // field 6.
             m.m_SourcePos().emplace().set_m_SkillPos(1);
             m.set_m_Result(2);
         }),
         "08 00 10 00 18 00 22 04 08 01 10 00 30 02"},
        {"stage clear: the pilot is field 5",
         Build<Msg_LC_StageClearResult>([](Msg_LC_StageClearResult& m) { m.m_Pilot().emplace().set_m_DanIntegral(7); }),
         "2A 04 08 07 10 00"},
        {"player statistics: the rewards are field 8",
         Build<Msg_LC_UserStatisticInfo>([](Msg_LC_UserStatisticInfo& m) { m.m_Rewards().emplace(); }),
         "42 04 08 00 10 00"},
        {"corps info: its texts are written even when empty", Build<Msg_LC_SyncCorpsInfo>([](Msg_LC_SyncCorpsInfo& m) {
             // The four texts are fields 2, 3, 12 and 13, seen as 12 00, 1A 00, 62 00 and 6A 00.
             // The next row leaves them null, and exactly these four pairs are missing from its
             // body.
             m.set_m_Name("");
             m.set_m_CorpsLeaderName("");
             m.set_m_Notice("");
             m.set_m_Declaration("");
         }),
         "08 00 12 00 1A 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00 58 00 62 00 6A 00 70 00"},
        {"corps info without its texts", Fresh<Msg_LC_SyncCorpsInfo>(),
         "08 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00 58 00 70 00"},
        {"joined corps: an empty name is written",
         Build<Msg_LC_UserJoinCorps>([](Msg_LC_UserJoinCorps& m) { m.set_m_CorpsName(""); }),
         "08 00 12 00 18 00 20 00"},
        {"newbie flag push", Build<Msg_LC_SyncNewbieFlag>([](Msg_LC_SyncNewbieFlag& m) {
             m.m_NewbieFlag().emplace(std::vector<std::uint8_t>{0x10});
         }),
         "0A 01 10"},
    });
}

// A nickname that is not valid UTF-8 is repaired and logged instead of failing the whole list, so
// the friends before and after it still arrive.
TEST(LobbyResultsB, FriendListWithOneBadNicknameKeepsEveryEntry)
{
    // Must exist before the first decode, because the line about a field is logged only once and
    // would otherwise be missed.
    LogLines log;
    // In the second nickname C3 announces a two-byte character, but 28 cannot continue it. All
    // stated lengths are right, so only the text is at fault.
    const std::string body = Friend(1, "41 6E 6E", 3) + " " + Friend(2, "C3 28 42", 3) + " " + Friend(3, "", 0);
    // Decoding repeatedly shows that the single log line holds across calls and not just within
    // one body.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        auto list = Decode<Msg_LC_SyncFriendList>(FromHex(body));
        ASSERT_EQ(list->m_FriendInfo().size(), 3u);
        EXPECT_EQ(list->m_FriendInfo()[0].Nickname(), std::optional<std::string>("Ann"));
        EXPECT_EQ(list->m_FriendInfo()[1].Guid(), 2u);
        // The C3 alone becomes the replacement character EF BF BD. Reading resumes at 28, so "(B"
        // survives.
        EXPECT_EQ(list->m_FriendInfo()[1].Nickname(), std::optional<std::string>("\xEF\xBF\xBD(B"));
        EXPECT_EQ(list->m_FriendInfo()[2].Nickname(), std::optional<std::string>(""));
    }
    // One line for the field however many bad texts it gets, naming the
    // field and not the text.
    std::vector<std::string> lines = log.Containing("not UTF-8");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::HasSubstr("MerrowgateMessage.FriendInfoForMsg.Nickname"));
    // "(B" is the readable part of the bad nickname, so finding it would mean that a player's text
    // had reached the log.
    EXPECT_THAT(lines[0], testing::Not(testing::HasSubstr("(B")));

    // Another field of another type has its own line.
    auto search = Decode<Msg_LC_SearchFriendReuslt>(FromHex("08 00 1A 01 FF"));
    EXPECT_EQ(search->m_Nick(), std::optional<std::string>("\xEF\xBF\xBD"));
    lines = log.Containing("not UTF-8");
    // The count includes the line from the friend list, so the new line is at index 1.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[1], testing::HasSubstr("MerrowgateMessage.Msg_LC_SearchFriendReuslt.m_Nick"));
}

// Repair applies to the characters of a text only. A length that does not fit, or a wrong wire
// type, leaves the reader unable to tell where fields end, so these bodies must throw.
TEST(LobbyResultsB, FriendListWithABadLengthIsStillRefused)
{
    struct Row {
        const char* name;
        std::string body;
        const char* message;
    };
    // In the first row the nickname claims 5 bytes and 2 remain. In the second a good entry comes
    // first, and the next one ends right after a nickname length of 9. The third claims 16 bytes
    // and has 2. In the last, tag 10 gives field 2 as a varint.
    const Row rows[] = {
        {"bad nickname longer than its entry", "0A 06 08 01 12 05 C3 28", "runs past the end"},
        {"bad nickname longer than the body", Friend(1, "41", 1) + " 0A 04 08 02 12 09 FF", "runs past the end"},
        {"entry longer than the body", "0A 10 08 01", "runs past the end"},
        {"nickname as a varint", "0A 04 08 01 10 01", "wire type 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            Decode<Msg_LC_SyncFriendList>(FromHex(row.body));
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining rows still run.
            ADD_FAILURE() << "decoded";
        } catch (const ProtoException& e) {
            // Matching part of the message makes sure the body was refused for the expected reason
            // and not for another.
            EXPECT_THAT(e.what(), testing::HasSubstr(row.message));
        }
    }
}

// A failed result carries only its code in field 3. The missing friend must stay absent after
// decoding, and encoding must not add an empty one.
TEST(LobbyResultsB, FailedAddFriendResultNeedsNoFriend)
{
    auto result = Decode<Msg_LC_AddFriendResult>(FromHex("18 05"));
    EXPECT_EQ(result->m_Result(), 5);
    EXPECT_FALSE(result->m_FriendInfo());
    EXPECT_EQ(ToHex(Encode(*result)), "18 05");
}
