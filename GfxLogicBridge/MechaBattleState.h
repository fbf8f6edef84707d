#pragma once
// What the mecha battle's graphics side knows of the world's battle state:
// a copy the world queues to the main thread each time it changes (the own
// mecha's presence, the own camp, the own weapons and their attack ranges,
// the own skill count, whether the fight has started, the room's mecha list
// with each entry's health).  The main thread reads only this copy, never the
// world's own records, which the logic thread writes.

#include <cstdint>
#include <utility>
#include <vector>

// One equipped weapon of the own mecha, as the weapon panel shows it.
struct MechaWeaponSlot {
    // The panel position, 1 to 4.
    std::int32_t UISlot = 0;
    // The equipment slot the position fires.
    std::int32_t Slot = 0;
    std::int32_t MaxBullet = 0;
    float ReloadDuration = 0.0f;
    bool AutoLoad = false;
    std::int32_t ReloadType = 0;
    std::int32_t Icon = 0;
};

// One entry of the room's mecha list, in the list's order: a robot the
// player may enter the battle with, and its health (below 1: dead).
struct MechaBattleChoice {
    std::int32_t ConfigId = 0;
    std::int32_t Hp = 0;
};

struct MechaBattleSnapshot {
    // The world holds the own mecha record.
    bool HasOwnMecha = false;
    std::int32_t MyCampId = 0;
    // One attack range per equipped weapon of the own mecha.
    std::vector<float> AllWeaponDis;
    bool GameStarted = false;
    // The own mecha's weapons by panel position, and how many skills it has.
    std::vector<MechaWeaponSlot> Weapons;
    std::int32_t SkillCount = 0;
    // The room's mecha list, the robot choice's entries.
    std::vector<MechaBattleChoice> Mechas;
};

class MechaBattleState {
public:
    // Main thread only.
    static MechaBattleState& Instance()
    {
        static MechaBattleState s_State;
        return s_State;
    }
    const MechaBattleSnapshot& Current() const { return m_Current; }
    void Take(MechaBattleSnapshot snapshot) { m_Current = std::move(snapshot); }
    void Reset() { m_Current = {}; }

    // Logic thread: queues a copy of the snapshot for the main thread.
    static void Queue(MechaBattleSnapshot snapshot);

private:
    MechaBattleSnapshot m_Current;
};
