// Bodies of the client-to-lobby requests.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "CodecTestSupport.h"

using namespace MerrowgateMessage;
using namespace CodecTest;

// Covers the rules that the request messages share: nested lists, negative numbers, null against
// empty text, and 64-bit values with the top bit set. Where a row has a check, it looks at the
// decoded object, since equal bytes alone do not show what a reader stored.
TEST(LobbyRequests, FamilyRules)
{
    ExpectEncodings({
        {"stage clear with one statistic", Build<Msg_CL_StageClear>([](Msg_CL_StageClear& m) {
             // The camp is set first but travels last, as 18 01, because the order on the wire
             // follows the field numbers and not the calls.
             m.set_m_WinCampId(1);
             // The entry's length 12 is 18 bytes: 5 for the nickname, 2 each for camp, kills and
             // deaths, 3 for the damage of 300 and 4 for the two mecha ids.
             auto& s = m.m_UserStatist().emplace_back();
             s.set_m_NickName("abc");
             s.set_m_CampId(1);
             s.set_m_KillMechaCount(2);
             s.set_m_DeadCount(1);
             s.set_m_TotalDamageFromMyself(300);
             // Two ids give two fields, 40 05 and 40 07, inside the entry.
             s.m_MechaIdList() = {5, 7};
         }),
         "0A 12 0A 03 61 62 63 10 01 18 02 28 01 38 AC 02 40 05 40 07 18 01"},
        {"cancel match", Build<Msg_CL_CancelMatch>([](Msg_CL_CancelMatch& m) { m.set_m_SceneType(3001); }), "08 B9 17"},
        {"cancel match of -1", Build<Msg_CL_CancelMatch>([](Msg_CL_CancelMatch& m) { m.set_m_SceneType(-1); }),
         "08 FF FF FF FF FF FF FF FF FF 01",
         Expect<Msg_CL_CancelMatch>([](const Msg_CL_CancelMatch& m) { EXPECT_EQ(m.m_SceneType(), -1); })},
        {"quit room", Fresh<Msg_CL_QuitRoom>(), "08 00"},
        {"dare with a null nickname", Fresh<Msg_CL_RequestDare>(), "",
         Expect<Msg_CL_RequestDare>([](const Msg_CL_RequestDare& m) { EXPECT_FALSE(m.m_TargetNickname()); })},
        {"dare with an empty nickname",
         Build<Msg_CL_RequestDare>([](Msg_CL_RequestDare& m) { m.set_m_TargetNickname(""); }), "0A 00",
         Expect<Msg_CL_RequestDare>(
             [](const Msg_CL_RequestDare& m) { EXPECT_EQ(m.m_TargetNickname(), std::optional<std::string>("")); })},
        {"guid with the top bit", Build<Msg_CL_RoleEnter>([](Msg_CL_RoleEnter& m) { m.set_m_Guid(1ull << 63); }),
         "08 80 80 80 80 80 80 80 80 80 01"},
        {"the same bits as int64", Build<MSG_CL_GetPersonalInfo>([](MSG_CL_GetPersonalInfo& m) {
             // A signed 64-bit value travels as its plain two's complement bits, so the minimum
             // matches the unsigned 1 << 63 of the row above. Nine bytes carry 63 zero bits and
             // the tenth carries the top bit.
             m.set_m_guid(std::numeric_limits<std::int64_t>::min());
         }),
         "08 80 80 80 80 80 80 80 80 80 01"},
    });
}

// Shows that null and empty text are told apart in some messages and not in others. A player info
// request writes an empty nickname as 0A 00 and leaves out a null one, while a change of
// information leaves out both. The score row cuts 1234.9 to 1234 before encoding, which gives D2
// 09.
TEST(LobbyRequests, RoleSceneAccountAndGm)
{
    ExpectEncodings({
        {"role 0", Fresh<Msg_CL_RoleEnter>(), "08 00"},
        {"change of nothing", Fresh<MSG_CL_ChangeInformation>(), "",
         Expect<MSG_CL_ChangeInformation>([](const MSG_CL_ChangeInformation& m) {
             // Nothing was sent, yet both texts read back as empty rather than null, because that
             // is how a new message of this type starts.
             EXPECT_EQ(m.m_NickName(), std::optional<std::string>(""));
             EXPECT_EQ(m.m_Country(), std::optional<std::string>(""));
         })},
        {"change with null texts", Build<MSG_CL_ChangeInformation>([](MSG_CL_ChangeInformation& m) {
             // Null texts give the same empty body as the row for a change of nothing, so a
             // receiver cannot tell the two apart: after decoding, both are empty texts.
             m.set_m_NickName(std::nullopt);
             m.set_m_Country(std::nullopt);
         }),
         ""},
        {"country alone", Build<MSG_CL_ChangeInformation>([](MSG_CL_ChangeInformation& m) { m.set_m_Country("cn"); }),
         "12 02 63 6E"},
        {"player info by an empty nickname",
         Build<Msg_CL_RequestPlayerInfo>([](Msg_CL_RequestPlayerInfo& m) { m.set_m_Nick(""); }), "0A 00"},
        {"player info by a null nickname", Fresh<Msg_CL_RequestPlayerInfo>(), "",
         Expect<Msg_CL_RequestPlayerInfo>([](const Msg_CL_RequestPlayerInfo& m) { EXPECT_FALSE(m.m_Nick()); })},
        {"position at zero", Fresh<Msg_CL_UpdatePosition>(), "0D 00 00 00 00 15 00 00 00 00 1D 00 00 00 00"},
        {"negative coordinate", Build<Msg_CL_UpdatePosition>([](Msg_CL_UpdatePosition& m) {
             // -1.25 is BFA00000 as a 32-bit float and travels low byte first, as 00 00 A0 BF.
             m.set_m_X(-1.25f);
             // These floats are required, so negative zero is written with its sign bit, the final
             // 80. An optional float would be dropped here, as it compares equal to zero.
             m.set_m_FaceDir(-0.0f);
         }),
         "0D 00 00 A0 BF 15 00 00 00 00 1D 00 00 00 80",
         Expect<Msg_CL_UpdatePosition>([](const Msg_CL_UpdatePosition& m) {
             EXPECT_EQ(m.m_X(), -1.25f);
             // Comparing with -0.0f would also pass for plain zero, so the sign bit is tested
             // directly.
             EXPECT_TRUE(std::signbit(m.m_FaceDir()));
         })},
        {"fighting score",
         Build<Msg_CL_UpdateFightingScore>([](Msg_CL_UpdateFightingScore& m) { m.set_score(std::int32_t(1234.9f)); }),
         "08 D2 09"},
        {"GM query at defaults", Fresh<Msg_CL_GmQueryInfoByGuidOrNickname>(), ""},
        {"users already known", Build<Msg_CL_RequestUsers>([](Msg_CL_RequestUsers& m) {
             // The list is field 2. The leading 08 00 is field 1, which is written although
             // nothing set it.
             m.m_AlreadyExists() = {1, 2};
         }),
         "08 00 10 01 10 02"},
    });
}

// Similar requests differ in how they treat zero: a match request for scene 0 has an empty body,
// while cancelling scene 0 still sends 08 00. Changing a field between required and optional would
// therefore change these bodies.
TEST(LobbyRequests, BattleStageMatchMissionAndRank)
{
    ExpectEncodings({
        {"match of scene 0", Fresh<Msg_CL_RequestMatch>(), ""},
        {"match of scene 3001", Build<Msg_CL_RequestMatch>([](Msg_CL_RequestMatch& m) { m.set_m_SceneType(3001); }),
         "08 B9 17"},
        {"cancel match of 0", Fresh<Msg_CL_CancelMatch>(), "08 00"},
        {"battle room 0", Fresh<Msg_CL_EnterBattleRoom>(), "08 00 10 00"},
        {"automatic match off", Fresh<Msg_CL_RequestAutoMatch>(), "08 00"},
        {"stage clear of nothing", Fresh<Msg_CL_StageClear>(), "",
         Expect<Msg_CL_StageClear>([](const Msg_CL_StageClear& m) { EXPECT_TRUE(m.m_UserStatist().empty()); })},
        {"statistic at its defaults",
         Build<Msg_CL_StageClear>([](Msg_CL_StageClear& m) { m.m_UserStatist().emplace_back(); }), "0A 00",
         Expect<Msg_CL_StageClear>([](const Msg_CL_StageClear& m) {
             // An entry with nothing to say still travels as 0A 00, a tag and a length of zero.
             // Skipping it would shorten the list on the reader's side.
             ASSERT_EQ(m.m_UserStatist().size(), 1u);
             EXPECT_EQ(m.m_UserStatist()[0].m_NickName(), std::optional<std::string>(""));
         })},
        {"two statistics", Build<Msg_CL_StageClear>([](Msg_CL_StageClear& m) {
             // Each entry has its own tag 0A and length. Only the camp id differs from the
             // defaults, so an entry is two bytes long.
             m.m_UserStatist().emplace_back().set_m_CampId(3);
             m.m_UserStatist().emplace_back().set_m_CampId(4);
         }),
         "0A 02 10 03 0A 02 10 04", Expect<Msg_CL_StageClear>([](const Msg_CL_StageClear& m) {
             ASSERT_EQ(m.m_UserStatist().size(), 2u);
             // Looking at the second entry proves that the two were not merged into one, as
             // happens when a single sub-message is given twice.
             EXPECT_EQ(m.m_UserStatist()[1].m_CampId(), 4);
         })},
    });
    // The statistic is decoded here as a message of its own. Its body mixes a packed list with a
    // single value, a form the writer does not produce, so it stands in a decoding table.
    ExpectDecodings({
        {"packed mecha ids", &typeid(Msg_CL_UserSingleStatistic), "42 02 05 07 40 09",
         Expect<Msg_CL_UserSingleStatistic>([](const Msg_CL_UserSingleStatistic& m) {
             // 42 02 05 07 brings 5 and 7 packed, then 40 09 appends 9. Both tags mean field 8,
             // with wire types 2 and 0.
             EXPECT_EQ(m.m_MechaIdList(), (std::vector<std::int32_t>{5, 7, 9}));
         })},
    });
}

// Covers parallel lists, required numbers at zero and a text that keeps null and empty apart.
TEST(LobbyRequests, ItemEquipmentShopAndReward)
{
    ExpectEncodings({
        {"discard", Build<Msg_CL_DiscardItem>([](Msg_CL_DiscardItem& m) {
             // The three lists are written one after the other, all of field 1 before field 2, and
             // the codec accepts that their lengths differ.
             m.m_ItemId() = {5, 7};
             // A zero inside a list is still written, as 10 00. Only an empty list leaves nothing
             // in the body, otherwise the positions of later values would shift.
             m.m_PropertyId() = {0};
             m.m_Num() = {3};
         }),
         "08 05 08 07 10 00 18 03"},
        {"discard of nothing", Fresh<Msg_CL_DiscardItem>(), ""},
        {"sell", Build<Msg_CL_SellItem>([](Msg_CL_SellItem& m) {
             // All three numbers are required, so the body has the same three tags in the next
             // row, where every value is zero.
             m.set_m_Type(2);
             m.set_m_Id(1);
             m.set_m_SellNum(1);
         }),
         "08 02 10 01 18 01"},
        {"sell at zero", Fresh<Msg_CL_SellItem>(), "08 00 10 00 18 00"},
        {"lucky draw", Build<Msg_CL_RequestLuckyDraw>([](Msg_CL_RequestLuckyDraw& m) { m.set_m_Type(1); }),
         "08 01 10 00"},
        {"gift code", Build<Msg_CL_ExchangeGift>([](Msg_CL_ExchangeGift& m) { m.set_m_GiftCode("abc"); }),
         "0A 03 61 62 63"},
        {"empty gift code", Build<Msg_CL_ExchangeGift>([](Msg_CL_ExchangeGift& m) { m.set_m_GiftCode(""); }), "0A 00"},
        {"null gift code", Fresh<Msg_CL_ExchangeGift>(), "",
         Expect<Msg_CL_ExchangeGift>([](const Msg_CL_ExchangeGift& m) { EXPECT_FALSE(m.m_GiftCode()); })},
        {"advertisement watched", Fresh<MSG_CL_WatchAdvertisement>(), ""},
        {"advertisement result", Fresh<MSG_CL_WatchAdvertisementResult>(), "08 00"},
    });
    ExpectDecodings({
        {"packed item ids", &typeid(Msg_CL_DiscardItem), "0A 02 05 07",
         Expect<Msg_CL_DiscardItem>([](const Msg_CL_DiscardItem& m) {
             // The packed form of the list that the discard row writes as 08 05 08 07.
             EXPECT_EQ(m.m_ItemId(), (std::vector<std::int32_t>{5, 7}));
         })},
    });
}

// Centres on sub-messages for skill positions: a position that is set is written even when both
// its numbers are zero, and one that is not set is left out.
TEST(LobbyRequests, SkillTalentPartnerAndRobot)
{
    // Makes a position from its two numbers. The builders below capture this helper by reference,
    // which holds because ExpectEncodings calls them before it returns.
    auto slot = [](int pos, int sub) {
        SlotPosMsg s;
        s.set_m_SkillPos(pos);
        s.set_m_SubPos(sub);
        return s;
    };
    ExpectEncodings({
        {"talent request", Build<Msg_CLC_UnequipTalentCard>([](Msg_CLC_UnequipTalentCard& m) { m.set_Slot(1); }),
         "08 01",
         Expect<Msg_CLC_UnequipTalentCard>([](const Msg_CLC_UnequipTalentCard& m) { EXPECT_EQ(m.Result(), 0); })},
        {"talent answer", Build<Msg_CLC_UnequipTalentCard>([](Msg_CLC_UnequipTalentCard& m) {
             // Request and answer share one type. A result of 0 is left out, so the request above
             // is only 08 01, and a nonzero result adds field 2.
             m.set_Slot(1);
             m.set_Result(3);
         }),
         "08 01 10 03"},
        {"mount skill", Build<Msg_CL_MountSkill>([&](Msg_CL_MountSkill& m) {
             // 1001 is 7 times 128 plus 105, so it travels as E9 07. The 08 00 before it is field
             // 1, required and left at zero.
             m.set_m_SkillID(1001);
             // The sub-position of 0 is written as 10 00, which makes the position four bytes
             // long.
             m.set_m_SlotPos(slot(2, 0));
         }),
         "08 00 10 E9 07 1A 04 08 02 10 00"},
        {"mount skill without position", Build<Msg_CL_MountSkill>([](Msg_CL_MountSkill& m) { m.set_m_SkillID(1001); }),
         "08 00 10 E9 07", Expect<Msg_CL_MountSkill>([](const Msg_CL_MountSkill& m) { EXPECT_FALSE(m.m_SlotPos()); })},
        {"unmount at the empty position",
         Build<Msg_CL_UnmountSkill>([&](Msg_CL_UnmountSkill& m) { m.set_m_SlotPos(slot(0, 0)); }),
         "08 00 12 04 08 00 10 00"},
        {"swap", Build<Msg_CL_SwapSkill>([&](Msg_CL_SwapSkill& m) {
             // Source and target positions have the same type and differ only by tag, 22 for field
             // 4 and 2A for field 5. Different values in each catch a swap of the two.
             m.set_m_SourceSkillID(11);
             m.set_m_TargetSkillID(12);
             m.set_m_SourcePos(slot(1, 0));
             m.set_m_TargetPos(slot(2, 1));
         }),
         "08 00 10 0B 18 0C 22 04 08 01 10 00 2A 04 08 02 10 01"},
        {"negative robot guid",
         Build<Msg_CL_MountBattleRobot>([](Msg_CL_MountBattleRobot& m) { m.set_m_RobotGuid(-1); }),
         "08 FF FF FF FF FF FF FF FF FF 01 10 00"},
    });
    ExpectDecodings({
        {"source position given twice merges", &typeid(Msg_CL_SwapSkill), "22 04 08 01 10 05 22 02 08 03",
         Expect<Msg_CL_SwapSkill>([](const Msg_CL_SwapSkill& m) {
             // The first occurrence gives 1 and 5, the second gives only 3. The reader goes on
             // with the same object, so 3 replaces 1 and the 5 stays.
             ASSERT_TRUE(m.m_SourcePos());
             EXPECT_EQ(m.m_SourcePos()->m_SkillPos(), 3);
             EXPECT_EQ(m.m_SourcePos()->m_SubPos(), 5);
         })},
    });
}

// Covers requests that name their target by guid or by nickname, where the part not given is left
// out, and requests whose numbers are always sent. The last lines follow an unknown field through
// a decode and an encode.
TEST(LobbyRequests, FriendMailChatAndTeam)
{
    ExpectEncodings({
        {"add friend by guid", Build<Msg_CL_AddFriend>([](Msg_CL_AddFriend& m) { m.set_m_TargetGuid(9); }), "10 09"},
        {"add friend by nickname", Build<Msg_CL_AddFriend>([](Msg_CL_AddFriend& m) { m.set_m_TargetNick("a"); }),
         "0A 01 61"},
        {"add friend of nobody", Fresh<Msg_CL_AddFriend>(), ""},
        {"search by the empty nickname",
         Build<Msg_CL_SearchFriend>([](Msg_CL_SearchFriend& m) { m.set_m_NickName(""); }), "0A 00"},
        {"search by a null nickname", Fresh<Msg_CL_SearchFriend>(), ""},
        {"refuse a friend", Fresh<Msg_CL_ConfirmFriend>(), "08 00 10 00"},
        {"present to nobody", Fresh<Msg_CL_PresentFriendVigor>(), "08 00"},
        {"receive from guid 0", Fresh<Msg_CL_ReceiveFriendVigor>(), "08 00 10 00"},
        {"chat without a target", Build<Msg_CL_SendChat>([](Msg_CL_SendChat& m) { m.set_m_Content("hi"); }),
         "08 00 1A 02 68 69"},
        {"group at its defaults", Fresh<Msg_CL_CreateGroup>(), "08 00"},
        {"group joined automatically", Build<Msg_CL_CreateGroup>([](Msg_CL_CreateGroup& m) { m.set_m_AutoJoin(true); }),
         "08 00 28 01"},
        {"notice", Build<Msg_CL_PublishNotice>([](Msg_CL_PublishNotice& m) {
             // The content is field 2 and the roll number field 3, so the body starts with tag 12
             // and has no field 1.
             m.set_m_Content("abc");
             m.set_m_RollNum(3);
         }),
         "12 03 61 62 63 18 03"},
        {"team by one nickname", Build<Msg_CL_PinviteTeam>([](Msg_CL_PinviteTeam& m) { m.set_m_FirstNick("a"); }),
         "0A 01 61"},
        {"leader of guid 0", Fresh<Msg_CL_GroupChangeLeader>(), ""},
    });
    // The body starts with a field 1 that this message does not know. It must neither fail the
    // decode nor end up in the content.
    auto notice = Decode<Msg_CL_PublishNotice>(FromHex("0A 01 78 12 03 61 62 63 18 03"));
    EXPECT_EQ(Kept(*notice), "0A 01 78");
    // Known fields come first on the way out, so the kept field 1 now follows fields 2 and 3 in
    // spite of its lower number.
    EXPECT_EQ(ToHex(Encode(*notice)), "12 03 61 62 63 18 03 0A 01 78");
}

// Covers the corps requests, mostly with one field set, so that each body shows which fields are
// written regardless. A corps list query sends its two numbers at zero every time, and an empty
// key word adds 1A 00 where a null one adds nothing. An invitation has no such fields, so inviting
// nobody is an empty body.
TEST(LobbyRequests, Corps)
{
    ExpectEncodings({
        {"appoint at zero", Fresh<Msg_CL_CorpsAppoint>(), "08 00 10 00 18 00"},
        {"drink", Build<Msg_CL_DrinkWineWithUser>([](Msg_CL_DrinkWineWithUser& m) { m.set_m_UserGuid(5); }),
         "08 00 10 05"},
        {"corps list with the empty key word",
         Build<Msg_CL_QueryCorpsList>([](Msg_CL_QueryCorpsList& m) { m.set_m_KeyWord(""); }), "08 00 10 00 1A 00"},
        {"corps list with a null key word", Fresh<Msg_CL_QueryCorpsList>(), "08 00 10 00"},
        {"invite by nickname",
         Build<Msg_CL_InviteJoinCorps>([](Msg_CL_InviteJoinCorps& m) { m.set_m_InviteeNickName("a"); }), "12 01 61"},
        {"invite by guid", Build<Msg_CL_InviteJoinCorps>([](Msg_CL_InviteJoinCorps& m) { m.set_m_InviteeGuid(4); }),
         "08 04"},
        {"invite nobody", Fresh<Msg_CL_InviteJoinCorps>(), ""},
        {"declaration only",
         Build<Msg_CL_CorpsUpdateNotice>([](Msg_CL_CorpsUpdateNotice& m) { m.set_m_Declaration("d"); }),
         "08 00 1A 01 64"},
        {"create", Build<Msg_CL_CorpsCreate>([](Msg_CL_CorpsCreate& m) { m.set_m_AllowCostDiamond(true); }),
         "18 00 20 01"},
        {"asylum", Build<Msg_CL_RequestGodAsylum>([](Msg_CL_RequestGodAsylum& m) { m.set_m_AllowCostDiamond(true); }),
         "08 00 10 01"},
        {"name check of null", Fresh<Msg_CL_CheckCorpsName>(), ""},
        {"name check of the empty text",
         Build<Msg_CL_CheckCorpsName>([](Msg_CL_CheckCorpsName& m) { m.set_m_CorpsName(""); }), "0A 00"},
    });
}
