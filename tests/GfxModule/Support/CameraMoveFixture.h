#pragma once
// A battle scene for the movement and camera triggers: the camera root
// "GfxGameRoot" with its follow camera and a recorder of the messages it
// gets, a main camera, and the player's own caster registered with the
// bridge.  Skills are loaded from script text and ticked by hand with a
// fixed delta, so every position a trigger sets can be checked.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/Support/BridgeFixture.h"
#include "GfxModule/Skill/GfxTriggerTable.h"
#include "GfxModule/Skill/Triggers/CameraShakeTrigger.h"
#include "GfxModule/Skill/Triggers/CameraTriggers.h"
#include "GfxModule/Skill/Triggers/CurveMoveTriggers.h"
#include "GfxModule/Skill/Triggers/TargetMoveTriggers.h"
#include "GfxModule/Skill/Triggers/TransformTriggers.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "SkillSystem/SkillConfigManager.h"
#include "SkillSystem/SkillInstance.h"
#include "SkillSystem/SkillTrigerManager.h"
#include "frontend/input/cameras/MainCamera.h"

namespace CameraMoveTests {

// Counts the camera root's messages by name, beside the follow camera.
class CameraMessageRecorder final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        methods.Add("BeginShake", &CameraMessageRecorder::OnBeginShake);
        methods.Add("EndShake", &CameraMessageRecorder::OnEndShake);
        methods.Add("LookAtTarget", &CameraMessageRecorder::OnLookAtTarget);
        methods.Add("Apply", &CameraMessageRecorder::OnApply);
        methods.Add("SetFollowSpeedByStr", &CameraMessageRecorder::OnSetFollowSpeedByStr);
        methods.Add("ResetFollowSpeed", &CameraMessageRecorder::OnResetFollowSpeed);
        methods.Add("SetDistanceAndHeight", &CameraMessageRecorder::OnSetDistanceAndHeight);
        methods.Add("ResetDistanceAndHeight", &CameraMessageRecorder::OnResetDistanceAndHeight);
    }
    void OnBeginShake() { Messages.push_back("BeginShake"); }
    void OnEndShake() { Messages.push_back("EndShake"); }
    void OnLookAtTarget() { ++LookAts; }
    void OnApply() { ++Applies; }
    void OnSetFollowSpeedByStr(std::string text) { Messages.push_back("SetFollowSpeedByStr " + text); }
    void OnResetFollowSpeed() { Messages.push_back("ResetFollowSpeed"); }
    void OnSetDistanceAndHeight(std::vector<float> values)
    {
        std::string text = "SetDistanceAndHeight";
        for (float value : values)
            text += " " + std::to_string(value);
        Messages.push_back(text);
    }
    void OnResetDistanceAndHeight() { Messages.push_back("ResetDistanceAndHeight"); }

    int Count(const std::string& message) const
    {
        int count = 0;
        for (const std::string& m : Messages)
            count += m == message ? 1 : 0;
        return count;
    }

    std::vector<std::string> Messages;
    int LookAts = 0;
    int Applies = 0;
};

class CameraMoveFixture : public BridgeTests::BridgeFixture {
protected:
    static constexpr int c_CasterId = 1;
    static constexpr std::int64_t c_Tick = 20000;
    // The follow camera as these battles configure it: distance 10, height
    // 8, and a chase curve from 2 units a second at 0.5 to 30 at 10.
    static constexpr MainCameraSettings c_FollowSettings{.Distance = 10.0f,
                                                         .Height = 8.0f,
                                                         .MaxSpeedDistance = 10.0f,
                                                         .MinSpeedDistance = 0.5f,
                                                         .MaxSpeed = 30.0f,
                                                         .MinSpeed = 2.0f,
                                                         .Power = 2};

    void SetUp() override
    {
        BridgeFixture::SetUp();
        InstallLogic();
        RegisterGfxTriggers(SkillTrigerManager::Instance());
        m_CameraRoot = Engine::GameObject::FindActive("GfxGameRoot");
        m_Follow = m_CameraRoot->AddComponent<MainCamera>();
        m_Follow->Configure(c_FollowSettings);
        m_Recorder = m_CameraRoot->AddComponent<CameraMessageRecorder>();
        m_MainCamera = Engine::CreateGameObject("Main Camera");
        m_MainCamera->SetTag("MainCamera");
        m_Camera = m_MainCamera->AddComponent<Engine::Camera>();
        m_Caster = AddActor(c_CasterId, "Caster", 101);
        GfxSystem::Instance().Objects().MarkPlayerSelf(c_CasterId);
        Frame();
    }

    // A scene object registered with the bridge under `id`, with its record.
    Engine::GameObject* AddActor(int id, const std::string& name, int logicId)
    {
        Engine::GameObject* obj = Engine::CreateGameObject(name);
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->m_ActorId = id;
        info->m_LogicObjectId = logicId;
        Gfx().Objects().RememberGameObject(id, obj, info);
        return obj;
    }
    std::shared_ptr<SharedGameObjectInfo> Info(int id) { return LogicSystem::GetSharedGameObjectInfo(id); }

    // The running copy of the one skill the text defines, started on the caster.
    SkillInstance& Start(const std::string& body, Engine::GameObject* sender = nullptr)
    {
        const std::string text = "skill(9001) { " + body + " };";
        EXPECT_TRUE(m_Store.LoadSkillText(text)) << text;
        m_Skill = m_Store.NewSkillInstance(9001);
        EXPECT_NE(m_Skill, nullptr) << text;
        m_Sender = sender ? sender : m_Caster;
        m_Skill->Start(m_Sender);
        return *m_Skill;
    }
    void Tick(std::int64_t delta = c_Tick) { m_Skill->Tick(m_Sender, delta); }
    // Ticks until `total` microseconds of skill time have passed.
    void TickFor(std::int64_t total, std::int64_t step = c_Tick)
    {
        for (std::int64_t done = 0; done < total; done += step)
            Tick(std::min(step, total - done));
    }

    Engine::Vector3 CameraPosition() const { return m_MainCamera->GetTransform().Position(); }

    Engine::GameObject* m_CameraRoot = nullptr;
    MainCamera* m_Follow = nullptr;
    CameraMessageRecorder* m_Recorder = nullptr;
    Engine::GameObject* m_MainCamera = nullptr;
    Engine::Camera* m_Camera = nullptr;
    Engine::GameObject* m_Caster = nullptr;
    Engine::GameObject* m_Sender = nullptr;
    SkillConfigManager m_Store;
    std::unique_ptr<SkillInstance> m_Skill;
};

inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

}
