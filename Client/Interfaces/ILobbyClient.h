#pragma once
// What the logic facade and the logic thread call of the lobby server client
// (LobbyNetworkSystem).

class IActionQueue;

class ILobbyClient {
public:
    virtual ~ILobbyClient() = default;
    // The queue is the logic thread's, onto which socket events are re-queued.
    virtual void Init(IActionQueue& queue) = 0;
    // One tick, on the logic thread.
    virtual void Tick() = 0;
    virtual void QuitClient() = 0;

    static ILobbyClient& Null();
};

class NullLobbyClient : public ILobbyClient {
public:
    void Init(IActionQueue&) override { }
    void Tick() override { }
    void QuitClient() override { }
};

inline ILobbyClient& ILobbyClient::Null()
{
    static NullLobbyClient s_Null;
    return s_Null;
}
