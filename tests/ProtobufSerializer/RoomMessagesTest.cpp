// Bodies of the room protocol: keep-alive and handshake, the room-side
// records, the client's requests, the relayed messages and the room's pushes.
#include <limits>

#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "ProtobufSerializer/ProtoException.h"

using namespace MerrowgateMessage;
using namespace CodecTest;

namespace {

// Sets only x and z, the two fields this type writes. Each is a header byte and four value bytes,
// so a nested position is always ten bytes long, which is the 0A length that follows a 1A header
// in the bodies below.
Position MakePosition(float x, float z)
{
    Position p;
    p.set_x(x);
    p.set_z(z);
    return p;
}

// Used where a field is left out at zero: NaN compares unequal to everything, zero included, so it
// must still be written. The expected bytes for it are 00 00 C0 7F, the little-endian form of
// 0x7FC00000.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

}

TEST(RoomMessages, KeepAliveAndHandshake)
{
    using RetType = Msg_RC_ShakeHands_Ret::RetType;
    // Numbers are written as varints, seven bits per byte with the lowest first. 5000 is 39 * 128
    // + 8, so it becomes 88 (8 plus the continuation bit) and 27 (39). A signed -1 is extended to
    // 64 bits and takes ten bytes, while the unsigned 32-bit key stops after five. Zeros of these
    // types are written too, as 08 00.
    ExpectEncodings({
        {"ping at 0", Fresh<Msg_Ping>(), "08 00"},
        {"ping at 5000", Build<Msg_Ping>([](Msg_Ping& m) { m.set_send_ping_time(5000); }), "08 88 27"},
        {"negative ping time", Build<Msg_Ping>([](Msg_Ping& m) { m.set_send_ping_time(-1); }),
         "08 FF FF FF FF FF FF FF FF FF 01"},
        {"pong", Build<Msg_Pong>([](Msg_Pong& m) {
             m.set_send_ping_time(5000);
             // A four-byte value: the seven-bit groups of 123456789 are 15, 1A, 6F and 3A from the
             // lowest up, and all but the last carry the continuation bit, giving 95 9A EF 3A.
             m.set_send_pong_time(123456789);
         }),
         "08 88 27 10 95 9A EF 3A"},
        {"key with every bit set", Build<Msg_CR_ShakeHands>([](Msg_CR_ShakeHands& m) { m.set_auth_key(0xFFFFFFFFu); }),
         "08 FF FF FF FF 0F",
         Expect<Msg_CR_ShakeHands>([](const Msg_CR_ShakeHands& m) { EXPECT_EQ(m.auth_key(), 0xFFFFFFFFu); })},
        {"key from a negative signed key",
         Build<Msg_CR_ShakeHands>([](Msg_CR_ShakeHands& m) { m.set_auth_key(std::uint32_t(std::int32_t(-2))); }),
         "08 FE FF FF FF 0F"},
        {"accepted", Fresh<Msg_RC_ShakeHands_Ret>(), "08 00"},
        {"refused", Build<Msg_RC_ShakeHands_Ret>([](Msg_RC_ShakeHands_Ret& m) { m.set_auth_result(RetType::ERROR); }),
         "08 01"},
    });
    // An empty body is a valid message and leaves each field at its default. When a single-value
    // field comes twice the last one counts, so 08 01 followed by 08 00 ends as SUCCESS, the
    // member with the number 0.
    ExpectDecodings({
        {"later value wins", &typeid(Msg_RC_ShakeHands_Ret), "08 01 08 00",
         Expect<Msg_RC_ShakeHands_Ret>(
             [](const Msg_RC_ShakeHands_Ret& m) { EXPECT_EQ(m.auth_result(), RetType::SUCCESS); })},
        {"empty answer", &typeid(Msg_RC_ShakeHands_Ret), "",
         Expect<Msg_RC_ShakeHands_Ret>(
             [](const Msg_RC_ShakeHands_Ret& m) { EXPECT_EQ(m.auth_result(), RetType::SUCCESS); })},
        {"empty ping", &typeid(Msg_Ping), "",
         Expect<Msg_Ping>([](const Msg_Ping& m) { EXPECT_EQ(m.send_ping_time(), 0); })},
        {"empty pong", &typeid(Msg_Pong), "",
         Expect<Msg_Pong>([](const Msg_Pong& m) { EXPECT_EQ(m.send_pong_time(), 0); })},
        {"empty handshake", &typeid(Msg_CR_ShakeHands), "",
         Expect<Msg_CR_ShakeHands>([](const Msg_CR_ShakeHands& m) { EXPECT_EQ(m.auth_key(), 0u); })},
    });
    // An unknown enumeration value fails both ways: after the header on writing.
    Msg_RC_ShakeHands_Ret bad;
    // Only 0 and 1 are used as wire numbers for the result here, so the cast makes a value that
    // has no mapping.
    bad.set_auth_result(static_cast<RetType>(2));
    // The test owns this writer so that the bytes written before the exception can still be looked
    // at.
    ProtoWriter writer;
    EXPECT_THROW(Codec().Encode(bad, writer), ProtoEnumMappingException);
    // 08 is the header of field 1 as a varint (1 * 8 + 0). Nothing is rolled back on failure, so
    // code that catches the exception must not send what the writer holds.
    EXPECT_EQ(ToHex(writer.Data()), "08");
    EXPECT_THROW(Decode<Msg_RC_ShakeHands_Ret>(FromHex("08 02")), ProtoEnumMappingException);
    // A field the type does not have is kept and written after the known ones.
    for (const char* body : {"08 01 10 02 18 07", "18 07 08 01 10 02"}) {
        // 18 07 is field 3 with the value 7. It comes last in one body and first in the other, yet
        // both encode to the same bytes, so the place of an unknown field in the input is not
        // remembered.
        auto pong = Decode<Msg_Pong>(FromHex(body));
        EXPECT_EQ(Kept(*pong), "18 07");
        EXPECT_EQ(ToHex(Encode(*pong)), "08 01 10 02 18 07");
    }
}

// The zero rule differs from type to type. A position writes both coordinates even at zero, a new
// mecha writes nothing at all, and a tower writes its index at zero but leaves out an unset hold
// value.
TEST(RoomMessages, RoomSideRecords)
{
    // Floats take four bytes, lowest first, after a header of wire type 5. 1.5 is 0x3FC00000, so
    // field 1 reads 0D 00 00 C0 3F, and -2.0 is 0xC0000000, so field 2 reads 15 00 00 00 C0.
    ExpectEncodings({
        {"position", Build<Position>([](Position& m) { m = MakePosition(1.5f, -2.0f); }),
         "0D 00 00 C0 3F 15 00 00 00 C0"},
        {"zero position", Fresh<Position>(), "0D 00 00 00 00 15 00 00 00 00"},
        {"position in space", Build<Position3D>([](Position3D& m) {
             // The middle coordinate takes field 2 here, so z moves to field 3 with header 1D. In
             // the two-coordinate type z is field 2, which makes the bodies of the two types not
             // interchangeable.
             m.set_x(1.0f);
             m.set_y(0.5f);
             m.set_z(-3.25f);
         }),
         "0D 00 00 80 3F 15 00 00 00 3F 1D 00 00 50 C0"},
        {"new mecha", Fresh<Msg_MechaInfo>(), "", Expect<Msg_MechaInfo>([](const Msg_MechaInfo& m) {
             // An absent sub-message and an empty list leave no bytes, so they must also read as
             // absent and empty.
             EXPECT_FALSE(m.position());
             EXPECT_TRUE(m.equips().empty());
         })},
        {"mecha with two pieces", Build<Msg_MechaInfo>([](Msg_MechaInfo& m) {
             // 20001 splits into the groups 33, 28 and 1, written A1 9C 01. The position follows
             // as 1A with length 0A.
             m.set_mecha_id(7);
             m.set_mecha_config_id(20001);
             m.set_position(MakePosition(1.5f, -2.0f));
             m.set_face_dirction(3.1415927f);
             m.set_level(3);
             // This piece is finished before the next one is added, because growing the list may
             // move its elements and leave the reference dangling. Its slot stays at zero and is
             // left out, so its body is five bytes long, against seven for the second piece with
             // 18 01.
             auto& first = m.equips().emplace_back();
             first.set_equip_id(5);
             first.set_equip_config_id(1001);
             auto& second = m.equips().emplace_back();
             second.set_equip_id(6);
             second.set_equip_config_id(1002);
             second.set_slot_num(1);
         }),
         "08 07 10 A1 9C 01 1A 0A 0D 00 00 C0 3F 15 00 00 00 C0 25 DB 0F 49 40 28 03 32 05 08 05 10 E9 07 32 07 08 06 "
         "10 EA 07 18 01",
         Expect<Msg_MechaInfo>([](const Msg_MechaInfo& m) {
             // The size is asserted, not just expected, because a failed assertion leaves the
             // lambda before the indexing below could run past the end.
             ASSERT_EQ(m.equips().size(), 2u);
             EXPECT_EQ(m.equips()[0].slot_num(), 0);
             EXPECT_EQ(m.equips()[1].equip_config_id(), 1002);
         })},
        {"tower without a hold value", Build<Msg_PowerTower>([](Msg_PowerTower& m) {
             // The hold value is field 3 and is not set, so the body goes from 10 02 straight to
             // 20 03. The index was not set either but is still written as 08 00.
             m.set_status(2);
             m.set_camp_id(3);
         }),
         "08 00 10 02 20 03"},
        {"tower with a hold value", Build<Msg_PowerTower>([](Msg_PowerTower& m) {
             m.set_index(1);
             m.set_status(1);
             m.set_status_value(40);
             m.set_camp_id(4);
         }),
         "08 01 10 01 18 28 20 04"},
        {"user line without nickname and rewards", Build<Msg_UserStatisticInfo>([](Msg_UserStatisticInfo& m) {
             // Field 2, the nickname, is null and has no bytes, while the unset numbers in fields
             // 4 to 6 are written as zeros. Null is therefore told apart from a value by the
             // missing header.
             m.set_camp_id(3);
             m.set_rank(1);
         }),
         "08 03 18 01 20 00 28 00 30 00", Expect<Msg_UserStatisticInfo>([](const Msg_UserStatisticInfo& m) {
             EXPECT_FALSE(m.nick_name());
             EXPECT_FALSE(m.rewards());
         })},
        {"rewards with one item", Build<Msg_BattleRewards>([](Msg_BattleRewards& m) {
             // 500 is 3 * 128 + 116 and becomes F4 03. The item is a five-byte nested body under
             // 1A; with no items there is no 1A at all, although experience and money are still
             // written as zeros.
             m.set_exp(120);
             m.set_money(500);
             auto& item = m.damage_rewards().emplace_back();
             item.set_item_id(1001);
             item.set_item_count(3);
         }),
         "08 78 10 F4 03 1A 05 08 E9 07 10 03"},
        {"empty rewards", Fresh<Msg_BattleRewards>(), "08 00 10 00"},
    });
    // The first occurrence carries only x and the second only z. If the second replaced the first
    // instead of merging into it, x would be back at 0 and the check for 1.0 would fail.
    ExpectDecodings({
        {"position given twice merges", &typeid(Msg_MechaInfo), "1A 05 0D 00 00 80 3F 1A 05 15 00 00 00 40",
         Expect<Msg_MechaInfo>([](const Msg_MechaInfo& m) {
             ASSERT_TRUE(m.position());
             EXPECT_EQ(m.position()->x(), 1.0f);
             EXPECT_EQ(m.position()->z(), 2.0f);
         })},
    });
}

TEST(RoomMessages, ClientToRoomRequests)
{
    // Types without fields encode to an empty body. A mecha index of 0 is left out, but a GM type
    // of 0 and an unforced quit are written as 08 00. Null GM content has no bytes and is expected
    // to read back as an empty string, not as null.
    ExpectEncodings({
        {"enter scene", Fresh<Msg_CR_EnterScene>(), ""},
        {"observer", Fresh<Msg_CR_Observer>(), ""},
        {"give up", Fresh<Msg_CR_GiveUpBattle>(), ""},
        {"mecha choice at index 0",
         Build<Msg_CR_ChooseMecha>([](Msg_CR_ChooseMecha& m) { m.set_mecha_config_id(20001); }), "10 A1 9C 01"},
        {"mecha choice at index 2", Build<Msg_CR_ChooseMecha>([](Msg_CR_ChooseMecha& m) {
             // The same choice as in the entry before, with a non-zero index: now 08 02 comes in
             // front of the configuration id.
             m.set_mecha_index(2);
             m.set_mecha_config_id(20001);
         }),
         "08 02 10 A1 9C 01"},
        {"GM reset", Fresh<Msg_CR_GmCommand>(), "08 00"},
        {"GM command", Build<Msg_CR_GmCommand>([](Msg_CR_GmCommand& m) {
             m.set_type(2);
             m.set_content("abc");
         }),
         "08 02 12 03 61 62 63"},
        {"GM command with null content",
         Build<Msg_CR_GmCommand>([](Msg_CR_GmCommand& m) { m.set_content(std::nullopt); }), "08 00",
         Expect<Msg_CR_GmCommand>(
             [](const Msg_CR_GmCommand& m) { EXPECT_EQ(m.content(), std::optional<std::string>("")); })},
        {"quit", Fresh<Msg_CR_Quit>(), "08 00"},
        {"forced quit", Build<Msg_CR_Quit>([](Msg_CR_Quit& m) { m.set_is_force(true); }), "08 01"},
        {"relive", Build<Msg_CR_UserRelive>([](Msg_CR_UserRelive& m) { m.set_room_id(1); }), "08 01"},
        {"dialog closed", Build<Msg_CR_DlgClosed>([](Msg_CR_DlgClosed& m) { m.set_dialog_id(12); }), "08 0C"},
        {"graphic state", Build<Msg_CR_SyncCharacterGfxState>([](Msg_CR_SyncCharacterGfxState& m) {
             m.set_obj_id(7);
             // The flags are combined into one number, so 1 | 4 travels as the single varint 05.
             m.set_gfx_state(1 | 4);
         }),
         "08 07 10 05"},
        {"move to a point", Build<Msg_CR_UserMoveToPos>([](Msg_CR_UserMoveToPos& m) {
             // Four different values fill fields 1 to 4, so swapping target and current position,
             // or x and z, would change the bytes.
             m.set_target_pos_x(1);
             m.set_target_pos_z(2);
             m.set_cur_pos_x(3);
             m.set_cur_pos_z(4);
         }),
         "0D 00 00 80 3F 15 00 00 00 40 1D 00 00 40 40 25 00 00 80 40"},
        {"move to attack", Build<Msg_CR_UserMoveToAttack>([](Msg_CR_UserMoveToAttack& m) {
             // The id is a varint in field 1, but the range and the coordinates are fixed
             // four-byte floats: 2.5 is 0x40200000, written 00 00 20 40.
             m.set_target_id(42);
             m.set_attack_range(2.5f);
             m.set_cur_pos_x(10);
             m.set_cur_pos_z(-4);
         }),
         "08 2A 15 00 00 20 40 1D 00 00 20 41 25 00 00 80 C0"},
        {"pick up with a negative id", Build<Msg_CR_PickUpNpc>([](Msg_CR_PickUpNpc& m) { m.set_npc_id(-1); }),
         "08 FF FF FF FF FF FF FF FF FF 01"},
    });
    // The class is picked at run time from its type_info, so one loop serves all three types. None
    // of them has a field 1, so 08 05 must be kept as unknown and come back unchanged.
    for (const std::type_info* type :
         {&typeid(Msg_CR_EnterScene), &typeid(Msg_CR_Observer), &typeid(Msg_CR_GiveUpBattle)}) {
        auto decoded = DecodeAs(*type, FromHex("08 05"));
        EXPECT_EQ(Kept(*decoded), "08 05");
        EXPECT_EQ(ToHex(Encode(*decoded)), "08 05");
    }
}

TEST(RoomMessages, RelayedMovement)
{
    // Shared by the single move and both packages, so that the nested bytes can be checked against
    // the same moveBody text.
    auto move = [](Msg_CRC_Move& m) {
        m.set_send_time(1000);
        m.set_role_id(12);
        // The position is optional and has to be created with emplace before the next line may
        // reach through it.
        m.position().emplace().set_x(1.0f);
        m.position()->set_z(2.5f);
    };
    // 1000 is E8 07. The position has four floats, of which only the first and third are set, and
    // the other two are written as zeros: 0F bytes in all. The whole body has 3 + 2 + 2 + 15 + 5 =
    // 27 bytes, hence the length 1B in the packages.
    const std::string moveBody = "08 E8 07 10 0C 1A 0F 0D 00 00 80 3F 15 00 00 00 00 1D 00 00 20 40 25 00 00 00 00";
    ExpectEncodings({
        {"move", Build<Msg_CRC_Move>(move), moveBody},
        {"package of one move",
         Build<Msg_CRC_MovePackage>([&](Msg_CRC_MovePackage& m) { move(m.move_msgs().emplace_back()); }),
         "0A 1B " + moveBody},
        {"package of two moves in order", Build<Msg_CRC_MovePackage>([&](Msg_CRC_MovePackage& m) {
             move(m.move_msgs().emplace_back());
             // Without a position this move shrinks to nine bytes: the zero send time, the role
             // and one zero float. Field 3 is missing, which the check sees as an absent position.
             m.move_msgs().emplace_back().set_role_id(13);
         }),
         "0A 1B " + moveBody + " 0A 09 08 00 10 0D 25 00 00 00 00",
         Expect<Msg_CRC_MovePackage>([](const Msg_CRC_MovePackage& m) {
             ASSERT_EQ(m.move_msgs().size(), 2u);
             EXPECT_EQ(m.move_msgs()[0].role_id(), 12);
             EXPECT_EQ(m.move_msgs()[1].role_id(), 13);
             EXPECT_FALSE(m.move_msgs()[1].position());
         })},
        {"empty package", Fresh<Msg_CRC_MovePackage>(), "",
         Expect<Msg_CRC_MovePackage>([](const Msg_CRC_MovePackage& m) { EXPECT_TRUE(m.move_msgs().empty()); })},
        {"face at zero", Fresh<Msg_CRC_Face>(), "15 00 00 00 00"},
        {"obstacle as the client builds it", Build<Msg_CRC_MoveMeetObstacle>([](Msg_CRC_MoveMeetObstacle& m) {
             // The role is never set and its field 2 is left out, so the body steps from 08 05 to
             // 1D. A reader gets 0 for it.
             m.set_send_time(5);
             m.set_cur_pos_x(1);
             m.set_cur_pos_z(2);
         }),
         "08 05 1D 00 00 80 3F 25 00 00 00 40",
         Expect<Msg_CRC_MoveMeetObstacle>([](const Msg_CRC_MoveMeetObstacle& m) { EXPECT_EQ(m.role_id(), 0); })},
        {"move start without its position", Fresh<Msg_CRC_MoveStart>(), "08 00 25 00 00 00 00 28 00",
         Expect<Msg_CRC_MoveStart>([](const Msg_CRC_MoveStart& m) { EXPECT_FALSE(m.position()); })},
        {"move stop", Build<Msg_CRC_MoveStop>([](Msg_CRC_MoveStop& m) {
             // Once a position is set it is nested with its own length. In the move start above,
             // which has none, field 3 is simply missing, not written as an empty body.
             m.set_role_id(3);
             m.set_position(MakePosition(1, 2));
         }),
         "08 00 10 03 1A 0A 0D 00 00 80 3F 15 00 00 00 40"},
        {"graphics move start without its position", Fresh<Msg_CRC_GfxControlMoveStart>(), "08 00 10 00 18 00 20 00"},
        {"graphics move stop without its position", Fresh<Msg_CRC_GfxControlMoveStop>(),
         "08 00 10 00 18 00 20 00 2D 00 00 00 00",
         Expect<Msg_CRC_GfxControlMoveStop>([](const Msg_CRC_GfxControlMoveStop& m) { EXPECT_FALSE(m.target_pos()); })},
    });
    // 38 09 is field 7, which this type does not know. It stands before the float in the input and
    // is moved behind it on writing.
    auto kept = Decode<Msg_CRC_Face>(FromHex("38 09 15 00 00 80 3F"));
    EXPECT_EQ(Kept(*kept), "38 09");
    EXPECT_EQ(ToHex(Encode(*kept)), "15 00 00 80 3F 38 09");
}

TEST(RoomMessages, RelayedSkillsImpactsAndEntities)
{
    // Which defaults are written is fixed per type and field, so these bodies pin it down: a new
    // create is empty, whereas a summon writes a long row of zeros. A change to either side of
    // that rule shows up here as extra or missing headers.
    ExpectEncodings({
        {"empty create", Fresh<Msg_CRC_Create>(), "", Expect<Msg_CRC_Create>([](const Msg_CRC_Create& m) {
             // The nickname starts as an empty string rather than null, and even so it adds no
             // bytes.
             EXPECT_EQ(m.nickname(), std::optional<std::string>(""));
             EXPECT_FALSE(m.mecha());
         })},
        {"scene start time -1", Build<Msg_CRC_Create>([](Msg_CRC_Create& m) { m.set_scene_start_time(-1); }),
         "38 FF FF FF FF FF FF FF FF FF 01",
         Expect<Msg_CRC_Create>([](const Msg_CRC_Create& m) { EXPECT_EQ(m.scene_start_time(), -1); })},
        {"null nickname left out", Build<Msg_CRC_Create>([](Msg_CRC_Create& m) {
             // Null and empty nicknames are both left out, so a receiver cannot tell them apart
             // and gets an empty string in either case. The camp is set to show that the fields
             // after it are still written.
             m.set_nickname(std::nullopt);
             m.set_camp_id(3);
         }),
         "18 03", Expect<Msg_CRC_Create>([](const Msg_CRC_Create& m) {
             EXPECT_EQ(m.nickname(), std::optional<std::string>(""));
         })},
        {"target change to none", Build<Msg_CRC_ChangeTarget>([](Msg_CRC_ChangeTarget& m) {
             m.set_role_id(12);
             // A negative id is an ordinary value, not an absent one, and takes the full ten
             // bytes.
             m.set_target_role_id(-1);
         }),
         "08 0C 10 FF FF FF FF FF FF FF FF FF 01",
         Expect<Msg_CRC_ChangeTarget>([](const Msg_CRC_ChangeTarget& m) { EXPECT_EQ(m.target_role_id(), -1); })},
        {"package with targets only",
         Build<Msg_CRC_SendImpactToEntityPackage>([](Msg_CRC_SendImpactToEntityPackage& m) {
             // Lists of numbers are written unpacked, with a header for each element: 10 03 and
             // then 10 07.
             m.relation_target_id() = {3, 7};
         }),
         "10 03 10 07"},
        {"summon with an empty model", Build<Msg_CRC_SummonNpc>([](Msg_CRC_SummonNpc& m) {
             m.set_npc_id(-1);
             m.set_owner_id(-1);
             // An empty model is written as 32 00, while a null one has no field 6 at all. Here
             // the two stay apart on the wire, unlike the nickname of the create message.
             m.set_model_prefab("");
         }),
         "08 FF FF FF FF FF FF FF FF FF 01 10 FF FF FF FF FF FF FF FF FF 01 18 00 20 00 28 00 32 00 38 00 40 00 48 00 "
         "55 00 00 00 00 5D 00 00 00 00 65 00 00 00 00",
         Expect<Msg_CRC_SummonNpc>([](const Msg_CRC_SummonNpc& m) {
             EXPECT_EQ(m.npc_id(), -1);
             EXPECT_EQ(m.owner_id(), -1);
             EXPECT_EQ(m.model_prefab(), std::optional<std::string>(""));
             EXPECT_FALSE(m.ai_params());
         })},
        {"summon with a null model", Fresh<Msg_CRC_SummonNpc>(),
         "08 00 10 00 18 00 20 00 28 00 38 00 40 00 48 00 55 00 00 00 00 5D 00 00 00 00 65 00 00 00 00",
         Expect<Msg_CRC_SummonNpc>([](const Msg_CRC_SummonNpc& m) { EXPECT_FALSE(m.model_prefab()); })},
        {"skill that is not a loop", Build<Msg_CRC_Skill>([](Msg_CRC_Skill& m) { m.set_remain_num(1); }),
         "08 00 18 00 2D 00 00 00 00 35 00 00 00 00 40 01"},
        {"own character's skill stop", Build<Msg_CRC_StopSkill>([](Msg_CRC_StopSkill& m) { m.set_skill_id(7); }),
         "10 07"},
        {"impacts keep their order", Build<Msg_CRC_SendImpactToEntityPackage>([](Msg_CRC_SendImpactToEntityPackage& m) {
             // Each impact is 24 bytes long, the length 18: four two-byte fields, eleven bytes for
             // the duration of -1 and five for a zero float. The target ids 1 to 3 differ, so a
             // changed order would be noticed.
             for (int i = 1; i <= 3; ++i) {
                 auto& impact = m.impact_msgs().emplace_back();
                 impact.set_target_id(i);
                 impact.set_duration(-1);
             }
         }),
         "0A 18 08 00 10 01 18 00 20 00 28 FF FF FF FF FF FF FF FF FF 01 3D 00 00 00 00 "
         "0A 18 08 00 10 02 18 00 20 00 28 FF FF FF FF FF FF FF FF FF 01 3D 00 00 00 00 "
         "0A 18 08 00 10 03 18 00 20 00 28 FF FF FF FF FF FF FF FF FF 01 3D 00 00 00 00",
         Expect<Msg_CRC_SendImpactToEntityPackage>([](const Msg_CRC_SendImpactToEntityPackage& m) {
             ASSERT_EQ(m.impact_msgs().size(), 3u);
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(m.impact_msgs()[std::size_t(i)].target_id(), i + 1);
         })},
    });
    // Reading accepts both list forms although writing uses only one. In 12 02 03 07 the header
    // means field 2 with a length, and the two bytes after the length are the elements 3 and 7.
    ExpectDecodings({
        {"packed target list", &typeid(Msg_CRC_SendImpactToEntityPackage), "12 02 03 07",
         Expect<Msg_CRC_SendImpactToEntityPackage>([](const Msg_CRC_SendImpactToEntityPackage& m) {
             EXPECT_EQ(m.relation_target_id(), (std::vector<std::int32_t>{3, 7}));
         })},
        {"packed and single targets mixed", &typeid(Msg_CRC_SendImpactToEntityPackage),
         "10 01 12 02 03 07 20 00 10 09 12 00",
         Expect<Msg_CRC_SendImpactToEntityPackage>([](const Msg_CRC_SendImpactToEntityPackage& m) {
             // The pieces are joined in the order they arrive: 1, then the packed 3 and 7, then 9
             // from after the unknown field 4. The closing 12 00 is a packed run of no elements
             // and adds nothing.
             EXPECT_EQ(m.relation_target_id(), (std::vector<std::int32_t>{1, 3, 7, 9}));
             EXPECT_EQ(Kept(m), "20 00");
         })},
    });
}

TEST(RoomMessages, SceneEntryUsersAndMechas)
{
    // The guid 4294967296 is 2 to the power 32: four groups of zero bits, then 16, so 80 80 80 80
    // 10. Its low 32 bits are all zero, so a zero test that narrowed the value would wrongly leave
    // it out.
    ExpectEncodings({
        {"position correction", Build<Msg_RC_AdjustPosition>([](Msg_RC_AdjustPosition& m) {
             m.set_role_id(7);
             m.set_x(1.5f);
             m.set_z(-2.0f);
         }),
         "08 07 15 00 00 C0 3F 1D 00 00 00 C0"},
        {"choice accepted", Fresh<Msg_RC_ChooseMechaResult>(), ""},
        {"choice refused", Build<Msg_RC_ChooseMechaResult>([](Msg_RC_ChooseMechaResult& m) { m.set_result(2); }),
         "08 02"},
        {"no mecha chosen",
         Build<Msg_RC_EnterSceneResult>([](Msg_RC_EnterSceneResult& m) { m.set_cur_mecha_index(-1); }),
         "08 FF FF FF FF FF FF FF FF FF 01",
         Expect<Msg_RC_EnterSceneResult>([](const Msg_RC_EnterSceneResult& m) { EXPECT_EQ(m.cur_mecha_index(), -1); })},
        {"guid with only a high bit", Build<Msg_RC_Enter>([](Msg_RC_Enter& m) { m.set_guid(4294967296ull); }),
         "08 00 10 80 80 80 80 10 18 00 20 00 35 00 00 00 00 38 00 45 00 00 00 00",
         Expect<Msg_RC_Enter>([](const Msg_RC_Enter& m) { EXPECT_FALSE(m.position()); })},
        {"standing user", Build<Msg_RC_UserMove>([](Msg_RC_UserMove& m) { m.set_role_id(3); }),
         "08 03 15 00 00 00 00 1D 00 00 00 00 20 00"},
        {"negative zero left out, NaN written", Build<Msg_RC_UserMove>([](Msg_RC_UserMove& m) {
             m.set_role_id(3);
             // Negative zero compares equal to zero and is left out like it, so its sign does not
             // reach the other side. NaN on the next line fails that comparison and is written as
             // field 6.
             m.set_move_direction(-0.0f);
             m.set_face_direction(NaN);
         }),
         "08 03 15 00 00 00 00 1D 00 00 00 00 20 00 35 00 00 C0 7F"},
        {"property package", Build<Msg_RC_SyncPropertyPackage>([](Msg_RC_SyncPropertyPackage& m) {
             // One element of eight bytes. The third field is not set but still appears as 18 00
             // between the health and the state.
             auto& p = m.properties().emplace_back();
             p.set_role_id(5);
             p.set_hp(100);
             p.set_state(8);
         }),
         "0A 08 08 05 10 64 18 00 20 08"},
        {"revive without a position", Fresh<Msg_RC_Revive>(), "08 00 10 00 18 00 20 00 35 00 00 00 00"},
        {"partner without a position", Fresh<Msg_RC_CreatePartner>(), "08 00 10 00 25 00 00 00 00 28 00"},
    });
    // The explicit zero in 08 00 survives the round trip together with the unknown field 6, so a
    // zero index is written here and not dropped.
    auto result = Decode<Msg_RC_EnterSceneResult>(FromHex("08 00 30 05"));
    EXPECT_EQ(Kept(*result), "30 05");
    EXPECT_EQ(ToHex(Encode(*result)), "08 00 30 05");

    // Decoding into a package that already holds elements appends after them.
    Msg_RC_SyncPropertyPackage package;
    package.properties().emplace_back().set_role_id(1);
    // The body holds two elements, one of eight bytes for role 5 with 100 health and one of two
    // bytes for role 6. With the role 1 entry added beforehand that makes three; replacing the
    // list would leave two.
    Codec().Merge(package, FromHex("0A 08 08 05 10 64 18 00 20 08 0A 02 08 06"));
    ASSERT_EQ(package.properties().size(), 3u);
    EXPECT_EQ(package.properties()[0].role_id(), 1);
    EXPECT_EQ(package.properties()[1].hp(), 100);
    EXPECT_EQ(package.properties()[2].role_id(), 6);
}

TEST(RoomMessages, NpcsSkillsAndImpacts)
{
    // Fields at zero are handled one by one even within a message: an NPC facing leaves out an id
    // of 0 but writes a direction of 0.
    ExpectEncodings({
        {"killing hit", Build<Msg_RC_ImpactDamage>([](Msg_RC_ImpactDamage& m) {
             m.set_role_id(5);
             m.set_attacker_id(9);
             m.set_is_killer(true);
             // Health may go below zero. -120 ends in the seven bits 08, so its varint starts with
             // 88 and is then filled up to ten bytes by the sign.
             m.set_hp(-120);
         }),
         "08 05 10 09 18 01 30 88 FF FF FF FF FF FF FF FF 01"},
        {"NPC facing without an id", Build<Msg_RC_NpcFace>([](Msg_RC_NpcFace& m) { m.set_face_direction(1.5f); }),
         "15 00 00 C0 3F"},
        {"NPC facing zero", Build<Msg_RC_NpcFace>([](Msg_RC_NpcFace& m) { m.set_npc_id(12); }), "08 0C 15 00 00 00 00"},
        {"standing NPC", Build<Msg_RC_NpcMove>([](Msg_RC_NpcMove& m) {
             m.set_npc_id(3);
             m.set_cur_pos_x(10);
             m.set_cur_pos_z(20);
             m.set_velocity(3.5f);
             m.set_move_mode(1);
             // Only the negative zero target is missing from the body, which goes on with the
             // velocity in field 10 (header 55) and the mode in field 11 (header 58).
             m.set_target_pos_x(-0.0f);
         }),
         "08 03 15 00 00 20 41 1D 00 00 A0 41 20 00 55 00 00 60 40 58 01"},
        {"NPC moving with a NaN factor",
         Build<Msg_RC_NpcMove>([](Msg_RC_NpcMove& m) { m.set_velocity_coefficient(NaN); }),
         "08 00 15 00 00 00 00 1D 00 00 00 00 20 00 4D 00 00 C0 7F"},
        {"NPC without placement row", Build<Msg_RC_CreateNpc>([](Msg_RC_CreateNpc& m) {
             m.set_npc_id(40);
             // The -1 is written in full, so it reaches the receiver as a real number and not as a
             // missing field.
             m.set_unit_id(-1);
             m.set_cur_pos(MakePosition(2, -4));
             m.set_link_id(52);
         }),
         "08 28 10 FF FF FF FF FF FF FF FF FF 01 1A 0A 0D 00 00 00 40 15 00 00 80 C0 25 00 00 00 00 28 34"},
        {"NPC without position", Build<Msg_RC_CreateNpc>([](Msg_RC_CreateNpc& m) {
             // The missing position drops out of the body, whereas the link id, also not set, is
             // still written as 28 00.
             m.set_npc_id(40);
             m.set_unit_id(7);
         }),
         "08 28 10 07 25 00 00 00 00 28 00",
         Expect<Msg_RC_CreateNpc>([](const Msg_RC_CreateNpc& m) { EXPECT_FALSE(m.cur_pos()); })},
        {"NPC skill without position", Fresh<Msg_RC_NpcSkill>(), "08 00 10 00 25 00 00 00 00",
         Expect<Msg_RC_NpcSkill>([](const Msg_RC_NpcSkill& m) { EXPECT_FALSE(m.stand_pos()); })},
        {"drop with empty texts", Build<Msg_RC_DropNpc>([](Msg_RC_DropNpc& m) {
             // In 20 28 28 00 the first 28 is the value 40 of field 4 and the second is the header
             // of field 5. The three texts are left out and are expected to read as empty strings,
             // not null.
             m.set_npc_id(41);
             m.set_link_id(52);
             m.set_from_npc_id(40);
             m.set_drop_num(50);
         }),
         "08 29 10 34 18 00 20 28 28 00 30 32", Expect<Msg_RC_DropNpc>([](const Msg_RC_DropNpc& m) {
             EXPECT_EQ(m.model(), std::optional<std::string>(""));
             EXPECT_EQ(m.effect(), std::optional<std::string>(""));
             EXPECT_EQ(m.path(), std::optional<std::string>(""));
         })},
        {"coefficient zero", Build<Msg_RC_UpdateCoefficient>([](Msg_RC_UpdateCoefficient& m) { m.set_obj_id(7); }),
         "08 07 15 00 00 00 00"},
    });
    ExpectDecodings({
        {"empty NPC facing", &typeid(Msg_RC_NpcFace), "", Expect<Msg_RC_NpcFace>([](const Msg_RC_NpcFace& m) {
             EXPECT_EQ(m.npc_id(), 0);
             EXPECT_EQ(m.face_direction(), 0.0f);
         })},
    });
    // Fields 4 and 5 do not exist: kept, and written after the known fields.
    auto damage = Decode<Msg_RC_ImpactDamage>(FromHex("20 09 08 05 10 09 18 01 30 00"));
    // The unknown field came first in the input; the known ones are unaffected by it, including
    // the health of 0 that is written again as 30 00.
    EXPECT_EQ(Kept(*damage), "20 09");
    EXPECT_EQ(ToHex(Encode(*damage)), "08 05 10 09 18 01 30 00 20 09");
}

TEST(RoomMessages, BattleStateAndResults)
{
    ExpectEncodings({
        {"statistics at zero", Fresh<Msg_RC_SyncCombatStatisticInfo>(), "08 00 10 00 18 00 20 00 28 00"},
        {"PvP tallies with empty names", Build<Msg_RC_PvpCombatInfo>([](Msg_RC_PvpCombatInfo& m) {
             // Both names are set to empty strings and give 2A 00 and 32 00. In the next entry
             // they are null and the body ends after the four zero tallies.
             m.set_killer_nickname("");
             m.set_killed_nickname("");
         }),
         "08 00 10 00 18 00 20 00 2A 00 32 00"},
        {"PvP tallies with null names", Fresh<Msg_RC_PvpCombatInfo>(), "08 00 10 00 18 00 20 00",
         Expect<Msg_RC_PvpCombatInfo>([](const Msg_RC_PvpCombatInfo& m) { EXPECT_FALSE(m.killer_nickname()); })},
        {"new battle info", Fresh<Msg_RC_BattleInfo>(), "", Expect<Msg_RC_BattleInfo>([](const Msg_RC_BattleInfo& m) {
             EXPECT_TRUE(m.global_mecha().empty());
             EXPECT_TRUE(m.power_tower().empty());
             EXPECT_FALSE(m.power_resource());
         })},
        {"result without users and pilot",
         Build<Msg_RC_SyncBattleResult>([](Msg_RC_SyncBattleResult& m) { m.set_win_campid(3); }), "08 03 18 00",
         Expect<Msg_RC_SyncBattleResult>([](const Msg_RC_SyncBattleResult& m) {
             // No users means no field 2, so the body goes from the winning camp straight to field
             // 3, which is written even at zero.
             EXPECT_TRUE(m.user_statistics().empty());
             EXPECT_FALSE(m.pilot());
         })},
    });
    // The first pilot body gives 5 and 7, the second only 6 for its field 1. Merging takes the
    // later 6 and keeps the 7, which the second body does not mention.
    ExpectDecodings({
        {"pilot given twice merges", &typeid(Msg_RC_SyncBattleResult), "22 04 08 05 10 07 22 02 08 06",
         Expect<Msg_RC_SyncBattleResult>([](const Msg_RC_SyncBattleResult& m) {
             ASSERT_TRUE(m.pilot());
             EXPECT_EQ(m.pilot()->dan_integral(), 6);
             EXPECT_EQ(m.pilot()->maintenance_costs(), 7);
         })},
    });
    // The same three fields in two orders must encode to equal bytes, since writing follows the
    // message's own order and not that of the input. 12 00 is one user entry with an empty body.
    EXPECT_EQ(Encode(*Decode<Msg_RC_SyncBattleResult>(FromHex("18 01 08 03 12 00"))),
              Encode(*Decode<Msg_RC_SyncBattleResult>(FromHex("08 03 12 00 18 01"))));
}

TEST(RoomMessages, UserBattleInfo)
{
    // A new update writes only the role and field 4. The guid is left out at zero, but one with
    // only bit 32 set must still be written.
    ExpectEncodings({
        {"new update", Fresh<Msg_RC_UpdateUserBattleInfo>(), "08 00 20 00"},
        {"guid with only a high bit",
         Build<Msg_RC_UpdateUserBattleInfo>([](Msg_RC_UpdateUserBattleInfo& m) { m.set_guid(4294967296ull); }),
         "08 00 10 80 80 80 80 10 20 00"},
        {"corps at its defaults",
         Build<Msg_RC_UpdateUserBattleInfo>([](Msg_RC_UpdateUserBattleInfo& m) { m.CorpsInfo().emplace(); }),
         "08 00 20 00 5A 00", Expect<Msg_RC_UpdateUserBattleInfo>([](const Msg_RC_UpdateUserBattleInfo& m) {
             // A present corps with nothing but defaults is written as 5A 00, and that empty body
             // is what tells it from an absent one. The check therefore asks for presence before
             // looking inside.
             ASSERT_TRUE(m.CorpsInfo());
             EXPECT_EQ(m.CorpsInfo()->CorpsName(), std::optional<std::string>(""));
             EXPECT_EQ(m.CorpsInfo()->CorpsLevel(), 0);
         })},
        {"legacy at zero", Fresh<Msg_RC_UpdateUserBattleInfo::LegacyInfo>(), "08 00 10 00 18 00 20 00"},
        {"fashion at zero", Fresh<Msg_RC_UpdateUserBattleInfo::FashionInfo>(), "08 00 10 00 18 00"},
        {"stones", Build<Msg_RC_UpdateUserBattleInfo::LegacySlotDataMsg>([](auto& m) {
             m.StoneItemId() = {5, 7};
         }),
         "08 05 08 07"},
        {"whole update", Build<Msg_RC_UpdateUserBattleInfo>([](Msg_RC_UpdateUserBattleInfo& m) {
             m.set_role_id(1);
             // Legacy is filled in before fashion, yet the bytes carry fashion first, as field 6
             // (32 0C), and legacy after it, as field 7 (3A 0C). The order of the setter calls has
             // no effect on the output.
             auto& legacy = m.legacy_info().emplace_back();
             legacy.set_legacy_IsUnlock(true);
             // The slot data is optional, so it is created first and then given its stone; it ends
             // up as 2A 02 08 03 inside the legacy body.
             legacy.SlotData().emplace().StoneItemId().push_back(3);
             m.fashion_info().emplace_back().RandAttrList().emplace_back().set_Value(2);
             m.CorpsInfo().emplace().set_CorpsName("c");
         }),
         "08 01 20 00 32 0C 08 00 10 00 18 00 2A 04 08 00 10 02 3A 0C 08 00 10 00 18 00 20 01 2A 02 08 03 5A 03 0A 01 "
         "63"},
    });
    // Stones are written one header at a time, as above, but a packed run has to give the same
    // list.
    ExpectDecodings({
        {"packed stones", &typeid(Msg_RC_UpdateUserBattleInfo::LegacySlotDataMsg), "0A 02 05 07",
         Expect<Msg_RC_UpdateUserBattleInfo::LegacySlotDataMsg>([](const auto& m) {
             EXPECT_EQ(m.StoneItemId(), (std::vector<std::int32_t>{5, 7}));
         })},
    });
}

TEST(RoomMessages, SceneDirectionCameraAndInterface)
{
    // The colour is unsigned, so 0xFF000080 takes five bytes, 80 81 80 F8 0F, although its top bit
    // is set; a signed 32-bit value would be extended to ten. A null wall name is left out, while
    // the flag beside it is written as zero.
    ExpectEncodings({
        {"camera distance zero", Fresh<Msg_RC_CameraDistance>(), "0D 00 00 00 00 10 00"},
        {"countdowns", Build<Msg_RC_StartCountDown>([](Msg_RC_StartCountDown& m) {
             // 10 fits in one byte, and 600 is 4 * 128 + 88, which gives D8 04.
             m.set_count_down_to_start(10);
             m.set_count_down_to_end(600);
         }),
         "08 0A 10 D8 04"},
        {"wall without a name", Fresh<Msg_RC_ShowWall>(), "10 00",
         Expect<Msg_RC_ShowWall>([](const Msg_RC_ShowWall& m) { EXPECT_FALSE(m.wall_name()); })},
        {"rim colour",
         Build<Msg_RC_SetBlockedShader>([](Msg_RC_SetBlockedShader& m) { m.set_rim_color_1(0xFF000080u); }),
         "08 80 81 80 F8 0F 15 00 00 00 00 1D 00 00 00 00 20 00 2D 00 00 00 00 35 00 00 00 00",
         Expect<Msg_RC_SetBlockedShader>(
             [](const Msg_RC_SetBlockedShader& m) { EXPECT_EQ(m.rim_color_1(), 0xFF000080u); })},
        {"event without arguments", Build<Msg_RC_PublishEvent>([](Msg_RC_PublishEvent& m) {
             m.set_ev_name("ge_x");
             m.set_group("ui");
         }),
         "08 00 12 04 67 65 5F 78 1A 02 75 69",
         Expect<Msg_RC_PublishEvent>([](const Msg_RC_PublishEvent& m) { EXPECT_TRUE(m.args().empty()); })},
        {"typed arguments", Build<Msg_RC_SendGfxMessage>([](Msg_RC_SendGfxMessage& m) {
             // The first argument has six bytes: the type and the text 42 as characters, not as a
             // number. The second has only a type, and its null text must not come back as an
             // empty string.
             auto& a = m.args().emplace_back();
             a.set_val_type(1);
             a.set_str_val("42");
             m.args().emplace_back().set_val_type(7);
         }),
         "08 00 22 06 08 01 12 02 34 32 22 02 08 07", Expect<Msg_RC_SendGfxMessage>([](const Msg_RC_SendGfxMessage& m) {
             ASSERT_EQ(m.args().size(), 2u);
             EXPECT_FALSE(m.args()[1].str_val());
         })},
        {"prompt arguments", Build<Msg_RC_HighlightPrompt>([](Msg_RC_HighlightPrompt& m) {
             m.set_dict_id(3);
             // The empty string in the list is written as 12 00. Leaving it out, as some single
             // empty texts are, would shorten the list and shift the arguments after it.
             m.argument() = {"a", ""};
         }),
         "08 03 12 01 61 12 00", Expect<Msg_RC_HighlightPrompt>([](const Msg_RC_HighlightPrompt& m) {
             EXPECT_EQ(m.argument(), (std::vector<std::string>{"a", ""}));
         })},
        {"debug markers",
         Build<Msg_RC_DebugSpaceInfo>([](Msg_RC_DebugSpaceInfo& m) { m.space_infos().emplace_back().set_obj_id(2); }),
         "0A 13 08 02 10 00 1D 00 00 00 00 25 00 00 00 00 2D 00 00 00 00"},
    });
    // An empty body means input off and a scale of 0, not 1, so a sender that wants normal values
    // has to write them.
    ExpectDecodings({
        {"empty input switch", &typeid(Msg_RC_EnableInput), "",
         Expect<Msg_RC_EnableInput>([](const Msg_RC_EnableInput& m) { EXPECT_FALSE(m.is_enable()); })},
        {"empty time scale", &typeid(Msg_RC_LockFrame), "",
         Expect<Msg_RC_LockFrame>([](const Msg_RC_LockFrame& m) { EXPECT_EQ(m.scale(), 0.0f); })},
    });
}
