#pragma once
// Code attached to a state of an animator controller: told when the state
// is entered, on each update while it is current, and when it is left.
// Controller files name behaviours by the name they were registered under:
//
//     Engine::StateMachineBehaviour::Register<SkillEndBehaviour>("SkillEndBehaviour");

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) { (void)animator, (void)state; }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) { (void)animator, (void)state; }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) { (void)animator, (void)state; }

    template <class T>
    static void Register(std::string name)
    {
        Add(std::move(name), [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
    }
    // Null for a name nothing was registered under.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
    static bool IsRegistered(std::string_view name);

private:
    static void Add(std::string name, std::function<std::unique_ptr<StateMachineBehaviour>()> factory);
};

}
