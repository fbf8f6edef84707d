#pragma once
// What every request and result family of the lobby client shares: the
// request frame with the entered role's guid, the logic-channel subscriber
// whose exceptions end in the log, and the typed body of a result.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Client/Lobby/JsonMessage.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/EventTopic.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"

namespace LobbyMessages {

// The one log line of a request sender or subscriber that threw: the
// message, then the stack.
inline constexpr std::string_view c_CaughtFormat = "Exception:{0}\n{1}";

inline void LogException(const std::exception& e) { Boundary::LogCaught(e, c_CaughtFormat); }

// Runs a subscriber's body at the boundary: what it throws is logged, never
// passed on.
template <class F>
void Guarded(F&& body)
{
    Boundary::Run(std::forward<F>(body), c_CaughtFormat);
}

// A subscriber with the argument types of its event whose exceptions are
// logged, never passed to the publisher.
template <class... A, class F>
MyAction<A...> GuardedAction(F body)
{
    return MyAction<A...>([body = std::move(body)](A... args) { Guarded([&] { body(args...); }); });
}

// Subscribes a logic-channel topic with such a subscriber.
template <class... A, class F>
void Subscribe(ScopedReceipts& receipts, const LogicTopic<A...>& topic, F body)
{
    LogicEventChannel& channel = GfxSystem::EventChannelForLogic();
    receipts.Add(channel, channel.Subscribe(topic, GuardedAction<A...>(std::move(body))));
}

// A request of the entered role: the id, "m_Guid" and, when given, the body.
inline JsonMessage MakeRequest(JsonMessageID id, std::uint64_t guid, std::unique_ptr<IExtensible> body = nullptr)
{
    JsonMessage msg(id);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", guid);
    msg.m_ProtoData = std::move(body);
    return msg;
}

// A new body of the request's class, stored as its protobuf part.
template <class Body>
Body& AttachBody(JsonMessage& msg)
{
    auto body = std::make_unique<Body>();
    Body& ref = *body;
    msg.m_ProtoData = std::move(body);
    return ref;
}

// A request with no body: one row of a family's table of requests.
struct BareRequest {
    JsonMessageID m_Id;
    JsonMessage operator()(std::uint64_t guid) const { return MakeRequest(m_Id, guid); }
};

template <class Setter>
struct SetterClass;
template <class Body, class Value>
struct SetterClass<void (Body::*)(Value)> {
    using Type = Body;
};

// A request whose body only copies its arguments into fields: the id and the
// body's setters, in the order of the arguments, make one row of a family's
// table of requests.  The body's class is the setters' class.
template <auto First, auto... Rest>
struct FieldRequest {
    using Body = typename SetterClass<decltype(First)>::Type;
    static_assert((std::is_same_v<Body, typename SetterClass<decltype(Rest)>::Type> && ...),
                  "every setter of a row sets a field of the same body");

    JsonMessageID m_Id;

    template <class A, class... More>
    JsonMessage operator()(std::uint64_t guid, A&& value, More&&... more) const
    {
        static_assert(sizeof...(More) == sizeof...(Rest), "one argument per field");
        JsonMessage msg = MakeRequest(m_Id, guid);
        Body& body = AttachBody<Body>(msg);
        (body.*First)(std::forward<A>(value));
        ((body.*Rest)(std::forward<More>(more)), ...);
        return msg;
    }
};

// The decoded body of a result, or null when the frame had none or one of
// another class (the handler then has no effect).
template <class Body>
const Body* BodyOf(const JsonMessage& msg)
{
    return dynamic_cast<const Body*>(msg.m_ProtoData.get());
}

// The same, with an error line naming the handler when the body is missing.
template <class Body>
const Body* BodyOf(const JsonMessage& msg, const char* handler)
{
    const Body* body = BodyOf<Body>(msg);
    if (body == nullptr)
        LogSystem::Error("{0}: lobby message {1} arrived without its body", handler, msg.m_ID);
    return body;
}

}  // namespace LobbyMessages
