#pragma once
// The main-thread half of the logic-graphics bridge, and its facade.  Its
// state lives in parts with one job each: the queue of graphic actions that
// other threads post for the main thread (GfxActionQueue), the two event
// channels (GfxEventChannels), the links to the logic thread (GfxLogicLink),
// the routing of log lines (GfxLogRouter), the registry of scene objects with
// their shared state records (GfxObjectRegistry), the weapons on mechas
// (GfxEquipmentBinding), the wrecks of dead mechas (GfxMechaDeath), the
// scene-loading state (GfxSceneLoading), the input relay (GfxInputRelay) and
// the terrain height (GfxTerrainSampler).  A release resets each part once;
// new state goes into the part whose job it is, or into a new part that
// ReleaseImpl resets.
//
// Every public static command posts its main-thread twin (same name with the
// suffix Impl) and returns at once; the twin runs in the action step of a
// later Tick, in posting order with every other graphic action.  Commands
// name scene objects by id; a command for an id that is not registered when
// it runs does nothing.  Everything that is not a static posting operation
// runs on the main thread.

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/IActionQueue.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GestureArgs.h"
#include "GfxLogicBridge/GfxActionQueue.h"
#include "GfxLogicBridge/GfxEquipmentBinding.h"
#include "GfxLogicBridge/GfxEventChannels.h"
#include "GfxLogicBridge/GfxInputRelay.h"
#include "GfxLogicBridge/GfxLogRouter.h"
#include "GfxLogicBridge/GfxLogicLink.h"
#include "GfxLogicBridge/GfxMechaDeath.h"
#include "GfxLogicBridge/GfxObjectRegistry.h"
#include "GfxLogicBridge/GfxSceneLoading.h"
#include "GfxLogicBridge/GfxTerrainSampler.h"
#include "GfxLogicBridge/IGameLogicNotification.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
}

class GfxSystem {
public:
    // One registered scene object.
    using GameObjectInfo = GfxObjectRegistry::GameObjectInfo;
    // One settling wreck of a dead mecha.
    using DeadObject = GfxMechaDeath::DeadObject;

    static inline const std::array<std::string, 5> WeaponSoltNames = {"Weapon_001", "Weapon_002", "Weapon_003",
                                                                      "Weapon_004", "Weapon_005"};
    static inline const std::array<std::string, 3> SlotPosNames = {"WeaponPoint_1", "WeaponPoint_2", "WeaponPoint_3"};
    // Finger relays; the graphic skill system adds its handlers (main thread).
    static inline FingerStatus OnFingerDown;
    static inline FingerStatus OnFingerUp;

    static constexpr std::int32_t c_MaxActionsPerTick = GfxActionQueue::c_MaxActionsPerTick;
    static constexpr std::int32_t c_PoolClearSize = GfxActionQueue::c_PoolClearSize;
    static constexpr std::int64_t c_ReportIntervalMs = GfxActionQueue::c_ReportIntervalMs;
    static constexpr float c_MinTerrainHeight = GfxTerrainSampler::c_MinTerrainHeight;
    static constexpr int c_KeyCount = GfxInputRelay::c_KeyCount;
    static constexpr int c_MouseButtonCount = GfxInputRelay::c_MouseButtonCount;

    static GfxSystem& Instance();

    // Start-up (main thread, before the logic thread starts).
    static void Init();
    // The end of a launch (main thread): the bridge forgets everything it was
    // given or asked to do, so that a later Init starts clean.  Subscriptions
    // of both channels, queued graphic actions, the links to the logic, the
    // input and loading handlers and the registry are dropped; no handler of
    // the old launch is called afterwards.  Scene objects stay with the
    // engine.  The channels themselves live on.
    static void Release();
    static void SetLogicInvoker(IActionQueue* invoker);
    static void SetLogicLogCallback(MyAction<bool, std::string, ObjectArray> callback);
    static void SetGameLogicNotification(IGameLogicNotification* notification);

    // The per-frame tick (main thread).
    static void Tick();

    // Posting for the main thread (any thread).
    static void QueueGfxAction(const MyAction<>& action);
    template <class... T>
    static void QueueGfxAction(const MyAction<T...>& action, std::type_identity_t<T>... args)
    {
        QueueGfxActionWithDelegation(std::make_shared<const MyAction<T...>>(action),
                                     ObjectArray{std::any(std::move(args))...});
    }
    static void QueueGfxActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args);
    template <class R, class... A>
    static void QueueGfxActionWithDelegation(const Delegate<R, A...>& action, ObjectArray args)
    {
        QueueGfxActionWithDelegation(std::make_shared<const Delegate<R, A...>>(action), std::move(args));
    }
    // Any thread: queued for the main thread, where the graphics channel's handlers run.
    template <class... A, class... P>
    static void PublishGfxEvent(const GfxTopic<A...>& topic, P&&... values)
    {
        PublishGfxEvent(topic.NameText(), topic.GroupText(), topic.Box(std::forward<P>(values)...));
    }
    // By name: only for events named at run time (story scripts, the room
    // relay); the system's own topics go through the catalogue.
    static void PublishGfxEvent(const std::string& evt, const std::string& group, ObjectArray args = {});
    static LogicEventChannel& EventChannelForLogic() { return Instance().m_Channels.ForLogic(); }

    // Logging from any thread: formatted on the calling thread, written to the
    // main thread's console when the posted line runs.
    static void GfxLog(std::string_view format, const ObjectArray& args = {});
    static void GfxErrorLog(std::string_view format, const ObjectArray& args = {});
    template <class... A>
    requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, ObjectArray> ||
                                   ...)) static void GfxLog(std::string_view format, const A&... args)
    {
        PostLogLine(StringFormat(format, args...), false);
    }
    template <class... A>
    requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, ObjectArray> ||
                                   ...)) static void GfxErrorLog(std::string_view format, const A&... args)
    {
        PostLogLine(StringFormat(format, args...), true);
    }

    // ---- Instance operations (main thread) ----
    GfxEventChannel& EventChannelForGfx() { return m_Channels.ForGfx(); }
    IGameLogicNotification* GameLogicNotification() const { return m_Logic.Notification(); }
    IActionQueue* LogicInvoker() const { return m_Logic.Invoker(); }
    bool HasLogicLogCallback() const { return m_Log.HasLogicLogCallback(); }
    ClientAsyncActionProcessor& GfxInvoker() { return m_Actions.Invoker(); }
    // Any thread: posts onto the logic queue; dropped without a logic invoker.
    void QueueLogicActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args)
    {
        m_Logic.Post(std::move(action), std::move(args));
    }
    template <class R, class... A>
    void QueueLogicActionWithDelegation(const Delegate<R, A...>& action, ObjectArray args)
    {
        m_Logic.Post(action, std::move(args));
    }
    template <class... A, class... P>
    void PublishLogicEvent(const LogicTopic<A...>& topic, P&&... values)
    {
        PublishLogicEvent(topic.NameText(), topic.GroupText(), topic.Box(std::forward<P>(values)...));
    }
    // By name: see PublishGfxEvent.
    void PublishLogicEvent(const std::string& evt, const std::string& group, ObjectArray args);
    void CallGfxLog(std::string_view format, const ObjectArray& args = {});
    void CallGfxErrorLog(std::string_view format, const ObjectArray& args = {});
    template <class... A>
    requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, ObjectArray> ||
                                   ...)) void CallGfxLog(std::string_view format, const A&... args)
    {
        GfxLogImpl(StringFormat(format, args...));
    }
    template <class... A>
    requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, ObjectArray> ||
                                   ...)) void CallGfxErrorLog(std::string_view format, const A&... args)
    {
        GfxErrorLogImpl(StringFormat(format, args...));
    }
    void CallLogicLog(std::string_view format, ObjectArray args = {}) { m_Log.ToLogic(false, format, std::move(args)); }
    void CallLogicErrorLog(std::string_view format, ObjectArray args = {})
    {
        m_Log.ToLogic(true, format, std::move(args));
    }

    // ---- Registry (main thread) ----
    void RememberGameObject(int id, Engine::GameObject* obj, std::shared_ptr<SharedGameObjectInfo> info)
    {
        m_Objects.Remember(id, obj, std::move(info));
    }
    void RememberGameObject(int id, Engine::GameObject* obj) { RememberGameObject(id, obj, nullptr); }
    void ForgetGameObject(int id, Engine::GameObject* obj) { m_Objects.Forget(id, obj); }
    Engine::GameObject* GetGameObject(int id) const { return m_Objects.GetGameObject(id); }
    std::shared_ptr<GameObjectInfo> GetGameObjectInfo(int id) const { return m_Objects.GetEntry(id); }
    std::shared_ptr<SharedGameObjectInfo> GetSharedGameObjectInfo(int id) const { return m_Objects.GetSharedInfo(id); }
    std::shared_ptr<SharedGameObjectInfo> GetSharedGameObjectInfo(const Engine::GameObject* obj) const
    {
        return m_Objects.GetSharedInfo(obj);
    }
    std::shared_ptr<SharedGameObjectInfo> GetGameObjectInfoByObj(const Engine::GameObject* obj) const
    {
        return m_Objects.GetSharedInfo(obj);
    }
    int GetGameObjectId(const Engine::GameObject* obj) const { return m_Objects.GetId(obj); }
    bool ExistGameObject(const Engine::GameObject* obj) const { return GetGameObjectId(obj) > 0; }
    Engine::GameObject* PlayerSelf() const { return m_Objects.PlayerSelf(); }
    std::shared_ptr<SharedGameObjectInfo> PlayerSelfInfo() const { return m_Objects.PlayerSelfInfo(); }
    int RegisteredCount() const { return m_Objects.Count(); }
    // Registered ids in traversal order.
    std::vector<int> RegisteredIds() const { return m_Objects.Ids(); }
    // Carries the shared state records onto the scene objects; one object
    // that fails is logged and the others go on.
    void HandleSync();
    // Gives the renderers of a registered object back their recorded materials.
    void RestoreMaterialImpl(int id) { m_Objects.RestoreMaterials(id); }
    // Advances the wrecks of dead mechas by one frame.
    void UpdateDeadObject() { m_MechaDeath.UpdateDeadObject(); }
    // The wrecks still settling, in creation order (main thread).
    const std::vector<DeadObject>& DeadObjects() const { return m_MechaDeath.DeadObjects(); }

    static void MarkPlayerSelf(int id);
    static void MarkPlayerOther(int id);
    static void ClearPlayerSelf();
    static void SetPlayerSelfVisible(bool visible);

    // ---- Scene loading (main thread, LoadScene from any thread) ----
    static void LoadScene(const std::string& name, int chapter, int sceneId,
                          std::shared_ptr<const std::set<int>> limitList, MyAction<> onFinish);
    void BeginLoading() { m_Loading.BeginLoading(); }
    void EndLoading() { m_Loading.EndLoading(); }
    void SetLoadingBarScene(std::string name) { m_Loading.SetLoadingBarScene(std::move(name)); }
    const std::string& LoadingBarScene() const { return m_Loading.LoadingBarScene(); }
    void UpdateLoadingProgress(float progress) { m_Loading.UpdateLoadingProgress(progress); }
    void UpdateLoadingTip(std::string tip) { m_Loading.UpdateLoadingTip(std::move(tip)); }
    void UpdateRandomLoadingTip() { m_Loading.UpdateRandomLoadingTip(); }
    void UpdateVersionInfo(std::string info) { m_Loading.UpdateVersionInfo(std::move(info)); }
    float GetLoadingProgress() const { return m_Loading.GetLoadingProgress(); }
    const std::string& GetLoadingTip() const { return m_Loading.GetLoadingTip(); }
    const std::string& GetVersionInfo() const { return m_Loading.GetVersionInfo(); }
    const AfterLoadSceneDelegation& OnAfterLoadScene() const { return m_Loading.OnAfterLoadScene(); }
    void SetOnAfterLoadScene(AfterLoadSceneDelegation handler) { m_Loading.SetOnAfterLoadScene(std::move(handler)); }
    const BeforeLoadSceneDelegation& OnBeforeLoadScene() const { return m_Loading.OnBeforeLoadScene(); }
    void SetOnBeforeLoadScene(BeforeLoadSceneDelegation handler) { m_Loading.SetOnBeforeLoadScene(std::move(handler)); }
    bool IsLoading() const { return m_Loading.IsLoading(); }
    bool IsLoadScenePaused() const { return m_Loading.IsLoadScenePaused(); }
    int TargetSceneId() const { return m_Loading.TargetSceneId(); }
    const std::string& TargetScene() const { return m_Loading.TargetScene(); }
    void HandleLoadingProgress() { m_Loading.HandleLoadingProgress(); }

    // ---- Input relay (main thread) ----
    void OnGesture(const std::shared_ptr<GestureArgs>& e) { m_Input.OnGesture(e); }
    void SetJoystickInfoImpl(const std::shared_ptr<GestureArgs>& e) { m_Input.SetJoystickInfo(e); }
    void SetIsLastHitUi(bool value) { m_Input.SetIsLastHitUi(value); }
    bool IsLastHitUi() const { return m_Input.IsLastHitUi(); }
    void HandleInput() { m_Input.HandleInput(); }
    void FireKeyboard(int code, int state) { m_Input.FireKeyboard(code, state); }
    void Fire(int code, const std::shared_ptr<GestureArgs>& e) { m_Input.Fire(code, e); }
    // Handlers run on the logic thread; a keyboard handler's key is polled every frame.
    void ListenKeyboard(int code, MyAction<int, int> handler) { m_Input.ListenKeyboard(code, std::move(handler)); }
    void ListenTouch(int code, MyAction<int, std::shared_ptr<GestureArgs>> handler)
    {
        m_Input.ListenTouch(code, std::move(handler));
    }
    Engine::Vector3 LastTouchPos() const { return m_Input.LastTouchPos(); }
    Engine::Vector3 CurTouchPos() const { return m_Input.CurTouchPos(); }
    Engine::Vector3 TouchRayPoint() const { return m_Input.TouchRayPoint(); }
    float CurJoyDir() const { return m_Input.CurJoyDir(); }
    Engine::Vector3 CurJoyTargetPos() const { return m_Input.CurJoyTargetPos(); }
    Engine::Vector3 CurMousePos() const { return m_Input.CurMousePos(); }
    Engine::Vector3 LastMousePos() const { return m_Input.LastMousePos(); }
    bool IsKeyPressed(int code) const { return m_Input.IsKeyPressed(code); }

    static void SendMessage(const std::string& objname, const std::string& msg, std::any arg,
                            bool needReceiver = false);
    static void SendMessage(int objid, const std::string& msg, std::any arg, bool needReceiver = false);
    static void SendMessageWithTag(const std::string& objtag, const std::string& msg, std::any arg,
                                   bool needReceiver = false);

    // ---- Scene object commands (any thread) ----
    static void CreateGameObject(int id, const std::string& resource, std::shared_ptr<SharedGameObjectInfo> info);
    static void CreateGameObject(int id, const std::string& resource, float x, float y, float z, float rx, float ry,
                                 float rz, bool attachTerrain);
    static void CreateGameObjectWithMeshData(int id, std::shared_ptr<const std::vector<float>> vertices,
                                             std::shared_ptr<const std::vector<int>> triangles,
                                             const std::string& matRes, bool attachTerrain);
    static void CreateGameObjectForAttach(int id, const std::string& resource);
    static void CreateAndAttachGameObject(const std::string& resource, int parentId, const std::string& path,
                                          float recycleTime);
    static void CreateAndAttachParticle(const std::string& resource, int parentId, const std::string& path, float scale,
                                        float recycleTime);
    static void CreateAndAttachParticleByPosition(const std::string& resource, float scale, float x, float y, float z,
                                                  float recycleTime);
    static void DestroyGameObject(int id);
    static void UpdateGameObjectLocalPosition2D(int id, float x, float z, bool attachTerrain = true);
    static void AttachGameObject(int id, int parentId) { AttachGameObject(id, parentId, 0, 0, 0, 0, 0, 0); }
    static void AttachGameObject(int id, int parentId, float x, float y, float z, float rx, float ry, float rz);
    static void SetGameObjectVisible(int id, bool visible);
    static void SetLayer(int id, const std::string& layer);

    // ---- Animation, sound and material commands (any thread) ----
    static void StopAnimation(int id, const std::string& animationName);
    static void CrossFadeAnimation(int id, const std::string& animationName)
    {
        CrossFadeAnimation(id, animationName, 0.3f, false);
    }
    static void CrossFadeAnimation(int id, const std::string& animationName, float fadeLength)
    {
        CrossFadeAnimation(id, animationName, fadeLength, false);
    }
    static void CrossFadeAnimation(int id, const std::string& animationName, float fadeLength, bool isStopAll);
    static void CrossFadeQueuedAnimation(int id, const std::string& animationName)
    {
        CrossFadeQueuedAnimation(id, animationName, 0.3f, false, false);
    }
    static void CrossFadeQueuedAnimation(int id, const std::string& animationName, float fadeLength, bool isPlayNow,
                                         bool isStopAll);
    static void SetAnimationSpeed(int id, const std::string& animationName, float speed);
    static void PlaySound(int id, const std::string& name, float pitch);
    static void SetShader(int id, const std::string& shaderPath);
    static void SetBlockedShader(int id, std::uint32_t rimColor, float rimPower, float cutValue);
    static void SetTimeScale(float scale);

    // ---- Mecha death (any thread) ----
    static void ShowMechaDead(int ActorID, std::shared_ptr<const std::vector<int>> equips);

    // Shared helpers (main thread).
    float SampleTerrainHeight(float x, float z) { return m_Terrain.SampleTerrainHeight(x, z); }
    static Engine::Transform* FindChildRecursive(Engine::Transform* parent, std::string_view bonePath);
    static float RadianToDegree(float dir);
    static float FixAngle(float angle);
    static Engine::Vector3 FixVector3Angle(float vAngle_x, float vAngle_y, float vAngle_z);
    static bool IsSameVector(const Engine::Vector3& a, const Engine::Vector3& b);

    // ---- Equipment (3 commands, the rest on the main thread) ----
    static void BindEquipmentObject(int robortActorId, int objId, int solt, int slotPos);
    void BindEquipment(Engine::GameObject* new_equip, Engine::GameObject* robort, int solt, int slotPos)
    {
        m_Equipment.Bind(new_equip, robort, solt, slotPos);
    }
    static void WeaponReLoad(int equipActorID);
    void UpdateEquipInfo(GameObjectInfo& entry) { m_Equipment.UpdateEquipInfo(entry); }
    static float GetStepedDestAngle(float dest, float src);
    static std::string GetWeaponSoltName(int solt);
    static std::string GetWeaponSoltPosName(int soltPos);
    static Engine::Transform* GetChildNodeByName(Engine::GameObject* gameobj, std::string_view name);
    static Engine::Transform* GetChildByName(Engine::GameObject* gameobj, std::string_view name)
    {
        return GetChildNodeByName(gameobj, name);
    }

    // Back to the state after construction (tests): registry, loading and
    // input state, links to the logic, channels and queued actions.
    void ResetForTests();

private:
    GfxSystem();

    // The delegate of a main-thread operation, bound once and shared by every post.
    template <class... A>
    static std::shared_ptr<const IDelegate> BindImpl(void (GfxSystem::*method)(A...), const char* name)
    {
        using Action = MyAction<std::remove_cvref_t<A>...>;
        return std::make_shared<const Action>(Action::Bind(&Instance(), method, name));
    }
    // A value boxed as the parameter type T; a value that is already boxed stays as it is.
    template <class T, class U>
    static std::any BoxAs(U&& value)
    {
        if constexpr (std::is_same_v<T, std::any>)
            return std::any(std::forward<U>(value));
        else
            return std::any(std::in_place_type<T>, std::forward<U>(value));
    }
    template <class M>
    struct ImplTraits;
    template <class... A>
    struct ImplTraits<void (GfxSystem::*)(A...)> {
        template <class... U>
        static ObjectArray Box(U&&... values)
        {
            static_assert(sizeof...(A) == sizeof...(U), "every parameter needs a value");
            ObjectArray boxed;
            boxed.reserve(sizeof...(A));
            (boxed.push_back(BoxAs<std::remove_cvref_t<A>>(std::forward<U>(values))), ...);
            return boxed;
        }
    };
    // Posts the Impl twin with its arguments, boxed as its parameter types.
    template <auto Impl, class... U>
    static void Post(const char* name, U&&... values)
    {
        static const std::shared_ptr<const IDelegate> action = BindImpl(Impl, name);
        QueueGfxActionWithDelegation(action, ImplTraits<decltype(Impl)>::Box(std::forward<U>(values)...));
    }

    static void PostLogLine(std::string text, bool isError);
    void ReleaseImpl();
    void TickImpl();
    void GfxLogImpl(std::string text) { GfxLogRouter::ToConsole(std::move(text)); }
    void GfxErrorLogImpl(std::string text) { GfxLogRouter::ToErrorConsole(std::move(text)); }
    void PublishGfxEventImpl(std::string evt, std::string group, ObjectArray args);
    void PublishLogicEventImpl(std::string evt, std::string group, ObjectArray args);
    void SyncEntry(GameObjectInfo& entry, float dt);
    // A collision-aware move through the entry's enabled character controller;
    // false when it has none.  sidesOnly: the move collided on its sides only.
    bool MoveByController(GameObjectInfo& entry, const Engine::Vector3& motion, bool* sidesOnly = nullptr);
    // Puts the object, and the one carrying its first skinned mesh, on the layer.
    static void SetLayerWithSkinnedMesh(Engine::GameObject& obj, int layer);
    void MarkPlayerSelfImpl(int id);
    void MarkPlayerOtherImpl(int id);
    void ClearPlayerSlef();
    void SetPlayerSelfVisibleImpl(bool visible);

    void LoadSceneImpl(std::string name, int chapter, int sceneId, std::shared_ptr<const std::set<int>> limitList,
                       MyAction<> onFinish);

    void SendMessageImpl(std::string objname, std::string msg, std::any arg, bool needReceiver);
    void SendMessageByIdImpl(int objid, std::string msg, std::any arg, bool needReceiver);
    void SendMessageWithTagImpl(std::string objtag, std::string msg, std::any arg, bool needReceiver);

    void CreateGameObjectImpl(int id, std::string resource, std::shared_ptr<SharedGameObjectInfo> info);
    void CreateGameObjectImpl(int id, std::string resource, float x, float y, float z, float rx, float ry, float rz,
                              bool attachTerrain);
    void CreateGameObjectWithMeshDataImpl(int id, std::shared_ptr<const std::vector<float>> vertices,
                                          std::shared_ptr<const std::vector<int>> triangles, std::string matRes,
                                          bool attachTerrain);
    void CreateGameObjectForAttachImpl(int id, std::string resource);
    void CreateAndAttachGameObjectImpl(std::string resource, int parentId, std::string path, float recycleTime);
    void CreateAndAttachParticleImpl(std::string resource, int parentId, std::string path, float scale,
                                     float recycleTime);
    void CreateAndAttachParticleByPositionImpl(std::string resource, float scale, float x, float y, float z,
                                               float recycleTime);
    void DestroyGameObjectImpl(int id);
    void UpdateGameObjectLocalPosition2DImpl(int id, float x, float z, bool attachTerrain);
    void AttachGameObjectImpl(int id, int parentId, float x, float y, float z, float rx, float ry, float rz);
    void SetGameObjectVisibleImpl(int id, bool visible);
    void SetLayerImpl(int id, std::string layer);
    Engine::GameObject* TakeInstance(const std::string& resource, float recycleTime);

    void BindEquipmentObjectImp(int robortActorId, int objId, int solt, int slotPos);

    void StopAnimationImpl(int id, std::string animationName);
    void CrossFadeAnimationImpl(int id, std::string animationName, float fadeLength, bool isStopAll);
    void CrossFadeQueuedAnimationImpl(int id, std::string animationName, float fadeLength, bool isPlayNow,
                                      bool isStopAll);
    void SetAnimationSpeedImpl(int id, std::string animationName, float speed);
    void PlaySoundImpl(int id, std::string name, float pitch);
    void SetShaderImpl(int id, std::string shaderPath);
    void SetBlockedShaderImpl(int id, std::uint32_t rimColor, float rimPower, float cutValue);
    void SetTimeScaleImpl(float scale);
    void ShowMechaDeadImp(int actorID, std::shared_ptr<const std::vector<int>> equips);
    void WeaponReLoadImp(int equipActorID);

    // Each part is reset on release; the order of declaration is the order
    // in which they are built, each after the parts it is given.
    GfxActionQueue m_Actions;
    GfxEventChannels m_Channels;
    GfxLogicLink m_Logic;
    GfxLogRouter m_Log{m_Logic};
    GfxObjectRegistry m_Objects;
    // Keeps no state: nothing to reset.
    GfxEquipmentBinding m_Equipment{m_Objects};
    GfxMechaDeath m_MechaDeath;
    GfxSceneLoading m_Loading{m_Logic, m_Log, m_Channels.ForGfx()};
    GfxInputRelay m_Input{m_Logic, OnFingerDown, OnFingerUp};
    GfxTerrainSampler m_Terrain;
};
