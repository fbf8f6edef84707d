#pragma once
// A scene for the follow camera: the root object "GfxGameRoot" with its
// follow camera, the scene's main camera, the project's layers, a role
// logged in (unless a test logs out), and characters registered with the
// bridge under graphics object ids.  Frames are stepped by hand with a fixed
// delta; messages sent by name go through the bridge's queue as the logic
// sends them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/Support/BridgeFixture.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/input/cameras/MainCamera.h"

namespace CameraTests {

class CameraFixture : public BridgeTests::BridgeFixture {
protected:
    static constexpr float c_Dt = 0.02f;

    void SetUp() override
    {
        BridgeFixture::SetUp();
        InstallLogic();
        DefineProjectLayers();
        m_View = Engine::CreateGameObject("Main Camera");
        m_View->SetTag("MainCamera");
        m_ViewCamera = m_View->AddComponent<Engine::Camera>();
        m_Root = Engine::GameObject::FindActive("GfxGameRoot");
        m_Follow = m_Root->AddComponent<MainCamera>();
        LogIn();
        Frame(c_Dt);
        ClearLog();
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        BridgeFixture::TearDown();
    }

    static void LogIn() { LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>()); }

    // A character under a graphics object id; with a collider, its centre
    // stands `centerHeight` above its position.
    Engine::GameObject* AddCharacter(int id, const Engine::Vector3& position, bool collider = true,
                                     float centerHeight = 1.0f)
    {
        Engine::GameObject* obj = Engine::CreateGameObject("Character" + std::to_string(id));
        obj->GetTransform().SetPosition(position);
        if (collider) {
            auto* box = obj->AddComponent<Engine::BoxCollider>();
            box->SetCenter({0.0f, centerHeight, 0.0f});
            box->SetSize({1.0f, 2.0f * centerHeight, 1.0f});
        }
        Gfx().Objects().RememberGameObject(id, obj);
        return obj;
    }

    // A message as the logic sends it: queued, delivered at the bridge's tick.
    static void Send(const std::string& message, std::any argument)
    {
        GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", message, std::move(argument));
    }
    static std::any Floats(std::vector<float> values) { return std::any(std::move(values)); }

    void Frames(int count, float dt = c_Dt)
    {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }

    Engine::Transform& View() const { return m_View->GetTransform(); }
    float ViewYaw() const { return View().EulerAngles().y; }
    std::vector<std::string> Warnings() { return LogLines(Log_Type::LT_Warn); }

    Engine::GameObject* m_Root = nullptr;
    Engine::GameObject* m_View = nullptr;
    Engine::Camera* m_ViewCamera = nullptr;
    MainCamera* m_Follow = nullptr;
};

inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

}
