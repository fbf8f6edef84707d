#pragma once
// A loopback WebSocket server in the room's place, on its own io thread: it
// accepts the room client's connections, decodes each frame the client sends
// and notes what came ("shake hands", "quit forced", "quit not forced", or
// the message's id) and when a connection ended ("closed").  It answers
// nothing: a client that connects to it stays unconfirmed.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Client/Network/NetworkSystem.h"
#include "Client/Network/Serialize.h"
#include "ClientProtoBuf/RoomMessages.h"
#include "tools/peerkit/PeerHost.h"

namespace ClientTests {

class LoopbackRoom {
public:
    LoopbackRoom()
        : m_Host(0, {}, PeerKit::FrameKind::Binary)
    {
        // The id table is filled before the server's thread decodes with it.
        Serialize::Init();
        m_Host.Serve([](const std::string&) { return std::string("error no control"); },
                     [this](std::weak_ptr<PeerKit::Link>, int) { return std::make_shared<Session>(*this); });
        m_Thread = std::thread([this] { m_Host.Run(); });
    }
    ~LoopbackRoom()
    {
        m_Host.Stop();
        m_Thread.join();
    }
    LoopbackRoom(const LoopbackRoom&) = delete;
    LoopbackRoom& operator=(const LoopbackRoom&) = delete;

    std::int32_t Port() const { return m_Host.Port(); }

    // What the server noted so far, and forgets it.
    std::vector<std::string> Take()
    {
        std::lock_guard lock(m_Mutex);
        return std::exchange(m_Seen, {});
    }
    // Waits until the server noted `entry` (true) or the time-out passed.
    bool WaitFor(const std::string& entry, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, timeout, [&] {
            for (const std::string& seen : m_Seen)
                if (seen == entry)
                    return true;
            return false;
        });
    }

    // Starts the room client on this server and ticks it until its socket is
    // open and its handshake sent (false after the time-out).
    bool Connect(NetworkSystem& room)
    {
        room.Start(7, "127.0.0.1", Port(), 1, 2, 3);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (room.State() != NetworkSystem::ConnectionState::Unconfirmed) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            room.Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return WaitFor("shake hands");
    }

private:
    // One client connection: notes each frame it sends, and its end.
    class Session : public PeerKit::LinkHandler {
    public:
        explicit Session(LoopbackRoom& room)
            : m_Room(room)
        { }
        using PeerKit::LinkHandler::OnFrame;
        void OnFrame(const PeerKit::Bytes& frame) override { m_Room.Note(Describe(frame)); }
        void OnEnded() override { m_Room.Note("closed"); }

    private:
        LoopbackRoom& m_Room;
    };

    static std::string Describe(const std::vector<std::uint8_t>& frame)
    {
        try {
            std::unique_ptr<IExtensible> msg = Serialize::Decode(frame);
            if (dynamic_cast<const MerrowgateMessage::Msg_CR_ShakeHands*>(msg.get()))
                return "shake hands";
            if (const auto* quit = dynamic_cast<const MerrowgateMessage::Msg_CR_Quit*>(msg.get()))
                return quit->is_force() ? "quit forced" : "quit not forced";
        } catch (const std::exception& e) {
            return std::string("undecodable frame: ") + e.what();
        }
        return frame.size() >= 2 ? "message " + std::to_string(frame[0] << 8 | frame[1]) : "short frame";
    }

    void Note(std::string entry)
    {
        {
            std::lock_guard lock(m_Mutex);
            m_Seen.push_back(std::move(entry));
        }
        m_Changed.notify_all();
    }

    PeerKit::Host m_Host;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<std::string> m_Seen;
    std::thread m_Thread;
};

}  // namespace ClientTests
