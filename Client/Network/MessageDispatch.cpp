/*
 * Finds a message's handler by its dynamic type, first by the address of its type_info and then by
 * type_index, which also matches an equal type_info at another address; Dispatch returns false
 * when it finds no callable handler.
 */
#include "Client/Network/MessageDispatch.h"

void MessageDispatch::RegisterHandler(const std::type_info& type, MsgHandler handler)
{
    // Another type_info of the same class (a copy in a shared library) keeps no older handler.
    for (auto& [address, stored] : m_ByAddress)
        if (*address == type)
            stored = handler;
    // Copied here because the next line moves the handler away.
    m_ByAddress[&type] = handler;
    m_DicHandler[std::type_index(type)] = std::move(handler);
}

bool MessageDispatch::Dispatch(const IExtensible& msg, RoomContext& room) const
{
    const std::type_info& type = typeid(msg);
    const MsgHandler* handler = nullptr;
    if (auto byAddress = m_ByAddress.find(&type); byAddress != m_ByAddress.end())
        handler = &byAddress->second;
    else if (auto byName = m_DicHandler.find(std::type_index(type)); byName != m_DicHandler.end())
        handler = &byName->second;
    if (!handler || !*handler)
        return false;
    (*handler)(msg, room);
    return true;
}
