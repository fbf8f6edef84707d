#pragma once
// A rig for trying the battle camera on one mecha in a scene of its own:
// it installs the joystick canvas, puts an orbit camera behind the mecha
// and, every fixed step, turns the camera and the aim from the touch pad,
// turns the mecha's body toward the stick (relative to the aim) and walks
// it along its facing once it faces that way.  Nothing in the game makes
// it: a scene's author places it and fills its fields.  Main thread.

#include <memory>
#include <optional>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector2.h"

namespace Engine {
class Animator;
class CharacterController;
class GameObject;
class ObjectTemplate;
class Transform;
}
class TPCamera;
struct TPCameraListData;

class TestInit final : public Engine::Component {
public:
    static constexpr const char* c_FaceDirName = "faceDir";
    static constexpr const char* c_HeadPath = "Bip001/Bip001 Pelvis/Bip001 Head";
    // Every layer but 14.
    static constexpr std::uint32_t c_CullingLayers = ~(1u << 14);

    // Registers the rig by name, for a scene's author to place.
    static void RegisterComponent();

    void OnStart() override;
    void OnFixedUpdate() override;

    // Set in the scene.
    Engine::ObjectRef<Engine::GameObject> playerCtr;
    std::shared_ptr<const Engine::ObjectTemplate> controlUI;
    std::shared_ptr<const TPCameraListData> camConfig;

    float speed = 0.8f;
    float angleSpeed = 70.0f;

    TPCamera* camUsing() const;
    bool turning = false;
    bool moving = false;
    float headAngle = 0.0f;

private:
    struct Turn {
        Engine::Quaternion Start;
        Engine::Quaternion Goal;
        float Total = 0.0f;
        float Elapsed = 0.0f;
    };

    void SetUpControl();
    void SetUpMecha();
    void SetUpCamera();
    void StartTurn(Engine::Vector2 stick, float dt);
    // One step of the running turn; false once it has ended.
    bool StepTurn(float dt);

    Engine::ObjectRef<TPCamera> m_Camera;
    Engine::ObjectRef<Engine::GameObject> m_PlayerMain;
    Engine::ObjectRef<Engine::CharacterController> m_PlayerControl;
    Engine::ObjectRef<Engine::Animator> m_MechAnim;
    Engine::ObjectRef<Engine::Transform> m_HeadTrans;
    Engine::ObjectRef<Engine::Transform> m_ToForward;
    std::optional<Turn> turnCor;
};
