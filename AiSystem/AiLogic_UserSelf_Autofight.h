#pragma once
// Plays the player's own mecha by itself in a staged battle: attacks the
// nearest enemy (a user, or else a combat NPC) with any ready skill slot in
// range and its mounted weapons, closes to 4 units, and
// with no enemy around walks to the gathering point of the current stage.
// Skills go through the mecha's skill controller, as player input does.

#include <cstdint>

#include "AiSystem/AbstractUserStateLogic.h"

class AiData_UserSelf_Autofight;
class CharacterInfo;

class AiLogic_UserSelf_Autofight final : public AbstractUserStateLogic {
public:
    // The chase stops this close (squared) to its target.
    static constexpr float c_ChaseStopDistanceSquare = 16.0f;
    // A stage point this close (squared) counts as reached.
    static constexpr float c_StageReachedDistanceSquare = 4.0f;
    // The elapsed time each path step is given (ms).
    static constexpr std::int64_t c_PathStepTime = 100;
    // The next point handed to the room's move relay lies this far ahead at
    // the mecha's walking speed (ms): the relay's own interval.
    static constexpr std::int64_t c_RelayStepTime = 200;

    void OnCombatStageChanged(MechaInfo& mecha, int stage) override;

    static AiData_UserSelf_Autofight& GetAiData(MechaInfo& mecha);
    // Pushes a ready slot in range; true when a slot was chosen, even if
    // the running skill did not yet take input.
    bool TryCastSkill(MechaInfo* mecha, const CharacterInfo* target, float powDis) const;
    // A ready skill slot (category 1 to 5) in range of dis, chosen at
    // random among those that fit; -1 when none fits.
    static int GetCanCastSkillId(MechaInfo* mecha, float dis);
    // The AI's next point (TargetPos), which the room relays as the mecha's
    // move: one relay step along the way it walks, or where it stands.
    static void PlanNextPoint(MechaInfo& mecha);
    // Turns the mecha to face the target and fires every mounted weapon
    // whose skill is ready and reaches it, as the weapon buttons do; answers
    // how many fired.
    static int FireWeapons(MechaInfo& mecha, const CharacterInfo& target, float dis);

protected:
    void OnInitStateHandlers() override;
    void OnStateLogicInit(MechaInfo& mecha, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime) override;

private:
    void IdleHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void PursuitHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void PatrolCommandHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
};
