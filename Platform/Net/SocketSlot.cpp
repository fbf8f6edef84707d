#include "Platform/Net/SocketSlot.h"

#include <utility>

#include "Platform/Net/WebSocketClient.h"

namespace Net {

void SocketSlot::Install(std::shared_ptr<WebSocketClient> socket)
{
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Socket = std::move(socket);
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
        socket->Close();
}

void SocketSlot::CloseAndRetire()
{
    std::shared_ptr<WebSocketClient> socket;
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        socket.swap(m_Socket);
    }
    m_Connection.fetch_add(1);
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
