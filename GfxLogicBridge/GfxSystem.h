#pragma once
// The main-thread half of the logic-graphics bridge, and its facade.  Its
// state lives in parts with one job each: the queue of graphic actions that
// other threads post for the main thread (GfxActionQueue), the two event
// channels (GfxEventChannels), the links to the logic thread (GfxLogicLink),
// the routing of log lines (GfxLogRouter), the registry of scene objects with
// their shared state records (GfxObjectRegistry) and the terrain height
// (GfxTerrainSampler), which the parts below share; the scene objects and
// their commands (Objects()), their animations, sounds and shaders
// (Animation()), the weapons on mechas (Equipment()), the wrecks of dead
// mechas (MechaDeath()), the scene loading (Loading()) and the input relay
// (Input()).  A release resets each part once; new state goes into the part
// whose job it is, or into a new part that ReleaseImpl resets.
//
// Every public command of a part posts its main-thread twin (same name with
// the suffix Impl or Imp) and returns at once; the twin runs in the action
// step of a later Tick, in posting order with every other graphic action.
// Commands name scene objects by id; a command for an id that is not
// registered when it runs does nothing.  Everything that is not a posting
// operation runs on the main thread.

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
#include "GfxLogicBridge/GfxAnimation.h"
#include "GfxLogicBridge/GfxEquipment.h"
#include "GfxLogicBridge/GfxEventChannels.h"
#include "GfxLogicBridge/GfxInputRelay.h"
#include "GfxLogicBridge/GfxLogRouter.h"
#include "GfxLogicBridge/GfxLogicLink.h"
#include "GfxLogicBridge/GfxMechaDeathDisplay.h"
#include "GfxLogicBridge/GfxObjectRegistry.h"
#include "GfxLogicBridge/GfxPostedCall.h"
#include "GfxLogicBridge/GfxSceneLoading.h"
#include "GfxLogicBridge/GfxSceneObjects.h"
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
    // the old launch is called afterwards: those handlers hold objects that
    // the end of the launch destroys.  Scene objects stay with the engine.
    // The channels themselves live on.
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
    // A callable without arguments kept as it is in the queue's record (a
    // lambda of plain captures posts so without allocating); it runs as
    // QueueGfxAction(MyAction<>(callable)) would run it.
    template <class F>
    requires std::is_invocable_r_v < void, std::remove_cvref_t<F>
    & > static void QueueGfxCall(F&& callable)
    {
        InlineCall<std::remove_cvref_t<F>> call(std::forward<F>(callable));
        Instance().m_Actions.Post(call);
    }
    template <class R, class... A>
    static void QueueGfxActionWithDelegation(const Delegate<R, A...>& action, ObjectArray args)
    {
        QueueGfxActionWithDelegation(std::make_shared<const Delegate<R, A...>>(action), std::move(args));
    }
    // Any thread: queued for the main thread, where the graphics channel's handlers run.
    template <class... A, class... P>
    static void PublishGfxEvent(const GfxTopic<A...>& topic, P&&... values)
    {
        if constexpr (sizeof...(P) != sizeof...(A)) {
            static_assert(sizeof...(P) == sizeof...(A), "the number of values differs from the topic's");
        } else {
            static_assert((topic_detail::IsArgumentFor<P, A> && ...), "a value's type differs from the topic's");
            // The topic's names go straight into the queue's kept texts and
            // the values travel as the topic's types in the queue's record;
            // the main thread boxes them into a publication slot it keeps.
            Post<&GfxSystem::PublishGfxEventValues<A...>>("PublishGfxEventImpl", topic.Name(), topic.Group(),
                                                          PostedValue<A>(std::forward<P>(values))...);
        }
    }
    // Whether a topic's values are best posted as they are: plain values and
    // texts, which the queue's record holds in its own room and kept text
    // buffers.  A larger value (a message with lists) would be copied into
    // the record and boxed again on the main thread: a poster that can box
    // does better to box it itself and post the box.
    template <class... A>
    static constexpr bool c_PostsUnboxed = ((std::is_trivially_copyable_v<A> || std::is_same_v<A, std::string>)&&...);
    // By name: only for events named at run time (story scripts, the room
    // relay); the system's own topics go through the catalogue.
    static void PublishGfxEvent(const std::string& evt, const std::string& group, ObjectArray args = {});
    static LogicEventChannel& EventChannelForLogic() { return Instance().m_Channels.ForLogic(); }

    // Logging from any thread: formatted on the calling thread, written to the
    // main thread's console when the posted line runs.
    static void GfxLog(std::string_view format, const ObjectArray& args = {});
    static void GfxErrorLog(std::string_view format, const ObjectArray& args = {});
    // A finished line, as GfxLog("{0}", line) posts it: copied straight into
    // the queue's kept text (the line needs to live only until this returns).
    static void GfxLogLine(std::string_view line);
    static void GfxErrorLogLine(std::string_view line);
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
    // Any thread: a call built on the caller's stack; dropped without a logic invoker.
    void QueueLogicCall(PostedCall& call) { m_Logic.Post(call); }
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

    // ---- The parts ----
    GfxSceneObjects& Objects() { return m_Scene; }
    const GfxSceneObjects& Objects() const { return m_Scene; }
    GfxAnimation& Animation() { return m_Animation; }
    GfxEquipment& Equipment() { return m_Equipment; }
    GfxMechaDeathDisplay& MechaDeath() { return m_MechaDeath; }
    const GfxMechaDeathDisplay& MechaDeath() const { return m_MechaDeath; }
    GfxSceneLoading& Loading() { return m_Loading; }
    const GfxSceneLoading& Loading() const { return m_Loading; }
    GfxInputRelay& Input() { return m_Input; }
    const GfxInputRelay& Input() const { return m_Input; }

    // The per-frame sync (main thread): the wrecks settle and the shared
    // state records are carried onto the scene objects, unless a scene loads.
    void HandleSync();

    // Shared helpers (main thread).
    float SampleTerrainHeight(float x, float z) { return m_Terrain.SampleTerrainHeight(x, z); }
    static Engine::Transform* FindChildRecursive(Engine::Transform* parent, std::string_view bonePath);
    static float RadianToDegree(float dir);
    static float FixAngle(float angle);
    static Engine::Vector3 FixVector3Angle(float vAngle_x, float vAngle_y, float vAngle_z);
    static bool IsSameVector(const Engine::Vector3& a, const Engine::Vector3& b);

    // Back to the state after construction (tests): registry, loading and
    // input state, links to the logic, channels and queued actions.
    void ResetForTests();

private:
    GfxSystem();

    // Posts the Impl twin with its arguments, boxed as its parameter types.
    template <auto Impl, class... U>
    static void Post(const char* name, U&&... values)
    {
        GfxPostedCall::Post<Impl>(Instance().m_Actions, &Instance(), name, std::forward<U>(values)...);
    }

    static void PostLogLine(std::string text, bool isError);
    void ReleaseImpl();
    void TickImpl();
    void GfxLogImpl(const std::string& text) { GfxLogRouter::ToConsole(text); }
    void GfxErrorLogImpl(const std::string& text) { GfxLogRouter::ToErrorConsole(text); }
    void PublishGfxEventImpl(const std::string& evt, const std::string& group, ObjectArray args);
    // A value as it travels for a slot of type A: a slot the topic leaves
    // boxed (std::any) gets its box here, as the topic's Box makes it; any
    // other value goes as it is, stored as A by the posted call.
    template <class A, class P>
    static decltype(auto) PostedValue(P&& value)
    {
        if constexpr (std::is_same_v<A, std::any>)
            return topic_detail::BoxAs<A>(std::forward<P>(value));
        else
            return std::forward<P>(value);
    }
    // The main thread's side of PublishGfxEvent: the arguments boxed as the
    // topic's Box boxes them, published from this thread's kept slot.
    template <class... A>
    void PublishGfxEventValues(const std::string& evt, const std::string& group, const A&... values)
    {
        PublicationSlot slot(evt, group);
        ObjectArray& args = slot.Values();
        args.reserve(sizeof...(A));
        (args.push_back(BoxPosted<A>(values)), ...);
        m_Channels.ForGfx().Publish(slot.Name(), slot.Group(), args);
        std::size_t index = 0;
        ((KeepBox<A>(args[index]), ++index), ...);
    }
    // A plain value too large for std::any's own room (a position: the moves
    // come several a frame) is boxed in the box its type's last publication
    // on this thread gave back, so that no box is made for it each time.  Only
    // plain values: a kept box holds no object alive nor any memory of its own.
    template <class A>
    static constexpr bool c_KeepsBox = !std::is_same_v<A, std::any> && std::is_trivially_copyable_v<A> &&
                                       sizeof(A) > sizeof(void*);
    template <class A>
    static std::any& KeptBox()
    {
        thread_local std::any box;
        return box;
    }
    template <class A>
    static std::any BoxPosted(const A& value)
    {
        if constexpr (std::is_same_v<A, std::any>) {
            return value;
        } else {
            if constexpr (c_KeepsBox<A>) {
                std::any& kept = KeptBox<A>();
                if (A* held = std::any_cast<A>(&kept)) {
                    *held = value;
                    std::any box;
                    box.swap(kept);
                    return box;
                }
            }
            return std::any(std::in_place_type<A>, value);
        }
    }
    // After the publication: the box goes back to be kept, when it still
    // holds its value's type and no box of the type is kept already.
    template <class A>
    static void KeepBox(std::any& box)
    {
        if constexpr (c_KeepsBox<A>) {
            std::any& kept = KeptBox<A>();
            if (!kept.has_value() && std::any_cast<A>(&box) != nullptr)
                kept = std::move(box);
        }
    }
    void PublishLogicEventImpl(std::string evt, std::string group, ObjectArray args);

    // Each part is reset on release; the order of declaration is the order
    // in which they are built, each after the parts it is given.
    GfxActionQueue m_Actions;
    GfxEventChannels m_Channels;
    GfxLogicLink m_Logic;
    GfxLogRouter m_Log{m_Logic};
    GfxObjectRegistry m_Objects;
    GfxTerrainSampler m_Terrain;
    GfxEquipment m_Equipment{m_Actions, m_Objects};
    GfxSceneObjects m_Scene{m_Actions, m_Objects, m_Terrain, m_Equipment, m_Logic, m_Log, m_Channels.ForGfx()};
    GfxAnimation m_Animation{m_Actions, m_Objects, m_Log};
    GfxMechaDeathDisplay m_MechaDeath{m_Actions, m_Objects, m_Scene};
    GfxSceneLoading m_Loading{m_Actions, m_Logic, m_Log, m_Channels.ForGfx()};
    GfxInputRelay m_Input{m_Logic, OnFingerDown, OnFingerUp};
};
