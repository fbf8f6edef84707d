/*
 * Builds a small playable scene around one mecha and drives it from the input axes. OnStart
 * installs the controls, prepares the mecha and replaces the main camera, in that order, since the
 * camera follows the object that SetUpMecha stores. Each fixed step then moves the camera angles
 * and the aim from the pad, turns the body towards the stick and walks once the turn is short
 * enough. A turn lives in turnCor between steps: StartTurn replaces it while the stick is held,
 * and StepTurn carries it to its end after release.
 */
#include "frontend/mecha/TestInit.h"

#include <algorithm>

#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Audio/AudioListener.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "Platform/Ui/Layer/EventSystem.h"
#include "Platform/Ui/Layer/StandaloneInputModule.h"
#include "frontend/mecha/TPCamera.h"
#include "frontend/mecha/TPHelper.h"

TPCamera* TestInit::camUsing() const { return m_Camera.Get(); }

void TestInit::OnStart()
{
    SetUpControl();
    SetUpMecha();
    SetUpCamera();
}

void TestInit::SetUpControl()
{
    if (Ui::EventSystem::Current() == nullptr) {
        Engine::GameObject* events = Engine::CreateGameObject("EventSystem");
        events->AddComponent<Ui::EventSystem>();
        events->AddComponent<Ui::StandaloneInputModule>();
    }
    // The old canvas is found by name, which is why the new one is given that same name below.
    if (Engine::GameObject* old = Engine::GameObject::FindActive(Ui::VirtualJoystick::CanvasName))
        Engine::Destroy(old);
    if (controlUI == nullptr) {
        Engine::Console::LogError("TestInit: no joystick canvas to install");
        return;
    }
    if (Engine::GameObject* canvas = Engine::Instantiate(*controlUI))
        canvas->SetName(Ui::VirtualJoystick::CanvasName);
}

void TestInit::SetUpMecha()
{
    Engine::GameObject* mecha = playerCtr.Get();
    m_PlayerMain = mecha;
    if (mecha == nullptr) {
        Engine::Console::LogError("TestInit: no mecha to control");
        return;
    }
    Engine::Transform& body = mecha->GetTransform();
    Engine::GameObject* face = Engine::CreateGameObject(c_FaceDirName);
    // The aim marker is a child of the body, so turning the body carries it along. OnFixedUpdate
    // therefore sets its rotation again from headAngle on every step.
    face->GetTransform().SetParent(&body, false);
    m_ToForward = &face->GetTransform();
    headAngle = body.EulerAngles().y;
    m_MechAnim = mecha->GetComponent<Engine::Animator>();
    Engine::CharacterController* controller = mecha->GetOrAddComponent<Engine::CharacterController>();
    controller->SetCenter({0.0f, 1.0f, 0.0f});
    m_PlayerControl = controller;
    m_HeadTrans = body.Find(c_HeadPath);
}

void TestInit::SetUpCamera()
{
    // The old camera's background settings are read before it is switched off, so the new camera
    // shows the same backdrop. Without an old camera it gets the skybox and a default colour.
    const Engine::Camera* previous = Engine::Camera::Main();
    const auto clearFlags = previous != nullptr ? previous->ClearFlags() : Engine::CameraClearFlags::Skybox;
    const auto background = previous != nullptr ? previous->BackgroundColor() : Engine::Color();
    if (previous != nullptr)
        previous->GetGameObject().SetActive(false);
    Engine::GameObject* made = Engine::CreateGameObject("3rdPersonCamera");
    made->SetTag("MainCamera");
    Engine::Camera* camera = made->AddComponent<Engine::Camera>();
    made->AddComponent<Engine::AudioListener>();
    camera->SetNearClipPlane(0.01f);
    camera->SetFieldOfView(60.0f);
    camera->SetFarClipPlane(500.0f);
    camera->SetClearFlags(clearFlags);
    camera->SetBackgroundColor(background);
    TPCamera* orbit = made->AddComponent<TPCamera>();
    // TPCamera reads Player and the state list in Init, on its first update, so filling them in
    // after AddComponent is early enough.
    orbit->Player = m_PlayerMain.Get();
    orbit->CameraStateList = camConfig;
    orbit->SmoothCameraRotation = 60.0f;
    orbit->SmoothFollow = 60.0f;
    orbit->SmoothBetweenState = 0.1f;
    orbit->Y_MinLimit = -30.0f;
    orbit->Y_MaxLimit = 30.0f;
    orbit->X_MinLimit = -360.0f;
    orbit->X_MaxLimit = 360.0f;
    // The stored slider value is mapped onto a sensitivity: 0 gives 0.074 and 1 gives 0.254. The
    // vertical one below runs from 0.01 to 0.1 over the same range.
    orbit->X_MouseSensitivity = Engine::Preferences::HasKey("sensitivitySliderX")
                                    ? Engine::Preferences::GetFloat("sensitivitySliderX") * 0.18f + 0.074f
                                    : 0.3f;
    orbit->Y_MouseSensitivity = Engine::Preferences::HasKey("sensitivitySliderY")
                                    ? Engine::Preferences::GetFloat("sensitivitySliderY") * 0.09f + 0.01f
                                    : 0.05f;
    orbit->cullingHeight = 1.9f;
    orbit->cullingLayer = Engine::LayerMask{c_CullingLayers};
    m_Camera = orbit;
}

void TestInit::OnFixedUpdate()
{
    Engine::GameObject* mecha = m_PlayerMain.Get();
    TPCamera* orbit = m_Camera.Get();
    if (mecha == nullptr || orbit == nullptr)
        return;
    const float dt = Engine::Time::FixedDeltaTime();
    const Engine::Vector2 stick(Engine::Input::GetAxis("Horizontal"), Engine::Input::GetAxis("Vertical"));
    const Engine::Vector2 pad(Engine::Input::GetAxis("Horizontal1"), Engine::Input::GetAxis("Vertical1"));

    orbit->mouseX =
        TPHelper::ClampAngle(orbit->mouseX + pad.x * orbit->X_MouseSensitivity, orbit->X_MinLimit, orbit->X_MaxLimit);
    orbit->mouseY =
        TPHelper::ClampAngle(orbit->mouseY - pad.y * orbit->Y_MouseSensitivity, orbit->Y_MinLimit, orbit->Y_MaxLimit);

    // Same step and limits as the camera's yaw, so aim and camera turn together. The marker must
    // be turned before StartTurn, which reads its rotation to interpret the stick.
    headAngle =
        TPHelper::ClampAngle(headAngle + pad.x * orbit->X_MouseSensitivity, orbit->X_MinLimit, orbit->X_MaxLimit);
    if (Engine::Transform* face = m_ToForward.Get())
        face->SetRotation(Engine::Quaternion::Euler(0.0f, headAngle, 0.0f));
    const bool stickHeld = stick.x != 0.0f || stick.y != 0.0f;
    if (stickHeld)
        StartTurn(stick, dt);
    else if (turnCor.has_value() && !StepTurn(dt))
        turnCor.reset();
    // Done after the body's turn, which would otherwise carry the head, found beneath the body,
    // away from the aim.
    if (Engine::Transform* head = m_HeadTrans.Get())
        head->SetRotation(Engine::Quaternion::Euler(0.0f, headAngle - 90.0f, -90.0f));

    Engine::CharacterController* controller = m_PlayerControl.Get();
    if (!stickHeld || turning || controller == nullptr) {
        moving = false;
    } else {
        moving = true;
        const Engine::Vector3 fall(0.0f, controller->IsGrounded() ? 0.0f : -9.8f, 0.0f);
        controller->Move((mecha->GetTransform().Forward() * speed + fall) * dt);
    }
    if (Engine::Animator* animator = m_MechAnim.Get())
        animator->SetBool("move", turning || moving);
}

// Needs a live mecha and a stick off centre, both checked by OnFixedUpdate. Total is in seconds:
// 35 degrees at an angleSpeed of 70 takes 0.5. Restarting on each step keeps the speed even: a
// 0.02 step covers 0.02 / 0.5 of 35 degrees, or 1.4, and the next covers 0.02 / 0.48 of 33.6,
// again 1.4.
void TestInit::StartTurn(Engine::Vector2 stick, float dt)
{
    Engine::Transform& body = m_PlayerMain.Get()->GetTransform();
    const Engine::Quaternion aim =
        m_ToForward.Get() != nullptr ? m_ToForward.Get()->Rotation() : Engine::Quaternion::Identity();
    const Engine::Vector3 wanted = aim * Engine::Vector3(stick.x, 0.0f, stick.y);
    Turn turn;
    turn.Goal = Engine::Quaternion::LookRotation(wanted);
    turn.Start = body.Rotation();
    turn.Total = Engine::Vector3::Angle(wanted, body.Forward()) / angleSpeed;
    turnCor = turn;
    if (!StepTurn(dt))
        turnCor.reset();
}

bool TestInit::StepTurn(float dt)
{
    Turn& turn = *turnCor;
    // Also ends a turn of zero length at once, so the division below never sees a Total of 0.
    if (turn.Elapsed >= turn.Total) {
        turning = false;
        return false;
    }
    // A turn that fits into one step does not count as turning, so small corrections of the stick
    // do not interrupt the walk. At 70 degrees a second and a 0.02 step that means less than 1.4
    // degrees.
    turning = turn.Total > dt;
    turn.Elapsed += dt;
    m_PlayerMain.Get()->GetTransform().SetRotation(
        Engine::Quaternion::Slerp(turn.Start, turn.Goal, turn.Elapsed / turn.Total));
    return true;
}

void TestInit::RegisterComponent() { Engine::ComponentRegistry::Register<TestInit>("TestInit"); }
