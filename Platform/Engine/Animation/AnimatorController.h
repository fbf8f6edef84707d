#pragma once
// An animator controller: parameters and a state machine of named states
// with transitions on parameter conditions, read from a JSON file:
//
//   {
//     "parameters": [ {"name": "Speed", "type": "float", "default": 0},
//                     {"name": "Attack", "type": "trigger"} ],
//     "defaultState": "Idle",
//     "states": [
//       { "name": "Idle", "length": 1.0, "speed": 1.0, "behaviours": ["Foo"],
//         "transitions": [ { "to": "Run", "hasExitTime": false, "exitTime": 0.9,
//                            "duration": 0.25,
//                            "conditions": [ {"parameter": "Speed", "mode": "greater",
//                                             "threshold": 0.1} ] } ] }
//     ],
//     "anyStateTransitions": [ ... ]
//   }
//
// Parameter types: "float", "int", "bool", "trigger".  Condition modes:
// "if" and "ifNot" (bool and trigger), "greater" and "less" (float, int),
// "equals" and "notEqual" (int).  A transition without conditions needs an
// exit time.  A file that breaks any of this is refused whole, with an
// error naming the file and what is wrong.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    // The default value; bools and triggers are 0 or 1.
    float Default = 0.0f;
};

struct AnimatorCondition {
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0.0f;
};

struct AnimatorTransition {
    std::string Destination;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    // Normalized time of the source state from which the transition may go.
    float ExitTime = 1.0f;
    // Seconds the blend into the destination takes.
    float Duration = 0.0f;
};

struct AnimatorControllerState {
    std::string Name;
    float Length = 1.0f;
    float Speed = 1.0f;
    std::vector<std::string> Behaviours;
    std::vector<AnimatorTransition> Transitions;
};

class AnimatorController {
public:
    // Null, with the reason in `error`, for a file that is refused.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string name, std::string& error);
    // Reads a file from disk; null with an error line when it cannot be read
    // or is refused.
    static std::shared_ptr<AnimatorController> LoadFile(const std::string& path);

    const std::string& Name() const { return m_Name; }
    const std::vector<AnimatorParameter>& Parameters() const { return m_Parameters; }
    const std::vector<AnimatorControllerState>& States() const { return m_States; }
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return m_AnyState; }
    const std::string& DefaultState() const { return m_DefaultState; }
    const AnimatorControllerState* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;

private:
    std::string m_Name;
    std::vector<AnimatorParameter> m_Parameters;
    std::vector<AnimatorControllerState> m_States;
    std::vector<AnimatorTransition> m_AnyState;
    std::string m_DefaultState;
};

}
