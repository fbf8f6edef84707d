#pragma once
// What a family of the lobby's messages (friends, teams, corps, ...) is
// built on: the link it sends through and registers its result handlers
// with, the facade through which it reaches the other families, and the
// receipts of its logic-channel subscriptions, dropped with it.
//
// A family holds its requests (Build... makes the frame without a socket, so
// a table of requests needs no peer), the logic-channel subscribers that
// send them, and the handlers of its results; Init subscribes its topics and
// registers its handlers.

#include <cstdint>
#include <typeinfo>

#include "Client/Lobby/JsonMessage.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"

class LobbyLink;
class LobbyNetworkSystem;

class LobbyFamily {
public:
    virtual ~LobbyFamily() = default;
    LobbyFamily(const LobbyFamily&) = delete;
    LobbyFamily& operator=(const LobbyFamily&) = delete;

    // Subscribes the family's topics afresh and registers its handlers.
    void Install()
    {
        m_Receipts.Clear();
        Init();
    }

protected:
    LobbyFamily(LobbyNetworkSystem& lobby, LobbyLink& link)
        : m_Lobby(lobby)
        , m_Link(link)
    { }

    virtual void Init() = 0;

    LobbyNetworkSystem& Lobby() const { return m_Lobby; }
    LobbyLink& Link() const { return m_Link; }
    // The entered role's guid (0 before any role); requests carry it.
    std::uint64_t Guid() const;
    // A family request to the link's one tracked path (and the tests' tap);
    // false, in silence, when no connection takes it.
    bool SendFeatureMessage(const JsonMessage& msg) const;

    // Subscribes a topic whose subscriber only sends the request that build
    // makes of the topic's values, when `when` (if given) answers true; what
    // it throws is logged.  A family's plain requests are rows of these.
    template <class Family, class... A, class... P>
    void SubscribeRequest(const LogicTopic<A...>& topic, JsonMessage (Family::*build)(P...) const,
                          bool (*when)() = nullptr)
    {
        LobbyMessages::Subscribe(m_Receipts, topic, [this, build, when](A... values) {
            if (when == nullptr || when())
                SendFeatureMessage((static_cast<const Family*>(this)->*build)(values...));
        });
    }

    // Sets the body class and the handler of a result id.
    template <class Body, class Family>
    void RegisterMsgHandler(JsonMessageID id, void (Family::*method)(const JsonMessage&), const char* name)
    {
        Register(id, &typeid(Body), JsonMessageHandlerDelegate::Bind(static_cast<Family*>(this), method, name));
    }
    // A result without a body.
    template <class Family>
    void RegisterMsgHandler(JsonMessageID id, void (Family::*method)(const JsonMessage&), const char* name)
    {
        Register(id, nullptr, JsonMessageHandlerDelegate::Bind(static_cast<Family*>(this), method, name));
    }

    ScopedReceipts m_Receipts;

private:
    void Register(JsonMessageID id, const std::type_info* protoType, JsonMessageHandlerDelegate handler) const;

    LobbyNetworkSystem& m_Lobby;
    LobbyLink& m_Link;
};
