/*
 * Holds binary and text frames in one locked queue, added at the back and taken from the front, so
 * the two kinds keep their order relative to each other.
 */
#include "Platform/Net/FrameQueue.h"

#include <algorithm>

namespace Net {

void FrameQueue::PushBinary(std::vector<std::uint8_t> bytes)
{
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Frames.push_back({true, std::move(bytes)});
}

void FrameQueue::PushText(const std::string& text)
{
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Frames.push_back({false, std::vector<std::uint8_t>(text.begin(), text.end())});
}

std::vector<ReceivedFrame> FrameQueue::Take(std::size_t max)
{
    std::lock_guard<std::mutex> guard(m_Lock);
    // Asking for 10 with 3 queued gives 3; an empty queue gives an empty batch at once.
    std::size_t count = std::min(max, m_Frames.size());
    std::vector<ReceivedFrame> batch;
    batch.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        batch.push_back(std::move(m_Frames.front()));
        m_Frames.pop_front();
    }
    return batch;
}

std::size_t FrameQueue::Size() const
{
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Frames.size();
}

void FrameQueue::Clear()
{
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Frames.clear();
}

}  // namespace Net
