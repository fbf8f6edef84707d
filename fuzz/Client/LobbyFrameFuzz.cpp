// Feeds arbitrary bytes as one lobby text frame ("id|json|base64") through
// the decoder and the handler table, with body classes registered for every
// id.  Nothing may escape the dispatcher, and what decodes must build a frame
// that decodes to the same message again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/ProtoNetEncoding.h"
#include "ClientProtoBuf/MerrowgateMessages.h"

namespace {

namespace Msg = MerrowgateMessage;

// Ids 300 and above carry no body class, so both paths are exercised.
constexpr std::int32_t FirstIdWithoutBody = 300;

JsonMessageDispatcher& Dispatcher()
{
    static JsonMessageDispatcher* s_Dispatcher = [] {
        static const std::type_info* const s_Types[] = {
            &typeid(Msg::Msg_LC_RoleEnterResult),  &typeid(Msg::Msg_LC_SyncCorpsList),
            &typeid(Msg::Msg_LC_StageClearResult), &typeid(Msg::Msg_LC_AddFriendResult),
            &typeid(Msg::Msg_CL_SetNewbieFlag),    &typeid(Msg::Msg_LC_SyncNewbieFlag),
            &typeid(Msg::Msg_CL_StageClear),       &typeid(Msg::Msg_LC_WeeklyLoginRewardResult),
        };
        auto* dispatcher = new JsonMessageDispatcher();
        dispatcher->Init();
        for (std::int32_t id = 0; id < JsonMessageDispatcher::TableSize; ++id) {
            const std::type_info* type = id < FirstIdWithoutBody ? s_Types[id % std::size(s_Types)] : nullptr;
            dispatcher->RegisterMessageHandler(id, type, [](const JsonMessage& msg) {
                if (msg.m_ID % 7 == 0)
                    throw std::runtime_error("handler fails");  // contained by the dispatcher
            });
        }
        return dispatcher;
    }();
    return *s_Dispatcher;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    JsonMessageDispatcher& dispatcher = Dispatcher();
    std::string_view frame(reinterpret_cast<const char*>(data), size);
    dispatcher.HandleNodeMessage(frame);

    std::optional<JsonMessage> msg = dispatcher.DecodeJsonMessage(frame);
    if (!msg || msg->m_JsonData.is_discarded())
        return 0;
    std::string rebuilt = JsonMessageDispatcher::BuildNodeMessage(*msg);
    std::optional<JsonMessage> again = dispatcher.DecodeJsonMessage(rebuilt);
    if (!again || again->m_ID != msg->m_ID || again->m_JsonData != msg->m_JsonData)
        std::abort();
    if ((again->m_ProtoData == nullptr) != (msg->m_ProtoData == nullptr))
        std::abort();
    if (msg->m_ProtoData &&
        ProtoNetEncoding::Encode(*again->m_ProtoData) != ProtoNetEncoding::Encode(*msg->m_ProtoData))
        std::abort();
    return 0;
}
