#pragma once
// The main-thread half of the logic-graphics bridge.  It owns the queue of
// graphic actions that other threads post for the main thread, the link to
// the logic thread's queue, the two event channels, the registry of scene
// objects with their shared state records, the scene-loading state, the
// input relay and the routing of log lines between the threads.
//
// Every public static command posts its main-thread twin (same name with the
// suffix Impl) and returns at once; the twin runs in the action step of a
// later Tick, in posting order with every other graphic action.  Commands
// name scene objects by id; a command for an id that is not registered when
// it runs does nothing.  Everything that is not a static posting operation
// runs on the main thread.

#include <any>
#include <array>
#include <atomic>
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
#include "Common/Foundation/LinkedListDictionary.h"
#include "Common/Foundation/MyDictionary.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GestureArgs.h"
#include "GfxLogicBridge/IGameLogicNotification.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class CharacterController;
class GameObject;
class Transform;
class SceneLoadOperation;
}

using FingerStatus = MyAction<std::shared_ptr<GestureArgs>>;
using BeforeLoadSceneDelegation = MyAction<std::string, std::string, int>;
using AfterLoadSceneDelegation = MyAction<std::string, int>;

class GfxSystem {
public:
    // One registered scene object.
    class GameObjectInfo {
    public:
        GameObjectInfo(Engine::GameObject* obj, std::shared_ptr<SharedGameObjectInfo> info);
        Engine::ObjectRef<Engine::GameObject> ObjectInstance;
        std::shared_ptr<SharedGameObjectInfo> ObjectInfo;
        // Taken from the scene object whenever it is registered.
        Engine::ObjectRef<Engine::CharacterController> CharacterController;
        // The id it is registered under.
        int Id = 0;
        // The live scene object, or null.
        Engine::GameObject* Object() const { return ObjectInstance.Get(); }
    };

    static inline const std::array<std::string, 5> WeaponSoltNames = {"Weapon_001", "Weapon_002", "Weapon_003",
                                                                       "Weapon_004", "Weapon_005"};
    static inline const std::array<std::string, 3> SlotPosNames = {"WeaponPoint_1", "WeaponPoint_2", "WeaponPoint_3"};
    // Finger relays; the graphic skill system adds its handlers (main thread).
    static inline FingerStatus OnFingerDown;
    static inline FingerStatus OnFingerUp;

    static constexpr std::int32_t c_MaxActionsPerTick = 4096;
    static constexpr std::int32_t c_PoolClearSize = 1024;
    static constexpr std::int64_t c_ReportIntervalMs = 10000;
    static constexpr float c_MinTerrainHeight = 10.0f;
    static constexpr int c_KeyCount = 430;
    static constexpr int c_MouseButtonCount = 5;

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
        QueueGfxActionWithDelegation(std::make_shared<const MyAction<T...>>(action), ObjectArray{std::any(std::move(args))...});
    }
    static void QueueGfxActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args);
    template <class R, class... A>
    static void QueueGfxActionWithDelegation(const Delegate<R, A...>& action, ObjectArray args)
    {
        QueueGfxActionWithDelegation(std::make_shared<const Delegate<R, A...>>(action), std::move(args));
    }
    static void PublishGfxEvent(const std::string& evt, const std::string& group, ObjectArray args = {});
    static PublishSubscribeSystem& EventChannelForLogic() { return *Instance().m_EventChannelForLogic; }

    // Logging from any thread: formatted on the calling thread, written to the
    // main thread's console when the posted line runs.
    static void GfxLog(std::string_view format, const ObjectArray& args = {});
    static void GfxErrorLog(std::string_view format, const ObjectArray& args = {});
    template <class... A>
        requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, ObjectArray> || ...))
    static void GfxLog(std::string_view format, const A&... args)
    {
        PostLogLine(StringFormat(format, args...), false);
    }
    template <class... A>
        requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, ObjectArray> || ...))
    static void GfxErrorLog(std::string_view format, const A&... args)
    {
        PostLogLine(StringFormat(format, args...), true);
    }

    // ---- Instance operations (main thread) ----
    PublishSubscribeSystem& EventChannelForGfx() { return *m_EventChannelForGfx; }
    IGameLogicNotification* GameLogicNotification() const { return m_GameLogicNotification.load(); }
    IActionQueue* LogicInvoker() const { return m_LogicInvoker.load(); }
    ClientAsyncActionProcessor& GfxInvoker() { return *m_GfxInvoker.load(std::memory_order_relaxed); }
    // Any thread: posts onto the logic queue; dropped without a logic invoker.
    void QueueLogicActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args);
    template <class R, class... A>
    void QueueLogicActionWithDelegation(const Delegate<R, A...>& action, ObjectArray args)
    {
        if (!m_LogicInvoker.load())
            return;
        QueueLogicActionWithDelegation(std::make_shared<const Delegate<R, A...>>(action), std::move(args));
    }
    void PublishLogicEvent(const std::string& evt, const std::string& group, ObjectArray args);
    void CallGfxLog(std::string_view format, const ObjectArray& args = {});
    void CallGfxErrorLog(std::string_view format, const ObjectArray& args = {});
    template <class... A>
        requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, ObjectArray> || ...))
    void CallGfxLog(std::string_view format, const A&... args)
    {
        GfxLogImpl(StringFormat(format, args...));
    }
    template <class... A>
        requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, ObjectArray> || ...))
    void CallGfxErrorLog(std::string_view format, const A&... args)
    {
        GfxErrorLogImpl(StringFormat(format, args...));
    }
    void CallLogicLog(std::string_view format, ObjectArray args = {});
    void CallLogicErrorLog(std::string_view format, ObjectArray args = {});

    // ---- Registry (main thread) ----
    void RememberGameObject(int id, Engine::GameObject* obj, std::shared_ptr<SharedGameObjectInfo> info);
    void RememberGameObject(int id, Engine::GameObject* obj) { RememberGameObject(id, obj, nullptr); }
    void ForgetGameObject(int id, Engine::GameObject* obj);
    Engine::GameObject* GetGameObject(int id) const;
    std::shared_ptr<GameObjectInfo> GetGameObjectInfo(int id) const;
    std::shared_ptr<SharedGameObjectInfo> GetSharedGameObjectInfo(int id) const;
    std::shared_ptr<SharedGameObjectInfo> GetSharedGameObjectInfo(const Engine::GameObject* obj) const;
    std::shared_ptr<SharedGameObjectInfo> GetGameObjectInfoByObj(const Engine::GameObject* obj) const;
    int GetGameObjectId(const Engine::GameObject* obj) const;
    bool ExistGameObject(const Engine::GameObject* obj) const { return GetGameObjectId(obj) > 0; }
    Engine::GameObject* PlayerSelf() const;
    std::shared_ptr<SharedGameObjectInfo> PlayerSelfInfo() const;
    int RegisteredCount() const { return m_GameObjects.Count(); }
    // Registered ids in traversal order.
    std::vector<int> RegisteredIds() const;
    void HandleSync();
    // Gives the renderers of a registered object back their recorded materials.
    void RestoreMaterialImpl(int id);
    // Advances the wrecks of dead mechas by one frame.
    void UpdateDeadObject();

    // One settling wreck of a dead mecha.
    struct DeadObject {
        float deadTime = 0.0f;
        Engine::ObjectRef<Engine::GameObject> deadObj;
        bool realDead = false;
        float initRadius = 0.0f;
    };
    // The wrecks still settling, in creation order (main thread).
    const std::vector<DeadObject>& DeadObjects() const { return deadObjects; }

    static void MarkPlayerSelf(int id);
    static void MarkPlayerOther(int id);
    static void ClearPlayerSelf();
    static void SetPlayerSelfVisible(bool visible);

    // ---- Scene loading (main thread, LoadScene from any thread) ----
    static void LoadScene(const std::string& name, int chapter, int sceneId, std::shared_ptr<const std::set<int>> limitList,
                          MyAction<> onFinish);
    void BeginLoading();
    void EndLoading();
    void SetLoadingBarScene(std::string name) { m_LoadingBarScene = std::move(name); }
    const std::string& LoadingBarScene() const { return m_LoadingBarScene; }
    void UpdateLoadingProgress(float progress) { m_LoadingProgress = progress; }
    void UpdateLoadingTip(std::string tip) { m_LoadingTip = std::move(tip); }
    void UpdateRandomLoadingTip();
    void UpdateVersionInfo(std::string info) { m_VersionInfo = std::move(info); }
    float GetLoadingProgress() const { return m_LoadingProgress; }
    const std::string& GetLoadingTip() const { return m_LoadingTip; }
    const std::string& GetVersionInfo() const { return m_VersionInfo; }
    const AfterLoadSceneDelegation& OnAfterLoadScene() const { return m_OnAfterLoadScene; }
    void SetOnAfterLoadScene(AfterLoadSceneDelegation handler) { m_OnAfterLoadScene = std::move(handler); }
    const BeforeLoadSceneDelegation& OnBeforeLoadScene() const { return m_OnBeforeLoadScene; }
    void SetOnBeforeLoadScene(BeforeLoadSceneDelegation handler) { m_OnBeforeLoadScene = std::move(handler); }
    bool IsLoading() const { return m_IsLoading; }
    bool IsLoadScenePaused() const { return m_LoadScenePaused; }
    int TargetSceneId() const { return m_TargetSceneId; }
    const std::string& TargetScene() const { return m_TargetScene; }
    void HandleLoadingProgress();

    // ---- Input relay (main thread) ----
    void OnGesture(const std::shared_ptr<GestureArgs>& e);
    void SetJoystickInfoImpl(const std::shared_ptr<GestureArgs>& e);
    void SetIsLastHitUi(bool value) { m_IsLastHitUi = value; }
    bool IsLastHitUi() const { return m_IsLastHitUi; }
    void HandleInput();
    void FireKeyboard(int code, int state);
    void Fire(int code, const std::shared_ptr<GestureArgs>& e);
    // Handlers run on the logic thread; a keyboard handler's key is polled every frame.
    void ListenKeyboard(int code, MyAction<int, int> handler);
    void ListenTouch(int code, MyAction<int, std::shared_ptr<GestureArgs>> handler);
    Engine::Vector3 LastTouchPos() const { return m_LastTouchPos; }
    Engine::Vector3 CurTouchPos() const { return m_CurTouchPos; }
    Engine::Vector3 TouchRayPoint() const { return m_TouchRayPoint; }
    float CurJoyDir() const { return m_CurJoyDir; }
    Engine::Vector3 CurJoyTargetPos() const { return m_CurJoyTargetPos; }
    Engine::Vector3 CurMousePos() const { return m_CurMousePos; }
    Engine::Vector3 LastMousePos() const { return m_LastMousePos; }
    bool IsKeyPressed(int code) const { return code >= 0 && code < c_KeyCount && m_KeyPressed[static_cast<std::size_t>(code)]; }

    static void SendMessage(const std::string& objname, const std::string& msg, std::any arg, bool needReceiver = false);
    static void SendMessage(int objid, const std::string& msg, std::any arg, bool needReceiver = false);
    static void SendMessageWithTag(const std::string& objtag, const std::string& msg, std::any arg,
                                   bool needReceiver = false);

    // ---- Scene object commands (any thread) ----
    static void CreateGameObject(int id, const std::string& resource, std::shared_ptr<SharedGameObjectInfo> info);
    static void CreateGameObject(int id, const std::string& resource, float x, float y, float z, float rx, float ry,
                                 float rz, bool attachTerrain);
    static void CreateGameObjectWithMeshData(int id, std::shared_ptr<const std::vector<float>> vertices,
                                             std::shared_ptr<const std::vector<int>> triangles, const std::string& matRes,
                                             bool attachTerrain);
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
    static void CrossFadeAnimation(int id, const std::string& animationName) { CrossFadeAnimation(id, animationName, 0.3f, false); }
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
    float SampleTerrainHeight(float x, float z);
    static Engine::Transform* FindChildRecursive(Engine::Transform* parent, std::string_view bonePath);
    static float RadianToDegree(float dir);
    static float FixAngle(float angle);
    static Engine::Vector3 FixVector3Angle(float vAngle_x, float vAngle_y, float vAngle_z);
    static bool IsSameVector(const Engine::Vector3& a, const Engine::Vector3& b);

    // ---- Equipment (3 commands, the rest on the main thread) ----
    static void BindEquipmentObject(int robortActorId, int objId, int solt, int slotPos);
    void BindEquipment(Engine::GameObject* new_equip, Engine::GameObject* robort, int solt, int slotPos);
    static void WeaponReLoad(int equipActorID);
    void UpdateEquipInfo(GameObjectInfo& entry);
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
    // Puts an empty queue in place of the graphic actions and throws the
    // waiting ones away, none of them run; safe against posts from other threads.
    void DropQueuedActions();
    void TickImpl();
    void GfxLogImpl(std::string text);
    void GfxErrorLogImpl(std::string text);
    void PublishGfxEventImpl(std::string evt, std::string group, ObjectArray args);
    void PublishLogicEventImpl(std::string evt, std::string group, ObjectArray args);
    void NotifyGfxEndloading();
    void SyncEntry(GameObjectInfo& entry, float dt);
    // A collision-aware move through the entry's enabled character controller;
    // false when it has none.  sidesOnly: the move collided on its sides only.
    bool MoveByController(GameObjectInfo& entry, const Engine::Vector3& motion, bool* sidesOnly = nullptr);
    // Records the original materials of a newly registered object.
    void RememberRenderState(GameObjectInfo& entry);
    // Puts the object, and the one carrying its first skinned mesh, on the layer.
    static void SetLayerWithSkinnedMesh(Engine::GameObject& obj, int layer);
    // Puts a weapon's root, and the object of its first mesh renderer, on the layer.
    static void SetEquipmentLayer(Engine::GameObject& weapon, int layer);
    void MarkPlayerSelfImpl(int id);
    void MarkPlayerOtherImpl(int id);
    void ClearPlayerSlef();
    void SetPlayerSelfVisibleImpl(bool visible);

    void LoadSceneImpl(std::string name, int chapter, int sceneId, std::shared_ptr<const std::set<int>> limitList,
                       MyAction<> onFinish);
    void StartLoad();
    void OnSceneLoaded(std::vector<MyAction<>> callbacks);
    void PostLevelLoadedCallbacks(std::vector<MyAction<>> callbacks);
    void HandleLoadingProgressBuiltIn();
    void HandleLoadingProgressPublished();
    void ReStartLoad();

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

    // The queue posters reach; only the main thread swaps it (DropQueuedActions).
    std::atomic<ClientAsyncActionProcessor*> m_GfxInvoker{nullptr};
    std::unique_ptr<ClientAsyncActionProcessor> m_GfxInvokerOwner;
    // Posts under way on any thread: a swapped-out queue is destroyed only
    // once none can still be writing into it.
    std::atomic<int> m_PostsInFlight{0};
    // The tick is running queued actions; a queue swapped out meanwhile waits
    // in m_RetiredInvoker until they return.
    bool m_RunningActions = false;
    std::unique_ptr<ClientAsyncActionProcessor> m_RetiredInvoker;
    std::unique_ptr<PublishSubscribeSystem> m_EventChannelForLogic;
    std::unique_ptr<PublishSubscribeSystem> m_EventChannelForGfx;

    LinkedListDictionary<int, std::shared_ptr<GameObjectInfo>> m_GameObjects;
    // Keyed by the scene object's instance id, which the engine never reuses.
    MyDictionary<int, int> m_GameObjectIds;
    MyDictionary<int, std::shared_ptr<GameObjectInfo>> m_GameObject2ObjInfo;
    std::shared_ptr<GameObjectInfo> m_PlayerSelf;

    std::shared_ptr<const IDelegate> m_LogicLogCallback;
    std::atomic<IActionQueue*> m_LogicInvoker{nullptr};
    std::atomic<IGameLogicNotification*> m_GameLogicNotification{nullptr};

    std::shared_ptr<ResAsyncInfo> m_LoadCacheResInfo;
    bool m_LoadScenePaused = false;
    std::shared_ptr<Engine::SceneLoadOperation> m_LoadingBarAsyncOperation;
    // The completion callbacks of the requests of the load under way, in
    // request order; each is posted once when the load completes.
    std::vector<MyAction<>> m_LevelLoadedCallbacks;
    BeforeLoadSceneDelegation m_OnBeforeLoadScene;
    AfterLoadSceneDelegation m_OnAfterLoadScene;
    bool m_IsLoading = false;
    std::string m_LoadingBarScene;
    int m_TargetSceneId = 0;
    std::shared_ptr<const std::set<int>> m_TargetSceneLimitList;
    std::string m_TargetScene;
    int m_TargetChapter = 0;
    float m_LoadingProgress = 0.0f;
    std::string m_LoadingTip;
    std::string m_VersionInfo;
    std::int64_t m_LastLogTime = 0;
    int m_TerrainLayerMask = 0;

    std::atomic<bool> m_IsLastHitUi{false};  // written by the main thread, read by either
    Engine::Vector3 m_LastMousePos;
    Engine::Vector3 m_CurMousePos;
    std::array<bool, c_KeyCount> m_KeyPressed{};
    std::array<bool, c_MouseButtonCount> m_ButtonPressed{};
    std::set<int> m_KeysForListen;
    MyDictionary<int, MyAction<int, int>> m_KeyboardHandlers;
    MyDictionary<int, MyAction<int, int>> m_MouseHandlers;
    Engine::Vector3 m_LastTouchPos;
    Engine::Vector3 m_CurTouchPos;
    Engine::Vector3 m_TouchRayPoint;
    float m_CurJoyDir = 0.0f;
    Engine::Vector3 m_CurJoyTargetPos;
    MyDictionary<int, MyAction<int, std::shared_ptr<GestureArgs>>> m_TouchHandlers;

    std::vector<DeadObject> deadObjects;
    std::uint32_t m_PushSeed = 1;
};
