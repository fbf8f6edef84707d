#pragma once
// The graphic half of every running skill: one running copy of the skill's
// script per (caster, skill), ticked once per frame so that its triggers
// play at their times, and a pool that keeps the last copy made of each
// skill for reuse.  The logic queues StartSkill, StopSkill and SendMessage
// onto the main thread; what the scripts learn goes back through the
// bridge's NotifyGfx reports.  Also forwards the skill input of windows and
// gestures to the logic.  Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/IGameLogicNotification.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class GameObject;
}
class SkillInfo;
class SkillInstance;

// Called with (caster, skill id) each time a graphic skill starts.
using GfxSkillStartHandler = MyAction<Engine::GameObject*, int>;

// The objects that triggers leave in the scene.
class ISkillProduct {
public:
    virtual ~ISkillProduct() = default;
};

// Start-up (the logic facade, the root object) calls it directly.
//
// Spares: the pool keeps only the copy made last of a skill, so a copy that
// the pool let go while it ran would die at the end of its run, and the next
// cast that finds no free copy in the pool would clone the template again.
// Such a copy is kept instead, reset, as a spare of its skill, and a cast
// that would clone the template takes a spare and renews it as a new copy
// starts (SkillInstance::Renew), while the template it was copied from is
// still the loaded one; a spare of a replaced template is dropped when the
// next cast finds it.  A skill holds at most as many spares as it had copies
// running at once.  ClearSkillInstancePool drops the spares too, and a copy
// made before it is not kept after its run.
class GfxSkillSystem final {
public:
    // One pooled script copy.
    class SkillInstanceInfo {
    public:
        int m_SkillId = 0;
        std::unique_ptr<SkillInstance> m_SkillInstance;
        bool m_IsUsed = false;
        bool isEquipSkill = false;
        // The template the copy was made from, and the pool's clear count
        // at that time: what a spare must still match.
        std::weak_ptr<const SkillInstance> m_Prototype;
        std::uint64_t m_PoolClears = 0;
        bool m_IsSpare = false;
    };

    // One running skill.
    class SkillLogicInfo {
    public:
        SkillLogicInfo(Engine::GameObject* obj, std::shared_ptr<SkillInstanceInfo> info);
        // Null once the caster's object is destroyed.
        Engine::GameObject* Sender() const { return m_Sender.Get(); }
        int SkillId() const { return m_SkillInfo->m_SkillId; }
        SkillInstance& SkillInst() const { return *m_SkillInfo->m_SkillInstance; }
        SkillInstanceInfo& Info() const { return *m_SkillInfo; }
        const std::shared_ptr<SkillInstanceInfo>& SharedInfo() const { return m_SkillInfo; }
        bool IsEquipSkill() const { return m_SkillInfo->isEquipSkill; }
        // Stopped from inside a tick, waiting to leave the map after it.
        bool IsStopped() const { return m_IsStopped; }
        void MarkStopped() { m_IsStopped = true; }

    private:
        bool m_IsStopped = false;
        Engine::ObjectRef<Engine::GameObject> m_Sender;
        // Shared with the pool, which may drop it while it runs.
        std::shared_ptr<SkillInstanceInfo> m_SkillInfo;
    };

    // The caster's engine instance id and the skill id, kept apart so that
    // no two pairs share a key.
    using RunningSkillKey = std::pair<int, int>;

    static inline GfxSkillStartHandler OnGfxShillStart;

    static GfxSkillSystem& Instance();

    GfxSkillSystem() = default;
    GfxSkillSystem(const GfxSkillSystem&) = delete;
    GfxSkillSystem& operator=(const GfxSkillSystem&) = delete;

    // Hooks the finger events and registers every trigger keyword.
    void Init();
    void Tick();
    // Running skills keep their copies.
    void ClearSkillInstancePool();

    // facedir and isNeedReloadSkill are accepted and not used.
    void StartSkill(int actorId, int targetId, const SkillInfo& skillinfo, float facedir, bool isNeedReloadSkill,
                    bool isMoving);
    void StopSkill(int actorId, int skillId, bool isinterrupt);
    void SendMessage(int actorId, int skillId, const std::string& msgId);
    void AddSkillProduct(std::shared_ptr<ISkillProduct> product);

    // Turn an object (radians, or along a direction flattened onto the
    // ground) and report its place and facing to the logic.
    static void ChangeDir(Engine::GameObject* obj, float direction);
    static void ChangeAllDir(Engine::GameObject* obj, float direction);
    static void ChangeDir(Engine::GameObject* obj, const Engine::Vector3& dir);

    // Skill input forwarded to the logic.
    void PushSkill(Engine::GameObject* obj, SkillCategory category, const Engine::Vector3& targetpos);
    void BreakSkill(Engine::GameObject* obj, SkillCategory category);
    void ChangeSkillControlMode(Engine::GameObject* obj, SkillControlMode mode);
    // True is touch, false joystick.
    void ChangeSkillControlMode(Engine::GameObject* obj, bool touch);
    void StartAttack(Engine::GameObject* obj, const Engine::Vector3& targetpos);
    void StopAttack(Engine::GameObject* obj);
    void PushEquipSkill(Engine::GameObject* robot, int solt);
    void BreakEquipSkill(Engine::GameObject* robot, int solt);

    // ---- Read-back for tests and tools ----
    int RunningSkillCount() const { return static_cast<int>(m_SkillLogicInfos.size()); }
    // The running copy of the skill on the object, or null.
    SkillInstance* FindRunningInstance(int actorId, int skillId) const;
    // The copies the pool holds for the skill.
    int PooledInstanceCount(int skillId) const;
    // The reset copies kept as spares of the skill.
    int SpareInstanceCount(int skillId) const;
    // Stops every running skill without reports and empties the pool (tests).
    void ResetForTest();

private:
    std::shared_ptr<SkillInstanceInfo> NewSkillInstance(const SkillInfo& skillinfo);
    static RunningSkillKey GetLogicInfoKey(int instanceId, int skillId) { return {instanceId, skillId}; }
    std::shared_ptr<SkillInstanceInfo> GetUnusedSkillInstanceInfoFromPool(int skillId);
    void AddSkillInstanceInfoToPool(int skillId, std::shared_ptr<SkillInstanceInfo> info);
    static void RecycleSkillInstance(SkillInstanceInfo& info);
    // A recycled copy that the pool no longer holds becomes a spare.
    void KeepSpare(const std::shared_ptr<SkillInstanceInfo>& info);
    // A spare of the skill renewed for a new run, or null; drops the spares
    // of a template that is no longer the loaded one.
    std::shared_ptr<SkillInstanceInfo> TakeSpare(int skillId);
    void AddRunning(const RunningSkillKey& key, Engine::GameObject* obj, std::shared_ptr<SkillInstanceInfo> info);
    void RemoveRunning(std::map<RunningSkillKey, SkillLogicInfo>::iterator it);
    void StopSkillInstance(SkillLogicInfo& info, bool isinterrupt);
    void StopSkillInstance(SkillLogicInfo& info) { StopSkillInstance(info, false); }

    std::map<RunningSkillKey, SkillLogicInfo> m_SkillLogicInfos;
    // Nodes of ended runs, emptied, for the next runs to enter the map in.
    std::vector<std::map<RunningSkillKey, SkillLogicInfo>::node_type> m_FreeRunningNodes;
    std::map<int, std::vector<std::shared_ptr<SkillInstanceInfo>>> m_SkillInstancePool;
    std::map<int, std::vector<std::shared_ptr<SkillInstanceInfo>>> m_SpareInstances;
    std::uint64_t m_PoolClears = 0;
    // The script path of the last miss and its relative part.
    std::string m_ScriptFile;
    std::string m_ScriptPath;
    std::vector<std::shared_ptr<ISkillProduct>> m_SkillProducts;
    std::vector<RunningSkillKey> m_TickRemoveObj;
    // Inside Tick: a stop then leaves the map only after the traversal.
    bool m_IsTicking = false;
};
