// Bodies of the lobby results and pushes whose names sort before
// Msg_LC_RoleEnterResult.
#include <cstdint>

#include <gtest/gtest.h>

#include "CodecTestSupport.h"

using namespace MerrowgateMessage;
using namespace CodecTest;

// Pins the wire bytes of lobby messages in two kinds of table. Rows given to ExpectEncodings pair
// a message with the exact hex of its body and, in some rows, a check on its values; rows given to
// ExpectDecodings start from hand-written hex, which allows field orders, packed lists and
// repeated records that our encoder does not write. Where neither table fits, a body is decoded on
// its own so that the bytes kept from undeclared fields can be compared, and then encoded again.
// The tests share no state and can run in any order.
TEST(LobbyResults, RoleAccountUserQueryAndGm)
{
    // A tag byte is the field number times 8 plus the wire type, so 08 is field 1 as a varint.
    // Varints carry 7 bits per byte, so the 64 bits of guid -1 take ten bytes: nine of FF and a
    // last 01. The zeros that follow, 18 00 to 58 00, show fields 3 to 11 written at their
    // defaults, while field 2 is left out. Whether a zero is written is settled field by field, so
    // the hex must be worked out for each message.
    ExpectEncodings({
        {"personal info of guid -1",
         Build<MSG_LC_GetPersonalInfoResult>([](MSG_LC_GetPersonalInfoResult& m) { m.set_m_Guid(-1); }),
         "08 FF FF FF FF FF FF FF FF FF 01 18 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00 58 00",
         Expect<MSG_LC_GetPersonalInfoResult>(
             [](const MSG_LC_GetPersonalInfoResult& m) { EXPECT_EQ(m.m_Guid(), -1); })},
        {"user info at its defaults", Fresh<Msg_LC_RequestUserInfoResult>(), "08 00",
         Expect<Msg_LC_RequestUserInfoResult>(
             [](const Msg_LC_RequestUserInfoResult& m) { EXPECT_FALSE(m.m_CorpsInfo()); })},
        {"user position", Build<Msg_LC_RequestUserPositionResult>([](Msg_LC_RequestUserPositionResult& m) {
             // Floats are fixed 32-bit values, low byte first: 1.5 is 3FC00000 and appears as 00
             // 00 C0 3F after tag 15 (field 2). The float in field 4 is not set here and still
             // goes out as four zero bytes after tag 25.
             m.set_m_User(5);
             m.set_m_X(1.5f);
             m.set_m_Z(2.0f);
         }),
         "08 05 15 00 00 C0 3F 1D 00 00 00 40 25 00 00 00 00"},
        {"city user with a corps",
         Build<Msg_LC_RequestUsersResult::UserInfo>([](Msg_LC_RequestUsersResult::UserInfo& m) {
             // Field 13 gives tag 6A (13 * 8 + 2), then length 01 and the letter 63; field 14
             // gives tag 70 and the value 2. The numbers jump from 6 to 13, and the decoding below
             // makes use of that gap.
             m.set_m_CorpsName("c");
             m.set_m_CorpsIconIndex(2);
         }),
         "08 00 10 00 25 00 00 00 00 2D 00 00 00 00 35 00 00 00 00 6A 01 63 70 02"},
        {"kick of null", Fresh<Msg_LC_GmKickUser>(), "",
         Expect<Msg_LC_GmKickUser>([](const Msg_LC_GmKickUser& m) { EXPECT_FALSE(m.m_KickedAccountId()); })},
        {"empty nickname left out",
         Build<MSG_LC_ChangeInformationResult>([](MSG_LC_ChangeInformationResult& m) { m.set_m_NickName(""); }),
         "08 00", Expect<MSG_LC_ChangeInformationResult>([](const MSG_LC_ChangeInformationResult& m) {
             // The nickname is missing from the body 08 00, yet the expected value is an empty
             // string and not null. For this field, absence stands for the empty text.
             EXPECT_EQ(m.m_NickName(), std::optional<std::string>(""));
         })},
    });
    // Fields 7 to 12 of a city user are kept; 13 and 14 are its own.
    auto user = Decode<Msg_LC_RequestUsersResult::UserInfo>(FromHex("38 01 6A 01 63 60 05 70 02 5D 00 00 00 00"));
    // The input mixes declared and undeclared fields on purpose: 38 01 (field 7), 13, 60 05 (field
    // 12), 14, then 5D with four bytes (field 11). The declared ones must be read correctly
    // although unknown ones stand between them.
    EXPECT_EQ(user->m_CorpsName(), std::optional<std::string>("c"));
    EXPECT_EQ(user->m_CorpsIconIndex(), 2);
    // Kept fields stay in the order of arrival, not of number: field 12 still comes before field
    // 11.
    EXPECT_EQ(Kept(*user), "38 01 60 05 5D 00 00 00 00");
    // On encoding, the declared fields come first, zeros included, and the kept bytes follow
    // unchanged at the end.
    EXPECT_EQ(ToHex(Encode(*user)),
              "08 00 10 00 25 00 00 00 00 2D 00 00 00 00 35 00 00 00 00 6A 01 63 70 02 38 01 60 05 5D 00 00 00 00");
    // The result, 08 07, sits between the second and third record of field 2. A decoder that took
    // a repeated field to be one unbroken run would lose the last record.
    ExpectDecodings({
        {"three records around the result", &typeid(Msg_LC_GmQueryInfosByDimNickname),
         "12 02 08 01 12 02 08 02 08 07 12 02 08 03",
         Expect<Msg_LC_GmQueryInfosByDimNickname>([](const Msg_LC_GmQueryInfosByDimNickname& m) {
             // The size is asserted, not merely expected, because the next line indexes element 2
             // and would read past the end of a shorter list.
             ASSERT_EQ(m.m_Infos().size(), 3u);
             EXPECT_EQ(m.m_Infos()[2].m_Guid(), 3u);
             EXPECT_EQ(m.m_Result(), 7);
         })},
        {"one record given twice merges", &typeid(Msg_LC_GmQueryInfoByGuidOrNickname), "12 04 08 01 18 02 12 02 08 09",
         Expect<Msg_LC_GmQueryInfoByGuidOrNickname>([](const Msg_LC_GmQueryInfoByGuidOrNickname& m) {
             // A single message field that arrives twice is merged, not replaced. The first part,
             // 08 01 18 02, sets guid 1 and server 2; the second, 08 09, carries only the guid. So
             // the guid becomes 9 and the server id 2 survives.
             ASSERT_TRUE(m.m_Info());
             EXPECT_EQ(m.m_Info()->m_Guid(), 9u);
             EXPECT_EQ(m.m_Info()->m_LogicServerId(), 2);
         })},
    });
}

// Covers messages in which some zeros are written and others are not, along with repeated records
// that arrive interleaved with other fields.
TEST(LobbyResults, BattleStageMatchMissionAndRank)
{
    ExpectEncodings({
        {"rewards without items", Fresh<Msg_LC_BattleRewards>(), "08 00 10 00",
         Expect<Msg_LC_BattleRewards>([](const Msg_LC_BattleRewards& m) {
             // An empty list takes no bytes at all, so both lists leave no trace in 08 00 10 00
             // and must come out empty.
             EXPECT_TRUE(m.m_DamageRewards().empty());
             EXPECT_TRUE(m.m_HoldTowerRewards().empty());
         })},
        {"refused battle room",
         Build<Msg_LC_EnterBattleRoomResult>([](Msg_LC_EnterBattleRoomResult& m) { m.set_m_Result(3); }), "08 03",
         Expect<Msg_LC_EnterBattleRoomResult>([](const Msg_LC_EnterBattleRoomResult& m) {
             // An address left out of the body reads as an empty string, not as null.
             EXPECT_EQ(m.m_RoomServerIp(), std::optional<std::string>(""));
         })},
        {"Gow prize failure",
         Build<Msg_LC_RequestGowPrizeResult>([](Msg_LC_RequestGowPrizeResult& m) { m.set_m_Result(8); }), "28 08"},
        {"Gow prize", Build<Msg_LC_RequestGowPrizeResult>([](Msg_LC_RequestGowPrizeResult& m) {
             // The failure row above is just 28 08: money at its default is left out, while the
             // result in field 5 is written. Here money 100 is 08 64, the item is a four-byte
             // record in field 4 (22 04 08 07 10 02), and the result is written although it is 0.
             m.set_m_Money(100);
             auto& item = m.m_Items().emplace_back();
             item.set_m_Id(7);
             item.set_m_Num(2);
         }),
         "08 64 22 04 08 07 10 02 28 00"},
        {"mission without progress",
         Build<Msg_LC_MissionCompleted>([](Msg_LC_MissionCompleted& m) { m.set_m_MissionId(4); }), "08 04",
         Expect<Msg_LC_MissionCompleted>([](const Msg_LC_MissionCompleted& m) { EXPECT_FALSE(m.m_Progress()); })},
        {"mission finished without success", Fresh<Msg_LC_FinishMissionResult>(),
         "08 00 10 00 18 00 20 00 28 00 30 00"},
    });
    ExpectDecodings({
        {"rank rows of two kinds", &typeid(Msg_LC_RequestRankListResult), "22 02 08 01 2A 02 08 05 22 02 08 02",
         Expect<Msg_LC_RequestRankListResult>([](const Msg_LC_RequestRankListResult& m) {
             // The rows arrive as field 4, field 5, field 4. Each list collects its own rows and
             // keeps their order, so the second fight score row has rank 2 even though a level row
             // came before it.
             ASSERT_EQ(m.m_FightScoreList().size(), 2u);
             EXPECT_EQ(m.m_FightScoreList()[1].m_Rank(), 2);
             ASSERT_EQ(m.m_LevelSocreList().size(), 1u);
             EXPECT_EQ(m.m_LevelSocreList()[0].m_Rank(), 5);
         })},
    });
    auto rooms = Decode<Msg_LC_RequestBattleRoomInfoResult>(FromHex("0A 02 08 01 10 04 0A 02 08 02"));
    ASSERT_EQ(rooms->m_BattleRoomList().size(), 2u);
    // Field 2 is not declared for this result, so 10 04 is kept although it arrived between two
    // rooms.
    EXPECT_EQ(Kept(*rooms), "10 04");
    // Each room grows from two bytes to six because its fields 2 and 3 are written at 0, so the
    // length byte changes from 02 to 06. The kept 10 04 moves behind the last room.
    EXPECT_EQ(ToHex(Encode(*rooms)), "0A 06 08 01 10 00 18 00 0A 06 08 02 10 00 18 00 10 04");
}

// Concentrates on number lists in single and packed form, on optional records, and on negative
// 64-bit guids.
TEST(LobbyResults, ItemEquipmentShopRewardSkillAndPartner)
{
    ExpectEncodings({
        {"stamina bought", Fresh<Msg_LC_BuyStaminaResult>(), "08 00"},
        {"talent card without old card and slot",
         Build<Msg_LC_EquipTalentCardResult>([](Msg_LC_EquipTalentCardResult& m) { m.set_ItemGuid(3); }),
         "08 03 18 00"},
        {"paid draw", Fresh<Msg_LC_RequestLuckyDrawResult>(), "08 00",
         Expect<Msg_LC_RequestLuckyDrawResult>(
             [](const Msg_LC_RequestLuckyDrawResult& m) { EXPECT_FALSE(m.m_IsFree()); })},
        {"sold items", Build<Msg_LC_DiscardItemResult>([](Msg_LC_DiscardItemResult& m) {
             // The encoder writes a number list unpacked, with the tag repeated for each element:
             // 08 05 08 07. The packed form is accepted on reading, as the decoding table below
             // shows, but switching the writer to it would change these bytes.
             m.m_ItemId() = {5, 7};
         }),
         "08 05 08 07 20 00 28 00 30 00 38 00"},
        {"purchase without prize", Fresh<Msg_LC_BuyItemResult>(), "08 00 10 00 18 00",
         Expect<Msg_LC_BuyItemResult>([](const Msg_LC_BuyItemResult& m) {
             // A missing record must read as null, which differs from a record that is present
             // with all its values at their defaults.
             EXPECT_FALSE(m.m_RobotInfo());
             EXPECT_FALSE(m.m_BagItem());
         })},
        {"lottery without prize", Fresh<MSG_LC_LotteryResult>(), "08 00 10 00 18 00"},
        {"negative robot guid",
         Build<Msg_LC_MountBattleRobotResult>([](Msg_LC_MountBattleRobotResult& m) { m.set_m_RobotGuid(-2); }),
         "08 00 10 FE FF FF FF FF FF FF FF FF 01",
         Expect<Msg_LC_MountBattleRobotResult>(
             [](const Msg_LC_MountBattleRobotResult& m) { EXPECT_EQ(m.m_RobotGuid(), -2); })},
        {"negative equipment robot guid",
         Build<Msg_LC_MountEquipResult>([](Msg_LC_MountEquipResult& m) { m.set_m_RobotGuid(-1); }),
         "08 00 18 FF FF FF FF FF FF FF FF FF 01"},
    });
    ExpectDecodings({
        {"packed item ids", &typeid(Msg_LC_DiscardItemResult), "0A 02 05 07",
         Expect<Msg_LC_DiscardItemResult>([](const Msg_LC_DiscardItemResult& m) {
             // Tag 0A is field 1 with a length, here two bytes holding 5 and 7. The result must
             // equal that of the single form.
             EXPECT_EQ(m.m_ItemId(), (std::vector<std::int32_t>{5, 7}));
         })},
        {"bag item given twice merges", &typeid(Msg_LC_BuyItemResult),
         "2A 06 10 01 42 02 08 01 2A 06 10 02 42 02 08 02",
         Expect<Msg_LC_BuyItemResult>([](const Msg_LC_BuyItemResult& m) {
             // Merging treats the two kinds of content differently: the item id is a single value,
             // so the later 2 replaces 1, while the attribute lists are joined and end up with
             // types 1 and 2 in that order.
             ASSERT_TRUE(m.m_BagItem());
             EXPECT_EQ(m.m_BagItem()->ItemId(), 2);
             ASSERT_EQ(m.m_BagItem()->RandAttrList().size(), 2u);
             EXPECT_EQ(m.m_BagItem()->RandAttrList()[1].Type(), 2);
         })},
        {"two drawn items", &typeid(Msg_LC_RequestLuckyDrawResult), "22 02 10 01 22 02 10 02",
         Expect<Msg_LC_RequestLuckyDrawResult>([](const Msg_LC_RequestLuckyDrawResult& m) {
             // Two records with the same tag 22 are two elements here because the field is
             // repeated; in a single field the same bytes would merge into one record.
             ASSERT_EQ(m.m_ItemList().size(), 2u);
             EXPECT_EQ(m.m_ItemList()[0].ItemId(), 1);
             EXPECT_EQ(m.m_ItemList()[1].ItemId(), 2);
         })},
    });
}

// Separates null from empty texts and written from omitted zeros. A null chat text leaves no
// bytes, while an empty one is sent as 2A 00. Guid 0 is omitted for the captain but sent as 08 00
// for an online friend. The top bit of a 64-bit guid needs ten varint bytes, as nine bytes hold
// only bits 0 to 62. In the group without names, the missing texts show as gaps at fields 1 and 4.
TEST(LobbyResults, FriendChatAndTeam)
{
    ExpectEncodings({
        {"chat with a null text", Fresh<Msg_LC_ChatResult>(), "08 00",
         Expect<Msg_LC_ChatResult>([](const Msg_LC_ChatResult& m) { EXPECT_FALSE(m.m_Content()); })},
        {"chat with an empty text and sender",
         Build<Msg_LC_ChatResult>([](Msg_LC_ChatResult& m) { m.set_m_Content(""); }), "08 00 2A 00"},
        {"captain of guid 0", Fresh<Msg_LC_ChangeCaptain>(), ""},
        {"friend 0 online", Fresh<Msg_LC_FriendOnline>(), "08 00"},
        {"friend with the top bit",
         Build<Msg_LC_FriendOnline>([](Msg_LC_FriendOnline& m) { m.set_m_Guid(1ull << 63); }),
         "08 80 80 80 80 80 80 80 80 80 01"},
        {"no friends", Fresh<Msg_LC_QueryFriendInfoResult>(), ""},
        {"group without names", Fresh<Msg_LC_RequestGroupListResult::GroupInfo>(),
         "10 00 18 00 28 00 30 00 38 00 40 00"},
    });
    ExpectDecodings({
        {"friend record given twice merges", &typeid(Msg_LC_AddFriendResult), "12 02 08 05 12 02 18 09",
         Expect<Msg_LC_AddFriendResult>([](const Msg_LC_AddFriendResult& m) {
             // The two parts share no field: the first holds guid 5 and the second hero 9. Both
             // values are present only if the second part is merged into the first.
             ASSERT_TRUE(m.m_FriendInfo());
             EXPECT_EQ(m.m_FriendInfo()->Guid(), 5u);
             EXPECT_EQ(m.m_FriendInfo()->HeroId(), 9);
         })},
    });
}

// The corps entry has three optional texts in fields 2, 4 and 9, so a null one shows as a gap in
// the numbers. An empty name fills its gap with 12 00, and a fight score of ~0 takes the full ten
// varint bytes.
TEST(LobbyResults, CorpsMembershipAndAdministration)
{
    ExpectEncodings({
        {"corps entry with null texts", Fresh<Msg_LC_CorpsBrief>(),
         "08 00 18 00 28 00 30 00 38 00 40 00 50 00 58 00 60 00",
         Expect<Msg_LC_CorpsBrief>([](const Msg_LC_CorpsBrief& m) {
             EXPECT_FALSE(m.m_Name());
             EXPECT_FALSE(m.m_ChiefName());
             EXPECT_FALSE(m.m_Notice());
         })},
        {"corps entry with an empty name", Build<Msg_LC_CorpsBrief>([](Msg_LC_CorpsBrief& m) { m.set_m_Name(""); }),
         "08 00 12 00 18 00 28 00 30 00 38 00 40 00 50 00 58 00 60 00"},
        {"highest fight score", Build<Msg_LC_CorpsBrief>([](Msg_LC_CorpsBrief& m) { m.set_m_FightScore(~0ull); }),
         "08 00 18 00 28 00 30 FF FF FF FF FF FF FF FF FF 01 38 00 40 00 50 00 58 00 60 00"},
    });
    ExpectDecodings({
        {"empty claimers", &typeid(Msg_LC_RequestCorpsRequestInfoResult), "",
         Expect<Msg_LC_RequestCorpsRequestInfoResult>([](const Msg_LC_RequestCorpsRequestInfoResult& m) {
             // An empty body is a valid message: the decoder has to return an object with default
             // values, not fail.
             EXPECT_FALSE(m.m_IsAuto());
             EXPECT_TRUE(m.m_Confirms().empty());
         })},
        {"members around the window kind", &typeid(Msg_LC_RequestCorpsMemberInfoResult),
         "12 02 08 01 12 02 08 02 18 01 12 00",
         Expect<Msg_LC_RequestCorpsMemberInfoResult>([](const Msg_LC_RequestCorpsMemberInfoResult& m) {
             ASSERT_EQ(m.m_Members().size(), 3u);
             EXPECT_EQ(m.m_Members()[1].m_Guid(), 2u);
             // The last record, 12 00, has length zero and still counts as an element, with guid
             // 0.
             EXPECT_EQ(m.m_Members()[2].m_Guid(), 0u);
             EXPECT_EQ(m.m_UiType(), 1);
         })},
    });
    auto brief = Decode<Msg_LC_CorpsBrief>(FromHex("68 05 08 01"));
    // Field 13 (68 05) comes first in this body, ahead of field 1. It is kept here and written
    // last in the next check, so the output differs from the input in order as well as in the
    // added zeros.
    EXPECT_EQ(Kept(*brief), "68 05");
    EXPECT_EQ(ToHex(Encode(*brief)), "08 01 18 00 28 00 30 00 38 00 40 00 50 00 58 00 60 00 68 05");
}

// Looks at list elements equal to their default, at texts whose null and empty forms share one
// encoding, and at records that are empty or sent twice.
TEST(LobbyResults, CorpsActivities)
{
    ExpectEncodings({
        {"fresh training challenge", Fresh<Msg_LC_CorpsTrainingChallengeResult>(), "08 00"},
        {"training challenge with bosses",
         Build<Msg_LC_CorpsTrainingChallengeResult>([](Msg_LC_CorpsTrainingChallengeResult& m) {
             // The challenge index appears as 10 03 only because it is set; the fresh message in
             // the row above leaves field 2 out. The boss ids go out one by one as 20 07 20 08.
             m.set_m_ChallengeIndex(3);
             m.m_BossIdList() = {7, 8};
         }),
         "08 00 10 03 20 07 20 08"},
        {"no previous corps name",
         Build<Msg_LC_RequestCorpsBattleInfoResult>(
             [](Msg_LC_RequestCorpsBattleInfoResult& m) { m.set_m_PreBattleCorpsName(""); }),
         "08 00"},
        {"null previous corps name",
         Build<Msg_LC_RequestCorpsBattleInfoResult>(
             [](Msg_LC_RequestCorpsBattleInfoResult& m) { m.set_m_PreBattleCorpsName(std::nullopt); }),
         "08 00", Expect<Msg_LC_RequestCorpsBattleInfoResult>([](const Msg_LC_RequestCorpsBattleInfoResult& m) {
             // Null and empty names both encode to 08 00, so the difference cannot survive a round
             // trip. The value that comes back is the empty string, while the two records stay
             // null.
             EXPECT_EQ(m.m_PreBattleCorpsName(), std::optional<std::string>(""));
             EXPECT_FALSE(m.m_MyCorpsInfo());
             EXPECT_FALSE(m.m_CurrentVsCorpsInfo());
             EXPECT_TRUE(m.m_BattleRankList().empty());
         })},
        {"open flags", Build<Msg_LC_EnterCorpsTrainingResult>([](Msg_LC_EnterCorpsTrainingResult& m) {
             // Zeros inside a list must be written, whatever is done with a single field: dropping
             // 08 00 would turn two flags into one.
             m.m_IsOpenedList() = {true, false};
         }),
         "08 01 08 00", Expect<Msg_LC_EnterCorpsTrainingResult>([](const Msg_LC_EnterCorpsTrainingResult& m) {
             EXPECT_EQ(m.m_IsOpenedList(), (std::vector<bool>{true, false}));
         })},
        {"progress texts", Build<Msg_LC_EnterCorpsTrainingResult>([](Msg_LC_EnterCorpsTrainingResult& m) {
             // The same holds for texts in a list: the empty one is sent as 12 00 to keep its
             // place.
             m.m_CurrentProcessList() = {"a", ""};
         }),
         "12 01 61 12 00"},
        {"highest cool-down",
         Build<Msg_LC_RequestCorpsChallengeDetailResult>(
             [](Msg_LC_RequestCorpsChallengeDetailResult& m) { m.set_m_CDTime(~0ull); }),
         "08 00 10 00 18 FF FF FF FF FF FF FF FF FF 01 20 00 28 00",
         Expect<Msg_LC_RequestCorpsChallengeDetailResult>(
             [](const Msg_LC_RequestCorpsChallengeDetailResult& m) { EXPECT_EQ(m.m_CDTime(), ~0ull); })},
        {"tavern closed", Fresh<Msg_LC_RequestCorpsTavernResult>(), "08 00"},
        {"research reward lists of different lengths",
         Build<Msg_LC_ObtainResearchRewardResult>([](Msg_LC_ObtainResearchRewardResult& m) {
             // The lists are independent on the wire and are neither padded nor cut to match. Two
             // ids and one count give 10 01 10 02 18 03, so a reader may not assume equal lengths.
             m.m_ItemId() = {1, 2};
             m.m_ItemNum() = {3};
         }),
         "08 00 10 01 10 02 18 03"},
    });
    ExpectDecodings({
        {"packed and single boss ids", &typeid(Msg_LC_CorpsTrainingChallengeResult), "22 03 07 08 09 20 0A",
         Expect<Msg_LC_CorpsTrainingChallengeResult>([](const Msg_LC_CorpsTrainingChallengeResult& m) {
             // One list may mix both forms. The packed part, 22 03 07 08 09, adds three ids and
             // the single 20 0A appends 10 behind them without starting the list anew.
             EXPECT_EQ(m.m_BossIdList(), (std::vector<std::int32_t>{7, 8, 9, 10}));
         })},
        {"empty own entry", &typeid(Msg_LC_RequestCorpsBattleInfoResult), "2A 00",
         Expect<Msg_LC_RequestCorpsBattleInfoResult>([](const Msg_LC_RequestCorpsBattleInfoResult& m) {
             // A record of length zero is present, unlike one that is not sent. Its rank is 0 and
             // its name is null.
             ASSERT_TRUE(m.m_MyCorpsInfo());
             EXPECT_EQ(m.m_MyCorpsInfo()->Rank(), 0);
             EXPECT_FALSE(m.m_MyCorpsInfo()->CorpsName());
         })},
        {"own entry given twice merges", &typeid(Msg_LC_RequestCorpsBattleInfoResult), "2A 04 08 01 18 05 2A 02 08 02",
         Expect<Msg_LC_RequestCorpsBattleInfoResult>([](const Msg_LC_RequestCorpsBattleInfoResult& m) {
             ASSERT_TRUE(m.m_MyCorpsInfo());
             // The second part holds only a rank, so 2 replaces 1, and the score of 5 from the
             // first part remains.
             EXPECT_EQ(m.m_MyCorpsInfo()->Rank(), 2);
             EXPECT_EQ(m.m_MyCorpsInfo()->CorpsFightScore(), 5);
         })},
    });
}
