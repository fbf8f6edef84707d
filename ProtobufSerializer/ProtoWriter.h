#pragma once
// The protocol writer: appends the protobuf (proto2) encoding of fields to a
// growable buffer that it owns and that keeps its capacity across Clear(), so
// that one writer per thread serves every body.  A sub-message is written in
// one pass: its length byte is reserved before the body and the body is moved
// up only when it needs a longer length.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

enum class WireType : std::uint32_t {
    Varint = 0,
    Fixed64 = 1,
    LengthDelimited = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
};

constexpr std::uint32_t MakeTag(int fieldNumber, WireType wireType)
{
    return (static_cast<std::uint32_t>(fieldNumber) << 3) | static_cast<std::uint32_t>(wireType);
}

class ProtoWriter {
public:
    // The capacity the connections start their scratch writers with.
    static constexpr std::size_t DefaultCapacity = 4096;

    explicit ProtoWriter(std::size_t initialCapacity = DefaultCapacity);
    ProtoWriter(const ProtoWriter&) = delete;
    ProtoWriter& operator=(const ProtoWriter&) = delete;

    // Forgets what was written; the buffer stays.
    void Clear() { m_Pos = m_Buffer.get(); }
    std::size_t Size() const { return std::size_t(m_Pos - m_Buffer.get()); }
    std::span<const std::uint8_t> Data() const { return {m_Buffer.get(), Size()}; }
    std::vector<std::uint8_t> ToVector() const { return {m_Buffer.get(), m_Pos}; }

    // Single values, each after its own header.
    void WriteTag(std::uint32_t tag)
    {
        Reserve(5);
        m_Pos = PutVarint32(m_Pos, tag);
    }
    void WriteVarint(std::uint64_t value)
    {
        Reserve(10);
        m_Pos = PutVarint64(m_Pos, value);
    }
    void WriteVarintField(std::uint32_t tag, std::uint64_t value)
    {
        Reserve(15);
        m_Pos = PutVarint64(PutVarint32(m_Pos, tag), value);
    }
    // A negative int32 travels as its 64-bit two's complement: ten bytes.
    void WriteInt32Field(std::uint32_t tag, std::int32_t value)
    {
        WriteVarintField(tag, static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
    }
    void WriteInt64Field(std::uint32_t tag, std::int64_t value)
    {
        WriteVarintField(tag, static_cast<std::uint64_t>(value));
    }
    void WriteUInt32Field(std::uint32_t tag, std::uint32_t value) { WriteVarintField(tag, value); }
    void WriteUInt64Field(std::uint32_t tag, std::uint64_t value) { WriteVarintField(tag, value); }
    void WriteBoolField(std::uint32_t tag, bool value)
    {
        Reserve(6);
        std::uint8_t* p = PutVarint32(m_Pos, tag);
        *p++ = value ? 1 : 0;
        m_Pos = p;
    }
    void WriteFloatField(std::uint32_t tag, float value)
    {
        Reserve(9);
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        m_Pos = PutFixed32(PutVarint32(m_Pos, tag), bits);
    }
    void WriteStringField(std::uint32_t tag, std::string_view text)
    {
        WriteLengthDelimited(tag, text.data(), text.size());
    }
    void WriteBytesField(std::uint32_t tag, std::span<const std::uint8_t> bytes)
    {
        WriteLengthDelimited(tag, bytes.data(), bytes.size());
    }
    // Bytes copied as they stand (kept extension data).
    void WriteRaw(std::span<const std::uint8_t> bytes)
    {
        if (bytes.empty())
            return;
        Reserve(bytes.size());
        std::memcpy(m_Pos, bytes.data(), bytes.size());
        m_Pos += bytes.size();
    }

    // A sub-message: the header, then everything written until EndSubItem
    // becomes one length-delimited value.  The token is an offset, so the
    // buffer may grow in between.
    std::size_t StartSubItem(std::uint32_t tag)
    {
        Reserve(6);
        std::uint8_t* p = PutVarint32(m_Pos, tag);
        const std::size_t token = std::size_t(p - m_Buffer.get());
        *p++ = 0;
        m_Pos = p;
        return token;
    }
    void EndSubItem(std::size_t token)
    {
        std::size_t length = Size() - token - 1;
        if (length < 0x80) {
            m_Buffer[token] = static_cast<std::uint8_t>(length);
            return;
        }
        EndLongSubItem(token, length);
    }

    static std::size_t VarintSize(std::uint64_t value)
    {
        std::size_t size = 1;
        while (value >= 0x80) {
            value >>= 7;
            ++size;
        }
        return size;
    }

private:
    void Reserve(std::size_t bytes)
    {
        if (std::size_t(m_End - m_Pos) < bytes)
            Grow(bytes);
    }
    void Grow(std::size_t bytes);
    void EndLongSubItem(std::size_t token, std::size_t length);
    void WriteLengthDelimited(std::uint32_t tag, const void* data, std::size_t size);

    // The bytes go through a local pointer, returned past them: a byte
    // store may alias any object, so stores through m_Pos itself would make
    // the compiler reload m_Pos after every byte.
    static std::uint8_t* PutVarint32(std::uint8_t* p, std::uint32_t value)
    {
        while (value >= 0x80) {
            *p++ = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        *p++ = static_cast<std::uint8_t>(value);
        return p;
    }
    static std::uint8_t* PutVarint64(std::uint8_t* p, std::uint64_t value)
    {
        while (value >= 0x80) {
            *p++ = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        *p++ = static_cast<std::uint8_t>(value);
        return p;
    }
    static std::uint8_t* PutFixed32(std::uint8_t* p, std::uint32_t value)
    {
        p[0] = static_cast<std::uint8_t>(value);
        p[1] = static_cast<std::uint8_t>(value >> 8);
        p[2] = static_cast<std::uint8_t>(value >> 16);
        p[3] = static_cast<std::uint8_t>(value >> 24);
        return p + 4;
    }

    std::unique_ptr<std::uint8_t[]> m_Buffer;
    std::uint8_t* m_Pos;
    std::uint8_t* m_End;
};
