#pragma once
// The login scene's intro camera, the object "2_loading_xiangji": it watches
// its intro clip and, once the clip has ended, starts the login screen's
// logo.  The skip jumps the clip to its end.  Main thread.

#include <string>

#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"

class UILoginSceneCameraCtrl final : public Engine::Component {
public:
    static constexpr const char* c_DefaultClip = "Take 001";

    UILoginSceneCameraCtrl() = default;
    UILoginSceneCameraCtrl(const UILoginSceneCameraCtrl& other)
        : Component(other)
        , clipName(other.clipName)
    { }

    // The skip: the clip stands at its last pose and plays no further.
    void SetAnimationFinished();
    // Once the clip has stopped: the login screen's logo starts.
    void JudgeAnimationFinished();
    bool IsFinished() const { return m_IsFinished; }

    std::string clipName = c_DefaultClip;

    void OnStart() override;
    void OnUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::AnimationState* ClipState() const;

    Engine::ObjectRef<Engine::Animation> m_Anim;
    bool m_IsFinished = false;
};
