// The protocol writer and reader under the codec: lengths of sub-messages,
// growth, and a reader that distrusts its input.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "ProtobufSerializer/ProtoException.h"

using namespace MerrowgateMessage;
using namespace CodecTest;

// A sub-message's length stands before its body but is known only once the body is written. The
// writer must still end up with the shortest varint for it, without disturbing the body bytes.
TEST(ProtoWriter, SubMessagesGetTheShortestLength)
{
    struct Row {
        std::size_t bodySize;
        std::string lengthBytes;
    };
    // The sizes sit on both sides of the step from one length byte to two (127 and 128) and also
    // reach three: 20000 = 32 + 28 * 128 + 16384, written as A0 9C 01.
    for (const Row& row :
         {Row{0, "00"}, Row{127, "7F"}, Row{128, "80 01"}, Row{300, "AC 02"}, Row{20000, "A0 9C 01"}}) {
        SCOPED_TRACE(row.bodySize);
        ProtoWriter writer(16);  // small, so that the body also makes the buffer grow
        std::size_t token = writer.StartSubItem(MakeTag(1, WireType::LengthDelimited));
        // The bytes count up and wrap after 255, so a body shifted, cut or overwritten while the
        // buffer grows no longer matches.
        for (std::size_t i = 0; i < row.bodySize; ++i)
            writer.WriteRaw(std::vector<std::uint8_t>{std::uint8_t(i)});
        writer.EndSubItem(token);
        Bytes expected = FromHex("0A " + row.lengthBytes);
        for (std::size_t i = 0; i < row.bodySize; ++i)
            expected.push_back(std::uint8_t(i));
        EXPECT_EQ(writer.ToVector(), expected);
    }
}

// Covers lengths nested in lengths, where the size of an inner message changes the size of each
// one around it.
TEST(ProtoWriter, NestedLongSubMessagesRoundTrip)
{
    Msg_RC_BattleInfo info;
    for (int i = 0; i < 40; ++i) {
        auto& tower = info.power_tower().emplace_back();
        tower.set_index(i);
        tower.set_status(2);
        tower.set_status_value(100);
        tower.set_camp_id(-1);
    }
    Msg_RC_SyncBattleResult result;
    for (int i = 0; i < 30; ++i) {
        auto& user = result.user_statistics().emplace_back();
        // Names run from 0 to 203 characters, so their length prefix grows to two bytes between
        // user 18 (126) and user 19 (133).
        user.set_nick_name(std::string(std::size_t(i * 7), 'n'));
        // User 0 gets rewards that are present but hold no damage rewards, the smallest nested
        // case.
        auto& rewards = user.rewards().emplace();
        for (int r = 0; r < i; ++r)
            rewards.damage_rewards().emplace_back().set_item_id(r);
    }
    Bytes body = Encode(result);
    auto decoded = Decode<Msg_RC_SyncBattleResult>(body);
    ASSERT_EQ(decoded->user_statistics().size(), 30u);
    EXPECT_EQ(decoded->user_statistics()[29].nick_name()->size(), 203u);
    EXPECT_EQ(decoded->user_statistics()[29].rewards()->damage_rewards().size(), 29u);
    // Encoding the decoded message again and comparing bytes covers the fields that are not
    // checked one by one.
    EXPECT_EQ(Encode(*decoded), body);
    Bytes battle = Encode(info);
    EXPECT_EQ(Encode(*Decode<Msg_RC_BattleInfo>(battle)), battle);
}

// Each row must fail with a ProtoException whose text contains the given fragment, so a body
// rejected for a different reason fails the test too.
TEST(ProtoReader, MalformedBodiesRaiseClearErrors)
{
    struct Row {
        const char* name;
        const std::type_info& type;
        const char* body;
        const char* message;
    };
    // Limits belong to the innermost open range, not to the whole body. In 1A 02 0D 00 08 01 the
    // sub-message has two bytes, so its float finds one byte left although two more follow
    // outside. In 12 01 80 01 the packed run ends on a continuation byte, and the 01 behind it
    // must not complete the varint. The huge length is 2^63 - 1, which must be refused even though
    // adding it to a position overflows a signed 64-bit number.
    const Row rows[] = {
        {"varint cut off", typeid(Msg_CRC_Move), "08", "truncated varint"},
        {"varint cut off after a continuation", typeid(Msg_CRC_Move), "08 E8", "truncated varint"},
        {"varint of eleven bytes", typeid(Msg_CRC_Move), "08 FF FF FF FF FF FF FF FF FF FF 01",
         "longer than ten bytes"},
        {"field header cut off", typeid(Msg_CRC_Move), "80", "truncated field header"},
        {"field number 0", typeid(Msg_CRC_Move), "00 01", "field number 0"},
        {"float cut off", typeid(Msg_CRC_Move), "25 00 00 80", "truncated 32-bit value"},
        {"sub-message longer than the body", typeid(Msg_CRC_Move), "1A 05 0D 00", "runs past the end"},
        {"huge length", typeid(Msg_CRC_Move), "1A FF FF FF FF FF FF FF FF 7F", "runs past the end"},
        {"value cut off inside a sub-message", typeid(Msg_CRC_Move), "1A 02 0D 00 08 01", "truncated 32-bit value"},
        {"int field as length-delimited", typeid(Msg_CRC_Move), "0A 00", "wire type 2"},
        {"sub-message as varint", typeid(Msg_CRC_Move), "18 01", "wire type 0"},
        {"float as varint", typeid(Msg_CRC_Move), "20 01", "wire type 0"},
        {"text as fixed32", typeid(Msg_CR_GmCommand), "15 00 00 00 00", "wire type 5"},
        {"text longer than the body", typeid(Msg_CR_GmCommand), "12 05 61 62", "runs past the end"},
        {"bad text longer than the body", typeid(Msg_CR_GmCommand), "12 05 C3 28", "runs past the end"},
        {"packed run longer than the body", typeid(Msg_CRC_SendImpactToEntityPackage), "12 05 01", "runs past the end"},
        {"varint crossing the end of a packed run", typeid(Msg_CRC_SendImpactToEntityPackage), "12 01 80 01",
         "truncated varint"},
        {"unknown field with wire type 6", typeid(Msg_CR_Observer), "0E", "invalid wire type"},
        {"unknown fixed64 cut off", typeid(Msg_CR_Observer), "09 00 00", "truncated 64-bit value"},
        {"end of a group never started", typeid(Msg_CR_Observer), "0C", "group end without its start"},
        {"group never ended", typeid(Msg_CR_Observer), "0B 08 01", "group without its end"},
        {"group ended by another number", typeid(Msg_CR_Observer), "0B 14", "another field number"},
        {"enumeration value without a name", typeid(Msg_RC_ShakeHands_Ret), "08 02", "wire-value 2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            DecodeAs(row.type, FromHex(row.body));
            // ADD_FAILURE records the failure and goes on, so the remaining rows still run.
            ADD_FAILURE() << "decoded";
        } catch (const ProtoException& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(row.message));
        }
    }
}

TEST(ProtoReader, ErrorsNameWhereTheyHappened)
{
    try {
        // The sub-message header 1A and its length 09 take offsets 4 and 5, so its body starts at
        // offset 6. Of the 11 bytes, 5 are left there, fewer than the 9 announced.
        DecodeAs(typeid(Msg_CRC_Move), FromHex("08 01 10 02 1A 09 0D 00 00 80 3F"));
        FAIL();
    } catch (const ProtoException& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("length 9 at offset 6"));
        EXPECT_THAT(e.what(), testing::HasSubstr("5 bytes left"));
    }
}

// The bound has to hold on two separate paths: groups skipped over as unknown fields, and
// sub-messages opened through StartSubItem.
TEST(ProtoReader, NestingIsBounded)
{
    // Groups inside a kept field, one level more than the bound, and exactly at it.
    auto groups = [](int depth) {
        Bytes body;
        // All groups are opened before one is closed; alternating starts and ends would put them
        // side by side at depth 1.
        for (int i = 0; i < depth; ++i)
            body.push_back(0x0B);  // start group 1
        for (int i = 0; i < depth; ++i)
            body.push_back(0x0C);  // end group 1
        return body;
    };
    EXPECT_NO_THROW(DecodeAs(typeid(Msg_CR_Observer), groups(ProtoReader::MaxDepth)));
    EXPECT_THROW(DecodeAs(typeid(Msg_CR_Observer), groups(ProtoReader::MaxDepth + 1)), ProtoException);

    // Sub-messages, through the reader's own sub-item bound.
    const int depth = ProtoReader::MaxDepth + 1;
    // Built from the inside out: each turn wraps the whole previous result as field 1, starting
    // from an empty body.
    Bytes nested;
    for (int i = 0; i < depth; ++i) {
        ProtoWriter writer;
        std::size_t token = writer.StartSubItem(0x0A);
        writer.WriteRaw(nested);
        writer.EndSubItem(token);
        nested = writer.ToVector();
    }
    ProtoReader reader(nested);
    std::vector<ProtoReader::SubItemToken> tokens;
    try {
        // No sub-item is closed in this loop, so each turn goes one level deeper.
        for (int i = 0; i < depth; ++i) {
            ASSERT_EQ(reader.ReadTag(), 0x0Au);
            tokens.push_back(reader.StartSubItem());
        }
        FAIL() << "nesting beyond the bound was accepted";
    } catch (const ProtoException& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("nested too deeply"));
    }
    // The count shows that exactly MaxDepth levels opened and that the next one was refused, not
    // an earlier one.
    EXPECT_EQ(int(tokens.size()), ProtoReader::MaxDepth);
}

// Fields the message does not know are kept and written back unchanged. The body has a group
// holding a varint and a one-letter text, then a fixed64 and a fixed32 value, so each kind of
// skipping must find its exact end.
TEST(ProtoReader, KeptGroupsAndFixedValuesStayByteForByte)
{
    const char* body = "0B 10 01 1A 01 61 0C 09 01 02 03 04 05 06 07 08 15 01 02 03 04";
    auto observer = Decode<Msg_CR_Observer>(FromHex(body));
    EXPECT_EQ(Kept(*observer), body);
    EXPECT_EQ(ToHex(Encode(*observer)), body);
}

TEST(ProtoReader, BytesAccumulateAndTextsReplace)
{
    const Bytes body = FromHex("0A 02 01 02 0A 01 03 12 01 61 12 01 62");
    ProtoReader reader(body);
    std::optional<std::vector<std::uint8_t>> bytes;
    std::optional<std::string> text;
    // ReadTag returns 0 at the end of the body, which ends the loop. No real header can be 0,
    // because field number 0 is an error.
    while (std::uint32_t tag = reader.ReadTag()) {
        // Field 1 occurs twice and its pieces join to 1, 2, 3; field 2 occurs twice and the later
        // text wins.
        if (tag == 0x0A)
            reader.AppendBytes(bytes);
        else
            reader.ReadString(text);
    }
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(text, std::optional<std::string>("b"));

    const Bytes empty = FromHex("0A 00");
    ProtoReader emptyReader(empty);
    std::optional<std::vector<std::uint8_t>> none;
    // The header has to be consumed first, because AppendBytes starts at the length.
    emptyReader.ReadTag();
    emptyReader.AppendBytes(none);
    ASSERT_TRUE(none.has_value());  // empty bytes are bytes, not null
    EXPECT_TRUE(none->empty());
}

// Bad text is repaired instead of rejected, so decoding goes on and the field is still present.
TEST(ProtoReader, TextsThatAreNotUtf8GetReplacementCharacters)
{
    const std::string bad = "\xEF\xBF\xBD";  // U+FFFD
    struct Row {
        const char* name;
        const char* body;
        std::string text;
    };
    // One replacement stands for one broken sequence, not for one byte: the three surrogate bytes
    // give a single character, as does the cut-off E4 B8. A valid byte that interrupts a sequence
    // is kept, so C3 28 becomes the replacement and "(".
    const Row rows[] = {
        {"lone lead byte", "12 02 C3 28", bad + "("},
        {"overlong form", "12 02 C0 80", bad},
        {"surrogate", "12 03 ED A0 80", bad},
        {"bad byte between good ones", "12 03 61 FF 62", "a" + bad + "b"},
        {"good character kept, cut-off one replaced", "12 04 C3 A9 E4 B8", "\xC3\xA9" + bad},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto command = Decode<Msg_CR_GmCommand>(FromHex(row.body));
        ASSERT_TRUE(command->content().has_value());
        EXPECT_EQ(*command->content(), row.text);
    }
    // Repeated texts are repaired one at a time, and unlike a single text field the second is
    // added to the first instead of replacing it.
    auto prompt = Decode<Msg_RC_HighlightPrompt>(FromHex("12 01 FF 12 01 61"));
    ASSERT_EQ(prompt->argument().size(), 2u);
    EXPECT_EQ(prompt->argument()[0], bad);
    EXPECT_EQ(prompt->argument()[1], "a");
}

TEST(ProtoReader, TryReadTagLeavesOtherHeadersAlone)
{
    const Bytes body = FromHex("10 07 08 01");
    ProtoReader reader(body);
    // A header that does not match is not consumed, so the position stays at 0 and the same header
    // can still be read by the next call.
    EXPECT_FALSE(reader.TryReadTag(0x08));
    EXPECT_EQ(reader.Position(), 0u);
    EXPECT_TRUE(reader.TryReadTag(0x10));
    EXPECT_EQ(reader.ReadInt32(), 7);
    EXPECT_TRUE(reader.TryReadTag(0x08));
    EXPECT_EQ(reader.ReadInt32(), 1);
    EXPECT_FALSE(reader.TryReadTag(0x08));  // at the end
    EXPECT_EQ(reader.ReadTag(), 0u);
}
