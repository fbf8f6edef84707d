/*
 * Takes a command from the pool of its kind, binds it to a character and its logic, and appends it
 * to that character's queue. The four queue methods share one order: allocate, set the character,
 * initialise, enqueue. Ownership passes from the pool to the queue as a raw pointer, and the
 * command's Recycle later returns it.
 */
#include "AiSystem/AiCommandDispatcher.h"

#include "Common/Foundation/GlobalVariables.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"

namespace {

// The queue holds the command from here on; Recycle hands it back.
template <class T>
T& Enqueue(AiStateInfo& record, std::unique_ptr<T> command)
{
    // The reference is taken while the unique_ptr still holds the command, since release leaves it
    // null.
    T& queued = *command;
    record.CommandQueue().push_back(command.release());
    return queued;
}

}

AiCommandDispatcher::AiCommandDispatcher()
    : AiCommandDispatcher(GlobalVariables::Instance().IsClient() ? c_ClientPoolSize : c_ServerPoolSize)
{ }

// The size applies to each of the four pools, so 256 makes 1024 commands up front. It is no upper
// limit: an empty pool makes a new command on demand.
AiCommandDispatcher::AiCommandDispatcher(int poolSize)
    : m_NpcFaceCommandPool(AiCommandPool<NpcFaceCommand>::Create(poolSize))
    , m_NpcSkillCommandPool(AiCommandPool<NpcSkillCommand>::Create(poolSize))
    , m_UserFaceCommandPool(AiCommandPool<UserFaceCommand>::Create(poolSize))
    , m_UserSkillCommandPool(AiCommandPool<UserSkillCommand>::Create(poolSize))
{ }

NpcFaceCommand& AiCommandDispatcher::QueueNpcFace(NpcInfo& npc, AbstractNpcStateLogic& logic)
{
    auto command = m_NpcFaceCommandPool->Alloc();
    command->SetCharacter(&npc, &logic);
    // A reused command still has the run count of its last use. Without Init it would finish on
    // its first run and raise no face event.
    command->Init();
    return Enqueue(npc.GetAiStateInfo(), std::move(command));
}

NpcSkillCommand& AiCommandDispatcher::QueueNpcSkill(NpcInfo& npc, AbstractNpcStateLogic& logic, int skillId)
{
    auto command = m_NpcSkillCommandPool->Alloc();
    command->SetCharacter(&npc, &logic);
    command->Init(skillId);
    // The returned reference is good only until the command is recycled, so callers should not
    // keep it across ticks.
    return Enqueue(npc.GetAiStateInfo(), std::move(command));
}

UserFaceCommand& AiCommandDispatcher::QueueUserFace(MechaInfo& mecha, AbstractUserStateLogic& logic)
{
    auto command = m_UserFaceCommandPool->Alloc();
    command->SetCharacter(&mecha, &logic);
    command->Init();
    return Enqueue(mecha.GetAiStateInfo(), std::move(command));
}

UserSkillCommand& AiCommandDispatcher::QueueUserSkill(MechaInfo& mecha, AbstractUserStateLogic& logic, int skillId)
{
    auto command = m_UserSkillCommandPool->Alloc();
    command->SetCharacter(&mecha, &logic);
    command->Init(skillId);
    return Enqueue(mecha.GetAiStateInfo(), std::move(command));
}
