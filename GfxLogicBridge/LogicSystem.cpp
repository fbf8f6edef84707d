/*
 * Carries what happens to game objects on the graphics side over to the logic, by two paths. State
 * such as position, facing and animation flags is written straight into the object's shared
 * record, where the logic can read it at once. Events such as hits, skill presses and summons are
 * queued as calls on the installed receiver and run later on the logic thread. Both paths start by
 * looking up the record of the engine object; where there is none, the report is dropped, with a
 * log line in some methods and silently in others. The log helpers at the top serve these methods
 * and outside callers.
 */
#include "GfxLogicBridge/LogicSystem.h"

#include <atomic>
#include <numbers>
#include <type_traits>

#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/NotificationReceiver.h"
#include "Platform/Engine/Core/GameObject.h"

namespace {
// Lets the "can't find object" lines be written for a null object too, which then shows as an
// empty name.
std::string NameOf(const Engine::GameObject* obj) { return obj ? obj->Name() : std::string(); }

// The null test has to come first, since IsDestroyed is called through the pointer.
bool IsPresent(const Engine::GameObject* obj) { return obj && !obj->IsDestroyed(); }

// The values a change flag announces are stored plainly and the flag is
// stored with release, so that the logic, which reads the flag first, reads
// them as they were when it was raised.  Each store in the order of the
// whole program would wait for the record's cache line at every field, for
// every character an impact moves each frame.
void StorePosition(SharedGameObjectInfo& info, float x, float y, float z)
{
    // Relaxed stores give no order of their own: a caller must raise DataChangedByGfx with a
    // release store after this, or the logic could see the flag with old coordinates.
    info.X.store(x, std::memory_order_relaxed);
    info.Y.store(y, std::memory_order_relaxed);
    info.Z.store(z, std::memory_order_relaxed);
}

// The result is empty when the object has no record, so each caller tests it before use. Holding
// the shared pointer keeps the record alive until the report is done, even if it is dropped
// elsewhere meanwhile.
std::shared_ptr<SharedGameObjectInfo> RecordOf(const Engine::GameObject* obj)
{
    return GfxSystem::Instance().Objects().GetGameObjectInfoByObj(obj);
}

// Queues one operation of a group of the installed receiver; without one,
// the log says which report found no receiver.
template <class Group, class... P, class... U>
void QueueNotification(void (Group::*method)(P...), const char* name, U&&... values)
{
    // Group is deduced from the method pointer, so this rejects a method of a class that is not
    // part of the receiver. P and U are separate packs because the values passed need not have
    // exactly the parameter types, such as a const string reference for a string parameter.
    static_assert(std::is_base_of_v<Group, IGameLogicNotification>);
    IGameLogicNotification* notification = NotificationReceiver(GfxSystem::Instance().GameLogicNotification(), name);
    if (!notification)
        return;
    // The method belongs to one base of the receiver, so the pointer is converted to that base
    // before binding. What gets bound is a raw pointer: the receiver must outlive the calls still
    // in the queue.
    Group* group = notification;
    BoundCall call(group, method, name, std::forward<U>(values)...);
    GfxSystem::Instance().QueueLogicCall(call);
}
}

void LogicSystem::SendStoryMessage(const std::string& msgId, ObjectArray args)
{
    QueueNotification(&IStoryNotification::OnGfxSendStoryMessage, "OnGfxSendStoryMessage", msgId, std::move(args));
}

const MissionConfig* LogicSystem::GetMissionDataById(int id)
{
    return MissionConfigProvider::Instance().GetDataById(id);
}

const ItemConfig* LogicSystem::GetItemDataById(int id) { return ItemConfigProvider::Instance().GetDataById(id); }

// The text is formatted here, in the caller, so it shows the values as they were at the time of
// the call.
void LogicSystem::GfxLog(std::string_view format, const ObjectArray& args) { WriteGfxLine(StringFormat(format, args)); }

void LogicSystem::WriteGfxLine(std::string text)
{
    // The finished line travels as the argument of "{0}": a brace in it is text.
    GfxSystem::Instance().CallGfxLog("{0}", text);
}

void LogicSystem::LogicLog(std::string_view format, const ObjectArray& args) { WriteLogicLine(false, format, args); }

void LogicSystem::LogicErrorLog(std::string_view format, const ObjectArray& args)
{
    WriteLogicLine(true, format, args);
}

// Shared by both logic logs. isError picks the log type and the default tag; a tag already in the
// text stays as it is and does not change the type.
void LogicSystem::WriteLogicLine(bool isError, std::string_view format, const ObjectArray& args)
{
    std::string text;
    // Without arguments the format is taken as plain text, so braces in it, as in a dumped table,
    // are neither replaced nor able to raise a format error.
    if (args.empty()) {
        text = format;
    } else {
        // A format that does not fit its arguments must not throw into the code that only wanted
        // to log. The line is still written, with the raw format and the reason, so the message is
        // not lost.
        try {
            text = StringFormat(format, args);
        } catch (const std::exception& e) {
            text = std::string(format) + " (not formatted: " + e.what() + ")";
        }
    }
    // Texts such as "[Error]:Exception:{0}\n{1}" carry their tag already.
    const std::string_view tag = isError ? "[Error]:" : "[Info]:";
    // For an error, "load {0}" with 7 becomes "[Error]:load 7", while "[Warn]:load 7" is kept
    // unchanged.
    if (!text.starts_with("[Error]:") && !text.starts_with("[Info]:") && !text.starts_with("[Warn]:"))
        text.insert(0, tag);
    LogSystem::Output(isError ? Log_Type::LT_Error : Log_Type::LT_Info, text);
}

float LogicSystem::RadianToDegree(float dir)
{
    // The product is rounded to float before the division in double, so regrouping the formula can
    // change the last digits. The angle is not wrapped: -pi gives about -180 and 4 pi about 720.
    const float scaled = dir * 180.0f;
    return static_cast<float>(static_cast<double>(scaled) / std::numbers::pi);
}

// ---- Reports of the graphics side ----

void LogicSystem::NotifyGfxAnimationStart(Engine::GameObject* obj, bool isSkill)
{
    auto info = RecordOf(obj);
    if (!info) {
        GfxLog("NotifyGfxAnimationStart:{0}, can't find object !", NameOf(obj));
        return;
    }
    // Skill and impact have separate flags, so the end of one animation does not clear the other
    // while both are running. NotifyGfxAnimationFinish must get the same isSkill as the start it
    // closes.
    if (isSkill)
        info->IsSkillGfxAnimation = true;
    else
        info->IsImpactGfxAnimation = true;
}

void LogicSystem::NotifyGfxAnimationFinish(Engine::GameObject* obj, bool isSkill)
{
    auto info = RecordOf(obj);
    if (!info) {
        GfxLog("NotifyGfxAnimationFinish:{0}, can't find object !", NameOf(obj));
        return;
    }
    if (isSkill)
        info->IsSkillGfxAnimation = false;
    else
        info->IsImpactGfxAnimation = false;
}

void LogicSystem::NotifyGfxMoveSync(Engine::GameObject* obj, bool sync)
{
    // The record holds the opposite sense: sync true clears notSycnMove and sync false sets it. An
    // object without a record is skipped without a log line.
    if (auto info = RecordOf(obj))
        info->notSycnMove = !sync;
}

void LogicSystem::NotifyGfxMoveControlStart(Engine::GameObject* obj, int id, bool isSkill)
{
    auto info = RecordOf(obj);
    if (!info) {
        GfxLog("NotifyGfxMoveControlStart:{0}, can't find object !", NameOf(obj));
        return;
    }
    // An impact takes over both moving and turning, whereas a skill takes only the move here. The
    // flags are set at once in the calling thread, so they are already up when the queued report
    // below reaches the logic.
    if (isSkill) {
        info->IsSkillGfxMoveControl = true;
    } else {
        info->IsImpactGfxMoveControl = true;
        info->IsImpactGfxRotateControl = true;
    }
    // The logic id is read now and travels as a number, so the queued call does not depend on the
    // record or the engine object still existing when it runs.
    QueueNotification(&IHitNotification::OnGfxControlMoveStart, "OnGfxControlMoveStart", info->m_LogicObjectId.load(),
                      id, isSkill);
}

void LogicSystem::NotifyGfxMoveControlFinish(Engine::GameObject* obj, int, bool isSkill)
{
    auto info = RecordOf(obj);
    if (!info) {
        GfxLog("NotifyGfxMoveControlFinish:{0}, can't find object !", NameOf(obj));
        return;
    }
    // Both flags of the chosen pair are cleared, including the skill's rotate flag, which
    // NotifyGfxMoveControlStart does not raise. The finish is visible only through these flags; no
    // report is queued, and the id argument is not used.
    if (isSkill) {
        info->IsSkillGfxMoveControl = false;
        info->IsSkillGfxRotateControl = false;
    } else {
        info->IsImpactGfxMoveControl = false;
        info->IsImpactGfxRotateControl = false;
    }
}

void LogicSystem::NotifyGfxUpdatePosition(Engine::GameObject* obj, float x, float y, float z)
{
    auto info = RecordOf(obj);
    if (!info) {
        GfxLog("NotifyGfxUpdatePosition:{0} {1} {2} {3}, can't find object !", NameOf(obj), x, y, z);
        return;
    }
    // Only the position changes; FaceDir keeps its earlier value. The flag goes up last so that it
    // covers all three coordinates.
    StorePosition(*info, x, y, z);
    info->DataChangedByGfx.store(true, std::memory_order_release);
}

void LogicSystem::NotifyGfxUpdatePosition(Engine::GameObject* obj, float x, float y, float z, float rx, float ry,
                                          float rz)
{
    auto info = RecordOf(obj);
    if (!info) {
        GfxLog("NotifyGfxUpdatePosition:{0} {1} {2} {3} {4} {5} {6}, can't find object !", NameOf(obj), x, y, z, rx, ry,
               rz);
        return;
    }
    // Of the three angles only ry, the turn about the vertical axis, is kept; rx and rz appear
    // just in the log line above. FaceDir has to be stored before the flag, because
    // DataChangedByGfx announces it together with the position.
    info->FaceDir.store(ry, std::memory_order_relaxed);
    StorePosition(*info, x, y, z);
    info->DataChangedByGfx.store(true, std::memory_order_release);
}

void LogicSystem::NotifyGfxChangedWantDir(Engine::GameObject* obj, float ry)
{
    auto info = RecordOf(obj);
    if (!info) {
        GfxLog("NotifyGfxUpdatePosition:{0} {1}, can't find object !", NameOf(obj), ry);
        return;
    }
    // The value goes in before its flag. These plain assignments use the strictest memory order,
    // which includes the release that the flag needs. The current facing, FaceDir, is left alone.
    info->WantFaceDir = ry;
    info->WantDirChangedByGfx = true;
}

void LogicSystem::NotifyGfxUpdatePositionAndDir(Engine::GameObject* obj, float x, float y, float z, float rx, float ry,
                                                float rz)
{
    auto info = RecordOf(obj);
    if (!info) {
        GfxLog("NotifyGfxUpdatePositionAndDir:{0} {1} {2} {3} {4} {5} {6}, can't find object !", NameOf(obj), x, y, z,
               rx, ry, rz);
        return;
    }
    // Two flags announce two sets of values, and each is raised after its own set: position and
    // FaceDir first, then WantFaceDir. The same ry goes into both directions, so with ry 1.5 the
    // object faces 1.5 and also wants to face 1.5.
    StorePosition(*info, x, y, z);
    info->FaceDir.store(ry, std::memory_order_relaxed);
    info->DataChangedByGfx.store(true, std::memory_order_release);
    info->WantFaceDir.store(ry, std::memory_order_relaxed);
    info->WantDirChangedByGfx.store(true, std::memory_order_release);
}

void LogicSystem::NotifyGfxHitTarget(Engine::GameObject* src, int impactId, Engine::GameObject* target, int hitCount,
                                     int skillId, int duration, float srcPosX, float srcPosY, float srcPosZ,
                                     float srcDir, std::int64_t hit_count_id)
{
    auto srcInfo = RecordOf(src);
    auto targetInfo = RecordOf(target);
    // A hit needs the logic ids of both sides, so one missing record is enough to drop it.
    if (!srcInfo || !targetInfo) {
        GfxLog("NotifyGfxHitTarget:{0} {1} {2} {3}, can't find object !", NameOf(src), impactId, NameOf(target),
               hitCount);
        return;
    }
    // This handler runs right here, in the calling thread and before the hit is queued, so it must
    // not count on the logic having handled the hit. Its outcome is not consulted: the report
    // follows either way.
    if (!targetInfo->HandleEventCheckHitCanRelease.IsEmpty())
        targetInfo->HandleEventCheckHitCanRelease(src, impactId);
    QueueNotification(&IHitNotification::OnGfxHitTarget, "OnGfxHitTarget", srcInfo->m_LogicObjectId.load(), impactId,
                      targetInfo->m_LogicObjectId.load(), hitCount, skillId, duration, srcPosX, srcPosY, srcPosZ,
                      srcDir, hit_count_id);
}

void LogicSystem::NotifyGfxStopImpact(Engine::GameObject* src, int impactId, Engine::GameObject* target)
{
    // Stopping an impact on an object that is already gone is treated as normal, so this returns
    // without a log line, as does a missing record below.
    if (!IsPresent(src) || !IsPresent(target))
        return;
    auto srcInfo = RecordOf(src);
    auto targetInfo = RecordOf(target);
    if (!srcInfo || !targetInfo)
        return;
    // Only the target's id is sent, since the impact runs on the target. The source still has to
    // be present and have a record for the stop to go out.
    QueueNotification(&IHitNotification::OnGfxStopImpact, "OnGfxStopImpact", targetInfo->m_LogicObjectId.load(),
                      impactId);
}

void LogicSystem::NotifyGfxStartSkill(Engine::GameObject* obj, SkillCategory category, float x, float y, float z)
{
    // A destroyed caster is skipped quietly, while a living one without a record is logged,
    // because only the second case is unexpected.
    if (!IsPresent(obj))
        return;
    auto info = RecordOf(obj);
    if (!info) {
        GfxLog("NotifyGfxStartSkill:{0} {1}, can't find object !", NameOf(obj), category);
        return;
    }
    // Start and break share OnGfxSkillPress and differ in the action: Push here, with the given
    // point, and Break in NotifyGfxBreakSkill, without one.
    QueueNotification(&ISkillNotification::OnGfxSkillPress, "OnGfxSkillPress",
                      SkillPress::Skill(SkillPress::Action::Push, info->m_LogicObjectId.load(), category,
                                        ScriptRuntime::Vector3(x, y, z)));
}

void LogicSystem::NotifyGfxBreakSkill(Engine::GameObject* obj, SkillCategory category)
{
    if (!IsPresent(obj))
        return;
    auto info = RecordOf(obj);
    if (!info) {
        GfxLog("NotifyGfxBreakSkill:{0} {1}, can't find object !", NameOf(obj), category);
        return;
    }
    QueueNotification(&ISkillNotification::OnGfxSkillPress, "OnGfxSkillPress",
                      SkillPress::Skill(SkillPress::Action::Break, info->m_LogicObjectId.load(), category));
}

void LogicSystem::NotifyGfxStopSkill(Engine::GameObject* obj, int skillId)
{
    if (!IsPresent(obj))
        return;
    auto info = RecordOf(obj);
    if (!info) {
        GfxLog("NotifyGfxStopSkill:{0} {1}, can't find object !", NameOf(obj), skillId);
        return;
    }
    // Unlike a break, which names a slot by category, a stop names the skill by its id and has its
    // own operation.
    QueueNotification(&ISkillNotification::OnGfxStopSkill, "OnGfxStopSkill", info->m_LogicObjectId.load(), skillId);
}

void LogicSystem::NotifyGfxStartAttack(Engine::GameObject* obj, float x, float y, float z)
{
    // From here on, most reports drop an object without a record silently and do not test for a
    // destroyed one: the record alone decides whether the report is sent.
    if (auto info = RecordOf(obj))
        QueueNotification(&ISkillNotification::OnGfxStartAttack, "OnGfxStartAttack", info->m_LogicObjectId.load(), x, y,
                          z);
}

void LogicSystem::NotifyGfxStopAttack(Engine::GameObject* obj)
{
    if (auto info = RecordOf(obj))
        QueueNotification(&ISkillNotification::OnGfxStopAttack, "OnGfxStopAttack", info->m_LogicObjectId.load());
}

void LogicSystem::NotifyGfxSkillBreakSection(Engine::GameObject* obj, int skillid, int breaktype, int starttime,
                                             int endtime, bool isinterrupt, const std::string& skillmessage)
{
    // The arguments after the logic id are passed on unchecked and must stay in the order of
    // OnGfxSkillBreakSection. Several neighbours are plain ints, so swapping two of them would
    // still compile.
    if (auto info = RecordOf(obj))
        QueueNotification(&ISkillNotification::OnGfxSkillBreakSection, "OnGfxSkillBreakSection",
                          info->m_LogicObjectId.load(), skillid, breaktype, starttime, endtime, isinterrupt,
                          skillmessage);
}

void LogicSystem::NotifyGfxRemoveSkillBreakSection(Engine::GameObject* obj, int skillid, int breaktype)
{
    if (auto info = RecordOf(obj))
        QueueNotification(&ISkillNotification::OnGfxRemoveSkillBreakSection, "OnGfxRemoveSkillBreakSection",
                          info->m_LogicObjectId.load(), skillid, breaktype);
}

void LogicSystem::NotifyGfxSetCrossFadeTime(Engine::GameObject* obj, const std::string& fadeTargetAnim, float fadeTime)
{
    if (auto info = RecordOf(obj))
        QueueNotification(&ISkillNotification::OnGfxSetCrossFadeTime, "OnGfxSetCrossFadeTime",
                          info->m_LogicObjectId.load(), fadeTargetAnim, fadeTime);
}

void LogicSystem::NotifyGfxAddLockInputTime(Engine::GameObject* obj, SkillCategory category, float lockinputtime)
{
    if (auto info = RecordOf(obj))
        QueueNotification(&ISkillNotification::OnGfxAddLockInputTime, "OnGfxAddLockInputTime",
                          info->m_LogicObjectId.load(), category, lockinputtime);
}

void LogicSystem::NotifyGfxSummonNpc(Engine::GameObject* obj, int owner_skillid, int npc_type_id,
                                     const std::string& model, int skillid, int ailogicid, bool followsummonerdead,
                                     float pos_x, float pos_y, float pos_z, const std::string& aiparamstr,
                                     int signforskill, bool isSimulate, int ownerTargetId)
{
    // obj is the summoner, and its logic id becomes owner_id; without a record nothing is
    // summoned. ownerTargetId is passed through as given, so it must already be a logic id.
    if (auto info = RecordOf(obj))
        QueueNotification(&IObjectLifeNotification::OnGfxSummonNpc, "OnGfxSummonNpc", info->m_LogicObjectId.load(),
                          owner_skillid, npc_type_id, model, skillid, ailogicid, followsummonerdead, pos_x, pos_y,
                          pos_z, aiparamstr, signforskill, isSimulate, ownerTargetId);
}

void LogicSystem::NotifyGfxDestroyObj(Engine::GameObject* obj)
{
    // This only asks the logic to destroy the object. The engine object and its record are not
    // touched here.
    if (auto info = RecordOf(obj))
        QueueNotification(&IObjectLifeNotification::OnGfxDestroyObj, "OnGfxDestroyObj", info->m_LogicObjectId.load());
}

void LogicSystem::NotifyGfxDestroySummonObject(Engine::GameObject* obj)
{
    if (auto info = RecordOf(obj))
        QueueNotification(&IObjectLifeNotification::OnGfxDestroySummonObject, "OnGfxDestroySummonObject",
                          info->m_LogicObjectId.load());
}

void LogicSystem::NotifyGfxSetObjLifeTime(Engine::GameObject* obj, std::int64_t life_remain_time)
{
    if (auto info = RecordOf(obj))
        QueueNotification(&IObjectLifeNotification::OnGfxSetObjLifeTime, "OnGfxSetObjLifeTime",
                          info->m_LogicObjectId.load(), life_remain_time);
}

void LogicSystem::NotifyGfxSimulateMove(Engine::GameObject* obj)
{
    if (auto info = RecordOf(obj))
        QueueNotification(&IObjectLifeNotification::OnGfxSimulateMove, "OnGfxSimulateMove",
                          info->m_LogicObjectId.load());
}

void LogicSystem::NotifyGfxChangeSkillControlMode(Engine::GameObject* obj, SkillControlMode mode)
{
    if (auto info = RecordOf(obj))
        QueueNotification(&ISkillNotification::OnGfxChangeSkillControlMode, "OnGfxChangeSkillControlMode",
                          info->m_LogicObjectId.load(), mode);
}

void LogicSystem::NotifyGfxForbidNextSkill(int LogicId)
{
    // The caller already has the logic id, so there is no record to look up and nothing is checked
    // here; the receiver has to cope with an id whose object is gone.
    QueueNotification(&ISkillNotification::OnGfxForbidNextSkill, "OnGfxForbidNextSkill", LogicId);
}

void LogicSystem::NotifyGfxSonsReleaseSkill(Engine::GameObject* obj, int signskill, int skillid, int targetId)
{
    // obj is the owner of the summoned objects, not one of them: its id is sent as owner_id.
    // targetId goes through unchanged and must be a logic id.
    if (auto info = RecordOf(obj))
        QueueNotification(&ISkillNotification::OnGfxSonsReleaseSkill, "OnGfxSonsReleaseSkill",
                          info->m_LogicObjectId.load(), signskill, skillid, targetId);
}
