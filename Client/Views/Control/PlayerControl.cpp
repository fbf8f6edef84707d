/*
 * Turns touch records and the view's per-frame reports into attacks, target changes and throttled
 * movement messages for the player's own mecha. A report enters at onInputTick on the main thread,
 * crosses the logic queue to ApplyInputReport and is stored in plain fields. Tick compares those
 * fields with the values remembered at the last sync and decides whether a Msg_CRC_Move is due.
 * The fields need no lock because storing and comparing both run on the logic thread. Touch
 * records arrive only after Init has registered the listener.
 */
#include "Client/Views/Control/PlayerControl.h"

#include "Client/Control/ControlServices.h"
#include "ClientProtoBuf/RoomMessages.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/PostedCall.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GfxLogicBridge/GestureArgs.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"

PlayerControl& PlayerControl::Instance()
{
    static PlayerControl s_Instance;
    return s_Instance;
}

void PlayerControl::Reset()
{
    // Only the switches are touched; the sync snapshot and the stored input survive a Reset.
    SetEnableMoveInput(true);
    SetEnableRotateInput(true);
    SetEnableSkillInput(true);
}

void PlayerControl::Init()
{
    // The binding holds this object's address, which stays valid because Instance() returns a
    // static object.
    GfxSystem::Instance().Input().ListenTouch(
        0, MyAction<int, std::shared_ptr<GestureArgs>>::Bind(this, &PlayerControl::OnTouchInput, "OnTouchInput"));
}

void PlayerControl::OnTouchInput(int, std::shared_ptr<GestureArgs> e)
{
    if (e == nullptr || e->inputType != InputType::Touch)
        return;
    MechaInfo* player = ControlServices::Get().GetPlayerSelf();
    if (player == nullptr || !EnableSkillInput())
        return;
    // Later sections of a stroke (sectionNum 1 and up) match no branch below and end here without
    // an event.
    if (e->name == "OnEasyGesture" && e->sectionNum < 1) {
        // By name: the binding also takes it from scene stories.
        GfxSystem::PublishGfxEvent("Ai_InputSkillCmd", "Input", MakeArgs(player->GetId()));
    } else if (e->name == "OnSingleTap" && e->selectedObjID >= 0) {
        // A tap on a living enemy: the common attack on it.
        if (ISkillController* controller = player->SkillController())
            controller->StartAttack(ScriptRuntime::Vector3(e->startGamePosX, e->startGamePosY, e->startGamePosZ));
    } else if (e->name == "OnLongPress") {
        // A long press aims at the current position of the gesture, while the tap above aims at
        // where it started.
        if (ISkillController* controller = player->SkillController())
            controller->StartAttack(ScriptRuntime::Vector3(e->gamePosX, e->gamePosY, e->gamePosZ));
    }
}

void PlayerControl::onInputTick(const ScriptRuntime::Vector2& _move, const ScriptRuntime::Vector3& _pos, float _face,
                                float _nowface, int actorID, bool _stopSyncMove)
{
    // The registry of scene objects is the main thread's: the actor id becomes
    // a logic id here, and only values travel to the logic thread.
    const std::shared_ptr<SharedGameObjectInfo> info = GfxSystem::Instance().Objects().GetSharedGameObjectInfo(actorID);
    // An actor without shared info gives -1, which ApplyInputReport treats as having no target.
    const int targetId = info != nullptr ? info->m_LogicObjectId.load() : -1;
    GfxSystem& gfx = GfxSystem::Instance();
    if (gfx.LogicInvoker() == nullptr) {
        // Warns on the first dropped report only. The flag is cleared once a queue exists, so a
        // later loss of the queue is logged again.
        if (!m_ReportsDropped)
            LogSystem::Warn("PlayerControl.onInputTick: no logic queue, reports dropped until there is one");
        m_ReportsDropped = true;
        return;
    }
    m_ReportsDropped = false;
    // Built on this stack and placed in the queue's record: a report a frame
    // boxes nothing.
    BoundCall report(this, &PlayerControl::ApplyInputReport, "ApplyInputReport", _move, _pos, _face, _nowface, targetId,
                     _stopSyncMove);
    gfx.QueueLogicCall(report);
}

// Without a player the whole report is discarded, the stop flag included. Otherwise position and
// wanted facing go straight into the movement state, with degrees turned into radians (90 becomes
// about 1.571), while the raw inputs wait for Tick to compare them.
void PlayerControl::ApplyInputReport(ScriptRuntime::Vector2 _move, ScriptRuntime::Vector3 _pos, float _face,
                                     float _nowface, int targetId, bool _stopSyncMove)
{
    IControlServices& services = ControlServices::Get();
    MechaInfo* player = services.GetPlayerSelf();
    if (player == nullptr)
        return;
    stopSyncMove = _stopSyncMove;
    // The view reports its facing in degrees.
    player->GetMovementStateInfo().SetWantFaceDir(_nowface * 3.1415927f / 180.0f);
    player->GetMovementStateInfo().SetPosition(_pos);
    faceInput = _face;
    moveInput = _move;
    // The view repeats its target every frame, so this keeps the room from getting a message per
    // frame. Going from target 12 to -1 counts as a change and is sent too.
    if (targetId == player->TargetId())
        return;
    player->SetTarget(targetId);
    MerrowgateMessage::Msg_CRC_ChangeTarget msg;
    msg.set_role_id(player->GetId());
    msg.set_target_role_id(targetId);
    services.SendMessage(msg);
}

void PlayerControl::Tick()
{
    // The interval is updated before the player check, so it keeps measuring logic ticks while
    // there is no player. On the first tick it equals the whole server time, since the previous
    // time starts at 0.
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    m_LastTickIntervalMs = now - m_LastTickTime;
    m_LastTickTime = now;
    IControlServices& services = ControlServices::Get();
    MechaInfo* player = services.GetPlayerSelf();
    if (player == nullptr)
        return;
    MovementStateInfo& movement = player->GetMovementStateInfo();
    const ScriptRuntime::Vector3 position = movement.GetPosition3D();
    const float wantFaceDir = movement.GetWantFaceDir();
    // Compared with the last sync, not the last tick. Input held steady with an unchanged position
    // is therefore not moving, and small steps add up until they are sent.
    const bool isMoving = !Geometry::isSamePoint(moveInput, moveTemp) || !Geometry::IsSamePoint(position, posSycTemp);
    const bool faceChanged =
        !Geometry::IsSameFloat(faceInput, faceTemp) || !Geometry::IsSameFloat(faceSycTemp, wantFaceDir);
    // Strictly greater: with sycTime 100, a change waits at 100 ms and is handled at 101. A change
    // seen too early is not lost, because the snapshot below stays as it was.
    if (now - m_lastSycTime > sycTime && (isMoving || faceChanged)) {
        MerrowgateMessage::Msg_CRC_Move msg;
        msg.set_role_id(player->GetId());
        MerrowgateMessage::Position3D pos;
        pos.set_x(position.X);
        pos.set_y(position.Y);
        pos.set_z(position.Z);
        msg.set_position(pos);
        msg.set_dir(wantFaceDir);
        msg.set_send_time(TimeUtility::GetServerMilliseconds());
        if (!isMoving)
            m_lastMoveDir = 0;
        if (!stopSyncMove)
            services.SendMessage(msg);
        // Remembered whether or not it went out, so a suppressed change is not sent later.
        faceSycTemp = wantFaceDir;
        posSycTemp = position;
        moveTemp = moveInput;
        faceTemp = faceInput;
        m_lastSycTime = now;
    }
    // Taken from before the snapshot was refreshed, so the tick that syncs a step still reports
    // moving. If nothing changes after that, the next tick reports false.
    m_LastTickIsMoving = isMoving;
    player->SetIsMoving(isMoving);
    m_LastTickIsSkillMoving = movement.IsSkillMoving();
}

void PlayerControl::ResetForTests()
{
    // Reset covers the three switches; the lines below return the input, snapshot and timing
    // fields to their initial values.
    Reset();
    moveInput = {};
    faceInput = 0;
    moveTemp = {};
    faceTemp = 0;
    posSycTemp = {};
    faceSycTemp = 0;
    m_lastSycTime = 0;
    stopSyncMove = false;
    m_lastMoveDir = -1;
    m_LastTickIsMoving = false;
    m_LastTickIsSkillMoving = false;
    m_LastTickTime = 0;
    m_LastTickIntervalMs = 0;
    m_ReportsDropped = false;
    m_PlayerMovement = PlayerMovement();
}
