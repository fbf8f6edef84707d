#pragma once
// The graphic skill operations that the skill controllers have run on the
// main thread.  The controllers never call them directly: each call is
// queued through the bridge's graphic action queue with values only (a
// start carries the values of its skill record, of which the main thread
// makes a record of its own), so nothing of the logic side is read on the
// main thread.

#include <memory>
#include <string>

class GfxSkillSystem;
class SkillInfo;

// Main thread: what a queued operation calls.
class IGfxSkillOperations {
public:
    virtual ~IGfxSkillOperations() = default;
    virtual void StartSkill(int actorId, int targetId, const SkillInfo& skillinfo, float facedir,
                            bool isNeedReloadSkill, bool isMoving) = 0;
    virtual void StopSkill(int actorId, int skillId, bool isinterrupt) = 0;
    virtual void SendMessage(int actorId, int skillId, const std::string& msgId) = 0;
};

// The graphic skill system itself behind the operations.
class GfxSkillSystemOperations final : public IGfxSkillOperations {
public:
    explicit GfxSkillSystemOperations(GfxSkillSystem* system)
        : m_System(system)
    { }
    void StartSkill(int actorId, int targetId, const SkillInfo& skillinfo, float facedir, bool isNeedReloadSkill,
                    bool isMoving) override;
    void StopSkill(int actorId, int skillId, bool isinterrupt) override;
    void SendMessage(int actorId, int skillId, const std::string& msgId) override;

private:
    GfxSkillSystem* m_System;
};

// Logic thread: queues one operation for the main thread.  The target must
// outlive the queued call (the graphic skill system lives for the process).
class GfxSkillCommands {
public:
    static void QueueStartSkill(std::shared_ptr<IGfxSkillOperations> target, int actorId, int targetId,
                                const SkillInfo& skillinfo, float facedir, bool isNeedReloadSkill, bool isMoving);
    static void QueueStopSkill(std::shared_ptr<IGfxSkillOperations> target, int actorId, int skillId, bool isinterrupt);
    static void QueueSendMessage(std::shared_ptr<IGfxSkillOperations> target, int actorId, int skillId,
                                 const std::string& msgId);
};
