#pragma once
// The reports of the graphics side to the logic, in four groups: skills,
// hits and the moves they impose, the objects skills make and remove, and
// story messages.  The graphics side never calls them directly: each call is
// queued onto the logic thread and runs there, so an implementation may
// change logic state without locks.  Every object id is a logic id; an
// implementation must accept ids that no longer name an object.

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/SkillCategory.h"
#include "GfxLogicBridge/SkillPress.h"

// The enumerator's name ("kSkillA"), or the number for a value without one.
std::string ToString(SkillCategory category);
std::string ToString(SkillControlMode mode);
void AppendFormatted(std::string& out, SkillCategory value, std::string_view spec);
void AppendFormatted(std::string& out, SkillControlMode value, std::string_view spec);

// The player's skill input and what the skill scripts say about a running skill.
class ISkillNotification {
public:
    virtual ~ISkillNotification() = default;

    // Every skill button, key and gesture of the player: a character's slot or a robot's weapon.
    virtual void OnGfxSkillPress(SkillPress press) = 0;
    virtual void OnGfxStartAttack(int id, float x, float y, float z) = 0;
    virtual void OnGfxStopAttack(int id) = 0;
    virtual void OnGfxStopSkill(int id, int skillId) = 0;
    virtual void OnGfxSkillBreakSection(int id, int skillid, int breaktype, int startime, int endtime, bool isinterrupt,
                                        std::string skillmessage) = 0;
    virtual void OnGfxRemoveSkillBreakSection(int objid, int skillid, int breaktype) = 0;
    virtual void OnGfxSetCrossFadeTime(int id, std::string fadeTargetAnim, float crossTime) = 0;
    virtual void OnGfxAddLockInputTime(int id, SkillCategory category, float lockinputtime) = 0;
    virtual void OnGfxChangeSkillControlMode(int id, SkillControlMode mode) = 0;
    virtual void OnGfxForbidNextSkill(int id) = 0;
    virtual void OnGfxSonsReleaseSkill(int owner_id, int signskill, int skillid, int targetID) = 0;
    ISkillNotification& operator=(const ISkillNotification&) = default;
};

// Hits, and the moves that skills and hits take over or that meet an obstacle.
class IHitNotification {
public:
    virtual ~IHitNotification() = default;

    virtual void OnGfxHitTarget(int id, int impactId, int targetId, int hitCount, int skillId, int duration, float x,
                                float y, float z, float dir, std::int64_t hit_count_id) = 0;
    virtual void OnGfxStopImpact(int id, int impactId) = 0;
    virtual void OnGfxControlMoveStart(int objId, int id, bool isSkill) = 0;
    virtual void OnGfxMoveMeetObstacle(int id) = 0;
    IHitNotification& operator=(const IHitNotification&) = default;
};

// The objects that skills summon, time, copy the moves of and remove.
class IObjectLifeNotification {
public:
    virtual ~IObjectLifeNotification() = default;

    virtual void OnGfxSummonNpc(int owner_id, int owner_skill_id, int npc_type_id, std::string model, int skillid,
                                int ailogicid, bool followsummonerdead, float x, float y, float z,
                                std::string aiparamstr, int signforskill, bool isSimulate, int owner_targetId) = 0;
    virtual void OnGfxDestroyObj(int id) = 0;
    virtual void OnGfxDestroySummonObject(int id) = 0;
    virtual void OnGfxSetObjLifeTime(int id, std::int64_t life_remaint_time) = 0;
    virtual void OnGfxSimulateMove(int id) = 0;
    IObjectLifeNotification& operator=(const IObjectLifeNotification&) = default;
};

// The story messages of the windows (a dialog closed, a guide step).
class IStoryNotification {
public:
    virtual ~IStoryNotification() = default;

    virtual void OnGfxSendStoryMessage(std::string msgId, ObjectArray args) = 0;
    IStoryNotification& operator=(const IStoryNotification&) = default;
};

// The one receiver the logic side installs on the bridge; each report is
// queued through the group that declares it.
class IGameLogicNotification : public ISkillNotification,
                               public IHitNotification,
                               public IObjectLifeNotification,
                               public IStoryNotification {
public:
    ~IGameLogicNotification() override = default;
};
