#pragma once
// The battle input binding: the last step between the touch layer and the
// player's own character.  It turns recognized strokes into skill casts
// (the first section at once through the logic's gesture hand-over, later
// sections queued until "Ai_InputSkillCmd" lets them go), double taps on
// open ground into attack stops, the on-screen joystick's moves into the
// logic's joystick target, and shows the input's local feedback: the skill
// tip marker, the lock and landmark effects, "ge_ui_angle" for the
// direction arrow and "ge_finger_event" for the touch circle.
//
// The casts, attacks and stops go through the graphic skill system's queue
// (SkillInputSink); the character's position is read from the bridge's
// shared record of the player, never from the logic's objects.
//
// "Ai_InputSkillCmd", "Ai_InputSkillPursuitCmd", "SetTouchEnable" and
// "SetJoystickEnable" come from scene stories and rooms by name: each handler
// takes exactly one value of its type and refuses anything else with one log
// line.
//
// The Q/E input window: once per player character it registers two handlers
// with that character's skill controller on the logic thread.  After a start
// of a directional skill the controller tells which Q and E follow-ups the
// keys (or a quick turn of the stroke) may give, and for how long; the
// flags stay up that long, and a quick turn while its flag is up shows its
// arrow.  After every start the logic hears "OnSkillStart".
//
// A scene component: it subscribes when it first runs and drops every
// subscription and handler when it is destroyed.  Main thread only.
//
// Template fields: "SkillTipTemplate", "Go_Lock", "Go_Landmark" (resource
// paths), "Go_Lock_Time", "Go_Landmark_Time" (seconds, 0.2 each).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GestureArgs.h"
#include "GfxLogicBridge/SkillCategory.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"

class FingerEvent;
class Gesture;
struct SkillNode;
class ScopedReceipts;

namespace Engine {
class GameObject;
}

struct CandidateSkillInfo {
    SkillCategory skillType = SkillCategory::kNone;
    Engine::Vector3 targetPos;
};

class ReceiveInput : public Engine::Component {
public:
    static constexpr float c_DefaultEffectTime = 0.2f;

    ReceiveInput();
    ReceiveInput(const ReceiveInput& other);
    ReceiveInput& operator=(const ReceiveInput&) = delete;
    ~ReceiveInput() override;

    // ---- settings ----
    void SetSkillTipTemplate(std::string path) { m_SkillTipTemplate = std::move(path); }
    void SetLockTemplate(std::string path) { m_GoLock = std::move(path); }
    void SetLandmarkTemplate(std::string path) { m_GoLandmark = std::move(path); }
    float LockTime() const { return m_GoLockTime; }
    float LandmarkTime() const { return m_GoLandmarkTime; }

    // ---- state ----
    const std::vector<CandidateSkillInfo>& WaitingSkills() const { return m_WaiteSkillBuffer; }
    Engine::GameObject* SkillTip() const { return m_SkillTipObj.Get(); }
    bool CanConjureQSkill() const { return m_CanConjureQSkill; }
    bool CanConjureESkill() const { return m_CanConjureESkill; }
    float SkillActiveRemainTime() const { return m_SkillActiveRemainTime; }

    // ---- operations ----
    static void SetTouchEnable(bool enable);
    static void SetJoystickEnable(bool enable);
    void SkillPursuit(int id);
    void OnGestureHintEvent(Gesture* gesture);
    void ShowSkillTip(const Engine::Vector3& point);
    void HideSkillTip();
    void OnGestureEvent(Gesture* gesture);
    void OnFingerEvent(FingerEvent* fingerEvent);
    void AttackHandle(int id, float x, float y, float z);
    void SkillHandle(int id);
    void On_ScreenJoystickMove(float x, float y);
    void On_ScreenJoystickMoveEnd(float x, float y);
    void TriggerMove(float x, float y, bool isLift);
    void EffectHandle(GestureEvent ge, float x, float y, float z, bool isSelected, bool isLogicCmd);
    // The two handlers the player's skill controller calls (on this thread).
    void SkillQEInputHandler(float remainTime, const std::vector<SkillNode*>& skills);
    void SkillStartHandler();
    // An effect instance from the shared pool, back to it after playTime;
    // null when the pool gives none.
    Engine::GameObject* PlayEffect(const std::string& effectTemplate, const Engine::Vector3& point, float playTime);

    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Subscribe();
    // Registers the two handlers with the controller of the player's
    // character when it is one the binding has not registered with yet.
    void AttachSkillController();
    void Unsubscribe();
    // The player's character object, or null.
    static Engine::GameObject* Character();
    // The character's position from the bridge's shared record; none
    // without the character or its record.
    static std::optional<Engine::Vector3> CharacterPosition();
    // The one value of a story-published command when it has the type T;
    // otherwise one log line naming the event, and none.
    template <class T>
    static std::optional<T> OneValue(std::string_view eventName, const ObjectArray& values);
    // A story's or a room's command, subscribed by its name: the handler
    // runs with its one value when OneValue<T> takes it.
    template <class T, class Channel, class Topic, class F>
    static auto SubscribeOneValue(Channel& channel, const Topic& topic, F handler);

    std::vector<CandidateSkillInfo> m_WaiteSkillBuffer;
    std::vector<CandidateSkillInfo> m_PushSkillBuffer;
    std::string m_SkillTipTemplate;
    std::string m_GoLock;
    std::string m_GoLandmark;
    float m_GoLockTime = c_DefaultEffectTime;
    float m_GoLandmarkTime = c_DefaultEffectTime;
    Engine::ObjectRef<Engine::GameObject> m_SkillTipObj;
    std::shared_ptr<GestureArgs> m_JoystickRecord;

    std::unique_ptr<ScopedReceipts> m_Receipts;
    MyAction<Gesture*> m_HintHandler;
    MyAction<Gesture*> m_GestureHandler;
    MyAction<FingerEvent*> m_FingerHandler;
    MyAction<float, float> m_MoveHandler;
    MyAction<float, float> m_MoveEndHandler;
    bool m_Subscribed = false;

    int m_RegisteredId = -1;  // the logic id of the character whose controller has the handlers
    float m_SkillActiveRemainTime = -1.0f;
    bool m_CanConjureQSkill = false;
    bool m_CanConjureESkill = false;
    // The handlers run queued, possibly after the component is gone: they
    // reach it through this token, which dies with it.
    std::shared_ptr<ReceiveInput*> m_Self;
};
