#pragma once
// The battle room that the client simulates by itself in PvE scenes: it
// makes the users and their mechas, runs the count-down, the spawns, the
// moves and the end of the battle, and feeds the room client's handlers the
// messages a room server would send.  Logic thread only.

#include <cstdint>

class IExtensible;

class AiClientRoomManager {
public:
    static AiClientRoomManager& Instance();

    // Starts a battle (the first entry of a PvE scene).
    void init();
    // Every world tick of an entered PvE scene.
    void Tick();
    // The world's mecha choice in a PvE scene, in place of a room server.
    void ReciveInfo(const IExtensible& msg);
    std::int32_t GetFakeGuid();

private:
    AiClientRoomManager() = default;
    std::int32_t fakeguid = 65555555;
};
