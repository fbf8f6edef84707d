#pragma once
// The table from a room message's exact class to the one handler that
// applies it to the game.  A handler is given the message as its own class
// and the context it acts on: the look-up by class is the only dispatch.

#include <functional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "ClientProtoBuf/IExtensible.h"

class IRoomWorld;
class NetworkSystem;

// What a room message handler acts on: the room client that received the
// message and the world it applies to.
struct RoomContext {
    NetworkSystem& Client;
    IRoomWorld& World;
};

class MessageDispatch {
public:
    using MsgHandler = std::function<void(const IExtensible& msg, RoomContext& room)>;

    // The handler of messages of class M; one already stored for the class is replaced.
    template <class M, class Handler>
    void Register(Handler handler)
    {
        static_assert(std::is_base_of_v<IExtensible, M>, "a room message");
        RegisterHandler(typeid(M), [handler = std::move(handler)](const IExtensible& msg, RoomContext& room) {
            // The table is keyed by the exact class, so the message is an M.
            handler(static_cast<const M&>(msg), room);
        });
    }
    // A handler that takes the message as its base class; replaces as Register does.
    void RegisterHandler(const std::type_info& type, MsgHandler handler);
    // Calls the handler of the message's exact class; false when there is none.
    bool Dispatch(const IExtensible& msg, RoomContext& room) const;
    std::size_t Count() const { return m_DicHandler.size(); }
    bool HasHandler(const std::type_info& type) const { return m_DicHandler.count(std::type_index(type)) != 0; }

private:
    std::unordered_map<std::type_index, MsgHandler> m_DicHandler;
    // The same handlers by the address of their class's type_info, as
    // registered: a pointer's hash, where the type_index hashes the class's
    // name on every look-up.  A type_info met at another address (a copy
    // in a shared library) is found by its name in m_DicHandler.
    std::unordered_map<const std::type_info*, MsgHandler> m_ByAddress;
};
