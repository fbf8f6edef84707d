#pragma once
// What a WebSocket client reported through its callbacks, on its own thread:
// frames, errors, opens and closes, read by the test's thread.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Net/WebSocketClient.h"

namespace NetTests {

struct SocketEventRecorder {
    using Bytes = std::vector<std::uint8_t>;

    std::mutex lock;
    std::vector<Bytes> frames;
    std::vector<std::string> errors;
    std::atomic<int> opened{0};
    std::atomic<int> closed{0};

    void Attach(Net::WebSocketClient& client)
    {
        client.OnOpened([this] { ++opened; });
        client.OnClosed([this](const Net::CloseStatus&) { ++closed; });
        client.OnError([this](const std::string& e) {
            std::lock_guard<std::mutex> g(lock);
            errors.push_back(e);
        });
        client.OnData([this](Bytes data) {
            std::lock_guard<std::mutex> g(lock);
            frames.push_back(std::move(data));
        });
    }
    // Every error so far, one per line.
    std::string Errors()
    {
        std::lock_guard<std::mutex> g(lock);
        std::string all;
        for (const std::string& e : errors)
            all += e + "\n";
        return all;
    }
    std::size_t FrameCount()
    {
        std::lock_guard<std::mutex> g(lock);
        return frames.size();
    }
};

}
