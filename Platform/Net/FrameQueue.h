#pragma once
// A locked first-in first-out queue of received WebSocket frames, binary
// and text, between a socket's I/O thread and the tick that handles them.
// The tick takes a bounded batch and handles it with the lock released, so
// the socket thread never waits for a handler.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace Net {

struct ReceivedFrame {
    bool binary = true;
    std::vector<std::uint8_t> bytes;

    std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};

class FrameQueue {
public:
    void PushBinary(std::vector<std::uint8_t> bytes);
    void PushText(const std::string& text);
    // Up to `max` frames, oldest first, removed from the queue.
    std::vector<ReceivedFrame> Take(std::size_t max);
    std::size_t Size() const;
    void Clear();

private:
    mutable std::mutex m_Lock;
    std::deque<ReceivedFrame> m_Frames;
};

}  // namespace Net
