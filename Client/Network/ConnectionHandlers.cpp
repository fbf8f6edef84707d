/*
 * Passes pong times to the client and turns the handshake result into a return to login or
 * permission to send; 0 alone counts as success, and sending is enabled before the world is told
 * of the connection.
 */
#include "Client/Network/NetworkSystem.h"
#include "Client/Network/RoomMessageHandlers.h"
#include "Client/Network/RoomWorld.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"

namespace Msg = MerrowgateMessage;

void MsgPongHandler::Execute(const Msg::Msg_Pong& msg, RoomContext& room)
{
    room.Client.OnPong(TimeUtility::GetLocalMilliseconds(), msg.send_ping_time(), msg.send_pong_time());
}

void MsgShakeHandsRetHandler::Execute(const Msg::Msg_RC_ShakeHands_Ret& msg, RoomContext& room)
{
    if (static_cast<int>(msg.auth_result()) != 0) {
        LogSystem::Info("auth failed !!!");
        room.World.ReturnToLogin(true);
        return;
    }
    LogSystem::Info("auth ok !!!");
    room.Client.SetCanSendMessage(true);
    room.World.NotifyRoomServerConnected();
}
