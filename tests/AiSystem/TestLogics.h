/*
 * Two recording doubles sit on the AI state logic bases, one for NPCs and one for users. Each
 * registers its handlers in OnInitStateHandlers, and a handler that runs appends a "name:id" entry
 * to Record.Calls and the time step to Record.Deltas. Start-up and stage changes go into Calls as
 * well but add no delta, so the two lists can differ in length and must not be paired by index.
 */
#pragma once
// Small state logics that stand in for the concrete ones: they record what
// the bases ask of them.

#include <cstdint>
#include <string>
#include <vector>

#include "AiSystem/AbstractNpcStateLogic.h"
#include "AiSystem/AbstractUserStateLogic.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"

// Entries stay in the order the calls came in, so a test can compare whole lists and catch a wrong
// order as well as a missing call.
struct LogicCalls {
    std::vector<std::string> Calls;
    std::vector<std::int64_t> Deltas;
    std::vector<int> Stages;
};

// Serves Idle (1) and Pursuit (3); Idle moves on to Pursuit.
class RecordingNpcLogic final : public AbstractNpcStateLogic {
public:
    LogicCalls Record;
    int InitCount = 0;

protected:
    void OnInitStateHandlers() override
    {
        SetStateHandler(AiStateId::Idle, NpcAiStateHandler([this](NpcInfo* npc, AiCommandDispatcher*, std::int64_t dt) {
                            Record.Calls.push_back("idle:" + std::to_string(npc->GetId()));
                            Record.Deltas.push_back(dt);
                            // The entry is written before the state changes, so a first Idle tick
                            // of NPC 7 leaves "idle:7" and the NPC in Pursuit.
                            ChangeToState(*npc, AiStateId::Pursuit);
                        }));
        SetStateHandler(AiStateId::Pursuit,
                        NpcAiStateHandler([this](NpcInfo* npc, AiCommandDispatcher*, std::int64_t dt) {
                            Record.Calls.push_back("pursuit:" + std::to_string(npc->GetId()));
                            Record.Deltas.push_back(dt);
                        }));
    }
    void OnStateLogicInit(NpcInfo& npc, AiCommandDispatcher& dispatcher, std::int64_t dt) override
    {
        ++InitCount;
        Record.Calls.push_back("init:" + std::to_string(npc.GetId()));
        // The base start-up still runs here, after the entry is made; the user twin below leaves
        // it out.
        AbstractNpcStateLogic::OnStateLogicInit(npc, dispatcher, dt);
    }
};

// Serves Idle (1), and Wait (9) when asked to.
class RecordingUserLogic final : public AbstractUserStateLogic {
public:
    explicit RecordingUserLogic(bool servesWait)
        : m_ServesWait(servesWait)
    { }
    RecordingUserLogic()
        : RecordingUserLogic(true)
    { }
    LogicCalls Record;

    void OnCombatStageChanged(MechaInfo& mecha, int stage) override
    {
        Record.Calls.push_back("stage:" + std::to_string(mecha.GetId()));
        Record.Stages.push_back(stage);
    }

protected:
    void OnInitStateHandlers() override
    {
        auto record = [this](const char* name) {
            // The name is captured as a bare pointer, so it has to outlive the handler; the string
            // literals passed below do.
            return UserAiStateHandler([this, name](MechaInfo* mecha, AiCommandDispatcher*, std::int64_t dt) {
                Record.Calls.push_back(std::string(name) + ":" + std::to_string(mecha->GetId()));
                Record.Deltas.push_back(dt);
            });
        };
        SetStateHandler(AiStateId::Idle, record("idle"));
        // With false, Wait stays without a handler, which gives tests a state this logic does not
        // serve.
        if (m_ServesWait)
            SetStateHandler(AiStateId::Wait, record("wait"));
    }
    void OnStateLogicInit(MechaInfo& mecha, AiCommandDispatcher&, std::int64_t) override
    {
        // The base step is not called, so a user's start-up leaves nothing but this entry.
        Record.Calls.push_back("init:" + std::to_string(mecha.GetId()));
    }

private:
    bool m_ServesWait;
};
