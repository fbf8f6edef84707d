#pragma once
// The platform sign-in section: asks the host for the sign-in and waits for
// the answer for at most 5 s of game time.  A late answer still sets the
// player id, which the login window reads whenever it opens.

#include <string>

#include "frontend/ILaunchState.h"

class NativeLogin : public ILaunchState {
public:
    static constexpr float c_MaxWaitSeconds = 5.0f;

    static void NativeLoginCallback(const std::string& playerId);
    static const std::string& NativePlayerId() { return s_NativePlayerId; }
    static bool Logined() { return s_Logined; }
    // Forgets an earlier answer (tests).
    static void Reset();

    void StartSection() override;
    Engine::Routine ProcessSection() override;
    void EndSection() override;
    std::unique_ptr<ILaunchState> NextSection() override;
    std::int32_t SectionPercent() const override { return 15; }
    std::string Name() const override { return "NativeLogin"; }
    float WaitTime() const { return waitTime; }

private:
    static inline std::string s_NativePlayerId;
    static inline bool s_Logined = false;
    float waitTime = 0.0f;
};
