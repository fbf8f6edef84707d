#pragma once
// The protocol reader: decodes protobuf (proto2) fields from a body held in
// memory.  It trusts nothing it reads: every value is checked against the
// end of the body or of the sub-message that holds it, nesting is bounded,
// and every fault of structure raises ProtoException naming the offset,
// never reading past the data.  A text that is not UTF-8 is no fault of
// structure: it is decoded with U+FFFD in place of each ill-formed sequence.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ClientProtoBuf/IExtensible.h"
#include "ProtobufSerializer/ProtoWriter.h"

class ProtoReader {
public:
    // Deepest nesting of sub-messages (and groups inside kept fields).
    static constexpr int MaxDepth = 64;

    // The end of the enclosing body, restored when a sub-message ends.
    struct SubItemToken {
        const std::uint8_t* limit;
    };

    explicit ProtoReader(std::span<const std::uint8_t> data)
        : m_Begin(data.data())
        , m_Pos(data.data())
        , m_Limit(data.data() + data.size())
        , m_TagStart(data.data())
    { }

    // The next field header, or 0 at the end of the body or of the current
    // sub-message.  A header with field number 0 is malformed.
    std::uint32_t ReadTag()
    {
        if (m_Pos >= m_Limit)
            return 0;
        m_TagStart = m_Pos;
        std::uint32_t first = *m_Pos;
        if (first < 0x80 && first >= 8) {
            ++m_Pos;
            return first;
        }
        return ReadTagSlow();
    }
    // Consumes the next field header when it is exactly `tag`; otherwise
    // (another header, or the end) leaves the reader where it is.
    bool TryReadTag(std::uint32_t tag)
    {
        if (tag < 0x80) {
            if (m_Pos < m_Limit && *m_Pos == tag) {
                m_TagStart = m_Pos++;
                return true;
            }
            return false;
        }
        return TryReadTagSlow(tag);
    }

    std::uint64_t ReadVarint()
    {
        if (m_Pos < m_Limit && *m_Pos < 0x80)
            return *m_Pos++;
        return ReadVarintSlow();
    }
    // int32 and uint32 take the low 32 bits, so a sign-extended ten-byte
    // negative reads back as itself.
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadVarint()); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadVarint()); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadVarint()); }
    std::uint64_t ReadUInt64() { return ReadVarint(); }
    bool ReadBool() { return ReadVarint() != 0; }
    float ReadFloat()
    {
        if (m_Limit - m_Pos < 4)
            Fail("truncated 32-bit value");
        std::uint32_t bits = std::uint32_t(m_Pos[0]) | (std::uint32_t(m_Pos[1]) << 8) |
                             (std::uint32_t(m_Pos[2]) << 16) | (std::uint32_t(m_Pos[3]) << 24);
        m_Pos += 4;
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // One text field of one message type.  The first text of the field that
    // is not UTF-8 is logged (with the field's name, never the text); later
    // ones in this process are not, so a flood of bad names logs one line.
    struct TextField {
        constexpr explicit TextField(const char* fieldName)
            : name(fieldName)
        { }
        const char* name;
        std::atomic<bool> reported{false};
    };

    // A text; it replaces what `text` held.  Ill-formed UTF-8 becomes U+FFFD.
    void ReadString(std::optional<std::string>& text, TextField& field);
    void ReadString(std::string& text, TextField& field);
    // The same for a text read outside a generated routine.
    void ReadString(std::optional<std::string>& text);
    void ReadString(std::string& text);
    // Bytes are appended to those already held.
    void AppendBytes(std::optional<std::vector<std::uint8_t>>& bytes);

    // The current length-delimited field becomes the body until EndSubItem.
    SubItemToken StartSubItem()
    {
        std::uint64_t length = ReadVarint();
        if (length > std::uint64_t(m_Limit - m_Pos))
            FailLength(length);
        if (++m_Depth > MaxDepth)
            Fail("sub-messages nested too deeply");
        SubItemToken token{m_Limit};
        m_Limit = m_Pos + length;
        return token;
    }
    void EndSubItem(SubItemToken token)
    {
        if (m_Pos != m_Limit)
            Fail("sub-message not read to its end");
        m_Limit = token.limit;
        --m_Depth;
    }

    // Packed lists: one length-delimited field holding the values back to back.
    void ReadPacked(std::vector<std::int32_t>& list);
    void ReadPacked(std::vector<std::uint32_t>& list);
    void ReadPacked(std::vector<std::int64_t>& list);
    void ReadPacked(std::vector<std::uint64_t>& list);
    void ReadPacked(std::vector<bool>& list);
    void ReadPacked(std::vector<float>& list);

    // A field the type does not declare: its header and value, as they stand
    // in the input, go to the object's kept extension data.
    void KeepField(std::uint32_t tag, IExtensible& target);
    // A declared field whose wire type does not fit its kind.
    [[noreturn]] void FailWireType(std::uint32_t tag) const;
    [[noreturn]] void Fail(const char* what) const;

    std::size_t Position() const { return std::size_t(m_Pos - m_Begin); }
    int Depth() const { return m_Depth; }

private:
    std::uint32_t ReadTagSlow();
    bool TryReadTagSlow(std::uint32_t tag);
    std::uint64_t ReadVarintSlow();
    std::span<const std::uint8_t> ReadLengthDelimited();
    // The text of the bytes, repaired (and noted once for the field) when not UTF-8.
    std::string_view TextOf(std::span<const std::uint8_t> bytes, TextField& field, std::string& repaired) const;
    void SkipValue(std::uint32_t tag);
    [[noreturn]] void FailLength(std::uint64_t length) const;

    const std::uint8_t* m_Begin;
    const std::uint8_t* m_Pos;
    const std::uint8_t* m_Limit;
    const std::uint8_t* m_TagStart;
    int m_Depth = 0;
};
