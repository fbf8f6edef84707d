/*
 * Answers every ads call from one static record, which holds both the configured behaviour and
 * what the game has asked for. Initialize stamps the game time, IsReady measures the configured
 * delay from that stamp, and Show hands the configured result to the callback before it returns.
 * The settings are read at the moment of each call, so they may be changed before or after
 * Initialize.
 */
#include "Platform/Native/AdsService.h"

#include <stdexcept>

#include "Platform/Engine/Core/Time.h"

namespace Native {
namespace {
struct AdsState {
    bool Supported = true;
    std::optional<float> ReadyAfter = 0.0f;
    int Result = 2;
    bool Initialized = false;
    double InitTime = 0.0;
    std::string GameId;
    bool TestMode = false;
    bool DebugMode = false;
    int Shows = 0;
};

AdsState& State()
{
    static AdsState s_State;
    return s_State;
}
}

bool AdsService::IsSupported() { return State().Supported; }

void AdsService::Initialize(const std::string& gameId, bool testMode)
{
    AdsState& state = State();
    state.Initialized = true;
    // A repeated call restarts the wait: with ReadyAfter at 5, a second Initialize at game time 12
    // moves readiness to 17.
    state.InitTime = Engine::Time::GameTimeAsDouble();
    state.GameId = gameId;
    state.TestMode = testMode;
}

void AdsService::SetDebugMode(bool debug) { State().DebugMode = debug; }

bool AdsService::IsInitialized() { return State().Initialized; }

bool AdsService::IsReady(const std::string& placement)
{
    (void)placement;
    const AdsState& state = State();
    if (!state.Initialized || !state.ReadyAfter)
        return false;
    return Engine::Time::GameTimeAsDouble() - state.InitTime >= static_cast<double>(*state.ReadyAfter);
}

void AdsService::Show(const ShowOptions& options)
{
    AdsState& state = State();
    if (!state.Initialized)
        throw std::runtime_error("AdsService: Show before Initialize");
    // Counted before the callback runs, so a callback that reads ShowCount finds this show
    // included.
    ++state.Shows;
    if (options.resultCallback)
        options.resultCallback(state.Result);
}

void AdsService::SetSupported(bool supported) { State().Supported = supported; }
void AdsService::SetReadyAfter(std::optional<float> seconds) { State().ReadyAfter = seconds; }
void AdsService::SetResult(int result) { State().Result = result; }
const std::string& AdsService::GameId() { return State().GameId; }
bool AdsService::TestMode() { return State().TestMode; }
bool AdsService::DebugMode() { return State().DebugMode; }
int AdsService::ShowCount() { return State().Shows; }
void AdsService::Reset() { State() = AdsState(); }

}
