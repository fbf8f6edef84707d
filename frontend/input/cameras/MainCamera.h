#pragma once
// The follow camera, a component of the persistent root object
// "GfxGameRoot".  After all frame updates it stands the scene's main camera
// a set distance behind and a set height above a point that chases the
// followed character, at a fixed compass direction (yaw), and turns it to
// look down at the point; distances, heights and the yaw change with a
// critically damped spring, and a cut makes one frame follow almost at once.
//
// The world, the story commands, the room messages and the skill triggers
// steer it by message name (the table in DeclareMethods).  Each message
// checks the count and the types of its argument and refuses anything else
// with one log line naming the message.  Main thread only: messages from the
// logic thread arrive through the bridge's queue.
//
// Template fields: "distance", "height", "offsetHeight", "maxSpeedDistance",
// "minSpeedDistance", "maxSpeed", "minSpeed", "power", "fixedYaw".

#include <any>
#include <cstdint>
#include <limits>
#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class Camera;
class Transform;
}

// The fields a scene or a test may set before the camera is first used.
struct MainCameraSettings {
    float Distance = 7.0f;
    float Height = 6.0f;
    float OffsetHeight = 0.0f;
    float MaxSpeedDistance = 50.0f;
    float MinSpeedDistance = 0.5f;
    float MaxSpeed = 50.0f;
    float MinSpeed = 20.0f;
    std::int32_t Power = 1;
    float FixedYaw = 0.0f;
};

class MainCamera : public Engine::Component {
public:
    static constexpr const char* c_NoCameraLine = "Please assign a camera to the ThirdPersonCamera script.";
    static constexpr float c_LookatRaise = 0.8f;
    static constexpr float c_SnapEndDegrees = 3.0f;

    static void DeclareMethods(Engine::MethodTable& methods);
    // Registers the component type under "MainCamera" (idempotent).
    static void RegisterComponent();
    // The follow camera of the root object, or null.
    static MainCamera* OnRoot();

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void ReadFields(Engine::FieldReader& fields) override;

    // The editor fields, then what creation derives from them (the speed
    // factors, the base values and the smoothed distance).
    void Configure(const MainCameraSettings& settings);

    // ---- Messages by name; each takes the boxed argument as sent.
    void CameraFollow(const std::any& argument);
    void CameraFollowImmediately(const std::any& argument);
    void CameraLookat(const std::any& argument);
    void CameraLookatImmediately(const std::any& argument);
    void LookAtTarget(const std::any& argument);
    void CameraYaw(const std::any& argument);
    void CameraHeight(const std::any& argument);
    void CameraDistance(const std::any& argument);
    void CameraInit(const std::any& argument);
    void SetDistanceAndHeight(const std::any& argument);
    void ResetDistanceAndHeight(const std::any& argument);
    void SetFollowSpeedByStr(const std::any& argument);
    void ResetFollowSpeed(const std::any& argument);
    void SetFollowEnable(const std::any& argument);
    void BeginShake(const std::any& argument);
    void EndShake(const std::any& argument);
    void CameraEnable(const std::any& argument);
    // One placement at once, even while another part holds the camera.
    void ApplyMessage(const std::any& argument);

    // ---- Direct calls.
    void Cut();
    void Apply();
    // Follows a graphics object id; false when no scene object has it.
    bool Follow(int id, bool immediately);
    void LookAt(const Engine::Vector3& point, bool immediately);
    void CameraFixedYaw(float radians);
    void SetFollowSpeed(float maxSpeedDistance, float minSpeedDistance, float maxSpeed, float minSpeed,
                        std::int32_t power);
    void CameraContinueFollowImmediately();
    void CameraFollowSceneObject(Engine::GameObject* object, const Engine::Vector3& offset,
                                 const Engine::Quaternion& rotation);
    // A scripted move, one step per frame; run it with StartRoutine.
    Engine::Routine MoveCamera(Engine::Vector3 toPos, Engine::Vector3 offsetVec, float delta,
                               Engine::Quaternion rotation);
    void EnableBloom();
    void DisableBloom();
    // What a scene load does with the current scene's look-at point.
    void LookAtSceneStart(const Engine::Vector3& point);

    std::int32_t GetTargetId() const { return m_CurTargetId; }
    Engine::Vector3 GetCenterOffset() const { return m_CenterOffset; }
    // The chase speed for a distance still to cover.
    float GetCurSpeed(float distance) const;

    // ---- State, for the tests and the debug console.
    Engine::GameObject* Target() const { return m_Target.Get(); }
    void SetTarget(Engine::GameObject* target) { m_Target = Engine::ObjectRef<Engine::GameObject>(target); }
    Engine::Vector3 TargetPos() const { return m_TargetPos; }
    Engine::Vector3 CurTargetPos() const { return m_CurTargetPos; }
    float Distance() const { return m_Distance; }
    float Height() const { return m_Height; }
    float OffsetHeight() const { return m_offsetHeight; }
    float OrigDistance() const { return m_OrigDistance; }
    float OrigHeight() const { return m_OrigHeight; }
    float CurDistance() const { return m_CurDistance; }
    float FixedYaw() const { return m_FixedYaw; }
    float HeightSmoothLag() const { return m_HeightSmoothLag; }
    float DistanceSmoothLag() const { return m_DistanceSmoothLag; }
    float AngularSmoothLag() const { return m_AngularSmoothLag; }
    float SnapSmoothLag() const { return m_SnapSmoothLag; }
    float SnapMaxSpeed() const { return m_SnapMaxSpeed; }
    float MaxSpeedDistance() const { return m_MaxSpeedDistance; }
    float MinSpeedDistance() const { return m_MinSpeedDistance; }
    float MaxSpeed() const { return m_MaxSpeed; }
    float MinSpeed() const { return m_MinSpeed; }
    std::int32_t Power() const { return m_Power; }
    bool IsShaking() const { return m_IsShaking; }
    bool IsFollowEnable() const { return m_IsFollowEnable; }
    bool IsSnapping() const { return m_Snap; }
    float MoveFactor() const { return m_Factor; }

private:
    void ComputeSpeedFactor();
    void TakeCreationCopies();
    // The scene's enabled main camera, or null.
    Engine::Camera* EnabledMain() const;
    Engine::Transform* CameraTransform();
    void AdjustSpeedAndMoveTarget(float dt);
    // False when the frame time is 0 and nothing moved.
    bool SetUpPosition(Engine::Transform& camera, Engine::Vector3& center);
    void SetUpRotation(Engine::Transform& camera, const Engine::Vector3& center);
    void OnAfterLoadScene(const std::string& name, std::int32_t sceneId);
    void SetBloom(bool on);
    // The argument of a no-argument message: false (with the log line) when
    // something was sent.
    bool NoArgument(const char* message, const std::any& argument) const;

    // Editor fields.
    float m_Distance = 7.0f;
    float m_Height = 6.0f;
    float m_offsetHeight = 0.0f;
    float m_MaxSpeedDistance = 50.0f;
    float m_MinSpeedDistance = 0.5f;
    float m_MaxSpeed = 50.0f;
    float m_MinSpeed = 20.0f;
    std::int32_t m_Power = 1;
    float m_FixedYaw = 0.0f;

    float m_HeightSmoothLag = 0.3f;
    float m_DistanceSmoothLag = 3.0f;
    float m_AngularSmoothLag = 0.3f;
    float m_AngularMaxSpeed = 6.5535e8f;
    float m_SnapSmoothLag = 0.2f;
    float m_SnapMaxSpeed = 7.2e8f;
    float m_ClampHeadPositionScreenSpace = 0.75f;
    bool m_IsFollowEnable = true;
    bool m_IsShaking = false;
    bool m_Snap = false;
    Engine::ObjectRef<Engine::GameObject> m_Target;
    std::int32_t m_CurTargetId = 0;
    Engine::Vector3 m_TargetPos;
    Engine::Vector3 m_CurTargetPos;
    Engine::Vector3 m_CenterOffset;
    float m_CurDistance = 7.0f;
    float m_TargetHeight = 100000.0f;
    float m_HeightVelocity = 0.0f;
    float m_AngleVelocity = 0.0f;
    float m_DistanceVelocity = 0.0f;
    float m_FactorA = 0.0f;
    float m_FactorB = 0.0f;
    float m_OrigMaxSpeedDistance = 50.0f;
    float m_OrigMinSpeedDistance = 0.5f;
    float m_OrigMaxSpeed = 50.0f;
    float m_OrigMinSpeed = 20.0f;
    std::int32_t m_OrigPower = 1;
    float m_OrigDistance = 7.0f;
    float m_OrigHeight = 6.0f;
    Engine::ObjectRef<Engine::Camera> m_Camera;
    float m_Factor = 0.0f;
    bool m_SceneHandlerBound = false;
};
