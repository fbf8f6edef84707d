#pragma once
// A third-person orbit camera: it follows a target at a height, orbits it by
// the yaw and pitch other code sets (mouseX, mouseY), stands off over the
// shoulder at the current state's distance, pulls in when scenery is in the
// way, and blends between named states.  Main thread, per-frame updates.

#include <memory>
#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "frontend/mecha/TPHelper.h"

namespace Engine {
class GameObject;
}

class TPCamera final : public Engine::Component {
public:
    static constexpr const char* c_PivotName = "targetLookAt";

    // The stored camera, or the first orbit camera of the scene.
    static TPCamera* instance();

    void OnUpdate() override;
    void OnDestroy() override;

    void Init();
    void CameraMovement();
    // With hasSmooth false the working state takes the chosen values at once.
    void ChangeState(const std::string& stateName, bool hasSmooth);
    // Chooses a state and follows a scope view instead of the player.
    void ChangeState(const std::string& stateName, Engine::GameObject* scopeTarget, Engine::GameObject* scopeImage);

    bool IsInitialised() const { return m_Initialised; }
    Engine::GameObject* TargetLookAt() const { return m_TargetLookAt.Get(); }
    const TPCameraState* currentState() const { return m_CurrentState.get(); }
    const TPCameraState* lerpState() const { return m_LerpState; }
    const std::string& currentStateName() const { return m_CurrentStateName; }
    int index() const { return m_Index; }
    float Distance() const { return m_Distance; }
    float targetHeight() const { return m_TargetHeight; }

    Engine::ObjectRef<Engine::GameObject> Player;
    Engine::ObjectRef<Engine::GameObject> lockTarget;
    float X_MouseSensitivity = 3.0f;
    float Y_MouseSensitivity = 3.0f;
    float SmoothBetweenState = 0.05f;
    float SmoothCameraRotation = 12.0f;
    float SmoothFollow = 10.0f;
    float Y_MinLimit = -40.0f;
    float Y_MaxLimit = 80.0f;
    float X_MinLimit = -360.0f;
    float X_MaxLimit = 360.0f;
    float cullingHeight = 1.0f;
    Engine::LayerMask cullingLayer{0xFFFFFFFFu};
    // Shared with whoever loaded it; the camera needs at least one state.
    std::shared_ptr<const TPCameraListData> CameraStateList;
    float mouseY = 0.0f;
    float mouseX = 0.0f;

private:
    const TPCameraState* Choose(const std::string& stateName);

    static inline TPCamera* s_Instance = nullptr;

    bool m_Initialised = false;
    std::string m_CurrentStateName;
    Engine::ObjectRef<Engine::GameObject> m_Target;
    Engine::Vector3 m_TargetPos;
    int m_Index = 0;
    Engine::ObjectRef<Engine::GameObject> m_TargetLookAt;
    float m_Distance = 5.0f;
    std::unique_ptr<TPCameraState> m_CurrentState;
    const TPCameraState* m_LerpState = nullptr;
    float m_TargetHeight = 0.0f;
};
