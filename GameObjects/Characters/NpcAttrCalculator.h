#pragma once
// The attribute pipeline of an NPC: base, impacts, then the room's
// coefficient on the hit-point maximum (the energy coefficient does not
// apply to NPCs).

class CharacterInfo;

class NpcAttrCalculator {
public:
    static void Calc(CharacterInfo& npc);
};
