#include "Client/Network/NetworkSystem.h"
#include "Client/Network/RoomMessageHandlers.h"
#include "Client/Network/RoomWorld.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"

namespace Msg = MerrowgateMessage;

void MsgPongHandler::Execute(const IExtensible& msg)
{
    auto* pong = dynamic_cast<const Msg::Msg_Pong*>(&msg);
    if (!pong)
        return;
    NetworkSystem::Current().OnPong(TimeUtility::GetLocalMilliseconds(), pong->send_ping_time(),
                                    pong->send_pong_time());
}

void MsgShakeHandsRetHandler::Execute(const IExtensible& msg)
{
    auto* ret = dynamic_cast<const Msg::Msg_RC_ShakeHands_Ret*>(&msg);
    if (!ret)
        return;
    NetworkSystem& network = NetworkSystem::Current();
    if (static_cast<int>(ret->auth_result()) != 0) {
        LogSystem::Info("auth failed !!!");
        network.World().ReturnToLogin(true);
        return;
    }
    LogSystem::Info("auth ok !!!");
    network.SetCanSendMessage(true);
    network.World().NotifyRoomServerConnected();
}
