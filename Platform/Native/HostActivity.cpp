/*
 * Records the calls made to the host and plays back the configured answers through a queue that
 * the engine's frame loop drains. CallMethod and Pay check their input, record the call and, if an
 * answer is configured, queue a closure with its due time. The pump runs the closures at an end of
 * frame, so game code is not re-entered from inside its own call. What an answer says is fixed
 * when the call is made; later changes to the settings affect later calls.
 */
#include "Platform/Native/HostActivity.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/Core/EngineSubsystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"

namespace Native {
namespace {
struct PendingAnswer {
    std::function<void()> Deliver;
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
        // Due answers are moved out before any of them runs, because Deliver may call back into
        // Pay or CallMethod and so append to Pending, which would invalidate the iterators of this
        // loop. An answer queued that way waits for a later pass.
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
            answer.Deliver();
    }
    void OnReset() override
    {
        Pending.clear();
        // Makes the next Queue register the pump with the engine again.
        Added = false;
    }
};

struct HostState {
    std::vector<HostActivity::Call> Calls;
    std::optional<std::string> PlayerId;
    float Delay = 0.0f;
    bool Present = true;
    HostActivity::PayOutcome PayOutcome = HostActivity::PayOutcome::NoAnswer;
    std::string PayReceipt;
    float PayDelay = 0.0f;
    int PaymentsMade = 0;
    AnswerPump Pump;

    void Queue(std::function<void()> deliver, float delay)
    {
        if (!Pump.Added) {
            Engine::AddSubsystem(Pump);
            Pump.Added = true;
        }
        // DueTime is an absolute game time: a delay of 1.5 queued at 10.0 is due at 11.5 and goes
        // out at the first end of frame that has reached it.
        Pump.Pending.push_back({std::move(deliver), Engine::Time::GameTimeAsDouble() + delay});
    }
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
    // Recorded once the checks have passed but before the answer is considered, so an unanswered
    // call still shows in Calls.
    state.Calls.push_back({method, arguments});
    if (!state.PlayerId)
        return;
    // Holds the object's name, not a pointer: the target is looked up on delivery, and if no
    // active object has that name by then the answer is dropped.
    state.Queue(
        [objectName = arguments[0], methodName = arguments[1], playerId = *state.PlayerId] {
            if (Engine::GameObject* target = Engine::GameObject::FindActive(objectName))
                target->SendMessage(methodName, playerId, Engine::MessageOptions::DontRequireReceiver);
        },
        state.Delay);
}

void HostActivity::Pay(const std::string& product, int price, PayReply reply)
{
    HostState& state = State();
    if (!state.Present)
        throw std::runtime_error("HostActivity: no current activity");
    if (price < 1)
        throw std::runtime_error("HostActivity: Pay takes a price of 1 or more, not " + std::to_string(price));
    state.Calls.push_back({"Pay", {product, std::to_string(price)}});
    if (state.PayOutcome == PayOutcome::NoAnswer || !reply)
        return;
    // Stays empty for a cancel, which is how the reply tells it from a payment.
    std::optional<std::string> receipt;
    if (state.PayOutcome == PayOutcome::Receipt) {
        ++state.PaymentsMade;
        // The number counts payments with a set receipt too: after one answered with a set text,
        // the next with an empty PayReceipt gets "receipt-2".
        receipt = state.PayReceipt.empty() ? "receipt-" + std::to_string(state.PaymentsMade) : state.PayReceipt;
    }
    state.Queue([reply = std::move(reply), receipt = std::move(receipt)] { reply(receipt); }, state.PayDelay);
}

void HostActivity::SetPayAnswer(PayOutcome outcome, std::string receipt, float delaySeconds)
{
    HostState& state = State();
    state.PayOutcome = outcome;
    state.PayReceipt = std::move(receipt);
    state.PayDelay = delaySeconds;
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
    state.PayOutcome = PayOutcome::NoAnswer;
    state.PayReceipt.clear();
    state.PayDelay = 0.0f;
    state.PaymentsMade = 0;
    // Pump.Added is left as it is, since the pump is still registered with the engine and clearing
    // the flag would add it a second time.
    state.Pump.Pending.clear();
}

}
