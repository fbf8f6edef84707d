#pragma once
// The one road of a paid purchase (diamonds, a card, the grow fund): the
// platform store takes the payment first (Native::HostActivity::Pay), and
// only its receipt sends "ge_request_recharge" (type, price) to the lobby,
// the receipt held for the lobby client's message (RechargeReceipts); the
// lobby checks the receipt and answers; nothing of the role changes
// before that answer.  A cancelled payment, or one the platform never
// answers, sends nothing.  The receipt is sent whatever became of the window
// that asked: a taken payment must reach the lobby.  Main thread only.

#include <cstdint>
#include <string>

#include "Client/Lobby/RoleRecords.h"

namespace RechargePayment {

// The product name the platform store is asked for: "recharge.<type>.<price>".
std::string ProductOf(RechargeType type, std::int32_t price);

// Starts the payment; false (with an error line in the log) when the
// platform refused to start it.
bool Buy(RechargeType type, std::int32_t price);

}
