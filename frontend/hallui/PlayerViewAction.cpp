/*
 * Turns stored input or a battle target into one frame of motion. setInputAction and
 * setTargetAction leave their values in the fields, and OnUpdate runs Step, which settles the aim
 * and body turn, moves the mecha, sets the animator flag, reports the own mecha's input and turns
 * the upper body. The order matters because later parts read what earlier ones left: turning holds
 * back walking and gliding, and countTime is what remains of a glide. Until setActObject has bound
 * a view, Step does nothing.
 */
#include "frontend/hallui/PlayerViewAction.h"
#include "Common/Foundation/ExceptionBoundary.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Client/Views/Control/PlayerControl.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"
#include "frontend/hallui/WalkState.h"

namespace {
float YawOf(const Engine::Quaternion& rotation) { return rotation.EulerAngles().y; }

bool IsFinite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}

float PlayerViewAction::clampAngle(float angle)
{
    // fmod drops the whole turns exactly and cannot loop on a huge value.
    angle = std::fmod(angle, 360.0f);
    // The remainder lies strictly between -360 and 360, so one correction is enough: 270 becomes
    // -90 and -190 becomes 170.
    if (angle > 180.0f)
        angle -= 360.0f;
    else if (angle < -180.0f)
        angle += 360.0f;
    return angle;
}

// The order of binding matters: AttachMoveSounds needs m_PlayerMain, and ChooseCollider needs
// m_PlayerControl as well as isSelf. A null view leaves an earlier binding untouched.
void PlayerViewAction::setActObject(Engine::GameObject* view)
{
    if (view == nullptr) {
        LogSystem::Error("PlayerViewAction.setActObject: no view object on {0}", Name());
        return;
    }
    m_PlayerMain = view;
    Engine::Transform& body = view->GetTransform();
    // A pooled view bound again keeps the aim child it already has.
    Engine::Transform* aim = body.Find(c_FaceDirName);
    if (aim == nullptr) {
        aim = &Engine::CreateGameObject(c_FaceDirName)->GetTransform();
        aim->SetParent(&body, false);
    }
    aim->SetLocalPosition(Engine::Vector3::Zero());
    m_ToForward = aim;

    toPos = body.Position();
    headAngle = toAngle = YawOf(body.Rotation());

    Engine::Animator* animator = view->GetComponent<Engine::Animator>();
    m_MechAnim = animator;
    m_PlayerControl = view->GetComponent<Engine::CharacterController>();
    if (animator != nullptr)
        AttachMoveSounds(*animator);
    ChooseCollider(view->GetComponent<Engine::CapsuleCollider>());
    m_HeadTrans = body.Find(c_HeadPath);
}

void PlayerViewAction::AttachMoveSounds(Engine::Animator& animator)
{
    const std::shared_ptr<Engine::AnimatorController>& controller = animator.Controller();
    if (!controller)
        return;
    Engine::Transform& body = m_PlayerMain->GetTransform();
    for (const Engine::AnimatorControllerState& state : controller->States()) {
        for (Engine::StateMachineBehaviour* behaviour : animator.Behaviours(state.Name)) {
            auto* walk = dynamic_cast<WalkState*>(behaviour);
            // A behaviour that already has its source is passed over, so binding a view again does
            // not add a second sound to it.
            if (walk == nullptr || walk->audio.Get() != nullptr)
                continue;
            Engine::GameObject* sound = ResourceSystem::NewObject(c_MoveSoundPath);
            if (sound == nullptr)
                continue;
            sound->GetTransform().SetParent(&body, false);
            sound->GetTransform().SetLocalPosition(Engine::Vector3::One());
            auto* source = sound->GetComponent<Engine::AudioSource>();
            if (source == nullptr) {
                LogSystem::Warn("PlayerViewAction: {0} has no audio source", c_MoveSoundPath);
                continue;
            }
            source->SetEnabled(true);
            walk->audio = source;
        }
    }
}

// Picks the body shape by how the mecha is moved: MoveSelf drives the own one through its
// controller, while another mecha's position is written directly and a capsule is enough.
void PlayerViewAction::ChooseCollider(Engine::CapsuleCollider* capsule)
{
    Engine::CharacterController* controller = m_PlayerControl.Get();
    if (isSelf) {
        if (controller != nullptr)
            controller->SetEnabled(true);
        if (capsule != nullptr)
            capsule->SetEnabled(false);
        return;
    }
    // Without a capsule the controller stays the body's collider, so that
    // hits and other mechas still meet it; it never moves another mecha.
    if (capsule == nullptr)
        return;
    capsule->SetEnabled(true);
    if (controller != nullptr)
        controller->SetEnabled(false);
}

void PlayerViewAction::setInputAction(Engine::Vector2 move, Engine::Vector2 turn, int tar)
{
    targetId = tar;
    iturn = turn;
    // Only the stick's direction counts: (0.3, 0.4) becomes (0.6, 0.8), so a half-pushed stick
    // walks at full speed.
    imove = move.Normalized();
}

void PlayerViewAction::setTargetAction(const Engine::Vector3& pos, float face)
{
    if (stopSyncMove)
        return;
    // A NaN facing would pass into headAngle, and clampAngle returns NaN for NaN, so turn input
    // could not bring the aim back.
    if (!IsFinite(pos) || !std::isfinite(face)) {
        LogSystem::Error("PlayerViewAction.setTargetAction: target ({0}, {1}, {2}) facing {3} of {4} is not a number",
                         pos.x, pos.y, pos.z, face, Name());
        return;
    }
    Engine::Transform& body = m_PlayerMain ? m_PlayerMain->GetTransform() : GetTransform();
    toPos = pos;
    toAngle = face;
    const Engine::Vector3 d = pos - body.Position();
    const Engine::Vector3 flat(d.x, 0.0f, d.z);
    distance = flat.Magnitude();
    dIrection = flat.Normalized();
    // At speed 0.8 and a 0.02 s frame, a gap of 0.016 or less starts no glide and leaves the body
    // in place. A gap of 0.4 glides for 0.5 s; one of 1.2 would need 1.5 s and is jumped.
    if (distance > speed * Engine::Time::DeltaTime()) {
        moving = true;
        toturn = true;
        simSpeed = speed;
        countTime = distance / speed;
        if (countTime > c_MaxGlideSeconds) {
            countTime = 0.0f;
            body.SetPosition(toPos);
        }
    } else {
        countTime = 0.0f;
        moving = false;
        toturn = false;
    }
    // The aim takes the sent facing even when no glide starts. Another mecha's body faces its way
    // instead, so the two can differ.
    headAngle = toAngle;
}

void PlayerViewAction::OnUpdate()
{
    try {
        Step(Engine::Time::DeltaTime());
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Exception {0}\n{1}");
    }
}

void PlayerViewAction::OnDisable()
{
    // A pooled view comes back without a half-done turn.
    turnCor.reset();
    turning = false;
}

void PlayerViewAction::Step(float dt)
{
    if (!m_PlayerMain)
        return;
    AimTurn(dt);
    if (isSelf)
        MoveSelf(dt);
    else
        MoveOther(dt);
    UpdateMoveFlag();
    ReportInput();
    TurnUpperBody(dt);
}

void PlayerViewAction::AimTurn(float dt)
{
    headAngle = clampAngle(headAngle + iturn.x * turnSpeed);
    if (Engine::Transform* aim = m_ToForward.Get())
        aim->SetRotation(Engine::Quaternion::Euler(0.0f, headAngle, 0.0f));
    const bool stickHeld = imove != Engine::Vector2::Zero();
    // A held stick restarts the turn every frame from the present rotation, so it follows changes
    // of stick and aim. toturn asks for a single start after a new target; otherwise a begun turn
    // runs on.
    if ((isSelf && stickHeld) || toturn) {
        turnCor.reset();
        toturn = false;
        StartBodyTurn(imove, dt);
    } else if (turnCor) {
        StepBodyTurn(dt);
    }
}

// For the own mecha the stick's yaw is added to the aim's: with the aim at 30 and the stick at (1,
// 0), which is yaw 90, the body turns toward 120.
void PlayerViewAction::StartBodyTurn(Engine::Vector2 stick, float dt)
{
    Engine::Transform& body = m_PlayerMain->GetTransform();
    const Engine::Transform* aim = m_ToForward.Get();
    Engine::Vector3 x =
        aim != nullptr ? aim->Forward() : Engine::Quaternion::Euler(0.0f, headAngle, 0.0f) * Engine::Vector3::Forward();
    // The stick is read relative to the aim: up is straight ahead.
    if (stick != Engine::Vector2::Zero())
        x = Engine::Quaternion::LookRotation(Engine::Vector3(stick.x, 0.0f, stick.y)) * x;
    // Another mecha faces the place it is going to. If it already stands there, as after a jump,
    // there is no direction to take and it keeps its rotation.
    if (!isSelf) {
        x = (toPos - body.Position()).Normalized();
        if (x == Engine::Vector3::Zero()) {
            turning = false;
            return;
        }
    }
    const float target = YawOf(Engine::Quaternion::LookRotation(x));
    BodyTurn turn;
    // Wrapping picks the short way round: from yaw 170 to -170 is 20, not -340. At 180 degrees per
    // second a turn of 90 lasts 0.5 s. Another mecha's turn lasts one frame, so the first step
    // completes it.
    turn.Angle = clampAngle(target - YawOf(body.Rotation()));
    // A speed that is not positive would never finish the turn: it is made at once.
    turn.Duration = isSelf && angleSpeed > 0.0f ? std::fabs(turn.Angle) / angleSpeed : dt;
    turn.Start = body.Rotation();
    turn.End = Engine::Quaternion::Euler(0.0f, target, 0.0f);
    turnCor = turn;
    StepBodyTurn(dt);
}

void PlayerViewAction::StepBodyTurn(float dt)
{
    BodyTurn& turn = *turnCor;
    if (turn.Elapsed < turn.Duration) {
        // Turns above 90 degrees are made standing. With the stick held the angle is measured anew
        // each frame, so a mecha turning by 180 starts to walk once 90 or less remain.
        turning = std::fabs(turn.Angle) > 90.0f && turn.Duration > dt;
        turn.Elapsed += dt;
        const float t = std::min(turn.Elapsed / turn.Duration, 1.0f);
        m_PlayerMain->GetTransform().SetRotation(Engine::Quaternion::Slerp(turn.Start, turn.End, t));
        return;
    }
    turning = false;
    turnCor.reset();
}

void PlayerViewAction::MoveSelf(float dt)
{
    if (stopSyncMove) {
        moving = false;
        return;
    }
    // A target the battle relays for the player's own mecha (its AI drives
    // it, as under auto fight) is glided to as another mecha's is, while the
    // stick is not held: else the view would stand still while the logic
    // moves the mecha away from it.
    if (imove == Engine::Vector2::Zero() && countTime > 0.0f) {
        MoveOther(dt);
        return;
    }
    Engine::CharacterController* controller = m_PlayerControl.Get();
    if (controller == nullptr || controller->IsGrounded())
        speedY = 0.0f;
    else
        speedY += _G * dt;
    float walk = 0.0f;
    if (imove != Engine::Vector2::Zero()) {
        moving = !turning;
        walk = turning ? 0.0f : speed;
    } else {
        moving = false;
    }
    if (controller == nullptr || !controller->IsActiveAndEnabled())
        return;
    const Engine::Transform& body = m_PlayerMain->GetTransform();
    controller->Move((Engine::Vector3(0.0f, speedY, 0.0f) + body.Forward() * walk) * dt);
}

void PlayerViewAction::MoveOther(float dt)
{
    Engine::Transform& body = m_PlayerMain->GetTransform();
    // A glide waits while turning is set. When less than a frame of it remains, the body lands on
    // toPos instead of overshooting. Under stopSyncMove the time still runs down, but the body is
    // not moved.
    if (!turning && countTime > 0.0f) {
        if (!stopSyncMove)
            body.SetPosition(countTime < dt ? toPos : body.Position() + dIrection * (simSpeed * dt));
        countTime -= dt;
    } else {
        moving = false;
    }
    if (!stopSyncMove)
        FollowTerrain(dt);
}

void PlayerViewAction::FollowTerrain(float dt)
{
    Engine::Transform& body = m_PlayerMain->GetTransform();
    const Engine::Vector3 at = body.Position();
    // Taking the larger height keeps the body from sinking. From a height of 10, ground at 10.3
    // lifts it at once, ground at 9.98 leaves it at 10, and ground at 9 lets it fall with growing
    // speed, but not below 9.
    const float h = LogicSystem::SampleTerrainHeight(at.x, at.z);
    if (std::fabs(h - at.y) < c_GroundTolerance)
        speedY = 0.0f;
    else
        speedY += _G * dt;
    body.SetPosition(Engine::Vector3(at.x, std::max(h, at.y + speedY * dt), at.z));
}

void PlayerViewAction::UpdateMoveFlag()
{
    Engine::Animator* animator = m_MechAnim.Get();
    // A controller without the flag would only warn every frame.
    if (animator == nullptr || animator->ParameterCount() == 0 || !animator->HasParameter(c_MoveFlag))
        return;
    animator->SetBool(c_MoveFlag, turning || moving);
}

void PlayerViewAction::ReportInput()
{
    if (!isSelf)
        return;
    const Engine::Vector3 at = m_PlayerMain->GetTransform().Position();
    // While a large turn keeps the mecha standing, a zero stick is reported, so the logic is not
    // told to walk.
    const ScriptRuntime::Vector2 stick = turning ? ScriptRuntime::Vector2() : ScriptRuntime::Vector2(imove.x, imove.y);
    PlayerControl::Instance().onInputTick(stick, ScriptRuntime::Vector3(at.x, at.y, at.z), iturn.x, headAngle, targetId,
                                          stopSyncMove);
}

void PlayerViewAction::TurnUpperBody(float dt)
{
    Engine::Transform* head = m_HeadTrans.Get();
    if (head == nullptr)
        return;
    const float target = clampAngle(headAngle - 90.0f);
    // From lastAngle 170 to a target of -170, b is 20; at 90 degrees per second a 0.02 s frame
    // allows 1.8, so yaw becomes 171.8. Once within one step the target is taken as it is, which
    // avoids swinging past it.
    const float b = clampAngle(target - lastAngle);
    const float step = bodyTurnSpeed * dt;
    const float yaw = std::fabs(b) > step ? lastAngle + Engine::Mathf::Sign(b) * step : target;
    head->SetRotation(Engine::Quaternion::Euler(0.0f, yaw, -90.0f));
    // Read back from the bone, so the next step starts from the yaw it really has.
    lastAngle = clampAngle(YawOf(head->Rotation()));
}
