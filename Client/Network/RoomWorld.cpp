#include "Client/Network/RoomWorld.h"

#include "Client/GameControler.h"
#include "Client/Network/NetworkSystem.h"
#include "GfxLogicBridge/GfxSystem.h"

void NullRoomWorld::ReturnToLogin(bool quitBattle)
{
    if (quitBattle)
        m_Network.QuitBattle(false);
    else
        m_Network.WaitDisconnect();
    GfxSystem::PublishGfxEvent("ge_return_login", "ui");
}

void NullRoomWorld::QueueAction(std::function<void()> action)
{
    if (action)
        action();
}

void NullRoomWorld::NotifyRoomServerConnected() { GameControler::NotifyRoomServerConnected(); }

void NullRoomWorld::ChangeScene(std::int32_t sceneId) { GameControler::ChangeScene(sceneId); }
