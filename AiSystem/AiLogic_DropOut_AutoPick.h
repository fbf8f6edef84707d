#pragma once
// Drops (gold, health and energy pick-ups) are NPCs of their own: the drop
// settles while it is born, runs toward a friendly user within 6 units and
// gives that user its value within 1 unit, once.

#include <cstdint>
#include <string>

#include "AiSystem/AbstractNpcStateLogic.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class MechaInfo;

enum class DropOutType : std::int32_t {
    GOLD = 0,
    HP = 1,
    MP = 2,
    MULT_GOLD = 3,
};

// The drop's record in the NPC's AI data collection.
class DropOutInfo {
public:
    DropOutType DropType = DropOutType::GOLD;
    std::string Model;
    // Played on the user at pick-up; may be empty.
    std::string Particle;
    // Gold for the gold types, percent of the maximum for health and energy.
    int Value = 0;
    bool IsBornOver = false;
    ScriptRuntime::Vector3 BornTarget;
    float BornAngle = 0;
    // Time the drop has spent being born (ms); the birth ends after the
    // NPC's birth animation length.
    std::int64_t BornElapsed = 0;
};

// (user, drop, effect, path, drop type, value)
using DropOutPlayEffectDelegation = MyAction<MechaInfo*, NpcInfo*, std::string, std::string, DropOutType, int>;

class AiLogic_DropOut_AutoPick final : public AbstractNpcStateLogic {
public:
    static constexpr float c_RunDistance = 6.0f;
    static constexpr float c_PickDistance = 1.0f;
    static constexpr float c_BornScatter = 3.0f;

    static inline DropOutPlayEffectDelegation OnDropoutPlayEffect;

protected:
    void OnInitStateHandlers() override;
    void OnStateLogicInit(NpcInfo& npc, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime) override;

private:
    void IdleHandler(NpcInfo* npc, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    // False while the drop is still being born.
    static bool Settle(NpcInfo& npc, DropOutInfo& info, std::int64_t elapsed);
    static void PickUp(MechaInfo& user, NpcInfo& drop, const DropOutInfo& info);
};
