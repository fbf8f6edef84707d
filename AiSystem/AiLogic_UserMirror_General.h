#pragma once
// Fights with a user that no player controls: picks a random enemy in view,
// closes in to 2 units and casts whichever basic skill slot reaches the
// target.  Also follows the move and pursuit commands of stories.

#include <cstdint>

#include "AiSystem/AbstractUserStateLogic.h"

class AiData_UserSelf_General;
class CharacterInfo;

class AiLogic_UserMirror_General final : public AbstractUserStateLogic {
public:
    static constexpr int c_Id = 30001;
    // The user stands and fights this close (squared) to its target.
    static constexpr float c_AttackDistanceSquare = 4.0f;
    // The elapsed time each path step is given (ms).
    static constexpr std::int64_t c_PathStepTime = 100;

    static AiData_UserSelf_General& GetAiData(MechaInfo& mecha);
    // Pushes a ready slot in range; true when a slot was chosen, even if
    // the running skill did not yet take input.
    static bool TryCastSkill(MechaInfo& mecha, const CharacterInfo& target, float powDis);
    // A ready skill slot (category 1 to 5) in range of dis, chosen at
    // random among those that fit; -1 when none fits.
    static int GetCanCastSkillId(MechaInfo* mecha, float dis);

protected:
    void OnInitStateHandlers() override;

private:
    void PursuitHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
};
