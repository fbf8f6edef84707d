#pragma once
// The hall fixture of the hangar windows: the mecha windows wired, the
// project's layers defined, the model stage and the robots' name plates
// reset before and after each test, and the lobby client's role dropped
// after it.

#include "../hallui/HallFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/mecha/MechaWindows.h"
#include "frontend/mecha/RobotNameWindow.h"

namespace FrontendTests {

class HangarFixture : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        Environment::Instance().MechaWindows.Wire(&MechaWindows::Instance());
        DefineProjectLayers();
        ModelShowManager::ResetForTests();
        RobotNameManager::Instance().Clear();
    }
    void TearDown() override
    {
        ModelShowManager::ResetForTests();
        RobotNameManager::Instance().Clear();
        LobbyClient::Instance().Reset();
        HallFixture::TearDown();
    }
};

}
