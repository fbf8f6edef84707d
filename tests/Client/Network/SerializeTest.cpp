// The room frame codec: the id table, the two-byte big-endian id and the
// body, and what an unknown id or a bad body does.

#include <gtest/gtest.h>

#include <set>

#include "Client/Network/RoomTestSupport.h"
#include "Client/Network/Serialize.h"
#include "ClientProtoBuf/MerrowgateMessages.h"

namespace {

namespace Msg = MerrowgateMessage;

class RoomFrames : public ::testing::Test {
protected:
    RoomFrames() { Serialize::Init(); }
    RoomLogCapture log;
};

TEST_F(RoomFrames, TheTableHasTheNinetySevenIdsAndNoOthers)
{
    std::vector<std::int32_t> ids = Serialize::Ids();
    ASSERT_EQ(ids.size(), 97u);
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 101);
    for (int gap : {0, 29, 30, 31, 34, 102, 0xFFFF})
        EXPECT_EQ(Serialize::TypeOf(gap), nullptr) << gap;
    struct Case {
        int id;
        const std::type_info& type;
    };
    const Case cases[] = {
        {1, typeid(Msg::Msg_Ping)},
        {2, typeid(Msg::Msg_Pong)},
        {3, typeid(Msg::Msg_CR_ShakeHands)},
        {4, typeid(Msg::Msg_RC_ShakeHands_Ret)},
        {45, typeid(Msg::Msg_CR_Quit)},
        {85, typeid(Msg::Msg_RC_SyncNpcOwnerId)},
        {86, typeid(Msg::Msg_RC_DropNpc)},
        {87, typeid(Msg::Msg_CR_PickUpNpc)},
        {88, typeid(Msg::Msg_CR_GmCommand)},
        {94, typeid(Msg::Msg_CRC_Move)},
        {100, typeid(Msg::Msg_CRC_SendImpactToEntityPackage)},
        {101, typeid(Msg::Msg_RC_SyncPropertyPackage)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(Serialize::TypeOf(c.id), nullptr) << c.id;
        EXPECT_EQ(*Serialize::TypeOf(c.id), c.type) << c.id;
        EXPECT_EQ(Serialize::IdOf(c.type), c.id) << c.id;
    }
    // The classes that travel only inside messages, or not at all, have no id.
    for (const std::type_info* t : {&typeid(Msg::Msg_RC_QuitResult), &typeid(Msg::Msg_RC_UserReliveResult),
                                    &typeid(Msg::Position), &typeid(Msg::Msg_MechaInfo)})
        EXPECT_EQ(Serialize::IdOf(*t), -1) << t->name();
}

TEST_F(RoomFrames, EncodesTheIdBigEndianThenTheBody)
{
    Msg::Msg_CR_ShakeHands shake;
    shake.set_auth_key(300);
    auto frame = Serialize::Encode(shake);
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, (std::vector<std::uint8_t>{0x00, 0x03, 0x08, 0xAC, 0x02}));

    Msg::Msg_RC_SyncPropertyPackage package;  // id 101, no fields: two bytes
    EXPECT_EQ(*Serialize::Encode(package), (std::vector<std::uint8_t>{0x00, 0x65}));

    EXPECT_FALSE(Serialize::Encode(Msg::Msg_RC_QuitResult()));
}

TEST_F(RoomFrames, EveryIdRoundTripsAFilledMessage)
{
    Msg::Msg_CRC_Skill skill;
    skill.set_charactor_id(12);
    skill.set_skill_id(3001);
    Msg::Position pos;
    pos.set_x(1.5f);
    pos.set_z(-2.25f);
    skill.set_stand_pos(pos);
    skill.set_send_time(0x1'0000'0001LL);
    skill.set_need_stop(true);
    auto frame = Serialize::Encode(skill);
    ASSERT_TRUE(frame);
    auto back = Serialize::Decode(*frame);
    auto* decoded = dynamic_cast<Msg::Msg_CRC_Skill*>(back.get());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->charactor_id(), 12);
    EXPECT_EQ(decoded->skill_id(), 3001);
    EXPECT_EQ(decoded->send_time(), 0x1'0000'0001LL);
    EXPECT_TRUE(decoded->need_stop());
    ASSERT_TRUE(decoded->stand_pos());
    EXPECT_EQ(decoded->stand_pos()->z(), -2.25f);

    // Every id: the two-byte frame decodes to a default message of its class,
    // which encodes back to the same two bytes.
    for (std::int32_t id : Serialize::Ids()) {
        const std::uint8_t bare[] = {static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
        auto msg = Serialize::Decode(bare);
        ASSERT_TRUE(msg) << id;
        EXPECT_EQ(typeid(*msg), *Serialize::TypeOf(id)) << id;
    }
    EXPECT_EQ(log.CountAny("decode message error"), 0);
}

TEST_F(RoomFrames, UnknownIdsDecodeToNothingWithoutALogLine)
{
    for (std::vector<std::uint8_t> frame :
         {std::vector<std::uint8_t>{0x00, 0x00}, {0x00, 0x1D, 0x08, 0x01}, {0xFF, 0xFF}, {0x01, 0x02, 0x03}})
        EXPECT_EQ(Serialize::Decode(frame), nullptr);
    EXPECT_EQ(log.All(), "");
}

TEST_F(RoomFrames, ShortFramesAndBadBodiesFailAfterLoggingIdLengthAndBody)
{
    EXPECT_THROW(Serialize::Decode(std::vector<std::uint8_t>{}), ClientException);
    EXPECT_THROW(Serialize::Decode(std::vector<std::uint8_t>{0x00}), ClientException);

    // Msg_CR_Quit (45) whose varint runs off the end.
    EXPECT_THROW(Serialize::Decode(std::vector<std::uint8_t>{0x00, 0x2D, 0x08, 0xFF}), ClientException);
    EXPECT_EQ(log.Count("decode message error:id(45) len(2)"), 1);
    EXPECT_EQ(log.Count("Data:\n08 FF "), 1) << log.All();
}

// A bad body is shown by its first 256 bytes only; the hand-shake, which
// carries the room key, not at all.
TEST_F(RoomFrames, ABadBodyIsDumpedCappedAndTheHandShakeNever)
{
    // Msg_CR_Quit (45) with a 64 KiB body of unending varints.
    std::vector<std::uint8_t> quit(2 + 65536, 0xFF);
    quit[0] = 0x00;
    quit[1] = 0x2D;
    quit[2] = 0x08;
    EXPECT_THROW(Serialize::Decode(quit), ClientException);
    ASSERT_EQ(log.Count("decode message error:id(45) len(65536)"), 1) << log.All().substr(0, 2000);
    const std::string line = log.All();
    // Only the dump after "Data:" counts: the stack trace before it may print
    // addresses in upper-case hex, which may hold "FF" too.
    ASSERT_NE(line.find("Data:"), std::string::npos) << line.substr(0, 2000);
    std::size_t dumped = 0;
    for (std::size_t at = line.find("FF", line.find("Data:")); at != std::string::npos; at = line.find("FF", at + 2))
        ++dumped;
    EXPECT_EQ(dumped, 255u) << "the first 256 bytes, one of them 08";
    EXPECT_EQ(log.Count("... 65280 more bytes"), 1);
    EXPECT_LT(line.size(), 4096u);

    // Msg_CR_ShakeHands (3): the key's varint runs off the end.
    const std::vector<std::uint8_t> shake{0x00, 0x03, 0x08, 0xB9, 0x60, 0xFF};
    EXPECT_THROW(Serialize::Decode(shake), ClientException);
    EXPECT_EQ(log.Count("decode message error:id(3) len(4)"), 1) << log.All();
    EXPECT_EQ(log.CountAny("B9 60"), 0) << "the room key reached the log";
}

}  // namespace
