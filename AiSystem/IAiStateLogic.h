#pragma once
// What the registry holds of an AI logic, and the handler callbacks its
// states run.  A logic object is shared by every character with its id;
// what it remembers of one character lives in that character's AI record.

#include <cstdint>

#include "Common/Foundation/Delegate.h"

class AiCommandDispatcher;
class MechaInfo;
class NpcInfo;

// (character, dispatcher, tick time in ms)
using NpcAiStateHandler = MyAction<NpcInfo*, AiCommandDispatcher*, std::int64_t>;
using UserAiStateHandler = MyAction<MechaInfo*, AiCommandDispatcher*, std::int64_t>;

// The AI states; handlers serve 1 to 13 only.
namespace AiStateId {
inline constexpr int Idle = 1;
inline constexpr int Combat = 2;
inline constexpr int Pursuit = 3;
inline constexpr int GoHome = 4;
inline constexpr int Escape = 5;
inline constexpr int Patrol = 6;
inline constexpr int Guard = 7;
inline constexpr int Move = 8;
inline constexpr int Wait = 9;
inline constexpr int ActionDrive = 10;
inline constexpr int MoveCommand = 11;
inline constexpr int PatrolCommand = 12;
inline constexpr int PursuitCommand = 13;
inline constexpr int First = Idle;
inline constexpr int Last = PursuitCommand;
inline constexpr bool IsValid(int state) { return state >= First && state <= Last; }
}

class INpcStateLogic {
public:
    virtual ~INpcStateLogic() = default;
    virtual void Execute(NpcInfo& npc, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime) = 0;
    virtual void UpdateTarget(NpcInfo& npc) = 0;
};

class IUserStateLogic {
public:
    virtual ~IUserStateLogic() = default;
    virtual void Execute(MechaInfo& mecha, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime) = 0;
    virtual void OnCombatStageChanged(MechaInfo& mecha, int stage) = 0;
};
