// The field encoding rules every writer and reader follows: when a field is
// written, how each kind travels, and how a reader stores what it meets.
#include <limits>

#include <gtest/gtest.h>

#include "CodecTestSupport.h"

using namespace MerrowgateMessage;
using namespace CodecTest;

// Each row pins one rule twice: the built message must give the exact body, and the object decoded
// from that body must give it again. Required numbers are written even at zero, optional ones only
// when they differ from zero. Text goes by null or empty instead: a required text is left out only
// when null, while an optional one is also left out when empty. An int32 of -1 is widened to 64
// bits first, so it takes ten varint bytes.
TEST(FieldRules, WhenFieldsAreWritten)
{
    ExpectEncodings({
        {"required int32 -1", Build<Msg_CR_PickUpNpc>([](Msg_CR_PickUpNpc& m) { m.set_npc_id(-1); }),
         "08 FF FF FF FF FF FF FF FF FF 01"},
        {"required int32 0", Fresh<Msg_CR_PickUpNpc>(), "08 00"},
        {"optional numbers and flag at zero", Build<Msg_CRC_Create>([](Msg_CRC_Create& m) {
             // Setting a field to zero counts the same as never touching it here, so four setter
             // calls still give an empty body.
             m.set_guid(0);
             m.set_camp_id(0);
             m.set_scene_start_time(0);
             m.set_is_ai(false);
         }),
         ""},
        {"optional numbers and flag set", Build<Msg_CRC_Create>([](Msg_CRC_Create& m) {
             // The tags show the field numbers: 08, 18, 38 and 40 divided by 8 are fields 1, 3, 7
             // and 8, each with wire type 0.
             m.set_guid(1);
             m.set_camp_id(2);
             m.set_scene_start_time(3);
             m.set_is_ai(true);
         }),
         "08 01 18 02 38 03 40 01"},
        {"optional float 0.0 and -0.0 left out", Build<Msg_CRC_Move>([](Msg_CRC_Move& m) { m.set_body_dir(-0.0f); }),
         "08 00 25 00 00 00 00"},
        {"optional float NaN written",
         Build<Msg_CRC_Move>([](Msg_CRC_Move& m) { m.set_body_dir(std::numeric_limits<float>::quiet_NaN()); }),
         "08 00 25 00 00 00 00 2D 00 00 C0 7F"},
        {"required float 0.0 written", Fresh<Msg_RC_LockFrame>(), "0D 00 00 00 00"},
        {"optional empty text left out", Build<Msg_CR_GmCommand>([](Msg_CR_GmCommand& m) { m.set_content(""); }),
         "08 00"},
        {"required empty text written",
         Build<Msg_RC_CameraEnable>([](Msg_RC_CameraEnable& m) { m.set_camera_name(""); }), "0A 00 10 00"},
        {"required null text left out", Fresh<Msg_RC_CameraEnable>(), "10 00"},
        {"list of three int32", Build<Msg_CRC_SendImpactToEntityPackage>([](auto& m) {
             // Each value gets its own tag 10, so the writer does not pack lists. 300 becomes AC
             // 02: the low seven bits, 44, with the continuation bit, then 2 times 128.
             m.relation_target_id() = {1, -1, 300};
         }),
         "10 01 10 FF FF FF FF FF FF FF FF FF 01 10 AC 02"},
        {"empty list", Fresh<Msg_CRC_SendImpactToEntityPackage>(), ""},
        {"list of uint64", Build<Msg_CL_RequestUsers>([](Msg_CL_RequestUsers& m) { m.m_AlreadyExists() = {~0ull}; }),
         "08 00 10 FF FF FF FF FF FF FF FF FF 01"},
    });
}

// These bodies are ones a reader must accept although the writer would shape most of them
// differently, so they cannot go through ExpectEncodings, which demands the same bytes back.
TEST(FieldRules, HowReadersStoreWhatTheyMeet)
{
    ExpectDecodings({
        {"packed list", &typeid(Msg_CRC_SendImpactToEntityPackage), "12 03 01 02 03",
         Expect<Msg_CRC_SendImpactToEntityPackage>([](const auto& m) {
             // Tag 12 is field 2 with wire type 2: a length of 3, then three bare varints. The
             // same field under tag 10 carries a single value, and both forms end in the same
             // list.
             EXPECT_EQ(m.relation_target_id(), (std::vector<std::int32_t>{1, 2, 3}));
         })},
        {"one field per value", &typeid(Msg_CRC_SendImpactToEntityPackage), "10 01 10 02 10 03",
         Expect<Msg_CRC_SendImpactToEntityPackage>([](const auto& m) {
             EXPECT_EQ(m.relation_target_id(), (std::vector<std::int32_t>{1, 2, 3}));
         })},
        {"a mix of both, apart", &typeid(Msg_CRC_SendImpactToEntityPackage), "10 01 18 01 12 01 02 10 03",
         Expect<Msg_CRC_SendImpactToEntityPackage>([](const auto& m) {
             // Field 3 stands between the pieces of the list, and the packed piece holds only the
             // 2. Values are appended in order of arrival, so the gap does not matter.
             EXPECT_EQ(m.relation_target_id(), (std::vector<std::int32_t>{1, 2, 3}));
             EXPECT_TRUE(m.send_all_user());
         })},
        {"packed flags", &typeid(Msg_LC_EnterCorpsTrainingResult), "0A 03 01 00 02",
         Expect<Msg_LC_EnterCorpsTrainingResult>([](const auto& m) {
             // Any nonzero varint reads as true, which is why the 02 gives a third flag of true.
             EXPECT_EQ(m.m_IsOpenedList(), (std::vector<bool>{true, false, true}));
         })},
        {"packed uint64", &typeid(Msg_CL_RequestUsers), "12 02 05 06", Expect<Msg_CL_RequestUsers>([](const auto& m) {
             EXPECT_EQ(m.m_AlreadyExists(), (std::vector<std::uint64_t>{5, 6}));
         })},
        {"descending order", &typeid(Msg_CRC_Move), "25 00 00 80 3F 1A 05 15 00 00 00 40 10 03 08 09",
         Expect<Msg_CRC_Move>([](const Msg_CRC_Move& m) {
             // Fields arrive as 4, 3, 2, 1 and are written back in ascending order. The
             // sub-message came with one float but leaves with three, because its zero floats are
             // written too: three times five bytes is the length 0F.
             EXPECT_EQ(ToHex(Encode(m)),
                       "08 09 10 03 1A 0F 0D 00 00 00 00 15 00 00 00 40 1D 00 00 00 00 25 00 00 80 3F");
         })},
        {"empty body", &typeid(Msg_CRC_Create), "", Expect<Msg_CRC_Create>([](const Msg_CRC_Create& m) {
             // A field that never arrives keeps the value the constructor gave it, here an empty
             // nickname and not a null one.
             EXPECT_EQ(m.nickname(), std::optional<std::string>(""));
             EXPECT_FALSE(m.mecha());
             EXPECT_EQ(m.guid(), 0u);
         })},
        {"sub-message twice: fields overwrite, lists append", &typeid(Msg_CRC_Create),
         "32 06 08 01 32 02 08 05 32 06 08 02 32 02 08 06", Expect<Msg_CRC_Create>([](const Msg_CRC_Create& m) {
             // The second occurrence is read into the object the first one made. A reader that
             // replaced it would lose equip 5.
             ASSERT_TRUE(m.mecha());
             EXPECT_EQ(m.mecha()->mecha_id(), 2);
             ASSERT_EQ(m.mecha()->equips().size(), 2u);
             EXPECT_EQ(m.mecha()->equips()[0].equip_id(), 5);
             EXPECT_EQ(m.mecha()->equips()[1].equip_id(), 6);
         })},
        {"number twice keeps the second", &typeid(Msg_Ping), "08 01 08 02",
         Expect<Msg_Ping>([](const Msg_Ping& m) { EXPECT_EQ(m.send_ping_time(), 2); })},
        {"text twice keeps the second", &typeid(Msg_CR_GmCommand), "12 01 61 12 01 62",
         Expect<Msg_CR_GmCommand>(
             [](const Msg_CR_GmCommand& m) { EXPECT_EQ(m.content(), std::optional<std::string>("b")); })},
        {"class without fields keeps them all", &typeid(MSG_CL_WatchAdvertisement), "08 01 12 01 61 1D 00 00 80 3F",
         Expect<MSG_CL_WatchAdvertisement>([](const auto& m) { EXPECT_EQ(Kept(m), "08 01 12 01 61 1D 00 00 80 3F"); })},
        {"unknown fields kept in order, written after the known", &typeid(Msg_Ping), "20 01 08 05 12 01 61 20 02",
         Expect<Msg_Ping>([](const Msg_Ping& m) {
             // Only 08 05 belongs to a known field. The rest is stored as raw bytes, with both
             // occurrences of field 4 in place.
             EXPECT_EQ(Kept(m), "20 01 12 01 61 20 02");
             EXPECT_EQ(ToHex(Encode(m)), "08 05 20 01 12 01 61 20 02");
         })},
        {"a non-minimal varint is kept as it stood", &typeid(Msg_Ping), "20 81 00",
         Expect<Msg_Ping>([](const Msg_Ping& m) { EXPECT_EQ(Kept(m), "20 81 00"); })},
    });
    // A list already holding values keeps them; new ones follow.
    Msg_CRC_SendImpactToEntityPackage package;
    package.relation_target_id().push_back(9);
    // Merge reads into an existing object, unlike Decode, which returns a new one. The body brings
    // 1 as a single field and 2 as a packed list of one.
    Codec().Merge(package, FromHex("10 01 12 01 02"));
    EXPECT_EQ(package.relation_target_id(), (std::vector<std::int32_t>{9, 1, 2}));
}
