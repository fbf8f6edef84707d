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

    // What the world asks of the lobby client (logic thread).
    // UpdatePosition with the account guid and the player's city position.
    virtual void SendUpdatePosition(float x, float z, float faceDir) = 0;
    // ChangeCityScene: the lobby learns the new city scene.
    virtual void ChangeCityScene(int sceneId) = 0;
    virtual void QuitRoom(bool isQuitRoom) = 0;
    // The current role's main-city scene; 0 without a role.
    virtual int CitySceneId() const = 0;
    // Copies the match wait into the current role, when there is one.
    virtual void SetRoleWaitMatchSceneId(int sceneId) = 0;
    // The lobby link is up and no login is running.
    virtual bool IsReadyForCityUsers() const = 0;

    static ILobbyClient& Null();
};

class NullLobbyClient : public ILobbyClient {
public:
    void Init(IActionQueue&) override { }
    void Tick() override { }
    void QuitClient() override { }
    void SendUpdatePosition(float, float, float) override { }
    void ChangeCityScene(int) override { }
    void QuitRoom(bool) override { }
    int CitySceneId() const override { return 0; }
    void SetRoleWaitMatchSceneId(int) override { }
    bool IsReadyForCityUsers() const override { return false; }
};

inline ILobbyClient& ILobbyClient::Null()
{
    static NullLobbyClient s_Null;
    return s_Null;
}
