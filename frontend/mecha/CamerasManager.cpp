/*
 * Sets up the orbit camera of a mecha battle, turns it from input, picks the enemy it aims at and
 * shakes it. Both initThirdCam overloads end in SetUpOrbit, which stores the orbit camera that
 * update turns; until then update does nothing. FindPlayerTarget leaves its choice in m_LastOb,
 * which the next search tries to keep and which update reads to decide whether the pitch may move.
 * Shake only prepares state, and DoUpdate then moves the camera a little per call until the shake
 * has faded.
 */
#include "frontend/mecha/CamerasManager.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Audio/AudioListener.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Mathf.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/mecha/TPCamera.h"
#include "frontend/mecha/TPHelper.h"

namespace {

constexpr const char* c_MainCameraTag = "MainCamera";
const Engine::Vector3 c_MarkerRaise{0.0f, 1.0f, 0.0f};

// Without a main camera this gives the zero vector. Hero and enemies then share depth 0 and fail
// the 0.05 depth test, so no target is chosen or kept.
Engine::Vector3 Viewport(const Engine::Vector3& world)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera != nullptr ? camera->WorldToViewportPoint(world) : Engine::Vector3();
}

Engine::Vector3 MarkerOf(const Engine::GameObject& obj) { return obj.GetTransform().Position() + c_MarkerRaise; }

// Limits compared with this must be squared too: MaxShowRectDistance of 12100 means 110 units.
float SquaredDistance(const Engine::GameObject& a, const Engine::GameObject& b)
{
    return (a.GetTransform().Position() - b.GetTransform().Position()).SqrMagnitude();
}

}

TPCamera* CamerasManager::thirdCamControl() const { return m_ThirdCam.Get(); }

void CamerasManager::DeactivateMainCamera()
{
    if (Engine::Camera* main = Engine::Camera::Main())
        main->GetGameObject().SetActive(false);
}

TPCamera* CamerasManager::SetUpOrbit(Engine::GameObject& cameraObject, Engine::GameObject* target,
                                     std::shared_ptr<const TPCameraListData> data, float smoothing, float pitchMin)
{
    TPCamera* orbit = cameraObject.AddComponent<TPCamera>();
    orbit->Player = target;
    orbit->CameraStateList = std::move(data);
    orbit->SmoothCameraRotation = smoothing;
    orbit->SmoothFollow = smoothing;
    orbit->SmoothBetweenState = 0.1f;
    orbit->Y_MaxLimit = 30.0f;
    orbit->Y_MinLimit = pitchMin;
    orbit->X_MaxLimit = 360.0f;
    orbit->X_MinLimit = -360.0f;
    m_ThirdCam = orbit;
    // A stored slider value of 0.5 gives 0.5 * 0.18 + 0.074 = 0.164. The preferences are read only
    // during this setup, not in update.
    orbit->X_MouseSensitivity = Engine::Preferences::HasKey("sensitivitySliderX")
                                    ? Engine::Preferences::GetFloat("sensitivitySliderX") * 0.18f + 0.074f
                                    : 0.3f;
    orbit->Y_MouseSensitivity = Engine::Preferences::HasKey("sensitivitySliderY")
                                    ? Engine::Preferences::GetFloat("sensitivitySliderY") * 0.09f + 0.01f
                                    : 0.05f;
    orbit->cullingHeight = 1.9f;
    orbit->cullingLayer = Engine::LayerMask{c_CullingLayers};
    return orbit;
}

TPCamera* CamerasManager::initThirdCam(Engine::GameObject* target, std::shared_ptr<const TPCameraListData> data,
                                       const Engine::ObjectTemplate* cam)
{
    if (cam == nullptr || target == nullptr) {
        Engine::Console::LogError("CamerasManager.initThirdCam: no camera template or no object to follow");
        return nullptr;
    }
    // The old camera goes off before the copy is tagged; afterwards Camera::Main() could return
    // the copy, which would then be switched off instead.
    DeactivateMainCamera();
    Engine::GameObject* copy = Engine::Instantiate(*cam);
    if (copy == nullptr)
        return nullptr;
    copy->SetName(c_CameraName);
    copy->SetTag(c_MainCameraTag);
    TPCamera* orbit = SetUpOrbit(*copy, target, std::move(data), 50.0f, 15.0f);
    _cameraTransform = copy;
    return orbit;
}

TPCamera* CamerasManager::initThirdCam(Engine::GameObject* target, std::shared_ptr<const TPCameraListData> data)
{
    if (target == nullptr)
        return nullptr;
    // The old camera's look is read before it is switched off, since Main() might not find it
    // afterwards.
    const Engine::Camera* previous = Engine::Camera::Main();
    const auto clearFlags = previous != nullptr ? previous->ClearFlags() : Engine::CameraClearFlags::Skybox;
    const auto background = previous != nullptr ? previous->BackgroundColor() : Engine::Color();
    DeactivateMainCamera();
    Engine::GameObject* made = Engine::CreateGameObject(c_CameraName);
    made->SetTag(c_MainCameraTag);
    Engine::Camera* camera = made->AddComponent<Engine::Camera>();
    made->AddComponent<Engine::AudioListener>();
    camera->SetNearClipPlane(0.01f);
    camera->SetFieldOfView(60.0f);
    camera->SetFarClipPlane(500.0f);
    camera->SetClearFlags(clearFlags);
    camera->SetBackgroundColor(background);
    return SetUpOrbit(*made, target, std::move(data), 60.0f, -30.0f);
}

void CamerasManager::update(Engine::Vector2 inputs)
{
    TPCamera* orbit = m_ThirdCam.Get();
    if (orbit == nullptr)
        return;
    orbit->mouseX += inputs.x * orbit->X_MouseSensitivity;
    orbit->mouseY -= inputs.y * orbit->Y_MouseSensitivity;
    orbit->mouseX = TPHelper::ClampAngle(orbit->mouseX, orbit->X_MinLimit, orbit->X_MaxLimit);
    orbit->mouseY = TPHelper::ClampAngle(orbit->mouseY, orbit->Y_MinLimit, orbit->Y_MaxLimit);
    // Without a target the pitch input just applied is discarded and the pitch rests at its lower
    // limit: 15 for a camera made from a template, -30 for a bare one.
    if (m_LastOb.Get() == nullptr)
        orbit->mouseY = orbit->Y_MinLimit;
    if (orbit->currentStateName() == "Normal") {
        const Engine::GameObject* followed = orbit->Player.Get();
        const Engine::CharacterController* controller =
            followed != nullptr ? followed->GetComponent<Engine::CharacterController>() : nullptr;
        // A followed object without a character controller counts as height 0 and gets "small"; a
        // height of exactly 1.8 gets "big".
        const float height = controller != nullptr ? controller->Height() : 0.0f;
        orbit->ChangeState(height < 1.8f ? "small" : "big", false);
    }
}

// True means the target is lost. To be kept it must be active, at least 0.05 deeper in the view
// than the hero, inside rect and no more than 110 units away.
bool CamerasManager::checkOutTarget(Engine::GameObject* ob, Engine::GameObject* hero, const ViewRect& rect,
                                    float heroZ) const
{
    if (ob == nullptr || !ob->ActiveInHierarchy() || hero == nullptr)
        return true;
    const Engine::Vector3 p = Viewport(MarkerOf(*ob));
    if (p.z - heroZ < 0.05f || !rect.Contains(p.x, p.y))
        return true;
    return SquaredDistance(*hero, *ob) > MaxShowRectDistance;
}

Engine::GameObject* CamerasManager::FindPlayerTarget(Engine::GameObject* hero,
                                                     std::span<Engine::GameObject* const> allEnemys)
{
    if (hero == nullptr)
        return nullptr;
    // A locked target is kept anywhere from 0.25 to 0.75 of the view, an unlocked one only in a
    // small box around the centre. Outside that box it has to win the search again.
    const ViewRect& rect = m_LockTarget ? chooseRect2 : chooseRect;
    const float heroZ = Viewport(MarkerOf(*hero)).z;
    Engine::GameObject* last = m_LastOb.Get();
    if (last != nullptr && !checkOutTarget(last, hero, rect, heroZ))
        return last;
    // Losing a locked target ends the lock and tells the listener. With no previous target the
    // lock stays on and holds the next one found.
    if (m_LockTarget && last != nullptr) {
        m_LockTarget = false;
        ShowLock(false);
    }
    m_LastOb = nullptr;
    Engine::GameObject* best = nullptr;
    int bestCount = 0;
    // On screen the squared distance from the centre is at most 0.5, so a start of 10 lets the
    // first eligible enemy win even with no weapon in reach.
    float bestDistance = 10.0f;
    for (Engine::GameObject* enemy : allEnemys) {
        if (enemy == nullptr)
            continue;
        const float d2 = SquaredDistance(*hero, *enemy);
        if (d2 >= MaxShowRectDistance)
            continue;
        const Engine::Vector3 p = Viewport(MarkerOf(*enemy));
        if (p.z - heroZ < 0.05f || !screenRect.Contains(p.x, p.y))
            continue;
        // A range of 300 gives a reach of 30, compared as 900. m_WeaponRanges is a span and owns
        // nothing, so the array behind it must outlive these searches.
        const int count = static_cast<int>(std::count_if(m_WeaponRanges.begin(), m_WeaponRanges.end(), [d2](float r) {
            const float reach = r * 0.1f;
            return d2 <= reach * reach;
        }));
        const float c = (p.x - 0.5f) * (p.x - 0.5f) + (p.y - 0.5f) * (p.y - 0.5f);
        // A later enemy wins on more weapons in reach or on nearness to the
        // centre alone, and then sets the count even when its own is lower.
        if (count > bestCount || c < bestDistance) {
            best = enemy;
            bestCount = count;
            bestDistance = c;
        }
    }
    m_LastOb = best;
    return best;
}

void CamerasManager::ChangeTarget()
{
    m_LockTarget = !m_LockTarget;
    ShowLock(m_LockTarget);
}

void CamerasManager::ClearLock()
{
    m_LockTarget = false;
    ShowLock(false);
}

void CamerasManager::ShowLock(bool on) const
{
    if (m_LockListener)
        m_LockListener(on);
}

void CamerasManager::resetCamera()
{
    m_ThirdCam = nullptr;
    m_LastOb = nullptr;
}

Engine::Vector3 CamerasManager::RandomOffset()
{
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    Engine::Vector3 point;
    // Points outside the unit ball are drawn again, so that no direction is favoured as the
    // corners of a cube would be.
    do {
        point = Engine::Vector3(unit(m_Random), unit(m_Random), unit(m_Random));
    } while (point.SqrMagnitude() > 1.0f);
    return Engine::Vector3::Scale(point, _shakeScale) * _currentMagnitude;
}

float CamerasManager::RandomAngle()
{
    std::uniform_real_distribution<float> roll(-_shakeRotationScale, _shakeRotationScale);
    return roll(m_Random) * _currentMagnitude;
}

void CamerasManager::Shake(float magnitude, float duration)
{
    // A zero or negative duration would make the step factor infinite or
    // negative: such a shake ends within its first step.
    const float seconds = duration > 0.0f ? duration : 1e-6f;
    _magnitude = magnitude;
    // A new shake leaves the running phase alone, so the camera does not jump. The longer time
    // wins: _progress 0.5 with _stepFactor 2 leaves 0.25 s, so a new shake of 0.1 s gets a factor
    // of 4. The new magnitude counts from the next phase, even if smaller.
    if (shaking) {
        const float remaining = _stepFactor > 0.0f ? _progress / _stepFactor : 0.0f;
        _progress = 1.0f;
        _stepFactor = 1.0f / std::max(seconds, remaining);
        return;
    }
    _progress = 1.0f;
    _phaseProgress = 1.0f;
    _stepFactor = 1.0f / seconds;
    _currentMagnitude = magnitude;
    _phaseOffset = _returnOffset = RandomOffset();
    _returnAngle = RandomAngle();
    _phaseRotation = RotateAroundZ(_returnAngle);
    shaking = true;
}

void CamerasManager::DoUpdate()
{
    Engine::GameObject* cameraObject = _cameraTransform.Get();
    if (cameraObject == nullptr)
        return;
    Engine::Transform& camera = cameraObject->GetTransform();
    if (_phaseProgress < 0.0001f) {
        if (_progress <= 0.0f) {
            // _returnAngle is the roll the phases have led to, so turning by its negative takes
            // the roll out again.
            camera.SetLocalRotation(camera.LocalRotation() * RotateAroundZ(-_returnAngle));
            shaking = false;
            return;
        }
        _phaseProgress = 1.0f;
        // The shake fades with the square: at _progress 0.5 a quarter of the magnitude is left.
        _currentMagnitude = _magnitude * _progress * _progress;
        const Engine::Vector3 offset = RandomOffset();
        // Only the difference from the displacement already reached is travelled, so offsets do
        // not pile up from phase to phase.
        _phaseOffset = offset - _returnOffset;
        _returnOffset = offset;
        const float angle = RandomAngle();
        _phaseRotation = RotateAroundZ(angle - _returnAngle);
        _returnAngle = angle;
    }
    const float dt = Engine::Time::DeltaTime();
    // At a sharpness of 50 a phase lasts 0.02 s, and a frame of 0.005 s covers a quarter of it.
    // The cap keeps a long frame from overshooting the phase's offset.
    const float step = std::min(_phaseProgress, dt * _sharpness);
    camera.SetLocalPosition(camera.LocalPosition() + _phaseOffset * step);
    camera.SetLocalRotation(camera.LocalRotation() *
                            Engine::Quaternion::Lerp(Engine::Quaternion::Identity(), _phaseRotation, step));
    _phaseProgress -= step;
    _progress = std::max(0.0f, _progress - dt * _stepFactor);
}

Engine::Quaternion CamerasManager::RotateAroundZ(float angle)
{
    // The factor is pi / 360: degrees to radians, halved as a quaternion needs. An angle of 90
    // gives z and w of about 0.707.
    return {0.0f, 0.0f, std::sin(angle * 0.008726646f), std::cos(angle * 0.008726646f)};
}
