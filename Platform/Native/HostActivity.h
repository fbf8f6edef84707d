#pragma once
// Stand-in for the host activity the game runs inside on Android: the game
// calls its methods by name, and the host answers with engine messages sent
// to a named scene object.  Only the platform sign-in is modelled:
// "VerifyGameCenter"(objectName, methodName) is answered, after a set delay
// of game time, by the message methodName(playerId) to objectName - or not at
// all, as configured, so both outcomes can be run.  Main thread only.

#include <optional>
#include <string>
#include <vector>

namespace Native {

class HostActivity {
public:
    struct Call {
        std::string Method;
        std::vector<std::string> Arguments;
    };

    // Calls a method of the current activity.  Raises std::runtime_error when
    // there is no activity or no such method, as the platform's bridge does.
    static void CallMethod(const std::string& method, const std::vector<std::string>& arguments);

    // The player id the sign-in answers with, and after how many seconds of
    // game time; none means the host never answers.
    static void SetSignInAnswer(std::optional<std::string> playerId, float delaySeconds = 0.0f);
    // Without an activity every call raises.
    static void SetActivityPresent(bool present);

    static const std::vector<Call>& Calls();
    // Back to: an activity present, no answer configured, no calls.
    static void Reset();
};

}
