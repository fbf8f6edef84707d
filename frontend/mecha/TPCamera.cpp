/*
 * Places the camera once a frame through a separate pivot object that carries the orbit's position
 * and rotation. The first OnUpdate runs Init, which makes the pivot and picks a state;
 * CameraMovement then runs on each update for which the pivot exists. ChangeState sets the goal, a
 * pointer into the shared state list, and CameraMovement blends a working copy owned by the camera
 * towards it. The mouse angles turn the pivot at the end of a frame, so they reach the camera's
 * position on the next one.
 */
#include "frontend/mecha/TPCamera.h"

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Mathf.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Physics/Physics.h"

TPCamera* TPCamera::instance()
{
    if (s_Instance == nullptr)
        s_Instance = Engine::FindObjectOfType<TPCamera>();
    return s_Instance;
}

void TPCamera::OnDestroy()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

void TPCamera::OnUpdate()
{
    if (!m_Initialised) {
        // Set before Init runs, so a missing Player is reported once and not on every frame.
        m_Initialised = true;
        Init();
    }
    if (m_TargetLookAt.Get() != nullptr)
        CameraMovement();
}

void TPCamera::Init()
{
    Engine::GameObject* player = Player.Get();
    if (player == nullptr) {
        Engine::Console::LogError("Please assign the Player");
        return;
    }
    m_Target = player;
    const Engine::Transform& target = player->GetTransform();
    m_TargetPos = target.Position();
    Engine::GameObject* pivot = Engine::CreateGameObject(c_PivotName);
    pivot->GetTransform().SetPositionAndRotation(target.Position(), target.Rotation());
    m_TargetLookAt = pivot;
    ChangeState("Normal", false);
    const Engine::Vector3 euler = target.EulerAngles();
    mouseY = euler.x;
    mouseX = euler.y;
}

// The first state with the name wins, and an unknown name falls back on index 0. The pointer leads
// into the shared list's vector, so it lasts only as long as that list does.
const TPCameraState* TPCamera::Choose(const std::string& stateName)
{
    if (CameraStateList == nullptr || CameraStateList->tpCameraStates.empty()) {
        Engine::Console::LogError("TPCamera: no camera state list to choose \"" + stateName + "\" from");
        return nullptr;
    }
    const std::vector<TPCameraState>& states = CameraStateList->tpCameraStates;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].Name == stateName) {
            chosen = i;
            break;
        }
    }
    m_Index = static_cast<int>(chosen);
    return &states[chosen];
}

void TPCamera::ChangeState(const std::string& stateName, bool hasSmooth)
{
    if (m_CurrentState == nullptr)
        m_CurrentState = std::make_unique<TPCameraState>();
    m_CurrentStateName = stateName;
    const TPCameraState* state = Choose(stateName);
    if (state == nullptr)
        return;
    m_LerpState = state;
    if (!hasSmooth)
        ExtensionMethods::CopyState(*m_CurrentState, *state);
    m_Target = Player.Get();
}

void TPCamera::ChangeState(const std::string& stateName, Engine::GameObject* scopeTarget, Engine::GameObject*)
{
    if (scopeTarget != nullptr)
        GetGameObject().GetTransform().SetPosition(scopeTarget->GetTransform().Position());
    m_CurrentStateName = stateName;
    const TPCameraState* state = Choose(stateName);
    if (state == nullptr)
        return;
    m_LerpState = state;
    if (m_CurrentState != nullptr)
        ExtensionMethods::CopyState(*m_CurrentState, *state);
    m_Target = scopeTarget != nullptr ? scopeTarget : Player.Get();
    if (m_CurrentState == nullptr)
        m_CurrentState = std::make_unique<TPCameraState>();
}

void TPCamera::CameraMovement()
{
    Engine::GameObject* pivotObject = m_TargetLookAt.Get();
    if (pivotObject == nullptr || m_CurrentState == nullptr || m_LerpState == nullptr)
        return;
    TPCameraState& working = *m_CurrentState;
    // The factor is per call and not scaled by time: at 0.05 each frame closes a twentieth of the
    // remaining gap.
    ExtensionMethods::Slerp(working, *m_LerpState, SmoothBetweenState);
    m_Distance = working.maxDistance;
    m_TargetHeight = working.Height;
    Engine::Transform& pivot = pivotObject->GetTransform();
    const Engine::Vector3 direction = (pivot.Forward() * working.forward + pivot.Right() * working.right).Normalized();
    Engine::GameObject* target = m_Target.Get();
    if (target == nullptr)
        return;
    const float dt = Engine::Time::DeltaTime();
    const Engine::Vector3 targetPosition = target->GetTransform().Position();
    m_TargetPos = Engine::Vector3::Lerp(m_TargetPos, targetPosition, SmoothFollow * dt);
    Engine::Vector3 origin = m_TargetPos + Engine::Vector3(0.0f, m_TargetHeight, 0.0f);

    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(origin, direction, hit, m_Distance, cullingLayer)) {
        // Scenery in the way slides the pivot's height towards cullingHeight. With distances 1.5
        // and 0.5, a hit at 1.1 gives t = (1.1 - 0.1 - 0.5) / 1.0 = 0.5, so a height of 1.5 and a
        // culling height of 1.0 meet at 1.25.
        const float span = m_Distance - working.minDistance;
        // A state whose distances coincide has no span to blend over: any
        // hit presses the pivot all the way down.
        const float t = span > 0.0f ? Engine::Mathf::Clamp01((hit.Distance - 0.1f - working.minDistance) / span) : 0.0f;
        m_TargetHeight = Engine::Mathf::Lerp(cullingHeight, m_TargetHeight, t);
        origin = targetPosition + Engine::Vector3(0.0f, m_TargetHeight, 0.0f);
    }
    // Cast again because the origin may have moved. A hit at 1.2 puts the camera at 1.1, just in
    // front of the surface.
    if (Engine::Physics::Raycast(origin, direction, hit, m_Distance + 0.2f, cullingLayer))
        m_Distance = hit.Distance - 0.1f;

    const Engine::Vector3 right = pivot.Right();
    // The look point shares the camera's sideways offset, so the view runs parallel to the pivot's
    // forward axis and the target stays off centre. With forward -1, right 0.35 and distance 1.5,
    // both sit about 0.5 to the right.
    const Engine::Vector3 lookPoint = origin + right * Engine::Vector3::Dot(direction * m_Distance, right);
    Engine::Transform& camera = GetGameObject().GetTransform();
    camera.SetPosition(origin + direction * m_Distance);
    if (Engine::GameObject* locked = lockTarget.Get()) {
        // Measured from the position just set. A zero vector has no direction to look along, so
        // the rotation is then left alone.
        const Engine::Vector3 toLocked = locked->GetTransform().Position() - camera.Position();
        if (toLocked.SqrMagnitude() > 0.0f)
            camera.SetRotation(
                Engine::Quaternion::Slerp(camera.Rotation(), Engine::Quaternion::LookRotation(toLocked), dt * 3.5f));
    } else {
        camera.LookAt(lookPoint);
    }
    pivot.SetPosition(origin);
    pivot.SetRotation(Engine::Quaternion::Slerp(pivot.Rotation(), Engine::Quaternion::Euler(mouseY, mouseX, 0.0f),
                                                Engine::Mathf::Clamp01(SmoothCameraRotation * dt)));
}
