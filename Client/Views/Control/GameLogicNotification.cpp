/*
 * Gives the program one shared receiver for OnGfx calls, along with methods for summoned NPCs and
 * their controllers. Instance is the one function here that returns normally; the others throw a
 * ClientException whose text ends in the method's name. They read no argument and change no state
 * before that, so null, zero or empty input makes no difference to the outcome.
 */
#include "Client/Views/Control/GameLogicNotification.h"

#include "Common/Foundation/ClientException.h"
#include "GameObjects/ISkillController.h"

// Built on the first call and shared by all later ones; the language makes sure that threads
// arriving together still construct it only once.
GameLogicNotification& GameLogicNotification::Instance()
{
    static GameLogicNotification s_Instance;
    return s_Instance;
}

// The string and the arguments come by value, so they are set up before the body runs and released
// again as the exception leaves it.
void GameLogicNotification::OnGfxSendStoryMessage(std::string, ObjectArray)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxSendStoryMessage");
}

void GameLogicNotification::OnGfxControlMoveStart(int, int, bool)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxControlMoveStart");
}

void GameLogicNotification::OnGfxHitTarget(int, int, int, int, int, int, float, float, float, float, std::int64_t)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxHitTarget");
}

void GameLogicNotification::OnGfxMoveMeetObstacle(int)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxMoveMeetObstacle");
}

void GameLogicNotification::OnGfxStartSkill(int, SkillCategory, float, float, float)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxStartSkill");
}

void GameLogicNotification::OnGfxBreakSkill(int, SkillCategory)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxBreakSkill");
}

void GameLogicNotification::OnGfxStopSkill(int, int)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxStopSkill");
}

void GameLogicNotification::OnGfxStartAttack(int, float, float, float)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxStartAttack");
}

void GameLogicNotification::OnGfxStopAttack(int)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxStopAttack");
}

void GameLogicNotification::OnGfxSkillBreakSection(int, int, int, int, int, bool, std::string)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxSkillBreakSection");
}

void GameLogicNotification::OnGfxStopImpact(int, int)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxStopImpact");
}

void GameLogicNotification::OnGfxSetCrossFadeTime(int, std::string, float)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxSetCrossFadeTime");
}

void GameLogicNotification::OnGfxAddLockInputTime(int, SkillCategory, float)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxAddLockInputTime");
}

void GameLogicNotification::OnGfxSummonNpc(int, int, int, std::string, int, int, bool, float, float, float, std::string,
                                           int, bool, int)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxSummonNpc");
}

void GameLogicNotification::OnGfxDestroyObj(int)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxDestroyObj");
}

void GameLogicNotification::OnGfxDestroySummonObject(int)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxDestroySummonObject");
}

void GameLogicNotification::OnGfxSetObjLifeTime(int, std::int64_t)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxSetObjLifeTime");
}

void GameLogicNotification::OnGfxSimulateMove(int)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxSimulateMove");
}

void GameLogicNotification::OnGfxChangeSkillControlMode(int, SkillControlMode)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxChangeSkillControlMode");
}

void GameLogicNotification::OnGfxForbidNextSkill(int)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxForbidNextSkill");
}

void GameLogicNotification::OnGfxSonsReleaseSkill(int, int, int, int)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxSonsReleaseSkill");
}

void GameLogicNotification::OnGfxRemoveSkillBreakSection(int, int, int)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxRemoveSkillBreakSection");
}

void GameLogicNotification::OnGfxStartEquipSkill(int, int)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxStartEquipSkill");
}

void GameLogicNotification::OnGfxBreakEquipSkill(int, int)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxBreakEquipSkill");
}

void GameLogicNotification::OnGfxStartImpact(int, int, int, int, int, const ScriptRuntime::Vector3&, float, int,
                                             std::int64_t)
{
    throw ClientException("not built yet: GameLogicNotification::OnGfxStartImpact");
}

// Leaves by exception, so a caller gets no pointer back, not even a null one.
NpcInfo* GameLogicNotification::SummonNpc(int, int, int, int, const std::string&, int, int, bool, float, float, float,
                                          const std::string&, int, bool, bool, int)
{
    throw ClientException("not built yet: GameLogicNotification::SummonNpc");
}

// As with SummonNpc, the call ends in the exception and not in a null result.
ISkillController* GameLogicNotification::SummonController(int) const
{
    throw ClientException("not built yet: GameLogicNotification::SummonController");
}

// Throws like the handlers, so code that calls it while cleaning up must be ready for an
// exception; one that escaped a destructor would, by default, end the program.
void GameLogicNotification::Reset() { throw ClientException("not built yet: GameLogicNotification::Reset"); }

void GameLogicNotification::ForgetSummonController(int)
{
    throw ClientException("not built yet: GameLogicNotification::ForgetSummonController");
}
