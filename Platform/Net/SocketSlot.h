#pragma once
// The one socket of a client that keeps a single connection at a time (the
// lobby's, a battle room's), and the number of that connection.
//
// The socket is swapped under a lock, because senders of other threads read
// it, and closed outside the lock, because a close may wait for the socket
// thread whose callbacks may take the lock to send.  Each connection gets a
// number when it is opened; a callback tags its event with the number of its
// socket, and an event whose number is no longer the current one belongs to
// a connection given up and is dropped.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace Net {

class WebSocketClient;

class SocketSlot {
public:
    SocketSlot() = default;
    SocketSlot(const SocketSlot&) = delete;
    SocketSlot& operator=(const SocketSlot&) = delete;

    // Numbers the connection about to be opened and returns its number.
    std::uint64_t NextConnection() { return m_Connection.fetch_add(1) + 1; }
    // Makes the socket of the newest connection the current one.
    void Install(std::shared_ptr<WebSocketClient> socket);
    // Takes the current socket out and closes it, waiting for its close
    // callback (nothing without one).
    void Close();
    // Takes the socket out and starts its close without waiting: the events
    // the old socket still queues become stale, and once the socket is
    // dropped its callbacks stop.
    void CloseAndRetire();

    // The current socket, or null; any thread.
    std::shared_ptr<WebSocketClient> Current() const;
    bool HasSocket() const;
    // A current socket whose connection is open.
    bool IsOpen() const;
    // The number of the current connection.
    std::uint64_t Connection() const { return m_Connection.load(); }
    bool IsCurrent(std::uint64_t connection) const { return connection == m_Connection.load(); }

private:
    mutable std::mutex m_Lock;  // guards m_Socket against senders of other threads
    std::shared_ptr<WebSocketClient> m_Socket;
    std::atomic<std::uint64_t> m_Connection{0};
};

}  // namespace Net
