#pragma once
// Hands out the AI commands from its pools and queues them on a character.
// A queued command runs in the character's ticks before its state handlers
// and goes back to its pool when it finishes or the AI record is reset.

#include <memory>

#include "AiSystem/AiCommands.h"

class AiCommandDispatcher {
public:
    // Commands made per pool: few on the client, many on a server.
    static constexpr int c_ClientPoolSize = 16;
    static constexpr int c_ServerPoolSize = 256;

    // The pool size follows GlobalVariables::IsClient at construction.
    AiCommandDispatcher();
    explicit AiCommandDispatcher(int poolSize);

    NpcFaceCommand& QueueNpcFace(NpcInfo& npc, AbstractNpcStateLogic& logic);
    NpcSkillCommand& QueueNpcSkill(NpcInfo& npc, AbstractNpcStateLogic& logic, int skillId);
    UserFaceCommand& QueueUserFace(MechaInfo& mecha, AbstractUserStateLogic& logic);
    UserSkillCommand& QueueUserSkill(MechaInfo& mecha, AbstractUserStateLogic& logic, int skillId);

    const AiCommandPool<NpcFaceCommand>& NpcFaceCommandPool() const { return *m_NpcFaceCommandPool; }
    const AiCommandPool<NpcSkillCommand>& NpcSkillCommandPool() const { return *m_NpcSkillCommandPool; }
    const AiCommandPool<UserFaceCommand>& UserFaceCommandPool() const { return *m_UserFaceCommandPool; }
    const AiCommandPool<UserSkillCommand>& UserSkillCommandPool() const { return *m_UserSkillCommandPool; }

private:
    std::shared_ptr<AiCommandPool<NpcFaceCommand>> m_NpcFaceCommandPool;
    std::shared_ptr<AiCommandPool<NpcSkillCommand>> m_NpcSkillCommandPool;
    std::shared_ptr<AiCommandPool<UserFaceCommand>> m_UserFaceCommandPool;
    std::shared_ptr<AiCommandPool<UserSkillCommand>> m_UserSkillCommandPool;
};
