#pragma once
// Helpers of the codec tests: bodies as hexadecimal text, encoding and
// decoding by exact type, and tables of encoding cases.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "ProtobufSerializer/ProtobufSerializer.h"

namespace CodecTest {

using Bytes = std::vector<std::uint8_t>;

// "08 E8 07" -> {0x08, 0xE8, 0x07}
inline Bytes FromHex(std::string_view text)
{
    Bytes bytes;
    int high = -1;
    for (char c : text) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                           : -1;
        if (digit < 0)
            continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(std::uint8_t(high * 16 + digit));
            high = -1;
        }
    }
    return bytes;
}

inline std::string ToHex(std::span<const std::uint8_t> bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        if (!text.empty())
            text += ' ';
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

inline const ProtobufSerializer& Codec()
{
    static const ProtobufSerializer codec;
    return codec;
}

inline Bytes Encode(const IExtensible& message)
{
    ProtoWriter writer;
    Codec().Encode(message, writer);
    return writer.ToVector();
}

template <class T>
std::unique_ptr<T> Decode(const Bytes& body)
{
    return Codec().Decode<T>(body);
}

inline std::unique_ptr<IExtensible> DecodeAs(const std::type_info& type, const Bytes& body)
{
    return Codec().Decode(type, body);
}

// One row of an encoding table: the message to build, the exact body it
// encodes to, and what must hold of the object decoded from that body.
struct EncodingCase {
    std::string name;
    std::function<std::unique_ptr<IExtensible>()> build;
    std::string body;
    std::function<void(const IExtensible&)> check = nullptr;
};

template <class T, class Fill>
std::function<std::unique_ptr<IExtensible>()> Build(Fill fill)
{
    return [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        return std::unique_ptr<IExtensible>(std::move(message));
    };
}

template <class T>
std::function<std::unique_ptr<IExtensible>()> Fresh()
{
    return [] { return std::unique_ptr<IExtensible>(std::make_unique<T>()); };
}

template <class T, class Check>
std::function<void(const IExtensible&)> Expect(Check check)
{
    return [check](const IExtensible& decoded) {
        const T* typed = dynamic_cast<const T*>(&decoded);
        ASSERT_NE(typed, nullptr);
        check(*typed);
    };
}

// Encoding gives exactly the body; decoding the body as the same type gives
// an object that satisfies the case's check and encodes to the same body.
inline void ExpectEncodings(const std::vector<EncodingCase>& cases)
{
    for (const EncodingCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<IExtensible> built = row.build();
        Bytes expected = FromHex(row.body);
        EXPECT_EQ(ToHex(Encode(*built)), ToHex(expected));
        std::unique_ptr<IExtensible> decoded = DecodeAs(typeid(*built), expected);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(typeid(*decoded), typeid(*built));
        EXPECT_EQ(ToHex(Encode(*decoded)), ToHex(expected));
        if (row.check)
            row.check(*decoded);
    }
}

// A body decodes (as T) to an object that satisfies `check`.
struct DecodingCase {
    std::string name;
    const std::type_info* type;
    std::string body;
    std::function<void(const IExtensible&)> check;
};

inline void ExpectDecodings(const std::vector<DecodingCase>& cases)
{
    for (const DecodingCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<IExtensible> decoded = DecodeAs(*row.type, FromHex(row.body));
        ASSERT_NE(decoded, nullptr);
        row.check(*decoded);
    }
}

inline std::string Kept(const IExtensible& message)
{
    const ExtensionBuffer* kept = const_cast<IExtensible&>(message).GetExtensionObject(false);
    return kept ? ToHex(kept->Bytes()) : std::string("none");
}

}
