#pragma once
// Ranged field enemies: the melee logic's idle, go-home, introduction and
// command states, but they close in only to their attack range, choose
// skills by the distance, back off when the target is too close for any
// skill, and break off into a timed escape when a target comes within 3 units.

#include <cstdint>

#include "AiSystem/AbstractNpcStateLogic.h"

class AiData_Npc_CommonRange;
enum class AiAction : std::int32_t;

class AiLogic_FieldNpc_CommonRange final : public AbstractNpcStateLogic {
public:
    static constexpr int c_Id = 60001;
    static constexpr std::int64_t c_ChaseStandTime = 2000;
    static constexpr std::int64_t c_ChaseWalkTime = 2000;
    static constexpr std::int64_t c_TauntTime = 3000;
    // A target this close (squared) starts an escape, at most once per interval.
    static constexpr float c_EscapeStartSquare = 9.0f;
    static constexpr std::int64_t c_EscapeInterval = 10000;
    // An escape ends once the target is this far (squared) or the time is up.
    static constexpr float c_EscapeEndSquare = 25.0f;
    static constexpr std::int64_t c_MaxEscapeTime = 5000;
    static constexpr float c_EscapeDistance = 3.0f;

    static AiData_Npc_CommonRange& GetAiData(NpcInfo& npc);
    static AiAction GetNextAction();
    // A random skill whose range holds dis strictly inside, or -1.
    static int GetCanCastSkillId(NpcInfo& npc, float dis);

protected:
    void OnInitStateHandlers() override;

private:
    void PursuitHandler(NpcInfo* npc, AiCommandDispatcher* dispatcher, std::int64_t deltaTime);
    void EscapeHandler(NpcInfo* npc, AiCommandDispatcher* dispatcher, std::int64_t deltaTime);
    void RunTactic(NpcInfo& npc, AiData_Npc_CommonRange& data, CharacterInfo& target, std::int64_t deltaTime);
    void CheckEscape(NpcInfo& npc, AiData_Npc_CommonRange& data, float d2);
};
