#include "Client/Lobby/RechargeReceipts.h"

#include <deque>
#include <mutex>
#include <tuple>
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
            std::string receipt = std::move(it->Receipt);
            box.Receipts.erase(it);
            return receipt;
        }
    return std::nullopt;
}

std::size_t RechargeReceipts::Count()
{
    Box& box = TheBox();
    const std::scoped_lock lock(box.Lock);
    return box.Receipts.size();
}

void RechargeReceipts::Clear()
{
    Box& box = TheBox();
    const std::scoped_lock lock(box.Lock);
    box.Receipts.clear();
}
