/*
 * Turns characters smoothly and corrects their positions from reports. A face request either
 * writes the direction at once or takes a pooled controller, plans the turn and adds it to the
 * shared ControlSystem, which Tick drives. Each Adjust moves the direction by the local time
 * elapsed since the previous step and marks the controller terminated once the target is reached
 * or the character is gone. Characters are looked up by id at every step, so no controller holds a
 * pointer to one. Directions are radians and are expected in the range from 0 up to 2π.
 */
#include "Client/Views/ControlSystemOperation.h"

#include <cmath>

#include "Client/Views/EntityManager.h"
#include "Client/Views/ViewGfxCommands.h"
#include "Client/Views/ViewServices.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Control/ControllerIdCalculator.h"

namespace {
constexpr float c_TwoPi = ControlSystemOperation::c_TwoPi;
constexpr float c_Pi = ControlSystemOperation::c_Pi;

ViewServices& Services() { return ViewServices::Current(); }
float LocalNow() { return static_cast<float>(Services().LocalMilliseconds()); }

// Plans a turn from the current direction to dir: the signed short angle and its time.
void PlanTurn(float current, float dir, float& deltaDir, float& totalTime)
{
    const float d = ControlSystemOperation::TurnFrom(current, dir);
    // More than half a circle forwards is shorter backwards. From 0.5 to 6.0, d is 5.5, so the
    // turn becomes about -0.783 rad; negating the factor keeps the time positive, about 62 ms.
    if (d > c_Pi) {
        deltaDir = d - c_TwoPi;
        totalTime = deltaDir * -FaceDirController::c_MsPerRadian;
    } else {
        deltaDir = d;
        totalTime = d * FaceDirController::c_MsPerRadian;
    }
}

// One step of a turn toward target; false once the turn is over and the
// direction stands at the target.
bool StepTurn(float& curTotalTime, float& lastTime, float totalTime, float target, float deltaDir, float current,
              float& next)
{
    const float now = LocalNow();
    const float dt = now - lastTime;
    lastTime = now;
    curTotalTime += dt;
    // Tells whether the target still lies in the planned direction. Turning by a positive angle
    // towards 2.0 and standing at 2.05, TurnFrom gives about 6.23, the difference is negative and
    // the overshoot ends the turn.
    const bool ahead = (c_Pi - ControlSystemOperation::TurnFrom(current, target)) * deltaDir > 0;
    // A turn ends when its time is used up, when the rest is within c_TurnAtOnce, or when the
    // target was passed. A plan left at zero makes ahead false, so the division by totalTime is
    // not reached.
    if (curTotalTime < totalTime && std::fabs(current - target) > ControlSystemOperation::c_TurnAtOnce && ahead) {
        // Adds this step's share of the turn: 16 ms of the 62 ms turn above is about -0.201 rad.
        // The added full circle keeps the sum positive, since fmod would otherwise return a
        // negative angle below zero.
        next = std::fmod(current + c_TwoPi + dt * deltaDir / totalTime, c_TwoPi);
        return true;
    }
    next = target;
    return false;
}
}

// TurnFrom(6.0, 0.5) is about 0.783 and TurnFrom(0.5, 6.0) is 5.5: the forward angle, not the
// shorter one. With both inputs in range the dividend stays positive, which fmod needs for a
// result from 0 up to 2π.
float ControlSystemOperation::TurnFrom(float from, float to) { return std::fmod(to + c_TwoPi - from, c_TwoPi); }

void FaceDirController::Init(int id, int objId, float faceDir)
{
    m_CurTotalTime = 0;
    m_Id = id;
    m_LastTime = LocalNow();
    m_FaceDir = faceDir;
    m_ObjId = objId;
    m_TotalTime = 0;
    m_DeltaDir = 0;
    // Without a character the plan stays zero. If it exists by the time Adjust runs, the first
    // step puts it straight at the target direction.
    if (CharacterInfo* character = Services().GetCharacterById(objId))
        PlanTurn(character->GetMovementStateInfo().GetFaceDir(), faceDir, m_DeltaDir, m_TotalTime);
}

void FaceDirController::Adjust()
{
    CharacterInfo* character = Services().GetCharacterById(m_ObjId);
    if (!character) {
        m_IsTerminated = true;
        return;
    }
    MovementStateInfo& movement = character->GetMovementStateInfo();
    float next = 0;
    if (!StepTurn(m_CurTotalTime, m_LastTime, m_TotalTime, m_FaceDir, m_DeltaDir, movement.GetFaceDir(), next))
        m_IsTerminated = true;
    // Written on the last step too, when next is exactly the target, so no rounding remains from
    // the steps before.
    movement.SetFaceDir(next);
}

void MoveDirController::Init(int id, int objId, float moveDir)
{
    m_CurTotalTime = 0;
    m_Id = id;
    m_LastTime = LocalNow();
    m_MoveDir = moveDir;
    m_ObjId = objId;
    m_TotalTime = 0;
    m_DeltaDir = 0;
    // Planned like the face turn, but measured from the move direction.
    if (CharacterInfo* character = Services().GetCharacterById(objId))
        PlanTurn(character->GetMovementStateInfo().GetMoveDir(), moveDir, m_DeltaDir, m_TotalTime);
}

void MoveDirController::Adjust()
{
    CharacterInfo* character = Services().GetCharacterById(m_ObjId);
    if (!character) {
        m_IsTerminated = true;
        return;
    }
    MovementStateInfo& movement = character->GetMovementStateInfo();
    float next = 0;
    if (!StepTurn(m_CurTotalTime, m_LastTime, m_TotalTime, m_MoveDir, m_DeltaDir, movement.GetMoveDir(), next))
        m_IsTerminated = true;
    movement.SetMoveDir(next);
}

ControlSystemOperation::ControlSystemHelper::ControlSystemHelper()
{
    m_FaceControllerPool.Init(c_PoolSize);
    m_MoveDirControllerPool.Init(c_PoolSize);
}

// Built on first use, so both pools are set up before a controller can be taken from them.
ControlSystemOperation::ControlSystemHelper& ControlSystemOperation::Helper()
{
    static ControlSystemHelper s_Helper;
    return s_Helper;
}

void ControlSystemOperation::AdjustCharacterFaceDir(int id, float faceDir)
{
    CharacterInfo* character = Services().GetCharacterById(id);
    if (!character)
        return;
    MovementStateInfo& movement = character->GetMovementStateInfo();
    const float d = TurnFrom(movement.GetFaceDir(), faceDir);
    // Folds the forward angle into the shorter way round: 6.2 becomes about 0.083, small enough to
    // apply directly.
    const float shortAngle = d > c_Pi ? c_TwoPi - d : d;
    if (shortAngle <= c_TurnAtOnce) {
        movement.SetFaceDir(faceDir);
        return;
    }
    std::shared_ptr<FaceDirController> controller = Helper().FaceControllerPool().Alloc();
    // Init must come before AddController, as it sets the controller's id and plan.
    controller->Init(ControllerIdCalculator::Calc(ControllerType::FaceDir, id), id, faceDir);
    Helper().System().AddController(std::move(controller));
}

void ControlSystemOperation::AdjustCharacterPosition(int id, float x, float z, double time, float dir)
{
    CharacterInfo* character = Services().GetCharacterById(id);
    if (!character)
        return;
    MovementStateInfo& movement = character->GetMovementStateInfo();
    CharacterView* view = EntityManager::Instance().GetCharacterViewById(id);
    // Time is the age of the report in milliseconds. At speed 5 and an age of 200 the point moves
    // 1 unit; direction 0 points along +z, because x uses the sine and z the cosine.
    if (time < c_MaxPredictAge) {
        // Where the reported point has moved on to by now.
        const double k = static_cast<double>(character->Attributes().GetActualProperty().MoveSpeed()) * time / 1000.0;
        const auto px = static_cast<float>(x + k * std::sin(static_cast<double>(dir)));
        const auto pz = static_cast<float>(z + k * std::cos(static_cast<double>(dir)));
        const float dx = px - movement.PositionX();
        const float dz = pz - movement.PositionZ();
        if (!(dx * dx + dz * dz > 0)) {
            // The prediction stands where the character is: only a smoothing request, the position stays.
            if (view) {
                SharedGameObjectInfo& info = *view->ObjectInfo();
                info.AdjustDx = dx;
                info.AdjustDz = dz;
                info.CurTime = 0;
                info.TotalTime = c_SmoothTime;
            }
            return;
        }
    }
    // Reached by reports at or above the age limit and by those whose prediction differs from the
    // present position. The reported x and z are written, and the logic position changes even when
    // there is no view to move.
    movement.SetPosition2D(x, z);
    if (view)
        ViewGfxCommands::Current().UpdateGameObjectLocalPosition2D(view->Actor(), x, z);
}

void ControlSystemOperation::Tick() { Helper().System().Tick(); }

void ControlSystemOperation::Reset() { Helper().System().Reset(); }
