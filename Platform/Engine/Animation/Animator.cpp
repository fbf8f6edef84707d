/*
 * Runs a controller's state machine for one component. The controller supplies the states,
 * transitions and parameter definitions; the animator holds the parameter values, the behaviour
 * objects and a pointer to the current state inside the controller. Each update goes through
 * Advance, which delivers a pending entry, moves the time and tests transitions, then either
 * switches state through Leave and Enter or sends the behaviours an update. Play switches through
 * the same pair. Without a controller, Advance does nothing and the parameter setters just warn.
 */
#include "Platform/Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"

namespace Engine {

namespace {

const char* ParameterTypeName(AnimatorParameterType type)
{
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

}

// Copies the speed and shares the controller, but starts over in the default state with default
// parameter values. Behaviours added through AddBehaviour are not carried over.
Animator::Animator(const Animator& other)
    : Component(other)
    , m_Speed(other.m_Speed)
{
    // A copy gets behaviours of its own, made afresh from the controller.
    if (other.m_Controller)
        SetController(other.m_Controller);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller)
{
    m_Controller = std::move(controller);
    m_Values.clear();
    m_Behaviours.clear();
    // The state pointer points into the controller, so it must not outlive a replaced one. The old
    // state's behaviours get no exit call.
    m_State = nullptr;
    m_Current = {};
    m_TransitionLeft = 0.0f;
    m_EnterPending = false;
    if (!m_Controller)
        return;
    // Values stand in the same order as the controller's parameters; an index into one list is
    // used for the other.
    for (const auto& parameter : m_Controller->Parameters())
        m_Values.push_back(parameter.Default);
    for (const auto& state : m_Controller->States()) {
        StateBehaviours entry{state.Name, {}};
        // Names for which Create gives nothing are skipped, and the state keeps its remaining
        // behaviours.
        for (const auto& name : state.Behaviours)
            if (auto behaviour = StateMachineBehaviour::Create(name))
                entry.Behaviours.push_back(std::move(behaviour));
        m_Behaviours.push_back(std::move(entry));
    }
    if (const auto* state = m_Controller->FindState(m_Controller->DefaultState())) {
        m_State = state;
        m_Current = {state->Name, state->Length, state->Speed, 0.0f, 0.0f};
        // The entry call waits for the next Advance, so behaviours added right after this call
        // still receive it.
        m_EnterPending = true;
    }
}

const std::vector<AnimatorParameter>& Animator::Parameters() const
{
    // Gives callers a valid empty list to refer to when there is no controller.
    static const std::vector<AnimatorParameter> s_None;
    return m_Controller ? m_Controller->Parameters() : s_None;
}

bool Animator::HasParameter(std::string_view name) const { return m_Controller && m_Controller->FindParameter(name); }

// Returns the parameter's index in m_Values, or -1 after a warning. Callers must test for -1
// before indexing; the getters then return false or zero.
int Animator::FindValue(std::string_view name, AnimatorParameterType type, const char* operation) const
{
    const auto& parameters = Parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].Name != name)
            continue;
        if (parameters[i].Type != type) {
            Console::LogWarning("Animator '" + Name() + "': " + operation + ": parameter '" + std::string(name) +
                                "' is a " + ParameterTypeName(parameters[i].Type));
            return -1;
        }
        return static_cast<int>(i);
    }
    Console::LogWarning("Animator '" + Name() + "': " + operation + ": no parameter '" + std::string(name) + "'");
    return -1;
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (int i = FindValue(name, AnimatorParameterType::Bool, "SetBool"); i >= 0)
        m_Values[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const
{
    int i = FindValue(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && m_Values[i] != 0.0f;
}

void Animator::SetInteger(std::string_view name, int value)
{
    // Every parameter type shares float storage, which holds whole numbers exactly up to
    // 16,777,216.
    if (int i = FindValue(name, AnimatorParameterType::Int, "SetInteger"); i >= 0)
        m_Values[i] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const
{
    int i = FindValue(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? static_cast<int>(m_Values[i]) : 0;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (int i = FindValue(name, AnimatorParameterType::Float, "SetFloat"); i >= 0)
        m_Values[i] = value;
}

float Animator::GetFloat(std::string_view name) const
{
    int i = FindValue(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? m_Values[i] : 0.0f;
}

void Animator::SetTrigger(std::string_view name)
{
    // The value stays 1 across updates until a transition testing it is taken, ResetTrigger clears
    // it or the controller is set again.
    if (int i = FindValue(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0)
        m_Values[i] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name)
{
    if (int i = FindValue(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0)
        m_Values[i] = 0.0f;
}

// All conditions must hold together; a transition with neither conditions nor an exit time holds
// at once.
bool Animator::Holds(const AnimatorTransition& transition) const
{
    // Normalized time keeps growing past 1, so an exit time stays reached once passed. At 0.75, a
    // 2 second state played from 0 at normal speed passes it after 1.5 seconds.
    if (transition.HasExitTime && m_Current.NormalizedTime < transition.ExitTime)
        return false;
    const auto& parameters = Parameters();
    for (const auto& condition : transition.Conditions) {
        auto at = std::find_if(parameters.begin(), parameters.end(),
                               [&](const AnimatorParameter& p) { return p.Name == condition.Parameter; });
        float value = m_Values[static_cast<std::size_t>(at - parameters.begin())];
        bool holds = false;
        switch (condition.Mode) {
        case AnimatorConditionMode::If:
            holds = value != 0.0f;
            break;
        case AnimatorConditionMode::IfNot:
            holds = value == 0.0f;
            break;
        case AnimatorConditionMode::Greater:
            holds = value > condition.Threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = value < condition.Threshold;
            break;
        case AnimatorConditionMode::Equals:
            // The threshold is rounded to a whole number before comparing, so 2.6 matches an
            // integer parameter of 3.
            holds = value == std::round(condition.Threshold);
            break;
        case AnimatorConditionMode::NotEqual:
            holds = value != std::round(condition.Threshold);
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// The pointer is into m_Behaviours and is valid only until that vector grows or is cleared.
Animator::StateBehaviours* Animator::BehavioursOf(std::string_view state)
{
    for (auto& entry : m_Behaviours)
        if (entry.State == state)
            return &entry;
    return nullptr;
}

void Animator::Enter(const AnimatorControllerState& state, float normalizedTime)
{
    // State, info and pending flag are all set before any behaviour is called, so a behaviour that
    // queries the animator or calls Play sees the new state as entered.
    m_State = &state;
    m_Current = {state.Name, state.Length, state.Speed, normalizedTime * state.Length, normalizedTime};
    m_EnterPending = false;
    if (StateBehaviours* entry = BehavioursOf(state.Name)) {
        // Iterates over a copy because a behaviour may add behaviours or set another controller,
        // which changes the stored lists. The copied shared pointers keep the objects alive until
        // the loop ends.
        auto behaviours = entry->Behaviours;
        for (auto& behaviour : behaviours)
            behaviour->OnStateEnter(*this, m_Current);
    }
}

void Animator::Leave()
{
    // A state whose entry is still pending was never announced, so it gets no exit call either.
    if (!m_State || m_EnterPending)
        return;
    if (StateBehaviours* entry = BehavioursOf(m_State->Name)) {
        auto behaviours = entry->Behaviours;
        for (auto& behaviour : behaviours)
            behaviour->OnStateExit(*this, m_Current);
    }
}

bool Animator::Play(std::string_view stateName, float normalizedTime)
{
    const AnimatorControllerState* state = m_Controller ? m_Controller->FindState(stateName) : nullptr;
    if (!state) {
        Console::LogWarning("Animator '" + Name() + "': Play: no state '" + std::string(stateName) + "'");
        return false;
    }
    // The lookup comes first, so an unknown name leaves the current state untouched. Playing the
    // current state again is a full restart, with exit and entry calls.
    Leave();
    m_TransitionLeft = 0.0f;
    Enter(*state, normalizedTime);
    return true;
}

void Animator::AddBehaviour(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour)
{
    if (!behaviour)
        return;
    StateBehaviours* entry = BehavioursOf(stateName);
    // A name without an entry gets one, whether or not the controller has such a state.
    if (!entry) {
        m_Behaviours.push_back({std::string(stateName), {}});
        entry = &m_Behaviours.back();
    }
    entry->Behaviours.push_back(std::move(behaviour));
}

// The pointers remain owned by the animator; setting a controller drops its hold on them.
std::vector<StateMachineBehaviour*> Animator::Behaviours(std::string_view stateName) const
{
    std::vector<StateMachineBehaviour*> found;
    for (const auto& entry : m_Behaviours)
        if (entry.State == stateName)
            for (const auto& behaviour : entry.Behaviours)
                found.push_back(behaviour.get());
    return found;
}

void Animator::Advance(float seconds)
{
    // The negated comparison also rejects NaN. A step of 0 passes, and still tests transitions.
    if (!m_Controller || !m_State || !(seconds >= 0.0f) || !std::isfinite(seconds))
        return;
    if (m_EnterPending)
        Enter(*m_State, 0.0f);
    // Counted down before transitions are tested, so one taken in this step keeps its full
    // duration. The countdown ignores both speeds.
    m_TransitionLeft = std::max(0.0f, m_TransitionLeft - seconds);
    // A 0.1 second step at state speed 1.5 and animator speed 2 adds 0.3 seconds; in a 2 second
    // state that is 0.15 normalized.
    m_Current.Time += seconds * m_State->Speed * m_Speed;
    m_Current.NormalizedTime = m_State->Length > 0.0f ? m_Current.Time / m_State->Length : 0.0f;

    const AnimatorTransition* taken = nullptr;
    // An any-state transition into the current state is skipped, as it could otherwise restart the
    // state on every step while its conditions hold. The state's own transitions below may lead
    // back to it.
    for (const auto& transition : m_Controller->AnyStateTransitions())
        if (transition.Destination != m_State->Name && Holds(transition)) {
            taken = &transition;
            break;
        }
    if (!taken)
        for (const auto& transition : m_State->Transitions)
            if (Holds(transition)) {
                taken = &transition;
                break;
            }
    if (taken) {
        // Triggers are cleared before the exit and entry calls, so one that a behaviour sets again
        // during them is kept for a later step.
        const auto& parameters = Parameters();
        for (const auto& condition : taken->Conditions)
            for (std::size_t i = 0; i < parameters.size(); ++i)
                if (parameters[i].Name == condition.Parameter && parameters[i].Type == AnimatorParameterType::Trigger)
                    m_Values[i] = 0.0f;
        const AnimatorControllerState* destination = m_Controller->FindState(taken->Destination);
        // Copied out before the calls below, since a behaviour may replace the controller that
        // holds the transition.
        float duration = taken->Duration;
        Leave();
        Enter(*destination, 0.0f);
        m_TransitionLeft = duration;
        // The step that switches sends no update call; the new state gets its first one in a later
        // step.
        return;
    }
    if (StateBehaviours* entry = BehavioursOf(m_State->Name)) {
        auto behaviours = entry->Behaviours;
        for (auto& behaviour : behaviours)
            behaviour->OnStateUpdate(*this, m_Current);
    }
}

void Animator::OnUpdate() { Advance(Time::DeltaTime()); }

// A missing or empty path leaves the animator as it is. A failed load is reported through the
// reader and also leaves the present controller in place.
void Animator::ReadFields(FieldReader& fields)
{
    std::string path;
    if (!fields.Read("controller", path) || path.empty())
        return;
    auto controller = AnimatorController::LoadFile(fields.ResourceRoot() + "/" + path);
    if (!controller) {
        fields.Fail("animator controller '" + path + "' could not be loaded");
        return;
    }
    SetController(std::move(controller));
}

}
