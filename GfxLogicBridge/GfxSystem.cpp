#include "GfxLogicBridge/GfxSystem.h"

#include <cmath>
#include <numbers>
#include <thread>
#include <utility>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Engine.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Profiler.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"

GfxSystem::GameObjectInfo::GameObjectInfo(Engine::GameObject* obj, std::shared_ptr<SharedGameObjectInfo> info)
    : ObjectInstance(obj), ObjectInfo(std::move(info))
{
}

GfxSystem& GfxSystem::Instance()
{
    static GfxSystem s_Instance;
    return s_Instance;
}

GfxSystem::GfxSystem()
    : m_EventChannelForLogic(std::make_unique<PublishSubscribeSystem>()),
      m_EventChannelForGfx(std::make_unique<PublishSubscribeSystem>())
{
    m_GfxInvokerOwner = std::make_unique<ClientAsyncActionProcessor>();
    m_GfxInvoker.store(m_GfxInvokerOwner.get());
}

void GfxSystem::DropQueuedActions()
{
    auto fresh = std::make_unique<ClientAsyncActionProcessor>();
    m_GfxInvoker.exchange(fresh.get());
    std::unique_ptr<ClientAsyncActionProcessor> old = std::exchange(m_GfxInvokerOwner, std::move(fresh));
    // A poster that counted itself before the exchange may still hold the old
    // queue; one that counts itself after it finds the new one.
    while (m_PostsInFlight.load() != 0)
        std::this_thread::yield();
    // The old queue goes with what waited in it; when a graphic action
    // releases the bridge, the queue being run (the first one swapped out in
    // that batch) is kept until the batch returns, and its remaining actions
    // of that batch still run.
    if (m_RunningActions && !m_RetiredInvoker)
        m_RetiredInvoker = std::move(old);
}

void GfxSystem::ReleaseImpl()
{
    m_EventChannelForLogic->Clear();
    m_EventChannelForGfx->Clear();
    DropQueuedActions();
    m_GameObjects.Clear();
    m_GameObjectIds.Clear();
    m_GameObject2ObjInfo.Clear();
    deadObjects.clear();
    m_PushSeed = 1;
    m_PlayerSelf.reset();
    m_LogicLogCallback.reset();
    m_LogicInvoker = nullptr;
    m_GameLogicNotification = nullptr;
    m_LoadCacheResInfo.reset();
    m_LoadScenePaused = false;
    m_LoadingBarAsyncOperation.reset();
    m_LevelLoadedCallbacks.clear();
    m_OnBeforeLoadScene = {};
    m_OnAfterLoadScene = {};
    m_IsLoading = false;
    m_LoadingBarScene.clear();
    m_TargetSceneId = 0;
    m_TargetSceneLimitList.reset();
    m_TargetScene.clear();
    m_TargetChapter = 0;
    m_LoadingProgress = 0.0f;
    m_LoadingTip.clear();
    m_VersionInfo.clear();
    m_TerrainLayerMask = 0;
    m_IsLastHitUi = false;
    m_LastMousePos = m_CurMousePos = {};
    m_KeyPressed.fill(false);
    m_ButtonPressed.fill(false);
    m_KeysForListen.clear();
    m_KeyboardHandlers.Clear();
    m_MouseHandlers.Clear();
    m_LastTouchPos = m_CurTouchPos = m_TouchRayPoint = {};
    m_CurJoyDir = 0.0f;
    m_CurJoyTargetPos = {};
    m_TouchHandlers.Clear();
    OnFingerDown = {};
    OnFingerUp = {};
}

void GfxSystem::ResetForTests()
{
    ReleaseImpl();
    m_EventChannelForLogic->SetRunInLogicThread(true);
    m_EventChannelForGfx->SetRunInLogicThread(true);
    m_LastLogTime = 0;
}

// ---- Start-up ----

void GfxSystem::Init()
{
    GfxSystem& self = Instance();
    self.m_EventChannelForLogic->SetRunInLogicThread(true);
    self.m_EventChannelForGfx->SetRunInLogicThread(false);
}

void GfxSystem::Release()
{
    Instance().ReleaseImpl();
}

void GfxSystem::SetLogicInvoker(IActionQueue* invoker)
{
    Instance().m_LogicInvoker = invoker;
}

void GfxSystem::SetLogicLogCallback(MyAction<bool, std::string, ObjectArray> callback)
{
    Instance().m_LogicLogCallback =
        callback.IsEmpty() ? nullptr : std::make_shared<const MyAction<bool, std::string, ObjectArray>>(std::move(callback));
}

void GfxSystem::SetGameLogicNotification(IGameLogicNotification* notification)
{
    Instance().m_GameLogicNotification = notification;
}

// ---- The tick ----

void GfxSystem::Tick()
{
    Engine::ProfilerSection section("GfxSystem.Tick");
    Instance().TickImpl();
}

void GfxSystem::TickImpl()
{
    ClientAsyncActionProcessor& invoker = GfxInvoker();
    const std::int64_t now = TimeUtility::GetLocalMilliseconds();
    if (now > m_LastLogTime + c_ReportIntervalMs) {
        m_LastLogTime = now;
        const std::int32_t waiting = invoker.CurActionNum();
        if (waiting > 10)
            CallGfxLog("GfxSystem.Tick actionNum:{0}", waiting);
        invoker.DebugPoolCount(MyAction<std::string>([this](std::string report) {
            CallGfxLog("GfxActionQueue {0}", report);
        }));
        invoker.ClearPool(c_PoolClearSize);
    }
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
        m_RunningActions = true;
        struct Done {
            GfxSystem& self;
            ~Done()
            {
                self.m_RunningActions = false;
                self.m_RetiredInvoker.reset();
            }
        } done{*this};
        // The earlier steps may have released the bridge: take the queue anew.
        GfxInvoker().HandleActions(c_MaxActionsPerTick);
    }
}

// ---- Posting ----

void GfxSystem::QueueGfxAction(const MyAction<>& action)
{
    QueueGfxActionWithDelegation(std::make_shared<const MyAction<>>(action), ObjectArray{});
}

void GfxSystem::QueueGfxActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args)
{
    if (!action)
        return;
    GfxSystem& self = Instance();
    struct InFlight {
        std::atomic<int>& count;
        explicit InFlight(std::atomic<int>& c) : count(c) { count.fetch_add(1); }
        ~InFlight() { count.fetch_sub(1); }
    } inFlight(self.m_PostsInFlight);
    self.m_GfxInvoker.load()->QueueActionWithDelegation(std::move(action), std::move(args));
}

void GfxSystem::PublishGfxEvent(const std::string& evt, const std::string& group, ObjectArray args)
{
    Post<&GfxSystem::PublishGfxEventImpl>("PublishGfxEventImpl", evt, group, std::move(args));
}

void GfxSystem::PublishGfxEventImpl(std::string evt, std::string group, ObjectArray args)
{
    m_EventChannelForGfx->Publish(evt, group, args);
}

void GfxSystem::QueueLogicActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args)
{
    IActionQueue* invoker = m_LogicInvoker.load();
    if (!invoker || !action)
        return;
    invoker->QueueActionWithDelegation(std::move(action), std::move(args));
}

void GfxSystem::PublishLogicEvent(const std::string& evt, const std::string& group, ObjectArray args)
{
    IActionQueue* invoker = m_LogicInvoker.load();
    if (!invoker)
        return;
    static const std::shared_ptr<const IDelegate> action = BindImpl(&GfxSystem::PublishLogicEventImpl, "PublishLogicEventImpl");
    invoker->QueueActionWithDelegation(action, ObjectArray{std::any(evt), std::any(group), std::any(std::move(args))});
}

void GfxSystem::PublishLogicEventImpl(std::string evt, std::string group, ObjectArray args)
{
    m_EventChannelForLogic->Publish(evt, group, args);
}

void GfxSystem::NotifyGfxEndloading()
{
    PublishGfxEvent("ge_loading_finish", "ui", {});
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

void GfxSystem::CallGfxLog(std::string_view format, const ObjectArray& args)
{
    GfxLogImpl(StringFormat(format, args));
}

void GfxSystem::CallGfxErrorLog(std::string_view format, const ObjectArray& args)
{
    GfxErrorLogImpl(StringFormat(format, args));
}

void GfxSystem::GfxLogImpl(std::string text)
{
    // A missing root object only drops the line.
    if (Engine::GameObject* root = Engine::GameObject::FindActive("GfxGameRoot"))
        root->SendMessage("LogToConsole", std::any(std::move(text)), Engine::MessageOptions::DontRequireReceiver);
}

void GfxSystem::GfxErrorLogImpl(std::string text)
{
    if (Engine::GameObject* root = Engine::GameObject::FindActive("GfxGameRoot"))
        root->SendMessage("LogToConsole", std::any(text), Engine::MessageOptions::DontRequireReceiver);
    Engine::Console::LogError(text);
}

void GfxSystem::CallLogicLog(std::string_view format, ObjectArray args)
{
    IActionQueue* invoker = m_LogicInvoker.load();
    if (!invoker || !m_LogicLogCallback)
        return;
    invoker->QueueActionWithDelegation(m_LogicLogCallback,
                                       ObjectArray{std::any(false), std::any(std::string(format)), std::any(std::move(args))});
}

void GfxSystem::CallLogicErrorLog(std::string_view format, ObjectArray args)
{
    IActionQueue* invoker = m_LogicInvoker.load();
    if (!invoker || !m_LogicLogCallback)
        return;
    invoker->QueueActionWithDelegation(m_LogicLogCallback,
                                       ObjectArray{std::any(true), std::any(std::string(format)), std::any(std::move(args))});
}

// ---- Registry ----

void GfxSystem::RememberGameObject(int id, Engine::GameObject* obj, std::shared_ptr<SharedGameObjectInfo> info)
{
    std::shared_ptr<GameObjectInfo> entry;
    if (m_GameObjects.TryGetValue(id, entry) && entry) {
        // The id is registered again: its old object goes, the entry keeps its place.
        if (Engine::GameObject* old = entry->Object()) {
            ResourceManager::SetActiveOptim(old, false);
            m_GameObjectIds.Remove(old->InstanceId());
            m_GameObject2ObjInfo.Remove(old->InstanceId());
            if (old != obj)
                Engine::Destroy(old);
        } else {
            m_GameObjectIds.Remove(entry->ObjectInstance.InstanceId());
            m_GameObject2ObjInfo.Remove(entry->ObjectInstance.InstanceId());
        }
        entry->ObjectInstance = obj;
        entry->ObjectInfo = info;
    } else {
        entry = std::make_shared<GameObjectInfo>(obj, info);
        entry->Id = id;
        m_GameObjects.AddLast(id, entry);
    }
    RememberRenderState(*entry);
    if (obj) {
        m_GameObjectIds.Set(obj->InstanceId(), id);
        m_GameObject2ObjInfo.Set(obj->InstanceId(), entry);
    }
}

void GfxSystem::ForgetGameObject(int id, Engine::GameObject* obj)
{
    std::shared_ptr<GameObjectInfo> entry;
    if (m_GameObjects.TryGetValue(id, entry) && entry && entry->ObjectInfo) {
        RestoreMaterialImpl(id);
        entry->ObjectInfo->m_SkinedOriginalMaterials.clear();
        entry->ObjectInfo->m_MeshOriginalMaterials.clear();
    }
    m_GameObjects.Remove(id);
    if (obj) {
        m_GameObjectIds.Remove(obj->InstanceId());
        m_GameObject2ObjInfo.Remove(obj->InstanceId());
    }
    // The player's own entry must not outlive its object's registration.
    if (entry && m_PlayerSelf == entry)
        m_PlayerSelf.reset();
}

Engine::GameObject* GfxSystem::GetGameObject(int id) const
{
    const std::shared_ptr<GameObjectInfo>* entry = m_GameObjects.Find(id);
    return entry && *entry ? (*entry)->Object() : nullptr;
}

std::shared_ptr<GfxSystem::GameObjectInfo> GfxSystem::GetGameObjectInfo(int id) const
{
    const std::shared_ptr<GameObjectInfo>* entry = m_GameObjects.Find(id);
    return entry ? *entry : nullptr;
}

std::shared_ptr<SharedGameObjectInfo> GfxSystem::GetSharedGameObjectInfo(int id) const
{
    const std::shared_ptr<GameObjectInfo>* entry = m_GameObjects.Find(id);
    return entry && *entry ? (*entry)->ObjectInfo : nullptr;
}

std::shared_ptr<SharedGameObjectInfo> GfxSystem::GetSharedGameObjectInfo(const Engine::GameObject* obj) const
{
    return GetGameObjectInfoByObj(obj);
}

std::shared_ptr<SharedGameObjectInfo> GfxSystem::GetGameObjectInfoByObj(const Engine::GameObject* obj) const
{
    if (!obj)
        return nullptr;
    const std::shared_ptr<GameObjectInfo>* entry = m_GameObject2ObjInfo.Find(obj->InstanceId());
    return entry && *entry ? (*entry)->ObjectInfo : nullptr;
}

int GfxSystem::GetGameObjectId(const Engine::GameObject* obj) const
{
    if (!obj)
        return 0;
    const int* id = m_GameObjectIds.Find(obj->InstanceId());
    return id ? *id : 0;
}

Engine::GameObject* GfxSystem::PlayerSelf() const
{
    return m_PlayerSelf ? m_PlayerSelf->Object() : nullptr;
}

std::shared_ptr<SharedGameObjectInfo> GfxSystem::PlayerSelfInfo() const
{
    return m_PlayerSelf ? m_PlayerSelf->ObjectInfo : nullptr;
}

std::vector<int> GfxSystem::RegisteredIds() const
{
    std::vector<int> ids;
    for (const auto* node = m_GameObjects.FirstValue(); node; node = node->Next())
        ids.push_back(node->Value()->Id);
    return ids;
}

void GfxSystem::MarkPlayerSelf(int id)
{
    Post<&GfxSystem::MarkPlayerSelfImpl>("MarkPlayerSelfImpl", id);
}

void GfxSystem::MarkPlayerOther(int id)
{
    Post<&GfxSystem::MarkPlayerOtherImpl>("MarkPlayerOtherImpl", id);
}

void GfxSystem::ClearPlayerSelf()
{
    Post<&GfxSystem::ClearPlayerSlef>("ClearPlayerSlef");
}

void GfxSystem::SetPlayerSelfVisible(bool visible)
{
    Post<&GfxSystem::SetPlayerSelfVisibleImpl>("SetPlayerSelfVisibleImpl", visible);
}

void GfxSystem::MarkPlayerSelfImpl(int id)
{
    std::shared_ptr<GameObjectInfo> entry = GetGameObjectInfo(id);
    if (!entry)
        return;
    m_PlayerSelf = entry;
    Engine::GameObject* obj = entry->Object();
    if (!obj)
        return;
    const int layer = Engine::LayerMask::NameToLayer("Player");
    if (layer >= 0)
        SetLayerWithSkinnedMesh(*obj, layer);
    const float maxBlood = entry->ObjectInfo ? entry->ObjectInfo->MaxBlood.load() : 0.0f;
    m_EventChannelForGfx->Publish("ge_on_mechaSelected", "ui", ObjectArray{std::any(maxBlood)});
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

void GfxSystem::ClearPlayerSlef()
{
    m_PlayerSelf.reset();
}

void GfxSystem::SetPlayerSelfVisibleImpl(bool visible)
{
    if (Engine::GameObject* obj = PlayerSelf())
        obj->SetActive(visible);
}

// ---- Per-frame sync ----

void GfxSystem::HandleSync()
{
    if (m_IsLoading)
        return;
    UpdateDeadObject();
    const float dt = Engine::Time::DeltaTime();
    m_GameObjects.VisitValues([this, dt](std::shared_ptr<GameObjectInfo>& entry) {
        if (!entry)
            return;
        // One bad object must not stop the others, nor the actions of this frame.
        try {
            SyncEntry(*entry, dt);
        } catch (const std::exception& e) {
            Engine::GameObject* obj = entry->Object();
            CallGfxErrorLog("GfxSystem.HandleSync {0} throw exception:{1}\n{2}", obj ? obj->Name() : std::string(),
                            ExceptionMessage(e), ExceptionStackTrace(e));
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
        UpdateEquipInfo(entry);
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
        IActionQueue* invoker = m_LogicInvoker.load();
        IGameLogicNotification* notification = m_GameLogicNotification.load();
        if (sidesOnly && m_PlayerSelf.get() == &entry && invoker && notification)
            QueueLogicActionWithDelegation(MyAction<int>::Bind(notification, &IGameLogicNotification::OnGfxMoveMeetObstacle,
                                                               "OnGfxMoveMeetObstacle"),
                                           ObjectArray{std::any(info->m_LogicObjectId.load())});
    } else {
        pos = transform.Position() + move;
        transform.SetPosition(pos);
    }
    info->X = pos.x;
    info->Y = pos.y;
    info->Z = pos.z;
    info->DataChangedByGfx = true;
}

// ---- Input relay ----

void GfxSystem::OnGesture(const std::shared_ptr<GestureArgs>& e)
{
    if (!e)
        return;
    m_LastTouchPos = m_CurTouchPos;
    m_CurTouchPos = Engine::Vector3(e->positionX, e->positionY, 0.0f);
    m_TouchRayPoint = Engine::Vector3(e->gamePosX, e->gamePosY, e->gamePosZ);
    Fire(0, e);
    if (e->name == "OnFingerDown") {
        OnFingerDown.InvokeIfAny(e);
    } else if (e->name == "OnFingerUp") {
        OnFingerUp.InvokeIfAny(e);
    }
}

void GfxSystem::SetJoystickInfoImpl(const std::shared_ptr<GestureArgs>& e)
{
    if (!e)
        return;
    m_CurJoyDir = e->towards;
    m_CurJoyTargetPos = Engine::Vector3(e->airWelGamePosX, e->airWelGamePosY, e->airWelGamePosZ);
}

void GfxSystem::HandleInput()
{
    m_LastMousePos = m_CurMousePos;
    m_CurMousePos = Engine::Input::MousePosition();
    for (int code : m_KeysForListen) {
        if (code < 0 || code >= c_KeyCount)
            continue;
        const auto key = static_cast<Engine::KeyCode>(code);
        if (Engine::Input::GetKeyDown(key)) {
            m_KeyPressed[static_cast<std::size_t>(code)] = true;
            FireKeyboard(code, 1);
        } else if (Engine::Input::GetKeyUp(key)) {
            m_KeyPressed[static_cast<std::size_t>(code)] = false;
            FireKeyboard(code, 0);
        }
    }
}

void GfxSystem::FireKeyboard(int code, int state)
{
    const MyAction<int, int>* handler = m_KeyboardHandlers.Find(code);
    if (!m_LogicInvoker.load() || !handler || handler->IsEmpty())
        return;
    QueueLogicActionWithDelegation(*handler, ObjectArray{std::any(code), std::any(state)});
}

void GfxSystem::Fire(int code, const std::shared_ptr<GestureArgs>& e)
{
    const auto* handler = m_TouchHandlers.Find(code);
    if (!m_LogicInvoker.load() || !handler || handler->IsEmpty())
        return;
    QueueLogicActionWithDelegation(*handler, ObjectArray{std::any(code), std::any(e)});
}

void GfxSystem::ListenKeyboard(int code, MyAction<int, int> handler)
{
    m_KeysForListen.insert(code);
    m_KeyboardHandlers.Set(code, std::move(handler));
}

void GfxSystem::ListenTouch(int code, MyAction<int, std::shared_ptr<GestureArgs>> handler)
{
    m_TouchHandlers.Set(code, std::move(handler));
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
                        needReceiver ? Engine::MessageOptions::RequireReceiver : Engine::MessageOptions::DontRequireReceiver);
    } catch (...) {
    }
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
