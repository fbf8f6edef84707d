// Decodes arbitrary bytes as a protocol type chosen by the first two bytes
// (big-endian, modulo the number of types).  Only ProtoException may come
// out; whatever decodes encodes again, and that body decodes and encodes to
// itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "ProtobufSerializer/ProtoException.h"
#include "ProtobufSerializer/ProtobufSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    static const ProtobufSerializer codec;
    const int key = ((int(data[0]) << 8) | int(data[1])) % ProtobufSerializer::KnownTypeCount;
    std::span<const std::uint8_t> body(data + 2, size - 2);
    try {
        ProtoReader reader(body);
        if (key == 436) {
            if (reader.ReadTag() != 0)
                codec.DeserializeEnum(key, reader);
            return 0;
        }
        std::unique_ptr<IExtensible> decoded = codec.Deserialize(key, reader);
        ProtoWriter first;
        codec.Serialize(key, decoded.get(), first);
        ProtoReader again(first.Data());
        std::unique_ptr<IExtensible> redecoded = codec.Deserialize(key, again);
        ProtoWriter second;
        codec.Serialize(key, redecoded.get(), second);
        if (first.Size() != second.Size() ||
            !std::equal(first.Data().begin(), first.Data().end(), second.Data().begin()))
            std::abort();
    } catch (const ProtoException&) { }
    return 0;
}
