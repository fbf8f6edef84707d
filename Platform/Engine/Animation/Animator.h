#pragma once
// The animator component: runs an animator controller's state machine on
// the scaled frame clock.  Parameters are set and read by name; each update
// the current state's time advances, the first transition (any-state ones
// first) whose conditions hold and whose exit time is reached is taken, the
// triggers it tested are used up, and the behaviours of the states left and
// entered are told.  A transition switches states at once and is "in
// transition" for its duration.  Unknown parameter names and parameters of
// another type are warned about and change nothing.
//
// Template field: "controller" (path of a controller file under the
// resource root, with its extension).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Animation/AnimatorController.h"
#include "Platform/Engine/Animation/StateMachineBehaviour.h"
#include "Platform/Engine/Core/Component.h"

namespace Engine {

struct AnimatorStateInfo {
    std::string Name;
    float Length = 0.0f;
    float Speed = 1.0f;
    float Time = 0.0f;
    float NormalizedTime = 0.0f;
};

class Animator final : public Component {
public:
    Animator() = default;
    Animator(const Animator& other);

    // Resets parameters to their defaults and enters the default state; its
    // behaviours hear of the entry on the next update.
    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& Controller() const { return m_Controller; }

    int ParameterCount() const { return static_cast<int>(m_Values.size()); }
    const std::vector<AnimatorParameter>& Parameters() const;
    bool HasParameter(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Empty before a controller is set.
    const AnimatorStateInfo& CurrentState() const { return m_Current; }
    bool IsInTransition() const { return m_TransitionLeft > 0.0f; }
    // Enters the named state at once; false, with a warning line, for an
    // unknown state.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    // The behaviours of a state, in the controller's order, then those added
    // here.
    void AddBehaviour(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour);
    std::vector<StateMachineBehaviour*> Behaviours(std::string_view stateName) const;

    // Steps the machine by `seconds` of game time; the frame does this with
    // the scaled frame delta.
    void Advance(float seconds);

    void OnUpdate() override;
    void ReadFields(FieldReader& fields) override;

private:
    struct StateBehaviours {
        std::string State;
        std::vector<std::shared_ptr<StateMachineBehaviour>> Behaviours;
    };

    int FindValue(std::string_view name, AnimatorParameterType type, const char* operation) const;
    bool Holds(const AnimatorTransition& transition) const;
    void Enter(const AnimatorControllerState& state, float normalizedTime);
    void Leave();
    StateBehaviours* BehavioursOf(std::string_view state);

    std::shared_ptr<AnimatorController> m_Controller;
    std::vector<float> m_Values;
    const AnimatorControllerState* m_State = nullptr;
    AnimatorStateInfo m_Current;
    std::vector<StateBehaviours> m_Behaviours;
    float m_TransitionLeft = 0.0f;
    bool m_EnterPending = false;
    float m_Speed = 1.0f;
};

}
