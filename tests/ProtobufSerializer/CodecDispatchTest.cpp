// The key table and the dispatch by key.
#include <algorithm>
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "ProtobufSerializer/ProtoException.h"

using namespace MerrowgateMessage;
using namespace CodecTest;

namespace {

// Adds nothing to its base but has a type of its own, which is enough: the key table matches the
// exact type, so this class has no key.
class DerivedItem : public ItemDataMsg { };

// The cast to unsigned char matters, because tolower is undefined for negative char values.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

}

// Pins single keys on their own, so a shift in the numbering shows even if the order still holds.
TEST(CodecKeyTable, NamedTypesHaveTheirKeys)
{
    const ProtobufSerializer& codec = Codec();
    struct Row {
        // A reference is fine here, since type_info objects live as long as the program.
        const std::type_info& type;
        int key;
    };
    const Row rows[] = {
        {typeid(ChallengeEntityData), 0},
        {typeid(ItemDataMsg), 6},
        {typeid(Msg_CL_AcceptedDare), 10},
        {typeid(Msg_CL_UpdatePosition), 127},
        {typeid(Msg_CL_UpgradeEquipAndRobot), 128},
        {typeid(Msg_CLC_UnequipTalentCard), 137},
        {typeid(Msg_CR_ChooseMecha), 138},
        {typeid(Msg_CRC_ChangeTarget), 155},
        {typeid(Msg_EquipInfo), 174},
        {typeid(Msg_LC_AddAssetsResult), 175},
        {typeid(Msg_LC_RewardInfo), 294},
        {typeid(Msg_LC_RoleEnterResult), 295},
        {typeid(Msg_LC_WeeklyLoginRewardResult), 375},
        {typeid(Msg_Mecha_Brief), 376},
        {typeid(Msg_RC_AddSkill), 383},
        {typeid(Msg_RC_AdjustPosition), 384},
        {typeid(Msg_RC_ShakeHands_Ret::RetType), 436},
        {typeid(Msg_RC_UserReliveResult), 461},
        {typeid(Msg_RewardInfo), 462},
        {typeid(UserBaseData), 478},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(codec.GetKeyImpl(row.type), row.key);
    }
    // Types without a key give -1 instead of an error. That includes a class derived from a known
    // one and the common base.
    EXPECT_EQ(codec.GetKeyImpl(typeid(int)), -1);
    EXPECT_EQ(codec.GetKeyImpl(typeid(DerivedItem)), -1);
    EXPECT_EQ(codec.GetKeyImpl(typeid(IExtensible)), -1);
}

// Keys are positions in a sorted list of names, so adding or renaming a type moves every key
// behind it.
TEST(CodecKeyTable, KeysFollowTheOrderOfTheLowerCasedFullNames)
{
    std::vector<std::string> names;
    for (int key = 0; key < ProtobufSerializer::KnownTypeCount; ++key) {
        std::string_view name = ProtobufSerializer::FullName(key);
        ASSERT_TRUE(name.starts_with("MerrowgateMessage.")) << key;
        names.emplace_back(name);
    }
    EXPECT_EQ(names.size(), 479u);
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
    EXPECT_EQ(names, sorted);
    EXPECT_TRUE(std::adjacent_find(names.begin(), names.end()) == names.end());
    // Capitals play no part; a nested type follows its outer type directly.
    auto at = [&](std::string_view name) {
        // The result is the key itself, as names holds them in key order. A name that is not in
        // the list gives its size, 479.
        return std::find(names.begin(), names.end(), "MerrowgateMessage." + std::string(name)) - names.begin();
    };
    // In a case-sensitive order "MSG_" would come before every "Msg_". Here it falls between its
    // neighbours by the letters after the prefix.
    EXPECT_LT(at("Msg_CL_ChangeGroupType"), at("MSG_CL_ChangeInformation"));
    EXPECT_LT(at("MSG_CL_ChangeInformation"), at("Msg_CL_CheckCorpsName"));
    EXPECT_EQ(at("Msg_RC_SendGfxMessage.EventArg"), at("Msg_RC_SendGfxMessage") + 1);
    // The dot sorts before any letter, which keeps a nested type ahead of longer names that begin
    // like its outer type.
    EXPECT_LT(at("Msg_RC_SendGfxMessage.EventArg"), at("Msg_RC_SendGfxMessageById"));
    EXPECT_EQ(ProtobufSerializer::FullName(479), "");
    EXPECT_EQ(ProtobufSerializer::FullName(-1), "");
}

TEST(CodecKeyTable, EveryKeyReachesItsOwnType)
{
    const ProtobufSerializer& codec = Codec();
    for (int key = 0; key < ProtobufSerializer::KnownTypeCount; ++key) {
        // This key belongs to the enumeration, which is no IExtensible and has its own reader and
        // writer, tested below.
        if (key == 436)
            continue;
        SCOPED_TRACE(ProtobufSerializer::FullName(key));
        // An empty body is valid for each message and gives an object with nothing set, so the
        // loop needs no sample data.
        ProtoReader reader(std::span<const std::uint8_t>{});
        std::unique_ptr<IExtensible> created = codec.Deserialize(key, reader);
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(codec.GetKeyImpl(typeid(*created)), key);
        ProtoWriter writer;
        // Writes the object under its key and reads the result back, so a key wired to different
        // types for writing and reading would be caught.
        codec.Serialize(key, created.get(), writer);
        ProtoReader again(writer.Data());
        EXPECT_EQ(codec.GetKeyImpl(typeid(*codec.Deserialize(key, again))), key);
    }
}

// Unknown keys are ignored quietly by all the calls: nothing is written, the result is empty and
// the reader does not move. -1 and 479 lie directly outside the valid range of 0 to 478.
TEST(CodecDispatch, KeysOutsideTheTableDoNothing)
{
    const ProtobufSerializer& codec = Codec();
    ItemDataMsg item;
    const Bytes body = FromHex("10 E9 07");
    for (int key : {-1, 479, 511}) {
        ProtoWriter writer;
        codec.Serialize(key, &item, writer);
        codec.Serialize(key, ProtobufSerializer::RetType::ERROR, writer);
        EXPECT_EQ(writer.Size(), 0u);
        ProtoReader reader(body);
        EXPECT_EQ(codec.Deserialize(key, reader), nullptr);
        EXPECT_EQ(codec.Deserialize(key, item, reader), nullptr);
        EXPECT_FALSE(codec.DeserializeEnum(key, reader).has_value());
        EXPECT_EQ(reader.Position(), 0u);
    }
}

// One writer serves all the refused calls, so its size of 0 at the end shows that each check came
// before the first byte.
TEST(CodecDispatch, WrongClassesAndNullAreRefusedBeforeWriting)
{
    const ProtobufSerializer& codec = Codec();
    ItemDataMsg item;
    DerivedItem derived;
    derived.set_ItemId(1);
    ProtoWriter writer;
    EXPECT_THROW(codec.Serialize(0, &item, writer), InvalidCastException);
    EXPECT_THROW(codec.Serialize(6, nullptr, writer), ProtoNullValueException);
    EXPECT_THROW(codec.Serialize(436, &item, writer), InvalidCastException);
    // Null is reported as null even under the enumeration's key, where any object would be a wrong
    // cast.
    EXPECT_THROW(codec.Serialize(436, nullptr, writer), ProtoNullValueException);
    // Caught by hand because the message is checked too: it has to name the class that was passed
    // in.
    try {
        codec.Serialize(6, &derived, writer);
        ADD_FAILURE() << "a derived class was written";
    } catch (const InvalidOperationException& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Unexpected sub-type: ")) << e.what();
        EXPECT_NE(std::string(e.what()).find("DerivedItem"), std::string::npos) << e.what();
    }
    EXPECT_THROW(codec.Encode(derived, writer), InvalidOperationException);
    EXPECT_EQ(writer.Size(), 0u);
    EXPECT_THROW(codec.Serialize(6, ProtobufSerializer::RetType::ERROR, writer), InvalidCastException);
    EXPECT_EQ(writer.Size(), 0u);
}

// The body is field 2 as a varint: E9 07 is 0x69 + 7 * 128 = 105 + 896 = 1001, the item id.
TEST(CodecDispatch, DeserializeReturnsANewOrTheGivenObject)
{
    const ProtobufSerializer& codec = Codec();
    const Bytes body = FromHex("10 E9 07");
    ProtoReader fresh(body);
    std::unique_ptr<IExtensible> created = codec.Deserialize(6, fresh);
    ASSERT_NE(dynamic_cast<ItemDataMsg*>(created.get()), nullptr);
    EXPECT_EQ(static_cast<ItemDataMsg&>(*created).ItemId(), 1001);

    ItemDataMsg existing;
    existing.set_Num(4);
    ProtoReader into(body);
    // Reading into an object merges: the id is set from the body, while Num, which the body does
    // not mention, keeps its 4.
    EXPECT_EQ(codec.Deserialize(6, existing, into), &existing);
    EXPECT_EQ(existing.ItemId(), 1001);
    EXPECT_EQ(existing.Num(), 4);

    // A derived object passes the cast and is read as the key's type.
    DerivedItem derived;
    ProtoReader derivedReader(body);
    // Reading is more lenient than writing, which refuses the same derived class.
    EXPECT_EQ(codec.Deserialize(6, derived, derivedReader), &derived);
    EXPECT_EQ(derived.ItemId(), 1001);

    Msg_Ping ping;
    ProtoReader wrong(body);
    EXPECT_THROW(codec.Deserialize(6, ping, wrong), InvalidCastException);
    ProtoReader enumReader(body);
    EXPECT_THROW(codec.Deserialize(436, enumReader), InvalidCastException);
}

TEST(CodecDispatch, TheEnumerationHasItsOwnWriterAndReader)
{
    const ProtobufSerializer& codec = Codec();
    ProtoWriter writer;
    // The writer puts out the field header 08 and then the value.
    codec.Serialize(436, ProtobufSerializer::RetType::ERROR, writer);
    EXPECT_EQ(ToHex(writer.Data()), "08 01");

    ProtoWriter failing;
    // 2 has no place in the enumeration's mapping. The check comes only with the value, so a
    // caller that catches this must not use what the writer holds.
    EXPECT_THROW(codec.Serialize(436, static_cast<ProtobufSerializer::RetType>(2), failing), ProtoEnumMappingException);
    EXPECT_EQ(ToHex(failing.Data()), "08");  // the header went out first

    const Bytes one = FromHex("01");
    ProtoReader reader(one);
    // The reader expects the value alone, without the header that the writer puts in front.
    EXPECT_EQ(codec.DeserializeEnum(436, reader), ProtobufSerializer::RetType::ERROR);
    for (const char* body : {"02", "05"}) {
        const Bytes bad = FromHex(body);
        ProtoReader badReader(bad);
        EXPECT_THROW(codec.DeserializeEnum(436, badReader), ProtoEnumMappingException) << body;
    }
    ProtoReader notEnum(one);
    EXPECT_THROW(codec.DeserializeEnum(6, notEnum), InvalidCastException);
}

TEST(CodecDispatch, EncodeAndDecodeByType)
{
    const ProtobufSerializer& codec = Codec();
    Msg_Ping ping;
    // As a varint, 5000 is 39 * 128 + 8: the low seven bits with the continuation bit give 88, and
    // 39 is 27 in hex.
    ping.set_send_ping_time(5000);
    ProtoWriter writer;
    writer.WriteVarint(7);  // an encode appends: the room frame's id bytes stay in front
    codec.Encode(ping, writer);
    EXPECT_EQ(ToHex(writer.Data()), "07 08 88 27");

    std::unique_ptr<Msg_Ping> decoded = codec.Decode<Msg_Ping>(FromHex("08 88 27"));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->send_ping_time(), 5000);
    // A type without a key decodes to null, in line with unknown keys, so callers have to check
    // the result.
    EXPECT_EQ(codec.Decode(typeid(DerivedItem), FromHex("08 01")), nullptr);
}
