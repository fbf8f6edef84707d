#pragma once
// The mecha battle's camera: the third-person orbit camera on the own mecha
// (or, spectating, a teammate), turned from the touch pad, its pitch kept on
// the target; the choice of that target among the enemies on screen, the
// target lock of the weapon panel, and the camera shake when the own mecha
// is hit.  A plain object of the battle driver; main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class GameObject;
class ObjectTemplate;
class Transform;
}
class TPCamera;
struct TPCameraListData;

class CamerasManager {
public:
    // A rectangle in viewport units; x from X to X + W, y from Y to Y + H.
    struct ViewRect {
        float X = 0.0f;
        float Y = 0.0f;
        float W = 0.0f;
        float H = 0.0f;
        bool Contains(float px, float py) const { return px >= X && px < X + W && py >= Y && py < Y + H; }
    };

    static constexpr const char* c_CameraName = "3rdPersonCamera";
    // Every layer but 13, 14 and 15, which the mechas stand on.
    static constexpr std::uint32_t c_CullingLayers = ~((1u << 13) | (1u << 14) | (1u << 15));
    static constexpr float MaxShowRectDistance = 12100.0f;

    // A copy of the template becomes the scene's main camera with an orbit
    // camera following target; null when the template or target is missing.
    TPCamera* initThirdCam(Engine::GameObject* target, std::shared_ptr<const TPCameraListData> data,
                           const Engine::ObjectTemplate* cam);
    // The same on a new bare camera object.
    TPCamera* initThirdCam(Engine::GameObject* target, std::shared_ptr<const TPCameraListData> data);
    // x turns the yaw, y corrects the pitch.
    void update(Engine::Vector2 inputs);
    Engine::GameObject* FindPlayerTarget(Engine::GameObject* hero, std::span<Engine::GameObject* const> allEnemys);
    bool checkOutTarget(Engine::GameObject* ob, Engine::GameObject* hero, const ViewRect& rect, float heroZ) const;
    void ChangeTarget();
    // Forgets the camera and the target; lock and shake stay.
    void resetCamera();
    void Shake(float magnitude, float duration);
    void shakeUpdate()
    {
        if (shaking)
            DoUpdate();
    }
    void DoUpdate();
    static Engine::Quaternion RotateAroundZ(float angle);

    // Switches the lock off without a toggle (leaving the battle).
    void ClearLock();
    // What shows the lock's state (the weapon panel's lock button).
    void SetLockListener(std::function<void(bool)> listener) { m_LockListener = std::move(listener); }
    // The attack ranges of the own weapons, from the world's battle copy.
    void SetWeaponRanges(std::span<const float> ranges) { m_WeaponRanges = ranges; }
    // Seeds the shake's random offsets (tests).
    void SeedShake(std::uint32_t seed) { m_Random.seed(seed); }

    TPCamera* thirdCamControl() const;
    Engine::GameObject* lastOb() const { return m_LastOb.Get(); }
    bool lockTarget() const { return m_LockTarget; }
    bool isShaking() const { return shaking; }
    float progress() const { return _progress; }
    float stepFactor() const { return _stepFactor; }
    float currentMagnitude() const { return _currentMagnitude; }
    Engine::Vector3 phaseOffset() const { return _phaseOffset; }
    float returnAngle() const { return _returnAngle; }

    ViewRect chooseRect{0.475f, 0.45f, 0.05f, 0.1f};
    ViewRect chooseRect2{0.25f, 0.25f, 0.5f, 0.5f};
    ViewRect screenRect{0.0f, 0.0f, 1.0f, 1.0f};

private:
    TPCamera* SetUpOrbit(Engine::GameObject& cameraObject, Engine::GameObject* target,
                         std::shared_ptr<const TPCameraListData> data, float smoothing, float pitchMin);
    static void DeactivateMainCamera();
    void ShowLock(bool on) const;
    Engine::Vector3 RandomOffset();
    float RandomAngle();

    Engine::ObjectRef<TPCamera> m_ThirdCam;
    Engine::ObjectRef<Engine::GameObject> m_LastOb;
    float _phaseProgress = 0.0f;
    float _progress = 0.0f;
    float _stepFactor = 0.0f;
    float _currentMagnitude = 0.0f;
    float _magnitude = 0.0f;
    Engine::Vector3 _phaseOffset;
    Engine::Vector3 _returnOffset;
    float _returnAngle = 0.0f;
    Engine::Quaternion _phaseRotation = Engine::Quaternion::Identity();
    Engine::ObjectRef<Engine::GameObject> _cameraTransform;
    float _sharpness = 50.0f;
    Engine::Vector3 _shakeScale{1.0f, 1.0f, 0.5f};
    float _shakeRotationScale = 3.0f;
    bool shaking = false;
    bool m_LockTarget = false;
    std::function<void(bool)> m_LockListener;
    std::span<const float> m_WeaponRanges;
    std::mt19937 m_Random{1u};
};
