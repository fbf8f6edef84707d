/*
 * Keeps one process-wide table from behaviour names to factories, filled through Add and read by
 * Create and IsRegistered.
 */
#include "Platform/Engine/Animation/StateMachineBehaviour.h"

#include <map>

namespace Engine {

namespace {

std::map<std::string, std::function<std::unique_ptr<StateMachineBehaviour>()>, std::less<>>& Factories()
{
    // Built on first use, so registration from another file's static initialiser finds it ready.
    static std::map<std::string, std::function<std::unique_ptr<StateMachineBehaviour>()>, std::less<>> s_Factories;
    return s_Factories;
}

}

void StateMachineBehaviour::Add(std::string name, std::function<std::unique_ptr<StateMachineBehaviour>()> factory)
{
    // Registering a name again replaces its earlier factory.
    Factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name)
{
    auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

bool StateMachineBehaviour::IsRegistered(std::string_view name) { return Factories().find(name) != Factories().end(); }

}
