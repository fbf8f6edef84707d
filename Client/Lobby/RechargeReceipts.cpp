/*
 * Keeps receipts in two queues behind one mutex: those held and those sent but unanswered. Take
 * moves a receipt from the first queue to the second, Answered drops it from there, and the two
 * give-back functions return it to the front of the first. Every function locks for its whole run,
 * so a receipt is never seen in both queues or in neither.
 */
#include "Client/Lobby/RechargeReceipts.h"

#include <deque>
#include <iterator>
#include <mutex>
#include <utility>

namespace {
struct Held {
    std::int32_t Type = 0;
    std::int32_t Price = 0;
    std::string Receipt;
};

struct Box {
    std::mutex Lock;
    std::deque<Held> Receipts;
    std::deque<Held> Sent;  // taken into a request, not answered yet; oldest first
};

Box& TheBox()
{
    static Box s_Box;
    return s_Box;
}
}

void RechargeReceipts::Hold(std::int32_t type, std::int32_t price, std::string receipt)
{
    Box& box = TheBox();
    const std::scoped_lock lock(box.Lock);
    box.Receipts.push_back({type, price, std::move(receipt)});
}

std::optional<std::string> RechargeReceipts::Take(std::int32_t type, std::int32_t price)
{
    Box& box = TheBox();
    const std::scoped_lock lock(box.Lock);
    for (auto it = box.Receipts.begin(); it != box.Receipts.end(); ++it)
        if (it->Type == type && it->Price == price) {
            // Copied before the record moves to Sent, since the caller needs the text and GiveBack
            // later finds the record by that same text.
            std::string receipt = it->Receipt;
            box.Sent.push_back(std::move(*it));
            box.Receipts.erase(it);
            return receipt;
        }
    return std::nullopt;
}

bool RechargeReceipts::Answered(std::int32_t type, std::int32_t price)
{
    Box& box = TheBox();
    const std::scoped_lock lock(box.Lock);
    // An answer carries no receipt text, so with two of the same kind on their way it settles the
    // one taken first.
    for (auto it = box.Sent.begin(); it != box.Sent.end(); ++it)
        if (it->Type == type && it->Price == price) {
            box.Sent.erase(it);
            return true;
        }
    return false;
}

bool RechargeReceipts::GiveBack(std::string_view receipt)
{
    Box& box = TheBox();
    const std::scoped_lock lock(box.Lock);
    // Matched by text rather than by type and price, which another request on its way may share.
    for (auto it = box.Sent.begin(); it != box.Sent.end(); ++it)
        if (it->Receipt == receipt) {
            box.Receipts.push_front(std::move(*it));
            box.Sent.erase(it);
            return true;
        }
    return false;
}

std::size_t RechargeReceipts::GiveBackUnanswered()
{
    Box& box = TheBox();
    const std::scoped_lock lock(box.Lock);
    const std::size_t count = box.Sent.size();
    // Inserted as one block to keep the order: with A and B sent and C held, the queue becomes A,
    // B, C.
    box.Receipts.insert(box.Receipts.begin(), std::make_move_iterator(box.Sent.begin()),
                        std::make_move_iterator(box.Sent.end()));
    // The insert left moved-from records behind, which must not be matched by a later answer.
    box.Sent.clear();
    return count;
}

std::size_t RechargeReceipts::Count()
{
    Box& box = TheBox();
    const std::scoped_lock lock(box.Lock);
    return box.Receipts.size();
}

std::size_t RechargeReceipts::OnTheWay()
{
    Box& box = TheBox();
    const std::scoped_lock lock(box.Lock);
    return box.Sent.size();
}

void RechargeReceipts::Clear()
{
    Box& box = TheBox();
    const std::scoped_lock lock(box.Lock);
    box.Receipts.clear();
    box.Sent.clear();
}
