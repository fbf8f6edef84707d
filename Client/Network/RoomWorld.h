#pragma once
// What the room client and its handlers need of the client world, behind one
// small interface so that a test can put a fixture world in its place.

#include <cstdint>
#include <functional>

class CharacterInfo;

class IRoomWorld {
public:
    virtual ~IRoomWorld() = default;
    // Leaves the battle (QuitBattle(false) when quitBattle, else a
    // disconnect) and goes back to the login.
    virtual void ReturnToLogin(bool quitBattle) = 0;
    // Runs the action during a later world tick.
    virtual void QueueAction(std::function<void()> action) = 0;
    virtual std::int32_t PlayerSelfId() const = 0;
    // The player's own mecha, or null.
    virtual CharacterInfo* GetPlayerSelf() = 0;
    // Any character of the scene by id, or null.
    virtual CharacterInfo* GetCharacterById(std::int32_t id) = 0;
    // The room accepted the handshake.
    virtual void NotifyRoomServerConnected() = 0;
};

// The client world behind the interface.
IRoomWorld& DefaultRoomWorld();
