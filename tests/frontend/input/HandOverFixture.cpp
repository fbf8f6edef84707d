/*
 * Drives touches through the engine's frame, the bridge's tick and the logic queue, so that a test
 * can read what arrives on the logic side. Set-up hands the bridge the queue and registers a
 * listener that copies non-null records into m_Records; the copies appear when the queue is run.
 * TapAt joins these steps for one tap and filters the copies by gesture name. It needs the main
 * camera, so MakeGround has to come first.
 */
#include "HandOverFixture.h"

#include <gtest/gtest.h>

#include "Client/World/WorldSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"

namespace TouchTests {

void HandOverFixture::SetUp()
{
    TouchFixture::SetUp();
    DefineProjectLayers();
    GfxSystem::SetLogicInvoker(&m_Logic);
    GfxSystem::Instance().Input().ListenTouch(
        0, MyAction<int, std::shared_ptr<GestureArgs>>([this](int, std::shared_ptr<GestureArgs> record) {
            if (record)
                m_Records.push_back(*record);
        }));
}

void HandOverFixture::TearDown()
{
    // The bridge lets go of m_Logic before the drain, since the queue dies with the fixture.
    // Actions still queued then run while m_Records is alive.
    GfxSystem::SetLogicInvoker(nullptr);
    m_Logic.HandleActions(1 << 20);
    TouchFixture::TearDown();
}

void HandOverFixture::BridgeFrame()
{
    Frame();
    GfxSystem::Tick();
}

void HandOverFixture::MakeGround()
{
    Engine::GameObject* camera = Engine::CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    camera->GetTransform().SetPosition({0, 20, 0});
    camera->GetTransform().SetEulerAngles({90, 0, 0});
    Engine::GameObject* terrain = Engine::CreateGameObject("Terrain");
    terrain->SetLayer(Engine::LayerMask::NameToLayer("Terrains"));
    // The box is 1 high, so a centre at y = -0.5 puts its top face at y = 0.
    terrain->GetTransform().SetPosition({0, -0.5f, 0});
    terrain->AddComponent<Engine::BoxCollider>()->SetSize({1000, 1, 1000});
    WorldSystem::Instance().Scenes().SetCurSceneId(kSceneId);
}

void HandOverFixture::MakePlayer()
{
    Engine::GameObject* player = Engine::CreateGameObject("Player");
    auto info = std::make_shared<SharedGameObjectInfo>();
    info->X = kPlayerX;
    info->Z = 0.0f;
    GfxSystem::Instance().Objects().RememberGameObject(kPlayerId, player, info);
    GfxSystem::Instance().Objects().MarkPlayerSelf(kPlayerId);
    GfxSystem::Tick();
}

void HandOverFixture::RunLogic() { m_Logic.HandleActions(1 << 20); }

// The pointers lead into m_Records: they go stale when the next call clears it or a later record
// makes it grow.
std::vector<const GestureArgs*> HandOverFixture::TapAt(const Engine::Vector3& at)
{
    std::vector<const GestureArgs*> taps;
    m_Records.clear();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        ADD_FAILURE() << "no main camera";
        return taps;
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(at);
    Touch(0, Engine::TouchPhase::Began, screen.x, screen.y);
    BridgeFrame();
    Touch(0, Engine::TouchPhase::Ended, screen.x, screen.y);
    BridgeFrame();
    BridgeFrame();
    RunLogic();
    for (const GestureArgs& record : m_Records)
        if (record.name == "OnSingleTap")
            taps.push_back(&record);
    return taps;
}

}
