#pragma once
// The logic side's receiver of the bridge's four notification groups (skills,
// hits, object life, story messages): what the main thread's skill scripts,
// hit reactions and input report.  The
// bridge queues each operation onto the logic thread, so every operation
// runs there, in the order reported; each one looks its characters up again
// and does nothing for an id that names none.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/IGameLogicNotification.h"

class ISkillController;
class NpcInfo;

class GameLogicNotification final : public IGameLogicNotification {
public:
    static GameLogicNotification& Instance();

    void OnGfxSendStoryMessage(std::string msgId, ObjectArray args) override;
    void OnGfxControlMoveStart(int objId, int id, bool isSkill) override;
    void OnGfxHitTarget(int id, int impactId, int targetId, int hitCount, int skillId, int duration, float x, float y,
                        float z, float dir, std::int64_t hit_count_id) override;
    void OnGfxMoveMeetObstacle(int id) override;
    void OnGfxSkillPress(SkillPress press) override;
    void OnGfxStopSkill(int id, int skillId) override;
    void OnGfxStartAttack(int id, float x, float y, float z) override;
    void OnGfxStopAttack(int id) override;
    void OnGfxSkillBreakSection(int objid, int skillid, int breaktype, int startime, int endtime, bool isinterrupt,
                                std::string skillmessage) override;
    void OnGfxStopImpact(int id, int impactId) override;
    void OnGfxSetCrossFadeTime(int id, std::string fadeTargetAnim, float crossTime) override;
    void OnGfxAddLockInputTime(int id, SkillCategory category, float lockinputtime) override;
    void OnGfxSummonNpc(int owner_id, int owner_skillid, int npc_type_id, std::string modelPrefab, int skillid,
                        int ailogicid, bool followsummonerdead, float x, float y, float z, std::string aiparamstr,
                        int signforskill, bool isSimulate, int ownerTargetId) override;
    void OnGfxDestroyObj(int id) override;
    void OnGfxDestroySummonObject(int id) override;
    void OnGfxSetObjLifeTime(int id, std::int64_t life_remaint_time) override;
    void OnGfxSimulateMove(int id) override;
    void OnGfxChangeSkillControlMode(int id, SkillControlMode mode) override;
    void OnGfxForbidNextSkill(int logicid) override;
    void OnGfxSonsReleaseSkill(int owner_id, int signskill, int skillid, int targetID) override;
    void OnGfxRemoveSkillBreakSection(int objid, int skillid, int breaktype) override;

    // A hit as the graphics side saw it: applied here, or left to the client
    // that is the authority for it.
    void OnGfxStartImpact(int sender, int impactId, int target, int skillId, int duration,
                          const ScriptRuntime::Vector3& srcPos, float dir, int hit_count, std::int64_t hit_count_id);

    // Creates a summoned NPC next to its owner (id below 1: the NPC manager
    // picks the id); none when the owner is not in the world.
    static NpcInfo* SummonNpc(int id, int owner_id, int owner_skillid, int npc_type_id, const std::string& modelPrefab,
                              int skillid, int ailogicid, bool followsummonerdead, float x, float y, float z,
                              const std::string& aiparamstr, int signforskill, bool isSimulate, bool is_start_skill,
                              int ownerTargetId);

    // The controller made for a summon, owned here until the summon goes.
    ISkillController* SummonController(int npcId) const;
    // Logic thread: drops every summon controller (a scene's end, tests).
    void Reset();

private:
    GameLogicNotification() = default;
    void ForgetSummonController(int npcId);

    std::unordered_map<int, std::unique_ptr<ISkillController>> m_SummonControllers;
};
