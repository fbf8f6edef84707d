#pragma once
// The motion of one mecha's scene object in a mecha battle.  The player's own
// mecha walks along its body's facing from the stick, turns its body toward
// the stick, aims with the turn pad, falls under gravity and reports all of it
// to the logic every frame.  Every other mecha glides toward the positions and
// facings the battle sends, turns to face its way and keeps on the terrain.
// Both drive the animator's "move" flag and turn the upper-body bone with the
// aim.  Main thread only; the report crosses to the logic thread queued.

#include <optional>

#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"

class PlayerViewAction final : public Engine::Component {
public:
    static constexpr const char* c_FaceDirName = "faceDir";
    static constexpr const char* c_HeadPath = "Bip001/Bip001 Pelvis/Bip001 Head";
    static constexpr const char* c_MoveSoundPath = "Sound/plb/moveSound";
    static constexpr const char* c_MoveFlag = "move";
    // Gravity, units per second squared.
    static constexpr float _G = -4.0f;
    // A mecha this close above the terrain stands on it.
    static constexpr float c_GroundTolerance = 0.05f;
    // A glide that would last longer puts the mecha at its target at once.
    static constexpr float c_MaxGlideSeconds = 1.0f;

    // An angle wrapped into [-180, 180].
    static float clampAngle(float angle);

    // Binds the component to the mecha's object; isSelf must be set before.
    void setActObject(Engine::GameObject* view);
    // The own mecha's input of this frame: stick, turn pad, aimed target's
    // scene object id (-1 for none).
    void setInputAction(Engine::Vector2 move, Engine::Vector2 turn, int tar);
    // A new target position and facing (degrees) for another mecha.
    void setTargetAction(const Engine::Vector3& pos, float face);

    void OnUpdate() override;
    void OnDisable() override;

    Engine::GameObject* playerMain() const { return m_PlayerMain.Get(); }
    Engine::CharacterController* playerControl() const { return m_PlayerControl.Get(); }
    Engine::Animator* mechAnim() const { return m_MechAnim.Get(); }
    Engine::Transform* headTrans() const { return m_HeadTrans.Get(); }
    Engine::Transform* toForward() const { return m_ToForward.Get(); }
    bool IsBodyTurnRunning() const { return turnCor.has_value(); }

    // Set by the owner.
    int campid = 0;
    bool isSelf = false;
    float turnSpeed = 0.3f;
    float angleSpeed = 180.0f;
    float speed = 0.8f;
    float bodyTurnSpeed = 90.0f;
    float simSpeed = 0.8f;
    bool stopSyncMove = false;

    // State, read back by the owner.
    int targetId = -1;
    float headAngle = 0.0f;
    bool turning = false;
    bool moving = false;
    bool toturn = false;
    Engine::Vector2 imove;
    Engine::Vector2 iturn;
    Engine::Vector3 toPos;
    Engine::Vector3 dIrection;
    float toAngle = 0.0f;
    float distance = 0.0f;
    float countTime = 0.0f;
    float lastAngle = 0.0f;
    float speedY = 0.0f;

private:
    // One body turn in progress: a spherical blend from start to end over
    // the duration, stepped once a frame.
    struct BodyTurn {
        Engine::Quaternion Start;
        Engine::Quaternion End;
        float Angle = 0.0f;
        float Duration = 0.0f;
        float Elapsed = 0.0f;
    };

    void Step(float dt);
    void AimTurn(float dt);
    void StartBodyTurn(Engine::Vector2 stick, float dt);
    void StepBodyTurn(float dt);
    void MoveSelf(float dt);
    void MoveOther(float dt);
    void FollowTerrain(float dt);
    void UpdateMoveFlag();
    void ReportInput();
    void TurnUpperBody(float dt);
    void AttachMoveSounds(Engine::Animator& animator);
    void ChooseCollider(Engine::CapsuleCollider* capsule);

    Engine::ObjectRef<Engine::GameObject> m_PlayerMain;
    Engine::ObjectRef<Engine::CharacterController> m_PlayerControl;
    Engine::ObjectRef<Engine::Animator> m_MechAnim;
    Engine::ObjectRef<Engine::Transform> m_HeadTrans;
    Engine::ObjectRef<Engine::Transform> m_ToForward;
    std::optional<BodyTurn> turnCor;
};
