#pragma once
// The static facade through which engine-side code (windows, input, the
// graphic skill and impact system, loading screens, the root object) reaches
// the logic and the bridge.  It holds no state.
//
// The queuing operations may be called from any thread; everything else is
// for the main thread.  The NotifyGfx members report what the graphics side
// did to a scene object: they write its shared record and queue the matching
// notification onto the logic thread, with the record's logic id in place of
// the scene object.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GestureArgs.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/IGameLogicNotification.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"

namespace Engine {
class GameObject;
class Transform;
}
class MissionConfig;
class ItemConfig;

class LogicSystem {
public:
    // ---- Calls queued onto the logic thread ----
    static void QueueLogicActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args)
    {
        GfxSystem::Instance().QueueLogicActionWithDelegation(std::move(action), std::move(args));
    }
    template <class R, class... A>
    static void QueueLogicActionWithDelegation(const Delegate<R, A...>& action, ObjectArray args)
    {
        GfxSystem::Instance().QueueLogicActionWithDelegation(action, std::move(args));
    }
    template <class... T>
    requires(sizeof...(T) > 0) static void QueueLogicAction(const MyAction<T...>& action,
                                                            std::type_identity_t<T>... args)
    {
        if (!GfxSystem::Instance().LogicInvoker())
            return;
        QueueLogicActionWithDelegation(action, ObjectArray{std::any(std::move(args))...});
    }
    template <class... A, class... P>
    static void PublishLogicEvent(const LogicTopic<A...>& topic, P&&... values)
    {
        GfxSystem::Instance().PublishLogicEvent(topic, std::forward<P>(values)...);
    }
    // By name: only for events named at run time (story scripts, the room
    // relay); the system's own topics go through the catalogue.
    static void PublishLogicEvent(const std::string& evt, const std::string& group, ObjectArray args = {})
    {
        GfxSystem::Instance().PublishLogicEvent(evt, group, std::move(args));
    }
    static void SendStoryMessage(const std::string& msgId, ObjectArray args = {});

    // ---- The graphics channel ----
    static GfxEventChannel& EventChannelForGfx() { return GfxSystem::Instance().EventChannelForGfx(); }

    // ---- Look-ups ----
    static Engine::GameObject* GetGameObject(int id) { return GfxSystem::Instance().Objects().GetGameObject(id); }
    static std::shared_ptr<SharedGameObjectInfo> GetSharedGameObjectInfo(int id)
    {
        return GfxSystem::Instance().Objects().GetSharedGameObjectInfo(id);
    }
    static std::shared_ptr<SharedGameObjectInfo> GetSharedGameObjectInfo(const Engine::GameObject* obj)
    {
        return GfxSystem::Instance().Objects().GetSharedGameObjectInfo(obj);
    }
    static int GetGameObjectId(const Engine::GameObject* obj)
    {
        return GfxSystem::Instance().Objects().GetGameObjectId(obj);
    }
    static bool ExistGameObject(const Engine::GameObject* obj)
    {
        return GfxSystem::Instance().Objects().ExistGameObject(obj);
    }
    static Engine::GameObject* PlayerSelf() { return GfxSystem::Instance().Objects().PlayerSelf(); }
    static std::shared_ptr<SharedGameObjectInfo> PlayerSelfInfo()
    {
        return GfxSystem::Instance().Objects().PlayerSelfInfo();
    }
    static const MissionConfig* GetMissionDataById(int id);
    static const ItemConfig* GetItemDataById(int id);
    static float SampleTerrainHeight(float x, float z) { return GfxSystem::Instance().SampleTerrainHeight(x, z); }
    static Engine::Transform* FindChildRecursive(Engine::Transform* parent, std::string_view bonePath)
    {
        return GfxSystem::FindChildRecursive(parent, bonePath);
    }

    // ---- Loading state ----
    static void SetLoadingBarScene(std::string name)
    {
        GfxSystem::Instance().Loading().SetLoadingBarScene(std::move(name));
    }
    static void BeginLoading() { GfxSystem::Instance().Loading().BeginLoading(); }
    static void EndLoading() { GfxSystem::Instance().Loading().EndLoading(); }
    static void UpdateLoadingProgress(float progress)
    {
        GfxSystem::Instance().Loading().UpdateLoadingProgress(progress);
    }
    static void UpdateLoadingTip(std::string tip) { GfxSystem::Instance().Loading().UpdateLoadingTip(std::move(tip)); }
    static void UpdateRandomLoadingTip() { GfxSystem::Instance().Loading().UpdateRandomLoadingTip(); }
    static void UpdateVersinoInfo(std::string info)
    {
        GfxSystem::Instance().Loading().UpdateVersionInfo(std::move(info));
    }
    static float GetLoadingProgress() { return GfxSystem::Instance().Loading().GetLoadingProgress(); }
    static std::string GetLoadingTip() { return GfxSystem::Instance().Loading().GetLoadingTip(); }
    static std::string GetVersionInfo() { return GfxSystem::Instance().Loading().GetVersionInfo(); }
    static AfterLoadSceneDelegation OnAfterLoadScene() { return GfxSystem::Instance().Loading().OnAfterLoadScene(); }
    static void SetOnAfterLoadScene(AfterLoadSceneDelegation handler)
    {
        GfxSystem::Instance().Loading().SetOnAfterLoadScene(std::move(handler));
    }

    // ---- Logging, conversion and input stores ----
    // Engine-side lines that must be written go through GfxLog instead.
    // The graphics side's entries into the logic log, at info and at error
    // level.  A text without arguments is written as it is; a format that
    // does not fit its arguments is written unformatted with the reason, so
    // a report from inside a catch never throws.  They write, rather than
    // drop their text: the graphics side's boundaries report caught
    // exceptions through them, and a silent sink would hide every such
    // failure.
    static void LogicLog(std::string_view format, const ObjectArray& args = {});
    static void LogicErrorLog(std::string_view format, const ObjectArray& args = {});
    template <class... A>
    requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, ObjectArray> ||
                                   ...)) static void LogicLog(std::string_view format, const A&... args)
    {
        LogicLog(format, MakeArgs(args...));
    }
    template <class... A>
    requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, ObjectArray> ||
                                   ...)) static void LogicErrorLog(std::string_view format, const A&... args)
    {
        LogicErrorLog(format, MakeArgs(args...));
    }
    // Formats once; the finished text is written as it is.
    static void GfxLog(std::string_view format, const ObjectArray& args = {});
    template <class... A>
    requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, ObjectArray> ||
                                   ...)) static void GfxLog(std::string_view format, const A&... args)
    {
        WriteGfxLine(StringFormat(format, args...));
    }
    static float RadianToDegree(float dir);
    static void SetIsLastHitUi(bool value) { GfxSystem::Instance().Input().SetIsLastHitUi(value); }
    static void SetJoystickInfo(const std::shared_ptr<GestureArgs>& args)
    {
        GfxSystem::Instance().Input().SetJoystickInfo(args);
    }
    static void FireGestureEvent(const std::shared_ptr<GestureArgs>& args)
    {
        GfxSystem::Instance().Input().OnGesture(args);
    }

    // ---- Reports of the graphics side (main thread) ----
    static void NotifyGfxAnimationStart(Engine::GameObject* obj, bool isSkill);
    static void NotifyGfxAnimationFinish(Engine::GameObject* obj, bool isSkill);
    static void NotifyGfxMoveSync(Engine::GameObject* obj, bool sync);
    static void NotifyGfxMoveControlStart(Engine::GameObject* obj, int id, bool isSkill);
    static void NotifyGfxMoveControlFinish(Engine::GameObject* obj, int id, bool isSkill);
    static void NotifyGfxUpdatePosition(Engine::GameObject* obj, float x, float y, float z);
    static void NotifyGfxUpdatePosition(Engine::GameObject* obj, float x, float y, float z, float rx, float ry,
                                        float rz);
    static void NotifyGfxChangedWantDir(Engine::GameObject* obj, float ry);
    static void NotifyGfxUpdatePositionAndDir(Engine::GameObject* obj, float x, float y, float z, float rx, float ry,
                                              float rz);
    static void NotifyGfxHitTarget(Engine::GameObject* src, int impactId, Engine::GameObject* target, int hitCount,
                                   int skillId, int duration, float srcPosX, float srcPosY, float srcPosZ, float srcDir,
                                   std::int64_t hit_count_id);
    static void NotifyGfxStopImpact(Engine::GameObject* src, int impactId, Engine::GameObject* target);
    static void NotifyGfxStartSkill(Engine::GameObject* obj, SkillCategory category, float x, float y, float z);
    static void NotifyGfxBreakSkill(Engine::GameObject* obj, SkillCategory category);
    static void NotifyGfxStopSkill(Engine::GameObject* obj, int skillId);
    static void NotifyGfxStartAttack(Engine::GameObject* obj, float x, float y, float z);
    static void NotifyGfxStopAttack(Engine::GameObject* obj);
    static void NotifyGfxSkillBreakSection(Engine::GameObject* obj, int skillid, int breaktype, int starttime,
                                           int endtime, bool isinterrupt, const std::string& skillmessage);
    static void NotifyGfxRemoveSkillBreakSection(Engine::GameObject* obj, int skillid, int breaktype);
    static void NotifyGfxSetCrossFadeTime(Engine::GameObject* obj, const std::string& fadeTargetAnim, float fadeTime);
    static void NotifyGfxAddLockInputTime(Engine::GameObject* obj, SkillCategory category, float lockinputtime);
    static void NotifyGfxSummonNpc(Engine::GameObject* obj, int owner_skillid, int npc_type_id,
                                   const std::string& model, int skillid, int ailogicid, bool followsummonerdead,
                                   float pos_x, float pos_y, float pos_z, const std::string& aiparamstr,
                                   int signforskill, bool isSimulate, int ownerTargetId);
    static void NotifyGfxDestroyObj(Engine::GameObject* obj);
    static void NotifyGfxDestroySummonObject(Engine::GameObject* obj);
    static void NotifyGfxSetObjLifeTime(Engine::GameObject* obj, std::int64_t life_remain_time);
    static void NotifyGfxSimulateMove(Engine::GameObject* obj);
    static void NotifyGfxChangeSkillControlMode(Engine::GameObject* obj, SkillControlMode mode);
    static void NotifyGfxForbidNextSkill(int LogicId);
    static void NotifyGfxSonsReleaseSkill(Engine::GameObject* obj, int signskill, int skillid, int targetId);

private:
    static void WriteGfxLine(std::string text);
    static void WriteLogicLine(bool isError, std::string_view format, const ObjectArray& args);
};
