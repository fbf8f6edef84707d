/*
 * Joins the bridge's parts into one instance and drives them once a frame. Static entry points
 * forward to that instance; work for the main thread is posted to the action queue, which TickImpl
 * runs as its last step. Events for the logic go the other way, through the logic invoker's queue,
 * and are published when that queue runs them. Release empties parts but keeps the instance, so
 * pointers bound into posted calls stay valid.
 */
#include "GfxLogicBridge/GfxSystem.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Profiler.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"

GfxSystem& GfxSystem::Instance()
{
    static GfxSystem s_Instance;
    return s_Instance;
}

GfxSystem::GfxSystem() = default;

// This can happen in the middle of a tick, when a step ends the launch. TickImpl then carries on
// with the emptied parts, so each must still be usable after its Reset.
void GfxSystem::ReleaseImpl()
{
    GfxLogRouter::FlushResolved();
    m_Channels.Reset();
    m_Actions.Reset();
    m_Objects.Reset();
    m_MechaDeath.Reset();
    m_Logic.Reset();
    m_Log.Reset();
    m_Loading.Reset();
    m_Input.Reset();
    m_Terrain.Reset();
}

// Goes beyond a release: both channels are set to run in the logic thread and the report clock is
// reset as well.
void GfxSystem::ResetForTests()
{
    ReleaseImpl();
    m_Channels.ForLogic().SetRunInLogicThread(true);
    m_Channels.ForGfx().SetRunInLogicThread(true);
    m_Actions.ResetReportClock();
}

// ---- Start-up ----

void GfxSystem::Init() { Instance().m_Channels.Init(); }

void GfxSystem::Release() { Instance().ReleaseImpl(); }

void GfxSystem::SetLogicInvoker(IActionQueue* invoker) { Instance().m_Logic.SetInvoker(invoker); }

void GfxSystem::SetLogicLogCallback(MyAction<bool, std::string, ObjectArray> callback)
{
    Instance().m_Log.SetLogicLogCallback(std::move(callback));
}

void GfxSystem::SetGameLogicNotification(IGameLogicNotification* notification)
{
    Instance().m_Logic.SetNotification(notification);
}

// ---- The tick ----

void GfxSystem::Tick()
{
    Engine::ProfilerSection section("GfxSystem.Tick");
    Instance().TickImpl();
}

// The order matters. Actions run last, so what the earlier steps post can still run in this tick,
// whereas a change made by an action meets HandleSync only in the next one.
void GfxSystem::TickImpl()
{
    GfxLogRouter::ShowResolved();
    // The report line is written directly instead of being posted, as this is already the main
    // thread and posting would add to the queue being reported on.
    m_Actions.Report(TimeUtility::GetLocalMilliseconds(),
                     MyAction<std::string>([this](const std::string& line) { GfxLogImpl(line); }));
    {
        Engine::ProfilerSection section("GfxSystem.HandleSync");
        HandleSync();
    }
    {
        Engine::ProfilerSection section("GfxSystem.HandleInput");
        m_Input.HandleInput();
    }
    {
        Engine::ProfilerSection section("GfxSystem.HandleLoadingProgress");
        m_Loading.HandleLoadingProgress();
    }
    {
        Engine::ProfilerSection section("ResourceManager.Tick");
        ResourceManager::Instance().Tick();
    }
    {
        Engine::ProfilerSection section("GfxSystem.HandleActions");
        // The earlier steps may have released the bridge: the queue run is the current one.
        m_Actions.RunActions();
    }
}

// ---- Posting ----

void GfxSystem::QueueGfxAction(const MyAction<>& action)
{
    // The action is copied into shared ownership, so the caller's own may go away before the queue
    // runs it.
    QueueGfxActionWithDelegation(std::make_shared<const MyAction<>>(action), ObjectArray{});
}

void GfxSystem::QueueGfxActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args)
{
    Instance().m_Actions.Post(std::move(action), std::move(args));
}

void GfxSystem::PublishGfxEvent(const std::string& evt, const std::string& group, ObjectArray args)
{
    Post<&GfxSystem::PublishGfxEventImpl>("PublishGfxEventImpl", evt, group, std::move(args));
}

void GfxSystem::PublishGfxEventImpl(const std::string& evt, const std::string& group, ObjectArray args)
{
    m_Channels.ForGfx().Publish(evt, group, args);
}

void GfxSystem::PublishLogicEvent(const std::string& evt, const std::string& group, ObjectArray args)
{
    // Read once, so that the test and the call below use the same pointer. Without an invoker the
    // event is dropped silently.
    IActionQueue* invoker = m_Logic.Invoker();
    if (!invoker)
        return;
    // Bound on the first publication and shared by later ones; only the arguments differ from call
    // to call.
    static const std::shared_ptr<const IDelegate> action =
        GfxPostedCall::Bind(&Instance(), &GfxSystem::PublishLogicEventImpl, "PublishLogicEventImpl");
    // The boxes must match the parameters of PublishLogicEventImpl in order and type. The event's
    // own arguments travel as one box, not spread out beside the names.
    invoker->QueueActionWithDelegation(action, ObjectArray{std::any(evt), std::any(group), std::any(std::move(args))});
}

void GfxSystem::PublishLogicEventImpl(std::string evt, std::string group, ObjectArray args)
{
    m_Channels.ForLogic().Publish(evt, group, args);
}

// ---- Log routing ----

void GfxSystem::GfxLog(std::string_view format, const ObjectArray& args)
{
    PostLogLine(StringFormat(format, args), false);
}

void GfxSystem::GfxErrorLog(std::string_view format, const ObjectArray& args)
{
    PostLogLine(StringFormat(format, args), true);
}

void GfxSystem::GfxLogLine(std::string_view line) { Post<&GfxSystem::GfxLogImpl>("GfxLogImpl", line); }

void GfxSystem::GfxErrorLogLine(std::string_view line) { Post<&GfxSystem::GfxErrorLogImpl>("GfxErrorLogImpl", line); }

// Normal and error lines go through the same queue, so they keep their order relative to each
// other.
void GfxSystem::PostLogLine(std::string text, bool isError)
{
    if (isError)
        Post<&GfxSystem::GfxErrorLogImpl>("GfxErrorLogImpl", std::move(text));
    else
        Post<&GfxSystem::GfxLogImpl>("GfxLogImpl", std::move(text));
}

// Writes at once, so this line can appear before lines that were posted earlier and still wait in
// the queue.
void GfxSystem::CallGfxLog(std::string_view format, const ObjectArray& args) { GfxLogImpl(StringFormat(format, args)); }

void GfxSystem::CallGfxErrorLog(std::string_view format, const ObjectArray& args)
{
    GfxErrorLogImpl(StringFormat(format, args));
}

// ---- Per-frame sync ----

void GfxSystem::HandleSync()
{
    // Time spent loading is not made up: the first sync afterwards gets just that frame's delta.
    if (m_Loading.IsLoading())
        return;
    m_MechaDeath.UpdateDeadObject();
    m_Scene.SyncEntries(Engine::Time::DeltaTime());
}

// ---- Helpers ----

float GfxSystem::RadianToDegree(float dir)
{
    // Computed in double and rounded to float once, at the end.
    return static_cast<float>(static_cast<double>(dir) * 180.0 / std::numbers::pi);
}

// Corrects by one turn at most: 270 becomes -90 and -200 becomes 160, while 180 and -180 stay as
// they are. The result lies within -180 to 180 only for inputs from -540 to 540.
float GfxSystem::FixAngle(float angle)
{
    if (angle > 180.0f)
        return angle - 360.0f;
    if (angle < -180.0f)
        return angle + 360.0f;
    return angle;
}

Engine::Vector3 GfxSystem::FixVector3Angle(float vAngle_x, float vAngle_y, float vAngle_z)
{
    return {FixAngle(vAngle_x), FixAngle(vAngle_y), FixAngle(vAngle_z)};
}

bool GfxSystem::IsSameVector(const Engine::Vector3& a, const Engine::Vector3& b)
{
    // The tolerance applies to each axis separately, not to the distance. A NaN makes the
    // comparison false, so such a vector does not even equal itself.
    auto same = [](float x, float y) { return std::fabs(x - y) < 0.0001f; };
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

// Depth first: the parent's own Find is tried, then each child's whole subtree in turn. A deep
// match under an earlier child therefore wins over a shallow one under a later child, and a miss
// visits the entire tree.
Engine::Transform* GfxSystem::FindChildRecursive(Engine::Transform* parent, std::string_view bonePath)
{
    if (!parent)
        return nullptr;
    if (Engine::Transform* found = parent->Find(bonePath))
        return found;
    for (Engine::Transform* child : parent->Children()) {
        if (Engine::Transform* found = FindChildRecursive(child, bonePath))
            return found;
    }
    return nullptr;
}
