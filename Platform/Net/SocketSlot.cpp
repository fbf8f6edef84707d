#include "Platform/Net/SocketSlot.h"

#include <utility>

#include "Platform/Net/WebSocketClient.h"

namespace Net {

void SocketSlot::Install(std::shared_ptr<WebSocketClient> socket)
{
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Socket.swap(socket);
    }
    // A socket replaced goes outside the lock: its destructor waits for a
    // callback in progress, which may take the lock to send.
    if (socket)
        socket->Close();
}

void SocketSlot::Close()
{
    std::shared_ptr<WebSocketClient> socket;
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        socket.swap(m_Socket);
    }
    // Outside the lock: the close waits for the socket thread.
    if (socket)
        socket->CloseAndWait();
}

void SocketSlot::CloseAndRetire()
{
    std::shared_ptr<WebSocketClient> socket;
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        socket.swap(m_Socket);
    }
    m_Connection.fetch_add(1);
    // Its events are stale now, so nothing waits for its end: the close
    // goes on on the socket's thread and the callbacks stop with the socket.
    if (socket)
        socket->Close();
}

std::shared_ptr<WebSocketClient> SocketSlot::Current() const
{
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Socket;
}

bool SocketSlot::HasSocket() const
{
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Socket != nullptr;
}

bool SocketSlot::IsOpen() const
{
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Socket && m_Socket->IsOpen();
}

}  // namespace Net
