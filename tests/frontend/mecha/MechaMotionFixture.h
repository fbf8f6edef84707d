#pragma once
// The ground of the mecha motion tests: the bridge's fresh engine, a flat
// terrain at height 0 on the "Terrains" layer, mecha objects registered with
// shared records, and a logic queue that keeps every call posted to it so
// that a test can read the view's report to the player control.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/IActionQueue.h"
#include "Common/Foundation/ScriptRuntime/Vector2.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/Support/BridgeFixture.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Mesh.h"

namespace MechaMotionTests {

constexpr int kTerrainLayer = 9;

// One frame's report of the own mecha, as it reaches the logic thread.
struct InputReport {
    ScriptRuntime::Vector2 Move;
    ScriptRuntime::Vector3 Pos;
    float Face = 0.0f;
    float NowFace = 0.0f;
    int TargetId = 0;
    bool StopSyncMove = false;
};

class RecordingLogicQueue final : public IActionQueue {
public:
    using IActionQueue::QueueActionWithDelegation;
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override
    {
        Posted.push_back({std::move(action), std::move(args)});
    }
    void QueueAction(MyAction<>) override { }

    // The player control's reports among the posted calls, oldest first.
    std::vector<InputReport> Reports() const
    {
        std::vector<InputReport> reports;
        for (const auto& [action, args] : Posted) {
            if (action->MethodText().find("ApplyInputReport") == std::string::npos)
                continue;
            reports.push_back({std::any_cast<ScriptRuntime::Vector2>(args.at(0)),
                               std::any_cast<ScriptRuntime::Vector3>(args.at(1)), std::any_cast<float>(args.at(2)),
                               std::any_cast<float>(args.at(3)), std::any_cast<int>(args.at(4)),
                               std::any_cast<bool>(args.at(5))});
        }
        return reports;
    }

    std::vector<std::pair<std::shared_ptr<const IDelegate>, ObjectArray>> Posted;
};

class MechaMotionFixture : public BridgeTests::BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        GfxSystem::SetLogicInvoker(&m_LogicQueue);
        ASSERT_TRUE(Engine::LayerMask::DefineLayer(kTerrainLayer, "Terrains"));
        auto mesh = std::make_shared<Engine::Mesh>("Ground");
        mesh->SetVertices({{-100, 0, -100}, {100, 0, -100}, {-100, 0, 100}, {100, 0, 100}});
        mesh->SetTriangles({0, 2, 1, 1, 2, 3});
        Engine::GameObject* ground = Engine::CreateGameObject("Ground");
        ground->SetLayer(kTerrainLayer);
        ground->AddComponent<Engine::MeshCollider>()->SetSharedMesh(std::move(mesh));
    }

    // A mecha object registered under its actor id, with a shared record.
    Engine::GameObject* AddMecha(int actor, Engine::Vector3 pos = {}, float yaw = 0.0f)
    {
        Engine::GameObject* obj = Engine::CreateGameObject("Mecha" + std::to_string(actor));
        obj->GetTransform().SetPosition(pos);
        obj->GetTransform().SetRotation(Engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->m_ActorId = actor;
        info->m_LogicObjectId = actor + 1000;
        info->IsPlayer = true;
        Gfx().Objects().RememberGameObject(actor, obj, info);
        return obj;
    }

    // Frames of the same length; the last one's delta is the frame time
    // that target and input calls between frames see.
    static void Frames(int count, float dt)
    {
        for (int i = 0; i < count; ++i)
            Engine::RunFrame(dt);
    }

    // A yaw in degrees, wrapped into (-180, 180], for comparisons.
    static float Wrapped(float degrees)
    {
        float a = std::fmod(degrees, 360.0f);
        if (a > 180.0f)
            a -= 360.0f;
        if (a <= -180.0f)
            a += 360.0f;
        return a;
    }
    static float YawOf(const Engine::GameObject& obj) { return Wrapped(obj.GetTransform().EulerAngles().y); }

    RecordingLogicQueue m_LogicQueue;
};

}
