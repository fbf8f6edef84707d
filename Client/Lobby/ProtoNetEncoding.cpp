/*
 * Turns protobuf messages into bare body bytes and back through one shared codec that finds a
 * message's class by its C++ type. Encode writes into a scratch buffer belonging to the calling
 * thread and returns a copy, while Decode builds a new message and logs a failure before the
 * caller learns of it.
 */
#include "Client/Lobby/ProtoNetEncoding.h"

#include <string>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "ProtobufSerializer/ProtobufSerializer.h"

namespace {

const ProtobufSerializer& Codec()
{
    // Built on the first call, which C++ makes thread-safe, then shared as const by the threads
    // that encode or decode.
    static const ProtobufSerializer s_Serializer;
    return s_Serializer;
}

// The scratch writer, one per thread, as the room frames keep theirs.
ProtoWriter& ThreadWriter()
{
    thread_local ProtoWriter s_Writer(4096);
    return s_Writer;
}

std::string TypeName(const std::type_info& type)
{
    // A type the codec has no name for falls back to the compiler's own type name, so the log line
    // still identifies it.
    std::string_view name = ProtobufSerializer::FullName(Codec().GetKeyImpl(type));
    return name.empty() ? std::string(type.name()) : std::string(name);
}

}  // namespace

std::vector<std::uint8_t> ProtoNetEncoding::Encode(const IExtensible& message)
{
    ProtoWriter& writer = ThreadWriter();
    // The writer outlives the call and still holds the last body encoded on this thread.
    writer.Clear();
    Codec().Encode(message, writer);
    std::span<const std::uint8_t> body = writer.Data();
    // The span only views the thread's writer, which the next Encode reuses, so the caller needs
    // its own copy.
    return std::vector<std::uint8_t>(body.begin(), body.end());
}

std::unique_ptr<IExtensible> ProtoNetEncoding::Decode(const std::type_info& type, std::span<const std::uint8_t> bytes,
                                                      BodyLog bodyLog)
{
    try {
        std::unique_ptr<IExtensible> message = Codec().Decode(type, bytes);
        if (!message)
            LogSystem::Error("decode message error:can't find {0} len({1}) !!!", TypeName(type), bytes.size());
        return message;
    } catch (const std::exception& e) {
        // One line with the cause and the body's first bytes; the stack
        // trace (the binary's own paths) only in a debug run.
        const std::string data =
            bodyLog == BodyLog::CappedDump ? Helper::CappedHexDump(bytes) : "withheld, private frame";
        if (GlobalVariables::Instance().IsDebug())
            LogSystem::Error("decode message error:{0} len({1}) {2}\n{3}\nData:\n{4}", TypeName(type), bytes.size(),
                             ExceptionMessage(e), ExceptionStackTrace(e), data);
        else
            LogSystem::Error("decode message error:{0} len({1}) {2} Data: {3}", TypeName(type), bytes.size(),
                             ExceptionMessage(e), data);
        // Rethrown unchanged: a caller sees null only for an unknown type, and an exception for a
        // body that could not be read.
        throw;
    }
}
