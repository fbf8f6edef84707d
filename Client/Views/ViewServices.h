#pragma once
// What the logic-side views ask of the client world and of their other
// neighbours (the clocks, the room client, the client stories).
// The default answers from WorldSystem and those subsystems; a test
// installs its own world.  Logic thread only.

#include <cstdint>
#include <string>

#include "Common/Foundation/ObjectArray.h"

class CharacterInfo;
class MechaInfo;
class NpcInfo;
class EquipmentInfo;

class ViewServices {
public:
    virtual ~ViewServices() = default;

    // The services in use: the default ones unless others were installed.
    static ViewServices& Current();
    // Installs services (null goes back to the default); the caller keeps
    // them alive until it installs null again.
    static void Install(ViewServices* services);

    // ---- Clocks and ids ----
    virtual std::int64_t ServerMilliseconds();
    virtual std::int64_t LocalMilliseconds();
    // The next scene-object id (1, 2, 3, ... for the life of the process).
    virtual int NextActorId();

    // ---- The world ----
    virtual CharacterInfo* GetCharacterById(int id);
    virtual MechaInfo* GetMechaInfo(int id);
    virtual NpcInfo* GetNpcInfo(int id);
    virtual EquipmentInfo* GetEquipmentInfo(int id);
    // The player's own mecha, or null; its id (0 without a player).
    virtual MechaInfo* GetPlayerSelf();
    virtual int PlayerSelfId();
    virtual bool IsObserver();
    virtual void SyncGfxNpcInfo(int id);
    virtual bool IsPvpScene();
    virtual bool IsMultiPveScene();
    virtual bool IsFieldScene();
    virtual bool IsPureClientScene();
    virtual bool IsPveScene();
    virtual bool IsCorpsScene();

    // ---- The client stories and the room ----
    virtual void SendStoryMessage(const std::string& msgId, const ObjectArray& args);
    virtual void SyncPickUpNpc(CharacterInfo& npc);
    virtual void SyncStopGfxImpact(CharacterInfo* sender, int targetId, int impactId);
};
