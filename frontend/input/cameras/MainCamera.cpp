/*
 * Drives the main camera so that it trails an object or a fixed point at a set yaw, height and
 * distance. Messages arrive by name, are checked, and then change goals, smooth times or switches.
 * Apply performs one step: SetUpPosition moves the follow point along the speed curve and damps
 * the camera towards its goals, then SetUpRotation aims it from the new position. Late updates run
 * Apply while a role exists and no shake is on, and Cut runs it with tiny smooth times for jumps.
 * A scene load fetches a start point by way of the logic thread.
 */
#include "frontend/input/cameras/MainCamera.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Scene/SceneOptimizer.h"
#include "GfxModule/Scene/ScreenEffects.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Mathf.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Ui/UICamera.h"
#include "frontend/input/cameras/CameraDamp.h"

namespace {

constexpr const char* c_RootObjectName = "GfxGameRoot";
constexpr const char* c_DetailLayer = "Detail";
constexpr const char* c_MainCameraTag = "MainCamera";
constexpr const char* c_UiLayer = "UI";
// A cut: height, distance and snap smoothing all but at once, the yaw at
// most c_CutSnapMaxSpeed * c_CutSmoothLag degrees in that frame.
constexpr float c_CutSmoothLag = 0.001f;
constexpr float c_CutSnapMaxSpeed = 10000.0f;

// A main camera that exists but is inactive or disabled counts as none.
Engine::Camera* EnabledMainCamera()
{
    Engine::Camera* camera = Engine::Camera::Main();
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

std::string TypeOf(const std::any& argument)
{
    return argument.has_value() ? Engine::Detail::DemangledName(argument.type()) : std::string("nothing");
}

void Refuse(const char* message, std::string_view reason)
{
    LogSystem::Warn("MainCamera: \"{0}\" refused: {1}", message, reason);
}

// A float array as the senders box it: a vector of floats, or an object
// array whose every value is a float.
std::optional<std::vector<float>> FloatArray(const std::any& argument)
{
    // The pointer form of any_cast gives null on another type instead of throwing, so the two
    // boxed forms can be tried in turn. The match is exact: a boxed double is not a float.
    if (const auto* values = std::any_cast<std::vector<float>>(&argument))
        return *values;
    if (const auto* values = std::any_cast<ObjectArray>(&argument)) {
        std::vector<float> floats;
        // One value of another type refuses the whole array, so a caller does not see a partly
        // converted list.
        for (const std::any& value : *values) {
            const float* number = std::any_cast<float>(&value);
            if (number == nullptr)
                return std::nullopt;
            floats.push_back(*number);
        }
        return floats;
    }
    return std::nullopt;
}

// The floats of a message that takes `least` to `most` of them; refused
// (with the log line) otherwise.
std::optional<std::vector<float>> Floats(const char* message, const std::any& argument, std::size_t least,
                                         std::size_t most)
{
    std::optional<std::vector<float>> values = FloatArray(argument);
    if (!values) {
        Refuse(message, "wants an array of floats, got " + TypeOf(argument));
        return std::nullopt;
    }
    if (values->size() < least || values->size() > most) {
        Refuse(message, least == most ? StringFormat("wants {0} values, got {1}", least, values->size())
                                      : StringFormat("wants {0} to {1} values, got {2}", least, most, values->size()));
        return std::nullopt;
    }
    // NaN and infinity are valid floats and pass the type check, but they would go straight into
    // the camera's placement.
    for (float value : *values)
        if (!std::isfinite(value)) {
            Refuse(message, "a value is not a finite number");
            return std::nullopt;
        }
    return values;
}

std::optional<std::int32_t> ObjectId(const char* message, const std::any& argument)
{
    // Only an exact 32-bit int matches, since std::any does not convert. A float or a 64-bit id is
    // refused and logged with its type name.
    if (const auto* id = std::any_cast<std::int32_t>(&argument))
        return *id;
    Refuse(message, "wants a 32-bit int graphics object id, got " + TypeOf(argument));
    return std::nullopt;
}

std::vector<std::string_view> SplitAtBar(std::string_view text)
{
    // Empty fields are kept: "1||2" gives "1", "" and "2", and empty text gives one empty part.
    // The parts are views into the caller's text, which must outlive them.
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t bar = text.find('|');
        parts.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos)
            return parts;
        text.remove_prefix(bar + 1);
    }
}

// A camera of the toolkit or of the UI layer: switching it off would blank
// the interface.
bool IsInterfaceCamera(const Engine::GameObject& object)
{
    if (object.GetComponent<Ui::UICamera>() != nullptr)
        return true;
    const int uiLayer = Engine::LayerMask::NameToLayer(c_UiLayer);
    return uiLayer >= 0 && object.Layer() == uiLayer;
}

template <class Body>
void Guarded(const char* site, Body&& body)
{
    // Keeps a std::exception from leaving the frame update or the scene handler. It is logged with
    // the site's name, and the rest of that body is skipped.
    try {
        body();
    } catch (const std::exception& e) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}",
                              StringFormat("MainCamera.{0}: {1}", site, ExceptionMessage(e)), ExceptionStackTrace(e));
    }
}

}

void MainCamera::DeclareMethods(Engine::MethodTable& methods)
{
    // The strings are the names that senders use, so renaming one breaks its callers without a
    // compile error. "Apply" leads to ApplyMessage, which checks the argument before calling
    // Apply.
    methods.Add("CameraFollow", &MainCamera::CameraFollow);
    methods.Add("CameraFollowImmediately", &MainCamera::CameraFollowImmediately);
    methods.Add("CameraLookat", &MainCamera::CameraLookat);
    methods.Add("CameraLookatImmediately", &MainCamera::CameraLookatImmediately);
    methods.Add("LookAtTarget", &MainCamera::LookAtTarget);
    methods.Add("CameraYaw", &MainCamera::CameraYaw);
    methods.Add("CameraHeight", &MainCamera::CameraHeight);
    methods.Add("CameraDistance", &MainCamera::CameraDistance);
    methods.Add("CameraInit", &MainCamera::CameraInit);
    methods.Add("SetDistanceAndHeight", &MainCamera::SetDistanceAndHeight);
    methods.Add("ResetDistanceAndHeight", &MainCamera::ResetDistanceAndHeight);
    methods.Add("SetFollowSpeedByStr", &MainCamera::SetFollowSpeedByStr);
    methods.Add("ResetFollowSpeed", &MainCamera::ResetFollowSpeed);
    methods.Add("SetFollowEnable", &MainCamera::SetFollowEnable);
    methods.Add("BeginShake", &MainCamera::BeginShake);
    methods.Add("EndShake", &MainCamera::EndShake);
    methods.Add("CameraEnable", &MainCamera::CameraEnable);
    // The camera shake trigger places the camera once per step while it
    // shakes around the followed point.
    methods.Add("Apply", &MainCamera::ApplyMessage);
    // For delayed calls and animation events.
    methods.Add("Cut", &MainCamera::Cut);
    methods.Add("CameraContinueFollowImmediately", &MainCamera::CameraContinueFollowImmediately);
    methods.Add("EnableBloom", &MainCamera::EnableBloom);
    methods.Add("DisableBloom", &MainCamera::DisableBloom);
}

void MainCamera::RegisterComponent() { Engine::ComponentRegistry::Register<MainCamera>("MainCamera"); }

// Looks the component up afresh on each call, so no pointer is kept across scene changes. The
// result is null when the root is not found or does not carry the component, and callers must test
// for it.
MainCamera* MainCamera::OnRoot()
{
    Engine::GameObject* root = Engine::GameObject::FindActive(c_RootObjectName);
    return root != nullptr ? root->GetComponent<MainCamera>() : nullptr;
}

void MainCamera::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("distance", m_Distance);
    fields.Read("height", m_Height);
    fields.Read("offsetHeight", m_offsetHeight);
    fields.Read("maxSpeedDistance", m_MaxSpeedDistance);
    fields.Read("minSpeedDistance", m_MinSpeedDistance);
    fields.Read("maxSpeed", m_MaxSpeed);
    fields.Read("minSpeed", m_MinSpeed);
    fields.Read("power", m_Power);
    fields.Read("fixedYaw", m_FixedYaw);
    // Has to follow the reads: the curve factors and the reset values are taken from the fields as
    // they stand now.
    TakeCreationCopies();
}

void MainCamera::Configure(const MainCameraSettings& settings)
{
    m_Distance = settings.Distance;
    m_Height = settings.Height;
    m_offsetHeight = settings.OffsetHeight;
    m_MaxSpeedDistance = settings.MaxSpeedDistance;
    m_MinSpeedDistance = settings.MinSpeedDistance;
    m_MaxSpeed = settings.MaxSpeed;
    m_MinSpeed = settings.MinSpeed;
    m_Power = settings.Power;
    m_FixedYaw = settings.FixedYaw;
    TakeCreationCopies();
}

// Makes the present settings the baseline that the reset messages and negative heights or
// distances return to. The damped distance also starts at the configured one, so the camera does
// not glide in from some other distance. Called again, it overwrites the earlier baseline.
void MainCamera::TakeCreationCopies()
{
    ComputeSpeedFactor();
    m_OrigMaxSpeedDistance = m_MaxSpeedDistance;
    m_OrigMinSpeedDistance = m_MinSpeedDistance;
    m_OrigMaxSpeed = m_MaxSpeed;
    m_OrigMinSpeed = m_MinSpeed;
    m_OrigPower = m_Power;
    m_OrigHeight = m_Height;
    m_OrigDistance = m_Distance;
    m_CurDistance = m_Distance;
}

void MainCamera::OnCreate()
{
    try {
        // The root object is made before any scene brings its main camera,
        // so a missing camera is noted but leaves the drive on: the next
        // scene's main camera is taken when it is there.
        if (Engine::Camera* camera = Engine::Camera::Main())
            m_Camera = Engine::ObjectRef<Engine::Camera>(camera);
        else
            Engine::Console::Log(c_NoCameraLine);
        TakeCreationCopies();
        // The handler list is edited as a local copy, so it must be set back to take effect.
        // Handlers that others added stay in it. The flag is raised last, so OnDestroy removes the
        // handler only after this whole sequence succeeded.
        AfterLoadSceneDelegation handlers = GfxSystem::Instance().Loading().OnAfterLoadScene();
        handlers += AfterLoadSceneDelegation::Bind(this, &MainCamera::OnAfterLoadScene, "MainCamera.OnAfterLoadScene");
        GfxSystem::Instance().Loading().SetOnAfterLoadScene(std::move(handlers));
        m_SceneHandlerBound = true;
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("Exception {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void MainCamera::OnDestroy()
{
    if (!m_SceneHandlerBound)
        return;
    // The bridge must not call a destroyed camera after a later scene load.
    AfterLoadSceneDelegation handlers = GfxSystem::Instance().Loading().OnAfterLoadScene();
    // Built from the same object, method and label as in OnCreate, so that the subtraction finds
    // the entry added there.
    handlers -= AfterLoadSceneDelegation::Bind(this, &MainCamera::OnAfterLoadScene, "MainCamera.OnAfterLoadScene");
    GfxSystem::Instance().Loading().SetOnAfterLoadScene(std::move(handlers));
    m_SceneHandlerBound = false;
}

void MainCamera::OnLateUpdate()
{
    Guarded("LateUpdate", [this] {
        // Without an enabled main camera the held one is let go, so that CameraTransform looks for
        // a new one when a later scene brings it.
        if (EnabledMain() == nullptr) {
            m_Camera = {};
            return;
        }
        // During a shake the steps come in through the "Apply" message. Stepping here too would
        // advance the follow point and the damping twice in a frame.
        if (m_IsShaking)
            return;
        // The role is the lobby client's, written on the logic thread: read
        // under its shared lock.
        if (LobbyClient::Instance().HasCurrentRole())
            Apply();
    });
}

// ---- speed curve and placement

void MainCamera::ComputeSpeedFactor()
{
    // Solves speed = A * distance^power + B so that the curve meets both end points. With
    // distances 1 and 3, speeds 2 and 10 and power 2, A = 8 / (9 - 1) = 1 and B = 2 - 1 = 1, so
    // distance 2 gives speed 5. Equal distances or power 0 make the denominator 0; A is then 0 and
    // the curve is flat at the minimum speed.
    const float p = static_cast<float>(m_Power);
    const float denominator = std::pow(m_MaxSpeedDistance, p) - std::pow(m_MinSpeedDistance, p);
    m_FactorA = denominator != 0.0f && std::isfinite(denominator) ? (m_MaxSpeed - m_MinSpeed) / denominator : 0.0f;
    m_FactorB = m_MinSpeed - m_FactorA * std::pow(m_MinSpeedDistance, p);
}

float MainCamera::GetCurSpeed(float distance) const
{
    // Outside the two distances the speed is held at its end value instead of following the curve
    // further.
    if (distance > m_MaxSpeedDistance)
        return m_MaxSpeed;
    if (distance < m_MinSpeedDistance)
        return m_MinSpeed;
    return m_FactorA * std::pow(distance, static_cast<float>(m_Power)) + m_FactorB;
}

Engine::Camera* MainCamera::EnabledMain() const
{
    // The held camera, while it is still an enabled main camera, spares the
    // scan of the scene's tagged objects every frame.
    Engine::Camera* held = m_Camera.Get();
    if (held != nullptr && held->IsActiveAndEnabled() && held->GetGameObject().CompareTag(c_MainCameraTag))
        return held;
    return EnabledMainCamera();
}

Engine::Transform* MainCamera::CameraTransform()
{
    // A new main camera is taken only when the held reference gives nothing. The result can still
    // be null, for instance between scenes, so callers must check it.
    if (m_Camera.Get() == nullptr)
        m_Camera = Engine::ObjectRef<Engine::Camera>(Engine::Camera::Main());
    Engine::Camera* camera = m_Camera.Get();
    return camera != nullptr ? &camera->GetTransform() : nullptr;
}

void MainCamera::AdjustSpeedAndMoveTarget(float dt)
{
    // A live target refreshes the goal each step. Without one the last goal stays, which is how
    // fixed look points work and why the camera stays put when its object disappears.
    if (const Engine::GameObject* target = m_Target.Get())
        m_TargetPos = target->GetTransform().Position();
    const Engine::Vector3 v = m_TargetPos - m_CurTargetPos;
    const float d = v.Magnitude();
    // Already there: the direction below would be a division by 0.
    if (d <= 0.0f) {
        m_CurTargetPos = m_TargetPos;
        return;
    }
    // The further the follow point lags, the faster it may move, as the curve says. At distance 4
    // with speed 10 and a step of 0.02 s it moves 0.2. If the step would reach or pass the goal,
    // as with distance 0.5 and a step of 0.66, it lands on the goal and does not swing around it.
    const Engine::Vector3 step = v / d * (GetCurSpeed(d) * dt);
    if (d <= step.Magnitude())
        m_CurTargetPos = m_TargetPos;
    else
        m_CurTargetPos = m_CurTargetPos + step;
}

bool MainCamera::SetUpPosition(Engine::Transform& camera, Engine::Vector3& center)
{
    // While time stands still nothing moves, and false tells Apply to leave the rotation alone as
    // well. A Cut made in such a frame does not move the camera, but m_Snap stays set for the
    // steps that follow.
    const float dt = Engine::Time::DeltaTime();
    if (dt == 0.0f)
        return false;
    AdjustSpeedAndMoveTarget(dt);
    // The follow point tracks the object's origin; the offset lifts it to the centre of the
    // collider's bounds as measured when following began.
    center = m_CurTargetPos + m_CenterOffset;

    // Read back from the camera, not from a stored yaw, so a rotation set elsewhere is the
    // starting point of the next step.
    const float currentYaw = camera.EulerAngles().y;
    float lag = m_AngularSmoothLag;
    float maxSpeed = m_AngularMaxSpeed;
    // Wrapping both yaws into 0 to 360 makes a goal of 370 match a camera at 10. The step that
    // clears m_Snap still uses the snap values; the ordinary yaw values apply from the next one.
    if (m_Snap) {
        if (std::fabs(Engine::Mathf::Repeat(m_FixedYaw, 360.0f) - Engine::Mathf::Repeat(currentYaw, 360.0f)) <
            c_SnapEndDegrees)
            m_Snap = false;
        lag = m_SnapSmoothLag;
        maxSpeed = m_SnapMaxSpeed;
    }
    const float yaw = CameraDamp::DampAngle(currentYaw, m_FixedYaw, m_AngleVelocity, lag, maxSpeed, dt);

    m_TargetHeight = center.y + m_Height;
    const float height = CameraDamp::Damp(camera.Position().y, m_TargetHeight, m_HeightVelocity, m_HeightSmoothLag,
                                          CameraDamp::c_NoSpeedLimit, dt);
    // Distance is damped in its own field, as the camera's real distance from the centre also
    // changes when the follow point moves.
    m_CurDistance = CameraDamp::Damp(m_CurDistance, m_Distance, m_DistanceVelocity, m_DistanceSmoothLag,
                                     CameraDamp::c_NoSpeedLimit, dt);
    // Places the camera behind the centre: with yaw 0, distance 8 and a centre at x 10, z 10 it
    // stands at x 10, z 2. Only x and z are used from this point, since the height has its own
    // damping.
    const Engine::Vector3 p =
        center + Engine::Quaternion::Euler(0.0f, yaw, 0.0f) * Engine::Vector3(0.0f, 0.0f, -1.0f) * m_CurDistance;
    camera.SetPosition({p.x, height + m_offsetHeight, p.z});
    return true;
}

void MainCamera::SetUpRotation(Engine::Transform& camera, const Engine::Vector3& center)
{
    // With the height difference removed, the first rotation below is a pure turn towards the
    // centre. The second adds the pitch from height over distance, so equal values look down at 45
    // degrees. It uses the height goal, so the pitch does not waver while the real height is still
    // easing.
    Engine::Vector3 flat = center - camera.Position();
    flat.y = 0.0f;
    camera.SetRotation(Engine::Quaternion::LookRotation(flat) *
                       Engine::Quaternion::LookRotation({0.0f, -m_Height, m_CurDistance}));

    // Tilt: keep the centre from rising above the head line of the picture.
    Engine::Camera* view = camera.GetGameObject().GetComponent<Engine::Camera>();
    if (view == nullptr)
        return;
    // The rays must be taken after the base rotation is set, since they depend on where the camera
    // now looks.
    const Engine::Ray centerRay = view->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    const Engine::Ray topRay = view->ViewportPointToRay({0.5f, m_ClampHeadPositionScreenSpace, 0.0f});
    const Engine::Vector3 centerPoint = centerRay.GetPoint(m_CurDistance);
    const Engine::Vector3 topPoint = topRay.GetPoint(m_CurDistance);
    const float alpha = Engine::Vector3::Angle(centerRay.Direction, topRay.Direction);
    // Turns the centre's height into an angle, in proportion between the middle ray (0) and the
    // head line ray (alpha). With ray heights 10 and 14, alpha 20 and a centre at 16, k = -6 * 20
    // / -4 = 30, so the camera tilts by the 10 degrees beyond alpha. A centre at 12 gives 10 and
    // no tilt.
    const float k = (centerPoint.y - center.y) * alpha / (centerPoint.y - topPoint.y);
    // Level rays give no finite correction; the base rotation stands.
    if (std::isfinite(k) && k >= alpha)
        camera.Rotate({-(k - alpha), 0.0f, 0.0f}, Engine::Space::Self);
}

void MainCamera::Apply()
{
    // With following switched off the camera is left as it is, even for a Cut or a shake step.
    if (!m_IsFollowEnable || EnabledMain() == nullptr)
        return;
    Engine::Transform* camera = CameraTransform();
    if (camera == nullptr)
        return;
    Engine::Vector3 center;
    // Position comes first, because the rotation is aimed from where the camera now stands.
    if (!SetUpPosition(*camera, center))
        return;
    SetUpRotation(*camera, center);
}

void MainCamera::Cut()
{
    // The smoothing settings are borrowed for a single step and put back afterwards, so later
    // frames ease as the messages asked.
    const float heightLag = m_HeightSmoothLag;
    const float distanceLag = m_DistanceSmoothLag;
    const float snapLag = m_SnapSmoothLag;
    const float snapMaxSpeed = m_SnapMaxSpeed;
    m_HeightSmoothLag = c_CutSmoothLag;
    m_DistanceSmoothLag = c_CutSmoothLag;
    m_SnapSmoothLag = c_CutSmoothLag;
    m_SnapMaxSpeed = c_CutSnapMaxSpeed;
    // The snap may outlast the cut. A yaw 90 degrees off turns by about 10 in this step; the rest
    // follows in later frames with the restored snap values.
    m_Snap = true;
    Apply();
    m_HeightSmoothLag = heightLag;
    m_DistanceSmoothLag = distanceLag;
    m_SnapSmoothLag = snapLag;
    m_SnapMaxSpeed = snapMaxSpeed;
}

// ---- following and looking

bool MainCamera::Follow(int id, bool immediately)
{
    // An unknown id changes nothing: the previous target and its id stay in use.
    Engine::GameObject* object = GfxSystem::Instance().Objects().GetGameObject(id);
    if (object == nullptr)
        return false;
    m_CurTargetId = id;
    m_Target = Engine::ObjectRef<Engine::GameObject>(object);
    // An object without a collider still becomes the target, but there is no cut and the centre
    // offset keeps its earlier value.
    if (const Engine::Collider* collider = object->GetComponent<Engine::Collider>()) {
        const Engine::Vector3 position = object->GetTransform().Position();
        // Puts the follow point on the object at once. Otherwise it travels there from its old
        // place at the curve's speed, even though the cut shortens the other smoothing.
        if (immediately)
            m_CurTargetPos = position;
        // Must be set before Cut, which already places the camera by it.
        m_CenterOffset = collider->WorldBounds().Center - position;
        Cut();
    }
    if (immediately) {
        m_IsFollowEnable = true;
        m_IsShaking = false;
    }
    return true;
}

void MainCamera::CameraFollow(const std::any& argument)
{
    if (const auto id = ObjectId("CameraFollow", argument))
        Follow(*id, false);
}

void MainCamera::CameraFollowImmediately(const std::any& argument)
{
    if (const auto id = ObjectId("CameraFollowImmediately", argument))
        Follow(*id, true);
}

// Looks the last followed id up again instead of using the held reference, so it also picks up an
// object made anew under the same id.
void MainCamera::CameraContinueFollowImmediately() { Follow(m_CurTargetId, true); }

void MainCamera::LookAt(const Engine::Vector3& point, bool immediately)
{
    // The object has to be let go first, or the next step would overwrite the point with the
    // object's position.
    m_Target = {};
    // The immediate form raises the point and moves the follow point onto it. The other form sets
    // just the goal, unraised, and the follow point travels there by the speed curve.
    if (immediately) {
        m_TargetPos = {point.x, point.y + c_LookatRaise, point.z};
        m_CurTargetPos = m_TargetPos;
    } else {
        m_TargetPos = point;
    }
    Cut();
}

void MainCamera::CameraLookat(const std::any& argument)
{
    if (const auto xyz = Floats("CameraLookat", argument, 3, 3))
        LookAt({(*xyz)[0], (*xyz)[1], (*xyz)[2]}, false);
}

void MainCamera::CameraLookatImmediately(const std::any& argument)
{
    if (const auto xyz = Floats("CameraLookatImmediately", argument, 3, 3))
        LookAt({(*xyz)[0], (*xyz)[1], (*xyz)[2]}, true);
}

void MainCamera::LookAtTarget(const std::any& argument)
{
    if (!NoArgument("LookAtTarget", argument))
        return;
    const Engine::GameObject* target = m_Target.Get();
    Engine::Transform* camera = CameraTransform();
    if (target == nullptr || camera == nullptr)
        return;
    // Turns the camera without moving it. While following is on, the next Apply replaces this
    // rotation.
    camera->LookAt(target->GetTransform().Position() + m_CenterOffset);
}

void MainCamera::CameraFollowSceneObject(Engine::GameObject* object, const Engine::Vector3& offset,
                                         const Engine::Quaternion& rotation)
{
    if (object == nullptr)
        return;
    Engine::Transform* camera = CameraTransform();
    const Engine::Vector3 m = camera != nullptr ? camera->Position() : Engine::Vector3();
    m_Target = Engine::ObjectRef<Engine::GameObject>(object);
    const Engine::Collider* collider = object->GetComponent<Engine::Collider>();
    if (collider == nullptr)
        return;
    const Engine::Vector3 position = object->GetTransform().Position();
    // Starts the follow point 95% of the way from the camera to the offset position: from x 0
    // towards x 100 it starts at 95. From there the ordinary steps lead to the object's own
    // position, without the offset.
    m_CurTargetPos = m + ((position + offset) - m) * 0.95f;
    m_CenterOffset = collider->WorldBounds().Center - position;
    Cut();
    // Has to come after Cut, whose step sets a rotation of its own.
    if (Engine::Transform* held = CameraTransform())
        held->SetLocalRotation(rotation);
}

Engine::Routine MainCamera::MoveCamera(Engine::Vector3 toPos, Engine::Vector3 offsetVec, float delta,
                                       Engine::Quaternion rotation)
{
    // The arguments are taken by value because the routine goes on after its caller has returned.
    const Engine::Vector3 goal = toPos + offsetVec;
    Engine::Transform* camera = CameraTransform();
    const Engine::Vector3 start = camera != nullptr ? camera->Position() : Engine::Vector3();
    m_Factor = 0.0f;
    for (;;) {
        // Delta must be above 0 for the loop to end. With 0.25 the follow point visits the
        // fractions 0, 0.25, 0.5, 0.75 and 1, and the pass after that sets the final rotation and
        // finishes.
        if (m_Factor > 1.0f) {
            if (Engine::Transform* held = CameraTransform())
                held->SetLocalRotation(rotation);
            co_return;
        }
        LookAt(start + (goal - start) * m_Factor, true);
        m_Factor += delta;
        co_await Engine::Wait::Seconds{0.00001f};
    }
}

// ---- yaw, height and distance

void MainCamera::CameraYaw(const std::any& argument)
{
    const auto values = Floats("CameraYaw", argument, 2, 2);
    if (!values)
        return;
    m_FixedYaw = (*values)[0];
    // The smooth time arrives in milliseconds: {90, 200} means yaw 90 with 0.2 s. Both yaw times
    // are set, so the turn takes the same smoothing whether a snap is on or not.
    m_AngularSmoothLag = (*values)[1] / 1000.0f;
    m_SnapSmoothLag = (*values)[1] / 1000.0f;
}

void MainCamera::CameraFixedYaw(float radians)
{
    // This entry takes radians, unlike the CameraYaw message: half of pi gives 90 degrees. It also
    // brings fixed smooth times, replacing those of an earlier message.
    m_FixedYaw = radians * 180.0f / Engine::Mathf::PI;
    m_AngularSmoothLag = 0.3f;
    m_SnapSmoothLag = 0.2f;
}

void MainCamera::CameraHeight(const std::any& argument)
{
    const auto values = Floats("CameraHeight", argument, 2, 3);
    if (!values)
        return;
    const float height = (*values)[0];
    // A negative height asks for the baseline. {-1, 300} restores it over 0.3 s and, having no
    // third value, also clears an offset set earlier.
    m_Height = height < 0.0f ? m_OrigHeight : height;
    m_HeightSmoothLag = (*values)[1] / 1000.0f;
    m_offsetHeight = values->size() > 2 && (*values)[2] > 0.0f ? (*values)[2] : 0.0f;
}

void MainCamera::CameraDistance(const std::any& argument)
{
    const auto values = Floats("CameraDistance", argument, 2, 2);
    if (!values)
        return;
    const float distance = (*values)[0];
    // Changes only the goal; m_CurDistance eases towards it over the new smooth time.
    m_Distance = distance < 0.0f ? m_OrigDistance : distance;
    m_DistanceSmoothLag = (*values)[1] / 1000.0f;
}

void MainCamera::CameraInit(const std::any& argument)
{
    const auto values = Floats("CameraInit", argument, 2, 2);
    if (!values)
        return;
    // Changes the baseline without moving the camera. It shows at the next reset or negative
    // value. The order is distance, then height.
    m_OrigDistance = (*values)[0];
    m_OrigHeight = (*values)[1];
}

void MainCamera::SetDistanceAndHeight(const std::any& argument)
{
    const auto values = Floats("SetDistanceAndHeight", argument, 2, 2);
    if (!values)
        return;
    // Keeps the present smooth times. Unlike CameraHeight and CameraDistance, it takes a negative
    // value as it is and not as a request for the baseline.
    m_Distance = (*values)[0];
    m_Height = (*values)[1];
}

void MainCamera::ResetDistanceAndHeight(const std::any& argument)
{
    if (!NoArgument("ResetDistanceAndHeight", argument))
        return;
    m_Distance = m_OrigDistance;
    m_Height = m_OrigHeight;
}

// ---- speed settings and switches

void MainCamera::SetFollowSpeed(float maxSpeedDistance, float minSpeedDistance, float maxSpeed, float minSpeed,
                                std::int32_t power)
{
    m_MaxSpeedDistance = maxSpeedDistance;
    m_MinSpeedDistance = minSpeedDistance;
    m_MaxSpeed = maxSpeed;
    m_MinSpeed = minSpeed;
    m_Power = power;
    // The factors depend on all five settings, so they are worked out after the last one is
    // stored.
    ComputeSpeedFactor();
}

void MainCamera::SetFollowSpeedByStr(const std::any& argument)
{
    const std::string* text = std::any_cast<std::string>(&argument);
    if (text == nullptr) {
        Refuse("SetFollowSpeedByStr", "wants text, got " + TypeOf(argument));
        return;
    }
    // The order is maximum distance, minimum distance, maximum speed, minimum speed, power, as in
    // "10|1|20|2|2". Parts after the fifth are ignored.
    const std::vector<std::string_view> parts = SplitAtBar(*text);
    if (parts.size() < 5) {
        Refuse("SetFollowSpeedByStr", StringFormat("wants five values joined by |, got '{0}'", *text));
        return;
    }
    const auto maxSpeedDistance = Converter::TryParseFloat(parts[0]);
    const auto minSpeedDistance = Converter::TryParseFloat(parts[1]);
    const auto maxSpeed = Converter::TryParseFloat(parts[2]);
    const auto minSpeed = Converter::TryParseFloat(parts[3]);
    const auto power = Converter::TryParseInt(parts[4]);
    // All five are parsed before any is stored, so bad text leaves the old curve whole.
    if (!maxSpeedDistance || !minSpeedDistance || !maxSpeed || !minSpeed || !power) {
        Refuse("SetFollowSpeedByStr", StringFormat("'{0}' is not four numbers and a power", *text));
        return;
    }
    SetFollowSpeed(*maxSpeedDistance, *minSpeedDistance, *maxSpeed, *minSpeed, *power);
}

void MainCamera::ResetFollowSpeed(const std::any& argument)
{
    if (!NoArgument("ResetFollowSpeed", argument))
        return;
    // Goes through SetFollowSpeed so that the curve factors are renewed along with the settings.
    SetFollowSpeed(m_OrigMaxSpeedDistance, m_OrigMinSpeedDistance, m_OrigMaxSpeed, m_OrigMinSpeed, m_OrigPower);
}

void MainCamera::SetFollowEnable(const std::any& argument)
{
    const bool* enable = std::any_cast<bool>(&argument);
    if (enable == nullptr) {
        Refuse("SetFollowEnable", "wants a bool, got " + TypeOf(argument));
        return;
    }
    // Switching off stops placement, but messages still record their targets and goals, which take
    // effect once following is on again.
    m_IsFollowEnable = *enable;
}

void MainCamera::BeginShake(const std::any& argument)
{
    // Holds back only the late update's own step. Besides EndShake, an immediate follow also ends
    // the shake.
    if (NoArgument("BeginShake", argument))
        m_IsShaking = true;
}

void MainCamera::EndShake(const std::any& argument)
{
    if (NoArgument("EndShake", argument))
        m_IsShaking = false;
}

void MainCamera::ApplyMessage(const std::any& argument)
{
    // Apply itself does not look at the shaking flag, which lets these steps through during a
    // shake.
    if (NoArgument("Apply", argument))
        Apply();
}

void MainCamera::CameraEnable(const std::any& argument)
{
    const auto* values = std::any_cast<ObjectArray>(&argument);
    // The count is checked before either element is read.
    if (values == nullptr || values->size() != 2) {
        Refuse("CameraEnable", "wants a scene object name and a bool, got " + TypeOf(argument));
        return;
    }
    const std::string* name = std::any_cast<std::string>(&(*values)[0]);
    const bool* on = std::any_cast<bool>(&(*values)[1]);
    if (name == nullptr || on == nullptr) {
        Refuse("CameraEnable", StringFormat("wants a scene object name and a bool, got {0} and {1}",
                                            TypeOf((*values)[0]), TypeOf((*values)[1])));
        return;
    }
    Engine::GameObject* object = Engine::GameObject::FindActive(*name);
    if (object == nullptr) {
        Refuse("CameraEnable", StringFormat("no scene object '{0}'", *name));
        return;
    }
    Engine::Camera* camera = object->GetComponent<Engine::Camera>();
    if (camera == nullptr) {
        Refuse("CameraEnable", StringFormat("'{0}' has no camera", *name));
        return;
    }
    // Checked for both values of the bool, so this message cannot switch an interface camera on
    // either.
    if (IsInterfaceCamera(*object)) {
        Refuse("CameraEnable", StringFormat("'{0}' is an interface camera", *name));
        return;
    }
    // Switches the camera component and not its object. The object stays active, so FindActive can
    // find it again when a later message turns the camera back on.
    camera->SetEnabled(*on);
}

void MainCamera::SetBloom(bool on)
{
    // Works on the current main camera, which need not be the held one. A missing camera or bloom
    // effect is passed over without a log line.
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr)
        return;
    if (auto* bloom = camera->GetGameObject().GetComponent<ScreenBloom>())
        bloom->SetEnabled(on);
}

void MainCamera::EnableBloom() { SetBloom(true); }

void MainCamera::DisableBloom() { SetBloom(false); }

bool MainCamera::NoArgument(const char* message, const std::any& argument) const
{
    if (!argument.has_value())
        return true;
    Refuse(message, "takes no argument, got " + TypeOf(argument));
    return false;
}

// ---- scene load

void MainCamera::LookAtSceneStart(const Engine::Vector3& point)
{
    // Without this, a target from before the load would replace the start point at the next step.
    m_Target = {};
    m_TargetPos = point;
    m_FixedYaw = 0.0f;
    m_AngularSmoothLag = c_CutSmoothLag;
    // A cut whose snap smoothing stays: both yaw smooth times are 0.001 s
    // until the next yaw operation.
    Cut();
    m_SnapSmoothLag = c_CutSmoothLag;
}

void MainCamera::OnAfterLoadScene(const std::string&, std::int32_t)
{
    Guarded("OnAfterLoadScene", [] {
        // The world's current scene belongs to the logic thread: ask there
        // and hand the point back through the bridge's queue.
        if (GfxSystem::Instance().LogicInvoker() != nullptr) {
            // The inner job looks the camera up again instead of capturing this object, which may
            // be gone by the time the job runs. The coordinates are captured by value because the
            // outer job's locals end before then. A scene without a look point leaves the camera
            // alone.
            LogicSystem::QueueLogicActionWithDelegation(MyAction<>([] {
                                                            float x = 0.0f, y = 0.0f, z = 0.0f;
                                                            if (!WorldSystem::Instance().Scenes().GetLookAt(x, y, z))
                                                                return;
                                                            GfxSystem::QueueGfxAction(MyAction<>([x, y, z] {
                                                                if (MainCamera* camera = MainCamera::OnRoot())
                                                                    camera->LookAtSceneStart({x, y, z});
                                                            }));
                                                        }),
                                                        {});
        }
        Engine::Camera* camera = Engine::Camera::Main();
        if (camera == nullptr)
            return;
        const int detail = Engine::LayerMask::NameToLayer(c_DetailLayer);
        if (detail < 0)
            return;
        Engine::LayerMask mask = camera->CullingMask();
        if (GlobalVariables::Instance().IsHD()) {
            // Adds just the detail layer's bit and leaves the other layers as the scene set them.
            // The particles need no work in this case.
            mask.Value |= Engine::LayerMask::Of(detail).Value;
            camera->SetCullingMask(mask);
            return;
        }
        // The mask merely keeps the layer from being drawn. The loop below also stops its particle
        // systems, so that they do not go on running unseen.
        mask.Value &= ~Engine::LayerMask::Of(detail).Value;
        camera->SetCullingMask(mask);
        Engine::GameObject* holderObject = Engine::GameObject::FindActive(XOpt::XOCp_ResourceHolder::kObjectName);
        auto* holder = holderObject != nullptr ? holderObject->GetComponent<XOpt::XOCp_ResourceHolder>() : nullptr;
        if (holder == nullptr || !holder->m_ParticleArray)
            return;
        // References whose object is gone and objects on other layers are skipped. A detail object
        // without a particle system is still deactivated.
        for (const auto& ref : *holder->m_ParticleArray) {
            Engine::GameObject* particle = ref.Get();
            if (particle == nullptr || particle->Layer() != detail)
                continue;
            if (auto* system = particle->GetComponent<Engine::ParticleSystem>())
                system->Stop();
            particle->SetActive(false);
        }
    });
}
