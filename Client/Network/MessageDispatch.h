#pragma once
// The table from a room message's exact class to the one handler that
// applies it to the game.

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "ClientProtoBuf/IExtensible.h"

class MessageDispatch {
public:
    using MsgHandler = std::function<void(const IExtensible& msg)>;

    // A handler already stored for the class is replaced.
    void RegisterHandler(const std::type_info& type, MsgHandler handler);
    // Calls the handler of the message's exact class; false when there is none.
    bool Dispatch(const IExtensible& msg) const;
    std::size_t Count() const { return m_DicHandler.size(); }
    bool HasHandler(const std::type_info& type) const { return m_DicHandler.count(std::type_index(type)) != 0; }

private:
    std::unordered_map<std::type_index, MsgHandler> m_DicHandler;
};
