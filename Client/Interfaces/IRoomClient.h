#pragma once
// What the logic facade and the logic thread call of the room server client
// (NetworkSystem).

class IRoomClient {
public:
    virtual ~IRoomClient() = default;
    virtual void Init() = 0;
    // One tick, on the logic thread.
    virtual void Tick() = 0;
    // Sends the quit message (with isForce) when the socket is open, then
    // shuts the connection down.
    virtual void QuitBattle(bool isForce) = 0;
    virtual void QuitClient() = 0;
    virtual void Release() = 0;

    static IRoomClient& Null();
};

class NullRoomClient : public IRoomClient {
public:
    void Init() override { }
    void Tick() override { }
    void QuitBattle(bool) override { }
    void QuitClient() override { }
    void Release() override { }
};

inline IRoomClient& IRoomClient::Null()
{
    static NullRoomClient s_Null;
    return s_Null;
}
