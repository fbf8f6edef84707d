#pragma once
// The contract between the skill script runtime and a trigger: one
// statement of a section or a message handler, made by the factory
// registered for its keyword.  The runtime only creates, schedules, runs
// and resets triggers; what a trigger does belongs to its class.

#include <cstdint>
#include <memory>

namespace Engine {
class GameObject;
}
namespace ScriptableData {
class ISyntaxComponent;
}
class SkillInstance;

class ISkillTriger {
public:
    virtual ~ISkillTriger() = default;

    // A new trigger of the same class with the same loaded parameters and
    // fresh run state.
    virtual std::unique_ptr<ISkillTriger> Clone() const = 0;
    // Milliseconds from the start of the section or handler.
    virtual std::int64_t GetStartTime() const = 0;
    // Reads the trigger's parameters from its statement.  The syntax tree
    // is freed after the load: a trigger copies what it keeps.
    virtual void Init(const ScriptableData::ISyntaxComponent* node) = 0;
    // Clears run state, never loaded parameters.
    virtual void Reset() = 0;
    // Called on a trigger that ran and was reset when its instance is
    // handed out in place of a new copy: gives back what a new copy starts
    // with and Reset does not (such as a generator a copy seeds afresh).
    // Nothing by default.
    virtual void Renew() { }
    // One tick: delta is the scaled tick time in microseconds,
    // curSectionTime the time in the section or handler in milliseconds.
    // True to stay pending, false when done.
    virtual bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                         std::int64_t curSectionTime) = 0;
};
