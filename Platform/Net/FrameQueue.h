#pragma once
// The received WebSocket frames of one socket, binary and text, in the
// order they arrived (a ReceiveQueue of frames).

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Net/ReceiveQueue.h"

namespace Net {

struct ReceivedFrame {
    bool binary = true;
    std::vector<std::uint8_t> bytes;

    std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};

class FrameQueue : public ReceiveQueue<ReceivedFrame> {
public:
    void PushBinary(std::vector<std::uint8_t> bytes) { Push({true, std::move(bytes)}); }
    void PushText(const std::string& text) { Push({false, std::vector<std::uint8_t>(text.begin(), text.end())}); }
};

}  // namespace Net
