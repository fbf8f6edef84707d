#pragma once
// Stand-in for the host activity the game runs inside on Android: the game
// calls its methods by name, and the host answers with engine messages sent
// to a named scene object.  Two calls are modelled:
//   "VerifyGameCenter"(objectName, methodName), the platform sign-in,
//   answered after a set delay of game time by the message
//   methodName(playerId) to objectName - or not at all;
//   Pay(product, price), the platform store's payment, answered after a set
//   delay with a receipt or a cancel - or not at all.
// Each answer is configured, so every outcome can be run.  Main thread only.

#include <cstdint>
#include <functional>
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

    // How the platform store answers a payment.
    enum class PayOutcome : std::uint8_t { Receipt, Cancel, NoAnswer };
    // Called once with the receipt of a taken payment, or with none when
    // the player cancelled it.
    using PayReply = std::function<void(std::optional<std::string> receipt)>;

    // Asks the platform store to take `price` for `product`; the reply comes
    // at the end of a later frame (never inside this call).  Recorded as the
    // call "Pay"(product, price).  Raises std::runtime_error without an
    // activity or for a price below 1, and the reply is then never called.
    static void Pay(const std::string& product, int price, PayReply reply);
    // The next payments' answer; a Receipt answer with an empty receipt
    // makes one per payment ("receipt-1", "receipt-2", ...).
    static void SetPayAnswer(PayOutcome outcome, std::string receipt = {}, float delaySeconds = 0.0f);

    static const std::vector<Call>& Calls();
    // Back to: an activity present, no sign-in answer, payments never
    // answered, no calls.
    static void Reset();
};

}
