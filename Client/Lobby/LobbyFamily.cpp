/*
 * Forwards the family's guid lookup, sending and handler registration to its LobbyLink here, so
 * LobbyFamily.h can do with a forward declaration of it.
 */
#include "Client/Lobby/LobbyFamily.h"

#include <utility>

#include "Client/Lobby/LobbyLink.h"

std::uint64_t LobbyFamily::Guid() const { return m_Link.Guid(); }

bool LobbyFamily::SendFeatureMessage(const JsonMessage& msg) const { return m_Link.SendFeatureMessage(msg); }

void LobbyFamily::Register(JsonMessageID id, const std::type_info* protoType, JsonMessageHandlerDelegate handler) const
{
    m_Link.RegisterMsgHandler(id, protoType, std::move(handler));
}
