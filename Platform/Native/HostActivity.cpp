#include "Platform/Native/HostActivity.h"

#include <stdexcept>

#include "Platform/Engine/Core/EngineSubsystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"

namespace Native {
namespace {
struct PendingAnswer {
    std::string ObjectName;
    std::string MethodName;
    std::string PlayerId;
    double DueTime = 0.0;
};

// Delivers due answers at the end of each frame.
class AnswerPump final : public Engine::EngineSubsystem {
public:
    std::vector<PendingAnswer> Pending;
    bool Added = false;

    void OnEndOfFrame() override
    {
        if (Pending.empty())
            return;
        std::vector<PendingAnswer> due;
        for (auto it = Pending.begin(); it != Pending.end();) {
            if (it->DueTime <= Engine::Time::GameTimeAsDouble()) {
                due.push_back(std::move(*it));
                it = Pending.erase(it);
            } else {
                ++it;
            }
        }
        for (const PendingAnswer& answer : due)
            if (Engine::GameObject* target = Engine::GameObject::FindActive(answer.ObjectName))
                target->SendMessage(answer.MethodName, answer.PlayerId, Engine::MessageOptions::DontRequireReceiver);
    }
    void OnReset() override
    {
        Pending.clear();
        Added = false;
    }
};

struct HostState {
    std::vector<HostActivity::Call> Calls;
    std::optional<std::string> PlayerId;
    float Delay = 0.0f;
    bool Present = true;
    AnswerPump Pump;
};

HostState& State()
{
    static HostState s_State;
    return s_State;
}
}

void HostActivity::CallMethod(const std::string& method, const std::vector<std::string>& arguments)
{
    HostState& state = State();
    if (!state.Present)
        throw std::runtime_error("HostActivity: no current activity");
    if (method != "VerifyGameCenter")
        throw std::runtime_error("HostActivity: no method " + method);
    if (arguments.size() != 2)
        throw std::runtime_error("HostActivity: VerifyGameCenter takes an object name and a method name");
    state.Calls.push_back({method, arguments});
    if (!state.PlayerId)
        return;
    if (!state.Pump.Added) {
        Engine::AddSubsystem(state.Pump);
        state.Pump.Added = true;
    }
    state.Pump.Pending.push_back(
        {arguments[0], arguments[1], *state.PlayerId, Engine::Time::GameTimeAsDouble() + state.Delay});
}

void HostActivity::SetSignInAnswer(std::optional<std::string> playerId, float delaySeconds)
{
    State().PlayerId = std::move(playerId);
    State().Delay = delaySeconds;
}

void HostActivity::SetActivityPresent(bool present) { State().Present = present; }

const std::vector<HostActivity::Call>& HostActivity::Calls() { return State().Calls; }

void HostActivity::Reset()
{
    HostState& state = State();
    state.Calls.clear();
    state.PlayerId.reset();
    state.Delay = 0.0f;
    state.Present = true;
    state.Pump.Pending.clear();
}

}
