#pragma once
// Sends impacts to characters, ticks them and stops them, on the server
// clock (ImpactClock).  Logic thread only.
//
// Two rules keep the impact lists sound while logics run:
// - Every step that runs logic code for a character holds a walk of its
//   impact list (SkillStateInfo::ImpactWalk) and walks a copy of the
//   pointers taken at its start: an impact added meanwhile is first walked
//   by the next step, one replaced or removed meanwhile is skipped, and no
//   record is freed while code may still run for it.
// - An impact sent as an answer to another (a block's counter, an ice
//   armour's reply) tells nobody of its arrival, so two characters that
//   answer each other's impacts cannot answer without end.

#include <memory>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "ImpactSystem/ImpactEvent.h"

class CharacterInfo;
class IImpactLogic;
class ImpactInfo;

class ImpactSystem {
public:
    static ImpactSystem& Instance();

    // Sends impactId from sender to the character targetId of sender's
    // scene and starts it; duration -1 takes the row's time, skillId -1
    // means no skill.  False, with no event and nothing changed, when the
    // target, the row or its logic is missing or the target may not take it.
    bool SendImpactToCharacter(CharacterInfo* sender, int impactId, int targetId, int skillId, int duration,
                               const ScriptRuntime::Vector3& srcPos, float srcDir);
    // Interrupts one impact; false when it is absent or refuses.  The record
    // stays, inactive, until the next tick removes it.
    bool StopImpactById(CharacterInfo* target, int impactId);
    // Tries every impact in list order, then raises EventStopAllImpact.
    void StopAllImpact(CharacterInfo* target);
    // The graphic side finished the impact's reaction.
    void OnGfxStopImpact(CharacterInfo* target, int impactId);
    // One impact tick of one character: the impacts from last to first; an
    // inactive one is interrupted and removed, an active one ticked.
    void Tick(CharacterInfo* character);

    // The logic of an impact's row, or null.
    static IImpactLogic* LogicOf(const ImpactInfo& impact);

    // sender, target id, impact id, source position, source direction
    static inline ImpactEvent<CharacterInfo*, int, int, ScriptRuntime::Vector3, float> EventSendImpact{
        "EventSendImpact"};
    // null, target id, impact id
    static inline ImpactEvent<CharacterInfo*, int, int> EventStopImpact{"EventStopImpact"};
    // null, target id, -1
    static inline ImpactEvent<CharacterInfo*, int, int> EventStopAllImpact{"EventStopAllImpact"};
    // sender (or null), target id, impact id
    static inline ImpactEvent<CharacterInfo*, int, int> EventGfxStopImpact{"EventGfxStopImpact"};

private:
    // A copy of a character's impact pointers, in buffers reused across
    // ticks; walks nest (a logic sends to another character while one is
    // walked), so each depth has its own buffer.
    class Snapshot {
    public:
        Snapshot(ImpactSystem& system, CharacterInfo& character);
        ~Snapshot() { --m_System.m_SnapshotDepth; }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        const std::vector<ImpactInfo*>& Impacts() const { return m_Impacts; }

    private:
        ImpactSystem& m_System;
        std::vector<ImpactInfo*>& m_Impacts;
    };

    ImpactSystem() = default;
    CharacterInfo* StartNewImpact(CharacterInfo* sender, int impactId, int targetId, int skillId, int duration);
    void TellOtherImpacts(CharacterInfo& target, int impactId);
    bool TryStopImpact(CharacterInfo& target, int impactId);

    std::vector<std::unique_ptr<std::vector<ImpactInfo*>>> m_SnapshotBuffers;
    int m_SnapshotDepth = 0;
    int m_AnswerDepth = 0;
};
