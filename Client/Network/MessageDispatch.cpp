#include "Client/Network/MessageDispatch.h"

void MessageDispatch::RegisterHandler(const std::type_info& type, MsgHandler handler)
{
    m_DicHandler[std::type_index(type)] = std::move(handler);
}

bool MessageDispatch::Dispatch(const IExtensible& msg, RoomContext& room) const
{
    auto it = m_DicHandler.find(std::type_index(typeid(msg)));
    if (it == m_DicHandler.end() || !it->second)
        return false;
    it->second(msg, room);
    return true;
}
