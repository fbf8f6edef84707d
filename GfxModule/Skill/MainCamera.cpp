/*
 * Moves the main camera towards a point at a fixed offset from the target and turns it to face the
 * target. Each late update runs Apply, unless a shake is on; Apply derives a speed from the
 * distance left and passes the step to Place, which moves and then aims. The setters change the
 * working values, while the copies taken in OnStart let the resets bring the configured ones back.
 * Any change to the speed curve must be followed by ComputeSpeedFactor, because Apply uses the
 * stored factor.
 */
#include "GfxModule/Skill/MainCamera.h"

#include <cmath>
#include <string_view>

#include "Common/Foundation/Converter.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Rendering/Camera.h"

namespace {

Engine::Camera* EnabledMainCamera()
{
    Engine::Camera* camera = Engine::Camera::Main();
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

// Gives one part more than there are bars, keeping empty ones: "a||b" gives "a", "" and "b", and
// an empty text gives one empty part. The parts are views into the caller's text and must not
// outlive it.
std::vector<std::string_view> SplitAtBar(std::string_view text)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t bar = text.find('|');
        parts.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos)
            return parts;
        text.remove_prefix(bar + 1);
    }
}

}

void MainCamera::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("LookAtTarget", &MainCamera::LookAtTarget);
    methods.Add("SetFollowSpeedByStr", &MainCamera::SetFollowSpeedByStr);
    methods.Add("ResetFollowSpeed", &MainCamera::ResetFollowSpeed);
    methods.Add("SetDistanceAndHeight", &MainCamera::SetDistanceAndHeight);
    methods.Add("ResetDistanceAndHeight", &MainCamera::ResetDistanceAndHeight);
    methods.Add("BeginShake", &MainCamera::BeginShake);
    methods.Add("EndShake", &MainCamera::EndShake);
    methods.Add("Apply", &MainCamera::Apply);
    methods.Add("SetFollowEnable", &MainCamera::SetFollowEnable);
}

void MainCamera::RegisterComponent() { Engine::ComponentRegistry::Register<MainCamera>("MainCamera"); }

void MainCamera::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("distance", m_Distance);
    fields.Read("height", m_Height);
    fields.Read("maxDistance", m_MaxDistance);
    fields.Read("minDistance", m_MinDistance);
    fields.Read("maxSpeed", m_MaxSpeed);
    fields.Read("minSpeed", m_MinSpeed);
    fields.Read("power", m_Power);
    fields.Read("centerOffset", m_CenterOffset);
}

// Saves whatever the fields hold now as the values to reset to, so the template fields must be
// read before this. The center offset has no copy because neither reset touches it.
void MainCamera::OnStart()
{
    m_ConfigDistance = m_Distance;
    m_ConfigHeight = m_Height;
    m_ConfigMaxDistance = m_MaxDistance;
    m_ConfigMinDistance = m_MinDistance;
    m_ConfigMaxSpeed = m_MaxSpeed;
    m_ConfigMinSpeed = m_MinSpeed;
    m_ConfigPower = m_Power;
    ComputeSpeedFactor();
}

// Scales the curve so that the speed reaches m_MaxSpeed at m_MaxDistance. With the defaults the
// span is 9.5, its square 90.25 and the factor 28 / 90.25, about 0.31. The test on span is needed
// besides the one on curve, since an even power makes a negative span positive.
void MainCamera::ComputeSpeedFactor()
{
    const float span = m_MaxDistance - m_MinDistance;
    const float curve = std::pow(span, static_cast<float>(m_Power));
    // A flat or inverted curve follows at the minimum speed.
    m_SpeedFactor = span > 0.0f && curve > 0.0f && std::isfinite(curve) ? (m_MaxSpeed - m_MinSpeed) / curve : 0.0f;
}

// The offset lies along the world axes and does not turn with the target. With the defaults, a
// target at (3, 0, 4) gives (3, 9, -6).
Engine::Vector3 MainCamera::DesiredPosition() const
{
    const Engine::GameObject* target = m_Target.Get();
    if (target == nullptr)
        return Engine::Vector3::Zero();
    return target->GetTransform().Position() + m_CenterOffset + Engine::Vector3(0.0f, m_Height, -m_Distance);
}

void MainCamera::LookAtTarget()
{
    Engine::GameObject* target = m_Target.Get();
    Engine::Camera* camera = Engine::Camera::Main();
    if (target == nullptr || camera == nullptr)
        return;
    camera->GetGameObject().GetTransform().LookAt(target->GetTransform().Position() + m_CenterOffset);
}

// Expects "maxDistance|minDistance|maxSpeed|minSpeed|power"; "10|0.5|30|2|2" gives the default
// curve. Fewer than five parts are ignored without a log, and parts after the fifth are not read.
void MainCamera::SetFollowSpeedByStr(const std::string& text)
{
    const std::vector<std::string_view> parts = SplitAtBar(text);
    if (parts.size() < 5)
        return;
    const auto maxDistance = Converter::TryParseFloat(parts[0]);
    const auto minDistance = Converter::TryParseFloat(parts[1]);
    const auto maxSpeed = Converter::TryParseFloat(parts[2]);
    const auto minSpeed = Converter::TryParseFloat(parts[3]);
    const auto power = Converter::TryParseInt(parts[4]);
    if (!maxDistance || !minDistance || !maxSpeed || !minSpeed || !power) {
        Engine::Console::LogError("MainCamera: follow speed '" + text + "' is not four numbers and a power");
        return;
    }
    // Assigned only once all five have parsed, so a bad text leaves the previous curve whole.
    m_MaxDistance = *maxDistance;
    m_MinDistance = *minDistance;
    m_MaxSpeed = *maxSpeed;
    m_MinSpeed = *minSpeed;
    m_Power = *power;
    ComputeSpeedFactor();
}

void MainCamera::ResetFollowSpeed()
{
    m_MaxDistance = m_ConfigMaxDistance;
    m_MinDistance = m_ConfigMinDistance;
    m_MaxSpeed = m_ConfigMaxSpeed;
    m_MinSpeed = m_ConfigMinSpeed;
    m_Power = m_ConfigPower;
    ComputeSpeedFactor();
}

void MainCamera::SetDistanceAndHeight(const std::vector<float>& values)
{
    if (values.size() != 2)
        return;
    m_Distance = values[0];
    m_Height = values[1];
}

void MainCamera::ResetDistanceAndHeight()
{
    m_Distance = m_ConfigDistance;
    m_Height = m_ConfigHeight;
}

void MainCamera::Place(float maxStep)
{
    Engine::Camera* camera = EnabledMainCamera();
    if (camera == nullptr || m_Target.Get() == nullptr)
        return;
    Engine::Transform& transform = camera->GetGameObject().GetTransform();
    const Engine::Vector3 desired = DesiredPosition();
    transform.SetPosition(maxStep < 0.0f ? desired
                                         : Engine::Vector3::MoveTowards(transform.Position(), desired, maxStep));
    // Aims after the move, since the direction depends on where the camera now stands.
    LookAtTarget();
}

void MainCamera::Apply()
{
    if (!m_IsFollowEnable)
        return;
    Engine::Camera* camera = EnabledMainCamera();
    if (camera == nullptr || m_Target.Get() == nullptr)
        return;
    const float distance =
        Engine::Vector3::Distance(camera->GetGameObject().GetTransform().Position(), DesiredPosition());
    // Capping the distance keeps the speed from passing the maximum. With the defaults, 5 units
    // left gives 4.5 beyond and a speed of about 8.3; 0.5 or less gives 2, and 10 or more gives
    // 30.
    const float beyond = std::fmax(0.0f, std::fmin(distance, m_MaxDistance) - m_MinDistance);
    const float speed = m_MinSpeed + m_SpeedFactor * std::pow(beyond, static_cast<float>(m_Power));
    Place(speed * Engine::Time::DeltaTime());
}

void MainCamera::OnLateUpdate()
{
    // While a skill holds the camera its triggers place it.
    if (m_IsShaking)
        return;
    Apply();
}
