#pragma once
// The platform store's receipts on their way to the lobby.  The main thread
// holds a payment's receipt here, then publishes "ge_request_recharge"
// (type, price); the lobby client's subscriber on the logic thread takes the
// oldest receipt held for that type and price into the recharge message it
// sends.  The topic is queued after the receipt is held, so a request finds
// its own receipt; a request without one (nothing paid) sends none, and the
// lobby refuses it.
//
// A receipt taken stays here, on its way, until an answer of its type and
// price comes back: a paid purchase is not lost with the link.  The link
// sends the same request again after a reconnect (the lobby takes a receipt
// once, so it cannot be credited twice); when the link gives the request up
// (no answer in time, the log-in stopped) the receipt is held again for the
// next request of that kind; only that request's receipt, as the others on
// their way still wait for their own answers.  Both threads; one lock.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace RechargeReceipts {

void Hold(std::int32_t type, std::int32_t price, std::string receipt);
// The oldest receipt held for that type and price, now on its way; none when
// no payment of that kind waits.
std::optional<std::string> Take(std::int32_t type, std::int32_t price);
// An answer of that type and price came: the oldest receipt of that kind on
// its way is done with.  False when none was on its way.
bool Answered(std::int32_t type, std::int32_t price);
// The one request that carried this receipt will not be answered: the
// receipt, if still on its way, is held again, ahead of those paid since.
// False when it was not on its way.
bool GiveBack(std::string_view receipt);
// The link gives up every request: every receipt on its way is held again,
// ahead of those paid since.  How many went back.
std::size_t GiveBackUnanswered();
// How many are held, waiting to be taken, and how many are on their way
// (tests and the log).
std::size_t Count();
std::size_t OnTheWay();
void Clear();

}
