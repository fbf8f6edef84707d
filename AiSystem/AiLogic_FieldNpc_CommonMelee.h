#pragma once
// Close-combat field enemies: wander around home, take a target from the
// hate list or from the enemies in view, play the meet-enemy introduction
// once, close in and fight within 2 units by short random tactics, and walk
// home (forgetting the hate list, healing to full) when dragged too far.
// Idle and go-home are shared with the ranged twin.

#include <cstdint>

#include "AiSystem/AbstractNpcStateLogic.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class AiData_Npc_CommonMelee;
class AiData_PveNpc_General;
enum class AiAction : std::int32_t;

class AiLogic_FieldNpc_CommonMelee final : public AbstractNpcStateLogic {
public:
    static constexpr int c_Id = 60000;
    // Tactics start within this squared distance of the target.
    static constexpr float c_TacticRangeSquare = 4.0f;
    static constexpr std::int64_t c_ChaseStandTime = 1000;
    static constexpr std::int64_t c_ChaseWalkTime = 1000;
    static constexpr std::int64_t c_TauntTime = 3000;

    static AiData_Npc_CommonMelee& GetAiData(NpcInfo& npc);
    static AiAction GetNextAction();
    // A random skill with a range in its table row, or -1; the distance is not consulted.
    static int GetCanCastSkillId(NpcInfo& npc, float dis);

    // The steps that the ranged logic shares; the record is the caller's own.
    // A tactic by a roll in [0, 100): walk below walkBelow, taunt below
    // tauntBelow, a skill below skillBelow, else stand.
    static AiAction RollAction(int walkBelow, int tauntBelow, int skillBelow);
    // A random skill whose table range fits (its minimum, its maximum, the
    // distance), or -1.
    using RangeFits = bool (*)(float rangeMin, float rangeMax, float dis);
    static int RandomSkill(NpcInfo& npc, float dis, RangeFits fits);
    using RecordGetter = AiData_PveNpc_General& (*)(NpcInfo&);
    static void IdleSteps(NpcInfo& npc, std::int64_t deltaTime, AbstractNpcStateLogic& logic, RecordGetter getRecord);
    static void GoHomeSteps(NpcInfo& npc, AiData_PveNpc_General& record, std::int64_t deltaTime,
                            AbstractNpcStateLogic& logic);
    static void PathStep(NpcInfo& npc, AiData_PveNpc_General& record, const ScriptRuntime::Vector3& pos,
                         AbstractNpcStateLogic& logic);
    static void Stop(NpcInfo& npc);
    // The opening of a pursuit tick: the living target, or null when the
    // tick ends here (not under AI control, the target gone and the NPC back
    // to idle, or the meet-enemy pause under way).  Data is the caller's
    // record (the melee or the ranged one).
    template <class Data>
    static CharacterInfo* OpenPursuit(NpcInfo& npc, std::int64_t deltaTime, AbstractNpcStateLogic& logic);
    // The tactics both run alike (a new one when none is under way; stand,
    // walk and taunt with Logic's timings): true when the tactic is a skill,
    // which the caller casts its own way.
    template <class Logic, class Data>
    static bool RunSharedTactic(NpcInfo& npc, Data& data, CharacterInfo& target, std::int64_t deltaTime,
                                AbstractNpcStateLogic& logic);

protected:
    void OnInitStateHandlers() override;
    void OnStateLogicInit(NpcInfo& npc, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime) override;

private:
    void IdleHandler(NpcInfo* npc, AiCommandDispatcher* dispatcher, std::int64_t deltaTime);
    void PursuitHandler(NpcInfo* npc, AiCommandDispatcher* dispatcher, std::int64_t deltaTime);
    void GoHomeHandler(NpcInfo* npc, AiCommandDispatcher* dispatcher, std::int64_t deltaTime);
    // One tick of the close-range tactic under way.
    void RunTactic(NpcInfo& npc, AiData_Npc_CommonMelee& data, CharacterInfo& target, std::int64_t deltaTime);
};
