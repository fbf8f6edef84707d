#pragma once
// A locked first-in first-out queue of what a socket's I/O thread received
// (frames, or messages it decoded), between that thread and the tick that
// handles them.  The tick takes a bounded batch and handles it with the lock
// released, so the socket thread never waits for a handler.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace Net {

template <class T>
class ReceiveQueue {
public:
    void Push(T item)
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Items.push_back(std::move(item));
    }
    // Pushes only when accept() holds, asked under the queue's lock: once the
    // owner has made accept() false and cleared the queue, nothing that
    // arrives late slips in behind the clear.
    template <class Accept>
    bool PushIf(T item, Accept&& accept)
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        if (!accept())
            return false;
        m_Items.push_back(std::move(item));
        return true;
    }
    // Up to `max` items, oldest first, removed from the queue.
    std::vector<T> Take(std::size_t max)
    {
        std::vector<T> batch;
        TakeInto(batch, max);
        return batch;
    }
    // The same into `batch` (emptied first), whose storage a caller keeps
    // from one take to the next; the number taken.
    std::size_t TakeInto(std::vector<T>& batch, std::size_t max)
    {
        batch.clear();
        std::lock_guard<std::mutex> guard(m_Lock);
        const auto count = static_cast<std::ptrdiff_t>(std::min(max, m_Items.size()));
        batch.assign(std::make_move_iterator(m_Items.begin()), std::make_move_iterator(m_Items.begin() + count));
        m_Items.erase(m_Items.begin(), m_Items.begin() + count);
        return batch.size();
    }
    std::size_t Size() const
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Items.size();
    }
    void Clear()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Items.clear();
    }

private:
    mutable std::mutex m_Lock;
    std::deque<T> m_Items;
};

}  // namespace Net
