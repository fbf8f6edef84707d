/*
 * Works through a character's queued commands and defines what each kind does when it runs.
 */
#include "AiSystem/AiCommands.h"

#include "AiSystem/AbstractNpcStateLogic.h"
#include "GameObjects/Characters/NpcInfo.h"

void RunAiCommandQueue(AiStateInfo& record, std::int64_t deltaTime)
{
    auto& queue = record.CommandQueue();
    while (!queue.empty()) {
        IAiCommand* command = queue.front();
        // An unfinished command stays at the front and blocks those behind it until a later tick;
        // a null entry is simply dropped.
        if (command && !command->Execute(deltaTime))
            return;
        // Popped before Recycle, which may free the command and would leave a dangling pointer in
        // the queue.
        queue.pop_front();
        if (command)
            command->Recycle();
    }
}

bool NpcFaceCommand::Execute(std::int64_t)
{
    if (m_Count != 0)
        return true;
    if (Npc())
        AbstractNpcStateLogic::NotifyNpcFace(*Npc());
    ++m_Count;
    return false;
}

bool NpcSkillCommand::Execute(std::int64_t)
{
    if (Npc())
        AbstractNpcStateLogic::NotifyNpcSkill(*Npc(), m_SkillId);
    return true;
}

bool UserFaceCommand::Execute(std::int64_t)
{
    if (m_Count != 0)
        return true;
    ++m_Count;
    return false;
}

bool UserSkillCommand::Execute(std::int64_t) { return true; }
