#pragma once
// The AI commands: small steps queued on a character that run before its
// state handlers, one per tick until each reports that it is finished.

#include <cstdint>
#include <memory>

#include "AiSystem/AiCommandPool.h"
#include "GameObjects/Ai/AiStateInfo.h"

class AbstractNpcStateLogic;
class AbstractUserStateLogic;
class MechaInfo;
class NpcInfo;

// Runs the record's queued commands from the front while they report that
// they are finished; each finished command goes back to its pool.
void RunAiCommandQueue(AiStateInfo& record, std::int64_t deltaTime);

template <class T>
class AbstractAiCommand : public IAiCommand {
public:
    // Back to the pool, or freed when the command has none (any more).
    void Recycle() override
    {
        OnRecycle();
        std::unique_ptr<T> self(Downcast());
        if (std::shared_ptr<AiCommandPool<T>> pool = m_Pool.lock())
            pool->Put(std::move(self));
        // Otherwise self frees this command here; nothing touches it after.
    }
    virtual void InitPool(std::weak_ptr<AiCommandPool<T>> pool)
    {
        m_DowncastObj = static_cast<T*>(this);
        m_Pool = std::move(pool);
    }
    virtual T* Downcast() { return m_DowncastObj ? m_DowncastObj : static_cast<T*>(this); }

protected:
    // Drops what the last use left, before the command waits in its pool.
    virtual void OnRecycle() { }

private:
    T* m_DowncastObj = nullptr;
    std::weak_ptr<AiCommandPool<T>> m_Pool;
};

template <class T>
class AbstractNpcAiCommand : public AbstractAiCommand<T> {
public:
    void SetCharacter(NpcInfo* npc, AbstractNpcStateLogic* logic)
    {
        m_Npc = npc;
        m_Logic = logic;
    }
    NpcInfo* Npc() const { return m_Npc; }
    AbstractNpcStateLogic* Logic() const { return m_Logic; }

protected:
    void OnRecycle() override { SetCharacter(nullptr, nullptr); }

private:
    NpcInfo* m_Npc = nullptr;
    AbstractNpcStateLogic* m_Logic = nullptr;
};

template <class T>
class AbstractUserAiCommand : public AbstractAiCommand<T> {
public:
    void SetCharacter(MechaInfo* mecha, AbstractUserStateLogic* logic)
    {
        m_Mecha = mecha;
        m_Logic = logic;
    }
    MechaInfo* Mecha() const { return m_Mecha; }
    AbstractUserStateLogic* Logic() const { return m_Logic; }

protected:
    void OnRecycle() override { SetCharacter(nullptr, nullptr); }

private:
    MechaInfo* m_Mecha = nullptr;
    AbstractUserStateLogic* m_Logic = nullptr;
};

// Raises one face event and finishes on its second run.
class NpcFaceCommand final : public AbstractNpcAiCommand<NpcFaceCommand> {
public:
    void Init() { m_Count = 0; }
    bool Execute(std::int64_t deltaTime) override;

private:
    std::int64_t m_Count = 0;
};

// Starts one skill and finishes.
class NpcSkillCommand final : public AbstractNpcAiCommand<NpcSkillCommand> {
public:
    void Init(int skillId) { m_SkillId = skillId; }
    int SkillId() const { return m_SkillId; }
    bool Execute(std::int64_t deltaTime) override;

private:
    int m_SkillId = 0;
};

// Waits one tick and finishes; a user's views face by themselves.
class UserFaceCommand final : public AbstractUserAiCommand<UserFaceCommand> {
public:
    void Init() { m_Count = 0; }
    bool Execute(std::int64_t deltaTime) override;

private:
    std::int64_t m_Count = 0;
};

// Finishes at once: user skills start through the skill events.
class UserSkillCommand final : public AbstractUserAiCommand<UserSkillCommand> {
public:
    void Init(int skillId) { m_SkillId = skillId; }
    int SkillId() const { return m_SkillId; }
    bool Execute(std::int64_t deltaTime) override;

private:
    int m_SkillId = 0;
};
