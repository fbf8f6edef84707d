#pragma once
// The graphics-side driver of a mecha battle, on the root object for the
// whole run.  It gives every mecha view created in the battle scene its view
// motion, forwards the battle's move targets to it, suspends synchronised
// movement while the shared record says something else moves the mecha, and
// drops the views that have gone.  In battle it feeds the own mecha the
// joystick and the chosen target, keeps that target for the control window,
// turns and shakes the third-person camera, and moves the camera to a living
// teammate while the player spectates.  Main thread only: its topics arrive
// on the graphics channel, and the world's state comes as the queued copy
// (MechaBattleState).

#include <functional>
#include <memory>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "frontend/Interfaces/IMechaWindows.h"
#include "frontend/mecha/CamerasManager.h"

namespace Engine {
class Camera;
class GameObject;
class ObjectTemplate;
}
class PlayerViewAction;
struct TPCameraListData;

// The virtual joystick's axes of one frame.
class InputManager {
public:
    void update();
    Engine::Vector2 joyInput;
    Engine::Vector2 padInput;
};

class BattlePlayerUpdate final : public Engine::Component {
public:
    // The single component, set when it is created.
    static BattlePlayerUpdate* instance() { return s_Instance; }
    // Adds the component to the root object; a root that has one keeps it.
    static BattlePlayerUpdate* AddBattlePlayerUpdate(Engine::GameObject& root);

    void OnCreate() override;
    static constexpr const char* c_StateListPath = "playerControl/thirdConf";
    static constexpr const char* c_CameraPath = "Common/TestCamera";

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    // "create_player": the mecha view of that actor has been made.
    void addMechaObject(int actorid, int campid);
    // "move_player": a mecha's new target position and facing in degrees.
    void onPlayerTargetMove(int actorid, ScriptRuntime::Vector3 pos, float face);
    // "ge_return_login": the battle is over for this client.
    void leaveBattle();
    // "plb_shake_camera": types 1 to 3 shake; any other nothing.
    void shakeCam(int type);
    // Follows the first active teammate of the own camp; with none the
    // camera in use stays.
    void SetObCamera();
    // Toggles the target lock (the weapon panel's lock button).
    void LockRobot() { camManager.ChangeTarget(); }
    // Stops the own mecha's synchronised movement.
    void SetPlayerJump();

    // Who hears of each new own third-person camera (the shadow marker);
    // with none nothing happens.
    static void SetThirdCameraListener(std::function<void(Engine::Camera&)> listener)
    {
        s_ThirdCameraListener = std::move(listener);
    }

    // The pitch correction for a target at that viewport height: none within
    // the middle band 0.48 to 0.52.
    static float CameraYFor(float viewportY);

    // The target the control window shows this frame.
    const BattleTargetInfo& CurrentTarget() const { return m_Target; }
    float camY() const { return m_CamY; }
    Engine::GameObject* obseverObj() const { return m_ObseverObj.Get(); }
    CamerasManager& Cameras() { return camManager; }
    InputManager& Input() { return inputManager; }

    bool isInBattle() const { return m_IsInBattle; }
    // The registered view motion of an actor; null when none or gone.
    PlayerViewAction* GetViewAction(int actorid) const;
    // The registered actors, in registration order.
    std::vector<int> ActorIds() const;

private:
    struct Entry {
        int ActorId = 0;
        Engine::ObjectRef<PlayerViewAction> View;
    };

    void PrunePlayers();
    void infoHandleUpdate();
    void initPlayerControl();
    void calCameraY(Engine::GameObject& target);
    void UpdateTarget(int actorId, const Engine::Vector3& screen, float bloodPct);

    // In registration order; an actor registered again keeps its place.
    std::vector<Entry> playerActor;
    bool m_IsInBattle = false;
    InputManager inputManager;
    CamerasManager camManager;
    std::shared_ptr<const TPCameraListData> camedata;
    std::shared_ptr<const Engine::ObjectTemplate> cam;
    float m_CamY = 0.0f;
    Engine::ObjectRef<Engine::GameObject> m_ObseverObj;
    bool m_Observing = false;
    BattleTargetInfo m_Target;
    // Reused every frame, so the target step allocates nothing.
    std::vector<Engine::GameObject*> m_Enemies;
    ScopedReceipts m_Receipts;

    static inline BattlePlayerUpdate* s_Instance = nullptr;
    static inline std::function<void(Engine::Camera&)> s_ThirdCameraListener;
};
