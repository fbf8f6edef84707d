// Bodies of the records that lobby messages share.
#include <gtest/gtest.h>

#include "CodecTestSupport.h"

using namespace MerrowgateMessage;
using namespace CodecTest;

// Each row gives a label, a record, the bytes it must encode to and, in some rows, a check on
// field values. A field header is the field number times 8 plus the wire type, so 08 is field 1 as
// a varint and 42 is field 8 with a length in front. The expected bytes also pin which zero fields
// are written and which are left out, and that differs from record to record.
TEST(SharedRecords, ItemEquipmentAndRoleRecords)
{
    ExpectEncodings({
        {"slot position (1, 1)", Build<SlotPosMsg>([](SlotPosMsg& m) {
             m.set_m_SkillPos(1);
             m.set_m_SubPos(1);
         }),
         "08 01 10 01"},
        {"slot position (0, 0) still written", Fresh<SlotPosMsg>(), "08 00 10 00"},
        {"item with only its id", Build<ItemDataMsg>([](ItemDataMsg& m) { m.set_ItemId(1001); }), "10 E9 07",
         Expect<ItemDataMsg>([](const ItemDataMsg& m) {
             // The zero guid and count leave no bytes, so reading them back has to yield the
             // defaults. The id 1001 is E9 07: 105 with the continuation bit set, then 7, and 105
             // + 7 * 128 = 1001.
             EXPECT_EQ(m.Guid(), 0u);
             EXPECT_EQ(m.Num(), 0);
             EXPECT_TRUE(m.RandAttrList().empty());
         })},
        {"item with guid and count", Build<ItemDataMsg>([](ItemDataMsg& m) {
             m.set_Guid(7);
             m.set_ItemId(1001);
             m.set_Num(5);
         }),
         "08 07 10 E9 07 30 05"},
        {"item with one random attribute", Build<ItemDataMsg>([](ItemDataMsg& m) {
             m.set_ItemId(1001);
             // The attribute becomes field 8 with length 4, and its body 08 03 10 78 carries type
             // 3 and value 120.
             auto& attr = m.RandAttrList().emplace_back();
             attr.set_Type(3);
             attr.set_Value(120);
         }),
         "10 E9 07 42 04 08 03 10 78", Expect<ItemDataMsg>([](const ItemDataMsg& m) {
             // ASSERT leaves the lambda on an empty list, before index 0 is read out of range.
             ASSERT_EQ(m.RandAttrList().size(), 1u);
             EXPECT_EQ(m.RandAttrList()[0].Value(), 120);
         })},
        {"negative attribute value", Build<RandAttrDataInfo>([](RandAttrDataInfo& m) {
             m.set_Type(3);
             // A negative int is sign-extended to 64 bits before it is written, so -5 takes ten
             // bytes: FB, eight times FF, then 01.
             m.set_Value(-5);
         }),
         "08 03 10 FB FF FF FF FF FF FF FF FF 01",
         Expect<RandAttrDataInfo>([](const RandAttrDataInfo& m) { EXPECT_EQ(m.Value(), -5); })},
        {"position with a zero facing", Build<PositionMsg>([](PositionMsg& m) {
             // Floats are fixed 32-bit little-endian values, so 1.0 (0x3F800000) becomes 00 00 80
             // 3F. The third float is never set, yet it goes out as four zero bytes.
             m.set_m_X(1.0f);
             m.set_m_Z(2.0f);
         }),
         "0D 00 00 80 3F 15 00 00 00 40 1D 00 00 00 00"},
        {"robot with one equipment piece", Build<RobotDataMessage>([](RobotDataMessage& m) {
             m.set_RobotGuid(5);
             m.set_RobotId(10);
             m.set_Level(1);
             // The piece is field 5 with a three-byte body that holds just the item id, 2001 as D1
             // 0F. Field 3 is not set here and is still written as 18 00.
             m.Equips().emplace_back().set_ItemId(2001);
         }),
         "08 05 10 0A 18 00 20 01 2A 03 10 D1 0F"},
        {"robot without equipment", Build<RobotDataMessage>([](RobotDataMessage& m) {
             m.set_RobotGuid(5);
             m.set_RobotId(10);
             m.set_Level(1);
         }),
         "08 05 10 0A 18 00 20 01"},
        {"skill with its slot", Build<SkillDataInfo>([](SkillDataInfo& m) {
             m.set_ID(101);
             // The slot is null in a new skill, so it has to be emplaced before the next line
             // reaches through it.
             m.SlotPos().emplace().set_m_SkillPos(1);
             m.SlotPos()->set_m_SubPos(1);
             m.set_Level(2);
         }),
         "08 65 12 04 08 01 10 01 18 02"},
        {"new skill", Fresh<SkillDataInfo>(), "",
         Expect<SkillDataInfo>([](const SkillDataInfo& m) { EXPECT_FALSE(m.SlotPos()); })},
        {"skill in slot (0, 0)", Build<SkillDataInfo>([](SkillDataInfo& m) {
             m.set_ID(101);
             // Presence decides, not value: an emplaced slot with both positions at 0 is written
             // as 12 04 08 00 10 00, while the null slot of a new skill writes nothing.
             m.SlotPos().emplace();
         }),
         "08 65 12 04 08 00 10 00", Expect<SkillDataInfo>([](const SkillDataInfo& m) { EXPECT_TRUE(m.SlotPos()); })},
        {"upgrade at zero", Fresh<UpgradeData>(), "08 00 10 00 18 00 20 00 28 00"},
        {"talent at zero", Fresh<TalentDataMsg>(), "08 00 10 00 18 00 20 00 28 00"},
        {"rebate with null texts", Build<PaymentRebateDataMsg>([](PaymentRebateDataMsg& m) {
             // The number fields 7 to 10 are written even at zero, but a null text leaves no
             // header at all.
             m.set_Id(1);
             m.set_Group(1);
         }),
         "08 01 10 01 38 00 40 00 48 00 50 00",
         Expect<PaymentRebateDataMsg>([](const PaymentRebateDataMsg& m) { EXPECT_FALSE(m.Describe()); })},
        {"rebate with an empty description", Build<PaymentRebateDataMsg>([](PaymentRebateDataMsg& m) {
             m.set_Id(1);
             m.set_Group(1);
             // An empty text is not a null one: it is written as 1A 00, a header with length 0,
             // and has to come back as a present, empty string.
             m.set_Describe("");
         }),
         "08 01 10 01 1A 00 38 00 40 00 48 00 50 00", Expect<PaymentRebateDataMsg>([](const PaymentRebateDataMsg& m) {
             EXPECT_EQ(m.Describe(), std::optional<std::string>(""));
         })},
        {"award item", Build<PaymentRebateDataMsg::AwardItemInfo>([](PaymentRebateDataMsg::AwardItemInfo& m) {
             m.set_m_Id(1001);
             m.set_m_Num(2);
         }),
         "08 E9 07 10 02"},
        {"user summary with null texts", Fresh<UserBaseData>(), "08 00 18 00 28 00 30 00 38 00 40 00 48 00 50 00"},
    });
}

TEST(SharedRecords, FriendRankAndChallengeRecords)
{
    ExpectEncodings({
        {"friend with a null nickname", Fresh<FriendInfoForMsg>(),
         "08 00 18 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00",
         Expect<FriendInfoForMsg>([](const FriendInfoForMsg& m) { EXPECT_FALSE(m.Nickname()); })},
        {"friend with an empty nickname", Build<FriendInfoForMsg>([](FriendInfoForMsg& m) { m.set_Nickname(""); }),
         "08 00 12 00 18 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00"},
        {"fight-score row", Build<FightScoreRankMessage>([](FightScoreRankMessage& m) {
             m.set_m_Rank(1);
             m.set_m_UserGuid(2);
             m.set_m_NickName("ab");
             m.set_m_HeroId(3);
             // 300 does not fit into seven bits: 44 with the continuation bit gives AC, then 02
             // adds 2 * 128.
             m.set_m_FightScore(300);
         }),
         "08 01 10 02 1A 02 61 62 20 03 28 AC 02"},
        {"corps row with every bit of the score set",
         Build<CorpsRankMessage>([](CorpsRankMessage& m) { m.set_m_TotalFightScore(18446744073709551615ull); }),
         "08 00 10 00 20 00 28 FF FF FF FF FF FF FF FF FF 01", Expect<CorpsRankMessage>([](const CorpsRankMessage& m) {
             // All 64 bits need ten varint bytes: nine times FF carry 63 bits and the final 01
             // carries the last one. A reader that stopped at 32 bits would lose the upper half.
             EXPECT_EQ(m.m_TotalFightScore(), 18446744073709551615ull);
         })},
        {"new challenge", Fresh<ChallengeInfoData>(), "18 00 20 00",
         Expect<ChallengeInfoData>([](const ChallengeInfoData& m) {
             // A side that was never emplaced must stay null after decoding, not turn into a side
             // full of zeros.
             EXPECT_FALSE(m.Challenger());
             EXPECT_FALSE(m.Target());
         })},
        {"challenge side with two partners", Build<ChallengeEntityData>([](ChallengeEntityData& m) {
             m.set_UserDamage(9);
             // The first partner is filled before the second is appended, so its reference need
             // not survive growth of the list.
             auto& first = m.PartnerDamage().emplace_back();
             first.set_OwnerId(1);
             first.set_Damage(2);
             auto& second = m.PartnerDamage().emplace_back();
             second.set_OwnerId(3);
             second.set_Damage(4);
         }),
         "08 00 10 00 18 00 20 00 28 00 38 09 42 04 08 01 10 02 42 04 08 03 10 04",
         Expect<ChallengeEntityData>([](const ChallengeEntityData& m) {
             // A repeated field writes one header and length per element, and the elements come
             // back in the order they were written.
             ASSERT_EQ(m.PartnerDamage().size(), 2u);
             EXPECT_EQ(m.PartnerDamage()[0].OwnerId(), 1);
             EXPECT_EQ(m.PartnerDamage()[1].OwnerId(), 3);
             EXPECT_NE(&m.PartnerDamage()[0], &m.PartnerDamage()[1]);
         })},
    });
}
