#pragma once
// The follow camera on the camera root object "GfxGameRoot": after all
// per-frame updates it places the main camera behind and above its target
// and turns it to look at the target, at a speed that grows with the
// distance still to cover.  The skill triggers steer it only by message
// name: "LookAtTarget", "SetFollowSpeedByStr", "ResetFollowSpeed",
// "SetDistanceAndHeight", "ResetDistanceAndHeight", "BeginShake",
// "EndShake", "Apply" and "SetFollowEnable".  Main thread only.
//
// Template fields: "distance", "height", "maxDistance", "minDistance",
// "maxSpeed", "minSpeed", "power", "centerOffset".

#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"

class MainCamera : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);
    // Registers the component type under "MainCamera" (idempotent).
    static void RegisterComponent();

    void OnStart() override;
    void OnLateUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

    void SetTarget(Engine::GameObject* target) { m_Target = Engine::ObjectRef<Engine::GameObject>(target); }
    Engine::GameObject* Target() const { return m_Target.Get(); }

    void LookAtTarget();
    void SetFollowSpeedByStr(const std::string& text);
    void ResetFollowSpeed();
    void SetDistanceAndHeight(const std::vector<float>& values);
    void ResetDistanceAndHeight();
    void BeginShake() { m_IsShaking = true; }
    void EndShake() { m_IsShaking = false; }
    void Apply();
    void SetFollowEnable(bool enable) { m_IsFollowEnable = enable; }

    bool IsShaking() const { return m_IsShaking; }
    bool IsFollowEnable() const { return m_IsFollowEnable; }
    float Distance() const { return m_Distance; }
    float Height() const { return m_Height; }
    float MaxDistance() const { return m_MaxDistance; }
    float MinDistance() const { return m_MinDistance; }
    float MaxSpeed() const { return m_MaxSpeed; }
    float MinSpeed() const { return m_MinSpeed; }
    int Power() const { return m_Power; }
    float SpeedFactor() const { return m_SpeedFactor; }
    // Where the camera stands when it has caught up with its target.
    Engine::Vector3 DesiredPosition() const;

private:
    void ComputeSpeedFactor();
    // One positioning step covering at most `maxStep` units; a negative
    // step places the camera at once.
    void Place(float maxStep);

    Engine::ObjectRef<Engine::GameObject> m_Target;
    Engine::Vector3 m_CenterOffset{0.0f, 1.0f, 0.0f};
    float m_Distance = 10.0f;
    float m_Height = 8.0f;
    float m_MaxDistance = 10.0f;
    float m_MinDistance = 0.5f;
    float m_MaxSpeed = 30.0f;
    float m_MinSpeed = 2.0f;
    int m_Power = 2;
    // The values as configured, for the two resets.
    float m_ConfigDistance = 10.0f;
    float m_ConfigHeight = 8.0f;
    float m_ConfigMaxDistance = 10.0f;
    float m_ConfigMinDistance = 0.5f;
    float m_ConfigMaxSpeed = 30.0f;
    float m_ConfigMinSpeed = 2.0f;
    int m_ConfigPower = 2;
    float m_SpeedFactor = 0.0f;
    bool m_IsShaking = false;
    bool m_IsFollowEnable = true;
};
