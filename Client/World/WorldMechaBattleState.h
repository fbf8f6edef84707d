#pragma once
// Queues the world's mecha battle state to the main thread as a copy
// (MechaBattleState): called on the logic thread after each change of the
// own mecha, the own camp, the weapons or the start of the fight.

class MechaInfo;
class WorldMechas;

void QueueMechaBattleState(const WorldMechas& mechas, MechaInfo* self);
