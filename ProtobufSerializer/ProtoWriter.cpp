/*
 * Holds the writer's growth and its variable-length output. m_Pos is the next free byte and m_End
 * the end of the buffer; once Reserve has made room, bytes are stored without further checks. Any
 * Reserve may move the buffer, so a position kept across one must be an offset.
 */
#include "ProtobufSerializer/ProtoWriter.h"

#include <algorithm>

ProtoWriter::ProtoWriter(std::size_t initialCapacity)
    : m_Buffer(std::make_unique_for_overwrite<std::uint8_t[]>(std::max<std::size_t>(initialCapacity, 16)))
{
    m_Pos = m_Buffer.get();
    m_End = m_Pos + std::max<std::size_t>(initialCapacity, 16);
}

void ProtoWriter::Grow(std::size_t bytes)
{
    std::size_t used = Size();
    std::size_t capacity = std::size_t(m_End - m_Buffer.get());
    // The second term serves a write larger than doubling: 4096 bytes used plus 10000 gives 14096.
    std::size_t wanted = std::max(capacity * 2, used + bytes);
    auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(wanted);
    std::memcpy(grown.get(), m_Buffer.get(), used);
    m_Buffer = std::move(grown);
    m_Pos = m_Buffer.get() + used;
    m_End = m_Buffer.get() + wanted;
}

void ProtoWriter::EndLongSubItem(std::size_t token, std::size_t length)
{
    // The reserved byte takes the first byte of the length; the rest of the
    // length needs room, so the body moves up by that much.
    std::size_t extra = VarintSize(length) - 1;
    Reserve(extra);
    std::uint8_t* body = m_Buffer.get() + token + 1;
    // The ranges overlap, hence memmove. A 300-byte body needs a two-byte length and moves up by
    // one.
    std::memmove(body + extra, body, length);
    std::uint8_t* out = m_Buffer.get() + token;
    std::uint64_t value = length;
    while (value >= 0x80) {
        *out++ = static_cast<std::uint8_t>(value | 0x80);
        value >>= 7;
    }
    *out = static_cast<std::uint8_t>(value);
    m_Pos += extra;
}

void ProtoWriter::WriteLengthDelimited(std::uint32_t tag, const void* data, std::size_t size)
{
    Reserve(10 + size);
    std::uint8_t* p = PutVarint64(PutVarint32(m_Pos, tag), size);
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (size != 0) {
        std::memcpy(p, data, size);
        p += size;
    }
    m_Pos = p;
}
