#pragma once
// The platform store's receipts on their way to the lobby.  The main thread
// holds a payment's receipt here, then publishes "ge_request_recharge"
// (type, price); the lobby client's subscriber on the logic thread takes the
// oldest receipt held for that type and price into the recharge message it
// sends.  The topic is queued after the receipt is held, so a request finds
// its own receipt; a request without one (nothing paid) sends none, and the
// lobby refuses it.  Both threads; one lock.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace RechargeReceipts {

void Hold(std::int32_t type, std::int32_t price, std::string receipt);
// The oldest receipt held for that type and price, removed; none when no
// payment of that kind waits.
std::optional<std::string> Take(std::int32_t type, std::int32_t price);
// How many wait (tests and the log).
std::size_t Count();
void Clear();

}
