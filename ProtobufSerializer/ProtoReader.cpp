/*
 * Decodes what the inline fast paths of the reader leave over: multi-byte headers and varints,
 * texts, byte runs, packed lists, and fields to be skipped or kept. All of it moves one cursor,
 * m_Pos, towards m_Limit, which StartSubItem narrows to a sub-message and EndSubItem widens again.
 * m_TagStart holds the start of a field's header, for error offsets and for copying an undeclared
 * field whole. A failure throws without restoring cursor, limit or depth, so a reader that has
 * thrown is in no state to continue.
 */
#include "ProtobufSerializer/ProtoReader.h"

#include <string_view>

#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/Utf8.h"
#include "ProtobufSerializer/ProtoException.h"

namespace {

bool IsUtf8(std::span<const std::uint8_t> bytes)
{
    // Most texts are ASCII: check eight bytes at a time before the full test.
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t chunk;
        // Copied rather than read through a cast pointer, since the bytes may lie at any
        // alignment.
        std::memcpy(&chunk, bytes.data() + i, sizeof chunk);
        // The mask tests the top bit of all eight bytes at once, in either byte order. On a hit, i
        // stays at the start of the chunk and the loop below finds the byte.
        if (chunk & 0x8080808080808080ull)
            break;
    }
    for (; i < bytes.size(); ++i) {
        // Everything before i is ASCII, so no character straddles i and the tail can be tested
        // alone.
        if (bytes[i] & 0x80)
            return Utf8::IsValid(std::string_view(reinterpret_cast<const char*>(bytes.data()) + i, bytes.size() - i));
    }
    return true;
}

// Texts read by hand (tests, tools) share one note.
ProtoReader::TextField g_UnnamedText("text");

}

void ProtoReader::Fail(const char* what) const
{
    throw ProtoException("Malformed protobuf body: " + std::string(what) + " at offset " + std::to_string(Position()));
}

void ProtoReader::FailLength(std::uint64_t length) const
{
    throw ProtoException("Malformed protobuf body: length " + std::to_string(length) + " at offset " +
                         std::to_string(Position()) + " runs past the end (" +
                         std::to_string(std::size_t(m_Limit - m_Pos)) + " bytes left)");
}

void ProtoReader::FailWireType(std::uint32_t tag) const
{
    // A tag is the field number above three bits of wire type: 26 is field 3 with wire type 2.
    throw ProtoException("Malformed protobuf body: field " + std::to_string(tag >> 3) + " has wire type " +
                         std::to_string(tag & 7) + ", which does not fit its kind, at offset " +
                         std::to_string(std::size_t(m_TagStart - m_Begin)));
}

// Starts again at the first header byte, which ReadTag has looked at but not consumed. The bytes
// A2 01 give 0x22 + (1 << 7) = 162: field 20, wire type 2.
std::uint32_t ProtoReader::ReadTagSlow()
{
    std::uint32_t tag = 0;
    for (int shift = 0;; shift += 7) {
        if (m_Pos >= m_Limit)
            Fail("truncated field header");
        std::uint32_t byte = *m_Pos++;
        // The fifth byte supplies bits 28 to 31 only. A larger value would overflow 32 bits or
        // announce a sixth byte, so this check also bounds the loop.
        if (shift == 28 && byte > 0x0F)
            Fail("field header too long");
        tag |= (byte & 0x7F) << shift;
        if (byte < 0x80)
            break;
    }
    if ((tag >> 3) == 0)
        Fail("field number 0");
    return tag;
}

// Encodes the expected tag and compares bytes, so a mismatch consumes nothing. A header padded to
// more bytes than it needs does not match here and is left to ReadTag.
bool ProtoReader::TryReadTagSlow(std::uint32_t tag)
{
    std::uint8_t encoded[5];
    std::size_t size = 0;
    while (tag >= 0x80) {
        encoded[size++] = static_cast<std::uint8_t>(tag | 0x80);
        tag >>= 7;
    }
    encoded[size++] = static_cast<std::uint8_t>(tag);
    if (std::size_t(m_Limit - m_Pos) < size || std::memcmp(m_Pos, encoded, size) != 0)
        return false;
    m_TagStart = m_Pos;
    m_Pos += size;
    return true;
}

std::uint64_t ProtoReader::ReadVarintSlow()
{
    std::uint64_t value = 0;
    // Seven bits a byte, lowest first: AC 02 gives 44 + (2 << 7) = 300. Shifts run from 0 to 63,
    // and of a tenth byte only the lowest bit fits; the shift drops the others.
    for (int shift = 0; shift < 64; shift += 7) {
        if (m_Pos >= m_Limit)
            Fail("truncated varint");
        std::uint64_t byte = *m_Pos++;
        value |= (byte & 0x7F) << shift;
        if (byte < 0x80)
            return value;
    }
    Fail("varint longer than ten bytes");
}

std::span<const std::uint8_t> ProtoReader::ReadLengthDelimited()
{
    std::uint64_t length = ReadVarint();
    // Compared as a number before it touches the pointer, so a huge length cannot carry m_Pos out
    // of the body.
    if (length > std::uint64_t(m_Limit - m_Pos))
        FailLength(length);
    // A view into the input, not a copy: it is valid only as long as the body is.
    std::span<const std::uint8_t> bytes(m_Pos, std::size_t(length));
    m_Pos += length;
    return bytes;
}

// The result points into the input when the text is valid, otherwise into `repaired`, which must
// therefore outlive it.
std::string_view ProtoReader::TextOf(std::span<const std::uint8_t> bytes, TextField& field, std::string& repaired) const
{
    std::string_view chars(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (IsUtf8(bytes))
        return chars;
    repaired = Utf8::Sanitize(chars);
    // The exchange shows false to a single caller, even when several threads read the same field.
    // Relaxed order is enough because the flag guards no other data.
    if (!field.reported.exchange(true, std::memory_order_relaxed))
        LogSystem::Warn("Protobuf text {0} is not UTF-8 (field at offset {1}, {2} bytes): decoded with replacement "
                        "characters; later such texts of this field are not logged",
                        field.name, std::size_t(m_TagStart - m_Begin), bytes.size());
    return repaired;
}

void ProtoReader::ReadString(std::optional<std::string>& text, TextField& field)
{
    std::string repaired;
    std::string_view chars = TextOf(ReadLengthDelimited(), field, repaired);
    if (text)
        text->assign(chars);
    else
        text.emplace(chars);
}

void ProtoReader::ReadString(std::string& text, TextField& field)
{
    std::string repaired;
    text.assign(TextOf(ReadLengthDelimited(), field, repaired));
}

void ProtoReader::ReadString(std::optional<std::string>& text) { ReadString(text, g_UnnamedText); }

void ProtoReader::ReadString(std::string& text) { ReadString(text, g_UnnamedText); }

void ProtoReader::AppendBytes(std::optional<std::vector<std::uint8_t>>& bytes)
{
    std::span<const std::uint8_t> read = ReadLengthDelimited();
    // Done even for zero bytes, so that a field present but empty differs from an absent one.
    if (!bytes)
        bytes.emplace();
    bytes->insert(bytes->end(), read.begin(), read.end());
}

void ProtoReader::ReadPacked(std::vector<std::int32_t>& list)
{
    // The narrowed limit keeps a value from running on into the next field: one cut off by the end
    // of the list fails as truncated. Values are appended, so a list sent in several runs adds up,
    // and a run of length 0 adds nothing. The other overloads work alike.
    SubItemToken token = StartSubItem();
    while (m_Pos < m_Limit)
        list.push_back(ReadInt32());
    EndSubItem(token);
}

void ProtoReader::ReadPacked(std::vector<std::uint32_t>& list)
{
    SubItemToken token = StartSubItem();
    while (m_Pos < m_Limit)
        list.push_back(ReadUInt32());
    EndSubItem(token);
}

void ProtoReader::ReadPacked(std::vector<std::int64_t>& list)
{
    SubItemToken token = StartSubItem();
    while (m_Pos < m_Limit)
        list.push_back(ReadInt64());
    EndSubItem(token);
}

void ProtoReader::ReadPacked(std::vector<std::uint64_t>& list)
{
    SubItemToken token = StartSubItem();
    while (m_Pos < m_Limit)
        list.push_back(ReadUInt64());
    EndSubItem(token);
}

void ProtoReader::ReadPacked(std::vector<bool>& list)
{
    SubItemToken token = StartSubItem();
    while (m_Pos < m_Limit)
        list.push_back(ReadBool());
    EndSubItem(token);
}

void ProtoReader::ReadPacked(std::vector<float>& list)
{
    SubItemToken token = StartSubItem();
    // Each float takes four bytes, so a length of 10 reads two values and then fails on the two
    // bytes left.
    while (m_Pos < m_Limit)
        list.push_back(ReadFloat());
    EndSubItem(token);
}

void ProtoReader::SkipValue(std::uint32_t tag)
{
    switch (static_cast<WireType>(tag & 7)) {
    case WireType::Varint:
        ReadVarint();
        return;
    case WireType::Fixed64:
        if (m_Limit - m_Pos < 8)
            Fail("truncated 64-bit value");
        m_Pos += 8;
        return;
    case WireType::LengthDelimited:
        ReadLengthDelimited();
        return;
    case WireType::Fixed32:
        if (m_Limit - m_Pos < 4)
            Fail("truncated 32-bit value");
        m_Pos += 4;
        return;
    case WireType::StartGroup: {
        // Shares the count with sub-messages, which bounds the recursion of SkipValue whatever the
        // mix of the two.
        if (++m_Depth > MaxDepth)
            Fail("groups nested too deeply");
        for (;;) {
            if (m_Pos >= m_Limit)
                Fail("group without its end");
            // Unlike ReadTag, this leaves m_TagStart at the outer field's header.
            std::uint32_t inner = ReadTagSlow();
            if ((inner & 7) == std::uint32_t(WireType::EndGroup)) {
                // Tag 27 opens a group as field 3 and only tag 28, field 3 again, may close it.
                if ((inner >> 3) != (tag >> 3))
                    Fail("group ended by another field number");
                break;
            }
            SkipValue(inner);
        }
        --m_Depth;
        return;
    }
    case WireType::EndGroup:
        Fail("group end without its start");
    }
    // Reached by the wire types 6 and 7 alone.
    Fail("invalid wire type");
}

void ProtoReader::KeepField(std::uint32_t tag, IExtensible& target)
{
    const std::uint8_t* start = m_TagStart;
    // Skipping comes first, so a malformed value throws before anything is appended. The kept
    // range starts at the header, which makes it a complete field that can be written back as it
    // stands.
    SkipValue(tag);
    target.GetExtensionObject(true)->Append(std::span<const std::uint8_t>(start, std::size_t(m_Pos - start)));
}
