/*
 * Turns controller JSON into an AnimatorController, or refuses the whole text with one reason.
 * FromJson fills the controller in a fixed order: parameters, then states with their transitions,
 * then the any-state transitions, the default state, and last a check of transition destinations.
 * The small readers at the top fetch typed values and throw a Refusal on bad input. FromJson
 * catches it and returns null with the reason in its error argument, so a half-filled controller
 * does not get out. LoadFile adds reading from disk and logging.
 */
#include "Platform/Engine/Animation/AnimatorController.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Animation/StateMachineBehaviour.h"
#include "Platform/Engine/Core/Console.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// Carries a finished error message up to FromJson. It does not derive from std::exception, so a
// reader called outside that try block would need its own handler for it.
struct Refusal {
    std::string Reason;
};

// Returns a pointer into the node, valid as long as the node is, or null when the key is absent. A
// key written with a JSON null still counts as present, so the readers refuse it instead of using
// their fallback.
const Json* Member(const Json& node, const char* key)
{
    auto found = node.find(key);
    return found == node.end() ? nullptr : &*found;
}

// An empty string is refused even for an optional key, so an empty result means the key was
// absent. FromJson relies on that to choose the default state.
std::string Text(const Json& node, const char* key, const std::string& where, bool required)
{
    const Json* value = Member(node, key);
    if (!value) {
        if (required)
            throw Refusal{where + ": \"" + key + "\" is missing"};
        return {};
    }
    if (!value->is_string() || value->get<std::string>().empty())
        throw Refusal{where + ": \"" + key + "\" should be a non-empty string"};
    return value->get<std::string>();
}

float Number(const Json& node, const char* key, float fallback, const std::string& where)
{
    const Json* value = Member(node, key);
    if (!value)
        return fallback;
    // The type is tested first because get<double>() throws a library error on a string or an
    // object, and that message would not name the key.
    if (!value->is_number() || !std::isfinite(value->get<double>()))
        throw Refusal{where + ": \"" + key + "\" should be a number"};
    return value->get<float>();
}

bool Flag(const Json& node, const char* key, bool fallback, const std::string& where)
{
    const Json* value = Member(node, key);
    if (!value)
        return fallback;
    if (!value->is_boolean())
        throw Refusal{where + ": \"" + key + "\" should be true or false"};
    return value->get<bool>();
}

const Json& Array(const Json& node, const char* key, const std::string& where)
{
    // A static empty array gives the returned reference something lasting to refer to, so callers
    // can loop over a missing key and simply get no rounds.
    static const Json s_Empty = Json::array();
    const Json* value = Member(node, key);
    if (!value)
        return s_Empty;
    if (!value->is_array())
        throw Refusal{where + ": \"" + key + "\" should be an array"};
    return *value;
}

AnimatorParameterType ParameterType(const std::string& name, const std::string& where)
{
    if (name == "float")
        return AnimatorParameterType::Float;
    if (name == "int")
        return AnimatorParameterType::Int;
    if (name == "bool")
        return AnimatorParameterType::Bool;
    if (name == "trigger")
        return AnimatorParameterType::Trigger;
    throw Refusal{where + ": unknown parameter type \"" + name + "\""};
}

// Names match exactly, including case: "ifNot" is a mode and "ifnot" is refused.
AnimatorConditionMode ConditionMode(const std::string& name, const std::string& where)
{
    static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [text, mode] : kModes)
        if (name == text)
            return mode;
    throw Refusal{where + ": unknown condition mode \"" + name + "\""};
}

// Pairs modes with parameter types. For example, "greater" on a bool is refused, and so is
// "equals" on a float, since equality is accepted for ints alone.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type)
{
    switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
        return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
        return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
        return type == AnimatorParameterType::Int;
    }
    return false;
}

}

// A linear search with an exact, case-sensitive match. The pointer leads into m_States, so adding
// a state may invalidate it; FromJson uses it at once and does not keep it.
const AnimatorControllerState* AnimatorController::FindState(std::string_view name) const
{
    for (const auto& state : m_States)
        if (state.Name == name)
            return &state;
    return nullptr;
}

// Also used while loading, to detect duplicates and to resolve conditions against the parameters
// read so far.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const
{
    for (const auto& parameter : m_Parameters)
        if (parameter.Name == name)
            return &parameter;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string name,
                                                                 std::string& error)
{
    // The last argument turns parse exceptions off: malformed text comes back as a discarded
    // value. This matters because the call stands outside the try block below.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = name + ": not a JSON object";
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->m_Name = name;
    try {
        // Parameters have to be read before any transition, because each condition is checked
        // against them by name and type.
        for (const Json& node : Array(root, "parameters", name)) {
            std::string where = name + ": parameter";
            if (!node.is_object())
                throw Refusal{where + " should be an object"};
            AnimatorParameter parameter;
            // From here on the parameter's name is part of the location text, so later errors say
            // which parameter is wrong.
            parameter.Name = Text(node, "name", where, true);
            where += " \"" + parameter.Name + "\"";
            if (controller->FindParameter(parameter.Name))
                throw Refusal{where + " is declared twice"};
            parameter.Type = ParameterType(Text(node, "type", where, true), where);
            // A boolean default is stored as 1 or 0. Anything else goes through Number, which
            // gives 0 for an absent key and refuses strings and nulls.
            if (const Json* value = Member(node, "default"); value && value->is_boolean())
                parameter.Default = value->get<bool>() ? 1.0f : 0.0f;
            else
                parameter.Default = Number(node, "default", 0.0f, where);
            // Rounds to the nearest whole number with halves away from zero: 2.5 becomes 3 and
            // -2.5 becomes -3.
            if (parameter.Type == AnimatorParameterType::Int)
                parameter.Default = std::round(parameter.Default);
            controller->m_Parameters.push_back(std::move(parameter));
        }

        // Shared by the states and the any-state list. Destinations are not checked here, because
        // a transition may name a state that comes later in the text.
        auto readTransitions = [&](const Json& list, const std::string& where) {
            std::vector<AnimatorTransition> transitions;
            for (const Json& node : list) {
                if (!node.is_object())
                    throw Refusal{where + ": a transition should be an object"};
                AnimatorTransition transition;
                transition.Destination = Text(node, "to", where + ": transition", true);
                std::string at = where + ": transition to \"" + transition.Destination + "\"";
                transition.HasExitTime = Flag(node, "hasExitTime", false, at);
                transition.ExitTime = Number(node, "exitTime", 1.0f, at);
                // A negative duration is raised to 0 and not refused, unlike a negative state
                // length.
                transition.Duration = std::max(0.0f, Number(node, "duration", 0.0f, at));
                for (const Json& c : Array(node, "conditions", at)) {
                    if (!c.is_object())
                        throw Refusal{at + ": a condition should be an object"};
                    AnimatorCondition condition;
                    condition.Parameter = Text(c, "parameter", at + ": condition", true);
                    condition.Mode = ConditionMode(Text(c, "mode", at + ": condition", true), at);
                    condition.Threshold = Number(c, "threshold", 0.0f, at);
                    // The pointer stays good through the checks below, since no parameter is added
                    // once states are being read.
                    const AnimatorParameter* parameter = controller->FindParameter(condition.Parameter);
                    if (!parameter)
                        throw Refusal{at + ": condition on unknown parameter \"" + condition.Parameter + "\""};
                    if (!ModeFits(condition.Mode, parameter->Type))
                        throw Refusal{at + ": condition mode does not fit parameter \"" + condition.Parameter + "\""};
                    transition.Conditions.push_back(std::move(condition));
                }
                // An exitTime alone is not enough, because hasExitTime defaults to false: {"to":
                // "Run", "exitTime": 0.9} is refused, while adding "hasExitTime": true makes it
                // valid.
                if (transition.Conditions.empty() && !transition.HasExitTime)
                    throw Refusal{at + ": has neither conditions nor an exit time"};
                transitions.push_back(std::move(transition));
            }
            return transitions;
        };

        for (const Json& node : Array(root, "states", name)) {
            if (!node.is_object())
                throw Refusal{name + ": a state should be an object"};
            AnimatorControllerState state;
            state.Name = Text(node, "name", name + ": state", true);
            std::string where = name + ": state \"" + state.Name + "\"";
            // Names must be unique because transitions and the default state refer to states by
            // name, and FindState would return just the first.
            if (controller->FindState(state.Name))
                throw Refusal{where + " is declared twice"};
            state.Length = Number(node, "length", 1.0f, where);
            state.Speed = Number(node, "speed", 1.0f, where);
            // Zero passes, so code dividing by the length has to allow for it. Speed has no sign
            // check at all.
            if (state.Length < 0.0f)
                throw Refusal{where + ": \"length\" should not be negative"};
            for (const Json& behaviour : Array(node, "behaviours", where)) {
                if (!behaviour.is_string())
                    throw Refusal{where + ": a behaviour should be a name"};
                // Behaviours must be registered before the controller is loaded; a name registered
                // later does not help a text already refused.
                if (!StateMachineBehaviour::IsRegistered(behaviour.get<std::string>()))
                    throw Refusal{where + ": unknown behaviour \"" + behaviour.get<std::string>() + "\""};
                state.Behaviours.push_back(behaviour.get<std::string>());
            }
            state.Transitions = readTransitions(Array(node, "transitions", where), where);
            controller->m_States.push_back(std::move(state));
        }
        controller->m_AnyState = readTransitions(Array(root, "anyStateTransitions", name), name + ": any state");
        // Has to come before the front() call below, which is undefined on an empty vector.
        if (controller->m_States.empty())
            throw Refusal{name + ": has no states"};
        controller->m_DefaultState = Text(root, "defaultState", name, false);
        // Without a "defaultState" key, the first state in file order becomes the default.
        if (controller->m_DefaultState.empty())
            controller->m_DefaultState = controller->m_States.front().Name;
        if (!controller->FindState(controller->m_DefaultState))
            throw Refusal{name + ": default state \"" + controller->m_DefaultState + "\" is not a state"};
        // Runs once all states are known, so a state may lead to a later one or back to itself.
        auto checkDestinations = [&](const std::vector<AnimatorTransition>& transitions, const std::string& where) {
            for (const auto& transition : transitions)
                if (!controller->FindState(transition.Destination))
                    throw Refusal{where + ": transition to unknown state \"" + transition.Destination + "\""};
        };
        for (const auto& state : controller->m_States)
            checkDestinations(state.Transitions, name + ": state \"" + state.Name + "\"");
        checkDestinations(controller->m_AnyState, name + ": any state");
    } catch (const Refusal& refusal) {
        error = refusal.Reason;
        return nullptr;
    } catch (const Json::exception& e) {
        // Errors raised by the JSON library itself end the same way as a Refusal, with the
        // controller's name put in front.
        error = name + ": " + e.what();
        return nullptr;
    }
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path)
{
    // Binary mode hands the bytes to the parser unchanged, without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Console::LogError("Animator controller '" + path + "' cannot be read");
        return nullptr;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which FromJson then refuses as not being a JSON object.
    text << file.rdbuf();
    std::string error;
    // The path becomes the controller's name, and so starts each refusal message. The temporary
    // string outlives the call, and the controller keeps copies, not views into it.
    auto controller = FromJson(text.str(), path, error);
    if (!controller)
        Console::LogError("Animator controller refused: " + error);
    return controller;
}

}
