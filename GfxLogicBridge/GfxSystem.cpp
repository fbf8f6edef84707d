#include "GfxLogicBridge/GfxSystem.h"

#include <numbers>
#include <utility>

#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/NotificationReceiver.h"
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

void GfxSystem::TickImpl()
{
    GfxLogRouter::ShowResolved();
    m_Actions.Report(TimeUtility::GetLocalMilliseconds(),
                     MyAction<std::string>([this](std::string line) { GfxLogImpl(std::move(line)); }));
    {
        Engine::ProfilerSection section("GfxSystem.HandleSync");
        HandleSync();
    }
    {
        Engine::ProfilerSection section("GfxSystem.HandleInput");
        HandleInput();
    }
    {
        Engine::ProfilerSection section("GfxSystem.HandleLoadingProgress");
        HandleLoadingProgress();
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

void GfxSystem::PublishGfxEventImpl(std::string evt, std::string group, ObjectArray args)
{
    m_Channels.ForGfx().Publish(evt, group, args);
}

void GfxSystem::PublishLogicEvent(const std::string& evt, const std::string& group, ObjectArray args)
{
    IActionQueue* invoker = m_Logic.Invoker();
    if (!invoker)
        return;
    static const std::shared_ptr<const IDelegate> action =
        BindImpl(&GfxSystem::PublishLogicEventImpl, "PublishLogicEventImpl");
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

void GfxSystem::PostLogLine(std::string text, bool isError)
{
    if (isError)
        Post<&GfxSystem::GfxErrorLogImpl>("GfxErrorLogImpl", std::move(text));
    else
        Post<&GfxSystem::GfxLogImpl>("GfxLogImpl", std::move(text));
}

void GfxSystem::CallGfxLog(std::string_view format, const ObjectArray& args) { GfxLogImpl(StringFormat(format, args)); }

void GfxSystem::CallGfxErrorLog(std::string_view format, const ObjectArray& args)
{
    GfxErrorLogImpl(StringFormat(format, args));
}

// ---- The player's own object ----

void GfxSystem::MarkPlayerSelf(int id) { Post<&GfxSystem::MarkPlayerSelfImpl>("MarkPlayerSelfImpl", id); }

void GfxSystem::MarkPlayerOther(int id) { Post<&GfxSystem::MarkPlayerOtherImpl>("MarkPlayerOtherImpl", id); }

void GfxSystem::ClearPlayerSelf() { Post<&GfxSystem::ClearPlayerSlef>("ClearPlayerSlef"); }

void GfxSystem::SetPlayerSelfVisible(bool visible)
{
    Post<&GfxSystem::SetPlayerSelfVisibleImpl>("SetPlayerSelfVisibleImpl", visible);
}

void GfxSystem::MarkPlayerSelfImpl(int id)
{
    std::shared_ptr<GameObjectInfo> entry = GetGameObjectInfo(id);
    if (!entry)
        return;
    m_Objects.SetPlayerSelf(entry);
    Engine::GameObject* obj = entry->Object();
    if (!obj)
        return;
    const int layer = Engine::LayerMask::NameToLayer("Player");
    if (layer >= 0)
        SetLayerWithSkinnedMesh(*obj, layer);
    const float maxBlood = entry->ObjectInfo ? entry->ObjectInfo->MaxBlood.load() : 0.0f;
    m_Channels.ForGfx().Publish(GfxTopics::GeOnMechaSelected, maxBlood);
}

void GfxSystem::MarkPlayerOtherImpl(int id)
{
    std::shared_ptr<GameObjectInfo> entry = GetGameObjectInfo(id);
    if (!entry)
        return;
    Engine::GameObject* obj = entry->Object();
    if (!obj)
        return;
    const int layer = Engine::LayerMask::NameToLayer("OtherRobot");
    if (layer >= 0)
        SetLayerWithSkinnedMesh(*obj, layer);
}

void GfxSystem::ClearPlayerSlef() { m_Objects.ClearPlayerSelf(); }

void GfxSystem::SetPlayerSelfVisibleImpl(bool visible)
{
    if (Engine::GameObject* obj = PlayerSelf())
        obj->SetActive(visible);
}

// ---- Per-frame sync ----

void GfxSystem::HandleSync()
{
    if (m_Loading.IsLoading())
        return;
    m_MechaDeath.UpdateDeadObject();
    const float dt = Engine::Time::DeltaTime();
    m_Objects.VisitEntries([this, dt](GameObjectInfo& entry) {
        // One bad object must not stop the others, nor the actions of this frame.
        try {
            SyncEntry(entry, dt);
        } catch (const std::exception& e) {
            Engine::GameObject* obj = entry.Object();
            Boundary::LogCaughtTo([this](const std::string& line) { CallGfxErrorLog("{0}", MakeArgs(line)); }, e,
                                  "GfxSystem.HandleSync {0} throw exception:{1}\n{2}",
                                  obj ? obj->Name() : std::string());
        }
    });
}

void GfxSystem::SyncEntry(GameObjectInfo& entry, float dt)
{
    Engine::GameObject* obj = entry.Object();
    SharedGameObjectInfo* info = entry.ObjectInfo.get();
    if (!obj || !info)
        return;
    if (info->IsEquip) {
        m_Equipment.UpdateEquipInfo(entry);
        return;
    }
    Engine::Transform& transform = obj->GetTransform();
    if (info->DataChangedByLogic) {
        const Engine::Vector3 target(info->X, info->Y, info->Z);
        if (!MoveByController(entry, target - transform.Position()))
            transform.SetPosition(target);
        const float degrees = static_cast<float>(static_cast<float>(info->FaceDir * 180.0f) / std::numbers::pi);
        transform.SetRotation(Engine::Quaternion::Euler(0.0f, degrees, 0.0f));
        info->DataChangedByLogic = false;
        return;
    }
    if (info->IsSkillGfxMoveControl || info->IsImpactGfxMoveControl || !info->IsLogicMoving)
        return;
    const float step = info->MoveSpeed * dt;
    if (!(step * step < info->MoveTargetDistanceSqr))
        return;
    Engine::Vector3 move(info->MoveSin * step, 0.0f, info->MoveCos * step);
    const float totalTime = info->TotalTime;
    if (info->CurTime + dt < totalTime) {
        info->CurTime = info->CurTime + dt;
        move.x += info->AdjustDx * dt / totalTime;
        move.z += info->AdjustDz * dt / totalTime;
    } else {
        info->TotalTime = 0.0f;
    }
    Engine::Vector3 pos;
    bool sidesOnly = false;
    if (MoveByController(entry, move, &sidesOnly)) {
        pos = transform.Position();
        if (sidesOnly && m_Objects.IsPlayerSelf(entry)) {
            if (IGameLogicNotification* notification =
                    NotificationReceiver(m_Logic.Notification(), "OnGfxMoveMeetObstacle"))
                m_Logic.Post(MyAction<int>::Bind(notification, &IHitNotification::OnGfxMoveMeetObstacle,
                                                 "OnGfxMoveMeetObstacle"),
                             ObjectArray{std::any(info->m_LogicObjectId.load())});
        }
    } else {
        pos = transform.Position() + move;
        transform.SetPosition(pos);
    }
    info->X = pos.x;
    info->Y = pos.y;
    info->Z = pos.z;
    info->DataChangedByGfx = true;
}

// ---- Messages to scene objects ----

void GfxSystem::SendMessage(const std::string& objname, const std::string& msg, std::any arg, bool needReceiver)
{
    Post<&GfxSystem::SendMessageImpl>("SendMessageImpl", objname, msg, std::move(arg), needReceiver);
}

void GfxSystem::SendMessage(int objid, const std::string& msg, std::any arg, bool needReceiver)
{
    Post<&GfxSystem::SendMessageByIdImpl>("SendMessageByIdImpl", objid, msg, std::move(arg), needReceiver);
}

void GfxSystem::SendMessageWithTag(const std::string& objtag, const std::string& msg, std::any arg, bool needReceiver)
{
    Post<&GfxSystem::SendMessageWithTagImpl>("SendMessageWithTagImpl", objtag, msg, std::move(arg), needReceiver);
}

namespace {
void Deliver(Engine::GameObject& obj, const std::string& msg, const std::any& arg, bool needReceiver)
{
    // A failing receiver is dropped without a line.
    try {
        obj.SendMessage(msg, arg,
                        needReceiver ? Engine::MessageOptions::RequireReceiver
                                     : Engine::MessageOptions::DontRequireReceiver);
    } catch (...) { }
}
}

void GfxSystem::SendMessageImpl(std::string objname, std::string msg, std::any arg, bool needReceiver)
{
    if (Engine::GameObject* obj = Engine::GameObject::FindActive(objname))
        Deliver(*obj, msg, arg, needReceiver);
}

void GfxSystem::SendMessageByIdImpl(int objid, std::string msg, std::any arg, bool needReceiver)
{
    if (Engine::GameObject* obj = GetGameObject(objid))
        Deliver(*obj, msg, arg, needReceiver);
}

void GfxSystem::SendMessageWithTagImpl(std::string objtag, std::string msg, std::any arg, bool needReceiver)
{
    for (Engine::GameObject* obj : Engine::GameObject::FindAllWithTag(objtag)) {
        if (obj && !obj->IsDestroyed())
            Deliver(*obj, msg, arg, needReceiver);
    }
}
