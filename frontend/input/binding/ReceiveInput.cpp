/*
 * Turns touch gestures, fingers and the joystick into skill, attack and move requests for the
 * player's character. OnStart subscribes to the channel and the touch and joystick events, and
 * OnUpdate registers with the skill controller when the character's id changes. A first cast
 * gesture waits in m_WaiteSkillBuffer until the skill command releases it to the skill sink; later
 * sections queue behind it or go straight through. The skill controller opens timed Q and E
 * windows, which decide whether a quick turn shows its arrow. Unsubscribe undoes the channel and
 * event subscriptions; the skill controller's callbacks check m_Self instead.
 */
#include "frontend/input/binding/ReceiveInput.h"

#include <any>
#include <cmath>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "Client/Control/SkillController.h"
#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/binding/ScreenJoyStick.h"
#include "frontend/input/binding/SkillInputSink.h"
#include "frontend/input/touch/FingerEvent.h"
#include "frontend/input/touch/Gesture.h"
#include "frontend/input/touch/TouchManager.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace {

// A handler's error goes to the logic log and the binding carries on.
template <class F>
void Guard(F&& body, bool startUp = false)
{
    // Start-up and per-frame work reports to the error log, command handlers to the ordinary one.
    const char* format = startUp ? "Exception {0}\n{1}" : "[Error]:Exception:{0}\n{1}";
    auto log = [&](std::string message, std::string stack) {
        if (startUp)
            LogicSystem::LogicErrorLog(format, message, stack);
        else
            LogicSystem::LogicLog(format, message, stack);
    };
    try {
        body();
    } catch (const std::exception& e) {
        log(ExceptionMessage(e), ExceptionStackTrace(e));
    } catch (...) {
        log("unknown exception", CurrentStackTrace());
    }
}

bool IsCastCategory(SkillCategory category)
{
    // Depends on the enumerators from kSkillA to kSkillE standing in one run; a category added
    // between them becomes castable.
    return category >= SkillCategory::kSkillA && category <= SkillCategory::kSkillE;
}

const char* TypeNameOf(const std::any& value)
{
    if (!value.has_value())
        return "nothing";
    if (value.type() == typeid(bool))
        return "bool";
    if (value.type() == typeid(std::int32_t))
        return "int";
    if (value.type() == typeid(std::int64_t))
        return "long";
    if (value.type() == typeid(float) || value.type() == typeid(double))
        return "number";
    if (value.type() == typeid(std::string))
        return "text";
    return "another type";
}

}

// m_Self is a shared cell that holds this object's address. Callbacks keep a weak reference to the
// cell and not to the object, so they can tell when it has gone.
ReceiveInput::ReceiveInput()
    : m_Self(std::make_shared<ReceiveInput*>(this))
{ }

// A copy takes the template settings and gets a cell of its own: with a shared cell, destroying
// either object would cut off the other. Subscriptions, waiting skills and the tip object are not
// taken over.
ReceiveInput::ReceiveInput(const ReceiveInput& other)
    : Engine::Component(other)
    , m_SkillTipTemplate(other.m_SkillTipTemplate)
    , m_GoLock(other.m_GoLock)
    , m_GoLandmark(other.m_GoLandmark)
    , m_GoLockTime(other.m_GoLockTime)
    , m_GoLandmarkTime(other.m_GoLandmarkTime)
    , m_Self(std::make_shared<ReceiveInput*>(this))
{ }

ReceiveInput::~ReceiveInput()
{
    *m_Self = nullptr;
    // Does nothing when OnDestroy has already run, since Unsubscribe tests m_Subscribed.
    Unsubscribe();
}

void ReceiveInput::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("SkillTipTemplate", m_SkillTipTemplate);
    fields.Read("Go_Lock", m_GoLock);
    fields.Read("Go_Landmark", m_GoLandmark);
    fields.Read("Go_Lock_Time", m_GoLockTime);
    fields.Read("Go_Landmark_Time", m_GoLandmarkTime);
}

void ReceiveInput::OnStart()
{
    Guard(
        [this] {
            // Comes first, so input works even without a tip template or when the tip can't be
            // made.
            Subscribe();
            if (m_SkillTipTemplate.empty())
                return;
            Engine::GameObject* tip = ResourceSystem::NewObject(m_SkillTipTemplate);
            if (!tip) {
                LogicSystem::LogicErrorLog("ReceiveInput: no skill tip from the template \"{0}\"", m_SkillTipTemplate);
                return;
            }
            tip->SetActive(false);
            m_SkillTipObj = tip;
        },
        true);
}

void ReceiveInput::OnDestroy()
{
    *m_Self = nullptr;
    Unsubscribe();
}

void ReceiveInput::OnUpdate()
{
    Guard(
        [this] {
            // Asked every frame because the character can appear or be replaced at any time; an
            // unchanged id returns early.
            AttachSkillController();
            // One timer serves both windows: a remaining time of 0.5 with frames of 0.25 closes
            // them on the second frame.
            m_SkillActiveRemainTime -= Engine::Time::DeltaTime();
            if (m_SkillActiveRemainTime <= 0.0f) {
                m_CanConjureQSkill = false;
                m_CanConjureESkill = false;
            }
        },
        true);
}

void ReceiveInput::AttachSkillController()
{
    if (*m_Self == nullptr || !Character())
        return;
    const std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::PlayerSelfInfo();
    const int id = info ? info->m_LogicObjectId.load() : -1;
    // A negative id means there is no usable record yet, and the next frame tries again.
    if (id < 0 || id == m_RegisteredId)
        return;
    m_RegisteredId = id;
    // A new character (another mecha after a death) gets its own registration;
    // a window still open for the last one closes.
    m_SkillActiveRemainTime = -1.0f;
    m_CanConjureQSkill = false;
    m_CanConjureESkill = false;
    std::weak_ptr<ReceiveInput*> self = m_Self;
    // Callbacks registered for an earlier character are not removed here. They compare their
    // captured id with m_RegisteredId, so when id 7 has been replaced by id 9 a late call for 7
    // does nothing.
    SkillController::RegisterSkillQECanInputHandlerFromGfx(
        id, SkillQECanInputHandler([self, id](float remainTime, std::vector<SkillNode*> skills) {
            const std::shared_ptr<ReceiveInput*> binding = self.lock();
            if (binding && *binding && (*binding)->m_RegisteredId == id)
                (*binding)->SkillQEInputHandler(remainTime, skills);
        }));
    SkillController::RegisterSkillStartHandlerFromGfx(id, ::SkillStartHandler([self, id] {
                                                          const std::shared_ptr<ReceiveInput*> binding = self.lock();
                                                          if (binding && *binding && (*binding)->m_RegisteredId == id)
                                                              (*binding)->SkillStartHandler();
                                                      }));
}

void ReceiveInput::SkillQEInputHandler(float remainTime, const std::vector<SkillNode*>& skills)
{
    // An empty list leaves an open window and its time as they are.
    if (skills.empty())
        return;
    // Replaces the time of both windows, while flags already set remain: Q for 0.4 and then at
    // once E for 0.6 leaves both open for 0.6.
    m_SkillActiveRemainTime = remainTime;
    for (const SkillNode* skill : skills) {
        if (skill == nullptr)
            continue;
        // A category other than Q counts as E.
        if (skill->Category == SkillCategory::kSkillQ)
            m_CanConjureQSkill = true;
        else
            m_CanConjureESkill = true;
    }
}

void ReceiveInput::SkillStartHandler()
{
    // The record has just a name: it announces that a skill began, and no position or target is
    // filled in.
    auto record = std::make_shared<GestureArgs>();
    record->name = "OnSkillStart";
    LogicSystem::FireGestureEvent(record);
}

// Checks a value list that came by name and has no types to rely on. A wrong count or type is
// logged and gives nullopt, so the handler is not called. An int is taken from a 32-bit or 64-bit
// integer; a bool from a bool alone, so a 1 is refused as a switch.
template <class T>
std::optional<T> ReceiveInput::OneValue(std::string_view eventName, const ObjectArray& values)
{
    if (values.size() != 1) {
        LogicSystem::LogicLog("ReceiveInput: \"{0}\" refused: {1} values, one expected", std::string(eventName),
                              static_cast<int>(values.size()));
        return std::nullopt;
    }
    const std::any& value = values.front();
    if constexpr (std::is_same_v<T, bool>) {
        if (value.type() == typeid(bool))
            return std::any_cast<bool>(value);
    } else {
        if (value.type() == typeid(std::int32_t))
            return std::any_cast<std::int32_t>(value);
        if (value.type() == typeid(std::int64_t))
            return static_cast<T>(std::any_cast<std::int64_t>(value));
    }
    LogicSystem::LogicLog("ReceiveInput: \"{0}\" refused: a value of type {1}, {2} expected", std::string(eventName),
                          std::string(TypeNameOf(value)), std::string(std::is_same_v<T, bool> ? "bool" : "int"));
    return std::nullopt;
}

template <class T, class Channel, class Topic, class F>
auto ReceiveInput::SubscribeOneValue(Channel& channel, const Topic& topic, F handler)
{
    // Subscribed as a raw value list, so a wrong argument gets as far as OneValue and its log
    // line.
    return channel.SubscribeValues(topic.NameText(), topic.GroupText(),
                                   PublishSubscribeSystem::ValuesHandler(
                                       [name = topic.Name(), handler = std::move(handler)](const ObjectArray& values) {
                                           if (std::optional<T> value = OneValue<T>(name, values))
                                               handler(*value);
                                       }));
}

void ReceiveInput::Subscribe()
{
    if (m_Subscribed)
        return;
    m_Subscribed = true;
    // Handlers below capture a bare this, so these receipts must be dropped before the component
    // goes.
    m_Receipts = std::make_unique<ScopedReceipts>();
    GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
    // Commands that scene stories ("publishgfxevent") and rooms publish by
    // name; nothing in the client publishes them, so each is checked here.
    m_Receipts->Add(channel, SubscribeOneValue<int>(channel, GfxTopics::AiInputSkillPursuitCmd,
                                                    [this](int id) { SkillPursuit(id); }));
    m_Receipts->Add(
        channel, channel.Subscribe(GfxTopics::AiInputAttackCmd,
                                   [this](std::int32_t id, float x, float y, float z) { AttackHandle(id, x, y, z); }));
    m_Receipts->Add(channel,
                    SubscribeOneValue<int>(channel, GfxTopics::AiInputSkillCmd, [this](int id) { SkillHandle(id); }));
    m_Receipts->Add(channel, channel.Subscribe(GfxTopics::OpInputEffect, [this](std::int32_t ge, float x, float y,
                                                                                float z, bool selected, bool logic) {
        EffectHandle(static_cast<GestureEvent>(ge), x, y, z, selected, logic);
    }));
    m_Receipts->Add(channel,
                    SubscribeOneValue<bool>(channel, GfxTopics::SetTouchEnable, [](bool on) { SetTouchEnable(on); }));
    m_Receipts->Add(channel, SubscribeOneValue<bool>(channel, GfxTopics::SetJoystickEnable,
                                                     [](bool on) { SetJoystickEnable(on); }));
    m_Receipts->Add(channel, channel.Subscribe(GfxTopics::HideSkillTip, [this] { HideSkillTip(); }));

    // Kept in members, because Unsubscribe has to remove the same handlers that were added to
    // these events.
    m_HintHandler = MyAction<Gesture*>::Bind(this, &ReceiveInput::OnGestureHintEvent, "OnGestureHintEvent");
    m_GestureHandler = MyAction<Gesture*>::Bind(this, &ReceiveInput::OnGestureEvent, "OnGestureEvent");
    m_FingerHandler = MyAction<FingerEvent*>::Bind(this, &ReceiveInput::OnFingerEvent, "OnFingerEvent");
    m_MoveHandler = MyAction<float, float>::Bind(this, &ReceiveInput::On_ScreenJoystickMove, "On_ScreenJoystickMove");
    m_MoveEndHandler =
        MyAction<float, float>::Bind(this, &ReceiveInput::On_ScreenJoystickMoveEnd, "On_ScreenJoystickMoveEnd");
    TouchManager::OnGestureHintEvent() += m_HintHandler;
    TouchManager::OnGestureEvent() += m_GestureHandler;
    TouchManager::OnFingerEvent() += m_FingerHandler;
    ScreenJoyStick::OnJoystickMove += m_MoveHandler;
    ScreenJoyStick::OnJoystickMoveEnd += m_MoveEndHandler;
}

void ReceiveInput::Unsubscribe()
{
    if (!m_Subscribed)
        return;
    m_Subscribed = false;
    TouchManager::OnGestureHintEvent() -= m_HintHandler;
    TouchManager::OnGestureEvent() -= m_GestureHandler;
    TouchManager::OnFingerEvent() -= m_FingerHandler;
    ScreenJoyStick::OnJoystickMove -= m_MoveHandler;
    ScreenJoyStick::OnJoystickMoveEnd -= m_MoveEndHandler;
    m_Receipts.reset();
}

Engine::GameObject* ReceiveInput::Character() { return LogicSystem::PlayerSelf(); }

std::optional<Engine::Vector3> ReceiveInput::CharacterPosition()
{
    if (!Character())
        return std::nullopt;
    const std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::PlayerSelfInfo();
    if (!info)
        return std::nullopt;
    return Engine::Vector3(info->X.load(), info->Y.load(), info->Z.load());
}

void ReceiveInput::SetTouchEnable(bool enable)
{
    Guard([enable] { TouchManager::SetTouchEnable(enable); });
}

void ReceiveInput::SetJoystickEnable(bool enable)
{
    Guard([enable] { JoyStickInputProvider::SetJoyStickEnable(enable); });
}

// Prepared for a pursuit of the last skill; the logic decides it alone.
void ReceiveInput::SkillPursuit(int) { }

void ReceiveInput::OnGestureHintEvent(Gesture* gesture)
{
    if (!gesture || gesture->HintFlag() != HintType::RSucceed)
        return;
    const SkillCategory category = gesture->SkillTags();
    // A quick turn shows its arrow only while the window of its key is open.
    if (category == SkillCategory::kSkillQ || category == SkillCategory::kSkillE) {
        const bool open = category == SkillCategory::kSkillQ ? m_CanConjureQSkill : m_CanConjureESkill;
        if (!open)
            return;
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiAngle, gesture->Position(), category, false);
        // One turn uses up both windows, so the other key can't follow it until the controller
        // opens a window again.
        m_CanConjureQSkill = false;
        m_CanConjureESkill = false;
        return;
    }
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiAngle, gesture->StartPosition(), category, false);
    if (gesture->SectionNum() == 0)
        ShowSkillTip(gesture->GetStartTouchToWorldPoint());
}

void ReceiveInput::ShowSkillTip(const Engine::Vector3& point)
{
    Engine::GameObject* tip = m_SkillTipObj.Get();
    const std::optional<Engine::Vector3> character = CharacterPosition();
    if (!tip || !character)
        return;
    tip->SetActive(true);
    Engine::Transform& transform = tip->GetTransform();
    transform.SetPosition(point);
    // Height is left out, so the tip turns about the vertical axis only: character (2, 0, 3) and
    // point (5, 1, 7) give (3, 0, 4).
    const Engine::Vector3 forward(point.x - character->x, 0.0f, point.z - character->z);
    // A point straight above or below the character gives no direction to look in, so the old
    // rotation stays.
    if (forward.x != 0.0f || forward.z != 0.0f)
        transform.SetRotation(Engine::Quaternion::LookRotation(forward));
}

void ReceiveInput::HideSkillTip()
{
    if (Engine::GameObject* tip = m_SkillTipObj.Get())
        tip->SetActive(false);
}

void ReceiveInput::OnGestureEvent(Gesture* gesture)
{
    if (!gesture)
        return;
    const Engine::Vector3 p = gesture->GetStartTouchToWorldPoint();
    // The zero vector is taken to mean that the touch met nothing in the world.
    const bool hit = p.x != 0.0f || p.y != 0.0f || p.z != 0.0f;
    Engine::GameObject* character = Character();
    // A double tap in the world with no object selected only ends the attack; it returns before
    // the cast path.
    if (gesture->Recognizer() && hit && gesture->Name() == "OnDoubleTap" && gesture->SelectedID() < 0) {
        if (character)
            SkillInputSink::Current().StopAttack(character);
        return;
    }
    const SkillCategory category = gesture->SkillTags();
    if (!IsCastCategory(category))
        return;
    if (character)
        SkillInputSink::Current().StopAttack(character);
    // The first section starts a new sequence. It replaces what still waited, and is buffered
    // before the event is fired so that a command answering at once finds it.
    if (gesture->SectionNum() < 1) {
        m_WaiteSkillBuffer.clear();
        m_WaiteSkillBuffer.push_back({category, p});
        LogicSystem::FireGestureEvent(TouchManager::ToGestureArgs(gesture));
        return;
    }
    // A later section waits, with a zero target, behind a first one that is not released yet,
    // which keeps the order. Example: sections 0 and 1 of kSkillA arrive, the command pushes both
    // in turn, and section 2 then finds the buffer empty and is pushed directly.
    if (!m_WaiteSkillBuffer.empty()) {
        m_WaiteSkillBuffer.push_back({category, Engine::Vector3()});
        return;
    }
    if (character)
        SkillInputSink::Current().PushSkill(character, category, Engine::Vector3());
}

// The command that releases the waiting skills; its id is not used, so the whole buffer goes out.
void ReceiveInput::SkillHandle(int)
{
    Guard([this] {
        m_PushSkillBuffer.insert(m_PushSkillBuffer.end(), m_WaiteSkillBuffer.begin(), m_WaiteSkillBuffer.end());
        m_WaiteSkillBuffer.clear();
        Engine::GameObject* character = Character();
        // Taken out first: a push may bring a nested flush.
        std::vector<CandidateSkillInfo> pushes = std::move(m_PushSkillBuffer);
        m_PushSkillBuffer.clear();
        // Without a character the taken skills are dropped, not kept for the next one.
        if (!character)
            return;
        for (const CandidateSkillInfo& skill : pushes)
            SkillInputSink::Current().PushSkill(character, skill.skillType, skill.targetPos);
    });
}

void ReceiveInput::AttackHandle(int, float x, float y, float z)
{
    Guard([x, y, z] {
        if (Engine::GameObject* character = Character())
            SkillInputSink::Current().StartAttack(character, Engine::Vector3(x, y, z));
    });
}

void ReceiveInput::OnFingerEvent(FingerEvent* fingerEvent)
{
    if (!fingerEvent || !TouchManager::GestureEnable())
        return;
    const TouchManager::Finger* finger = fingerEvent->Finger();
    if (!finger)
        return;
    // Only the changes are published: true when the finger goes down, false when it lifts; a
    // finger that stays as it was sends nothing.
    if (finger->IsDown() && !finger->WasDown())
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeFingerEvent, fingerEvent->Position(), true);
    else if (finger->WasDown() && !finger->IsDown())
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeFingerEvent, fingerEvent->Position(), false);
}

void ReceiveInput::On_ScreenJoystickMove(float x, float y)
{
    // A move counts only while a touch exists. The end below has no such test, since the touch may
    // already be gone when the stick is let go.
    if (TouchManager::Instance() && TouchManager::Touches().Count() > 0)
        TriggerMove(x, y, false);
}

void ReceiveInput::On_ScreenJoystickMoveEnd(float x, float y) { TriggerMove(x, y, true); }

void ReceiveInput::TriggerMove(float x, float y, bool isLift)
{
    // One record, refilled for every move: the bridge copies what it needs
    // at once, and a held stick then costs no allocation per frame.
    if (!m_JoystickRecord)
        m_JoystickRecord = std::make_shared<GestureArgs>();
    GestureArgs* record = m_JoystickRecord.get();
    *record = GestureArgs();
    record->name = "OnSingleTap";
    record->selectedObjID = -1;
    record->inputType = InputType::Joystick;
    if (isLift) {
        // A lift carries -1 as its heading and no position, and needs no character, so the stop is
        // sent even when the character is gone.
        record->towards = -1.0f;
        LogicSystem::SetJoystickInfo(m_JoystickRecord);
        return;
    }
    const std::optional<Engine::Vector3> c = CharacterPosition();
    // A centred stick has no direction; nothing is sent, and the information sent last is not
    // replaced.
    if (!c || (x == 0.0f && y == 0.0f))
        return;
    // The stick's x runs along world x and its y along world z; the goal lies one stick vector
    // from the character.
    const Engine::Vector3 t(c->x + x, c->y, c->z + y);
    // The angle is in radians from the z axis towards x: stick (0, 1) gives 0 and stick (1, 0)
    // about 1.57.
    record->towards = std::atan2(t.x - c->x, t.z - c->z);
    record->airWelGamePosX = t.x;
    record->airWelGamePosY = t.y;
    record->airWelGamePosZ = t.z;
    LogicSystem::SetJoystickInfo(m_JoystickRecord);
}

void ReceiveInput::EffectHandle(GestureEvent ge, float x, float y, float z, bool isSelected, bool isLogicCmd)
{
    Guard([&] {
        // Tap effects belong to touch play: joystick mode and gestures other than a single tap
        // show none.
        if (QORUiRoot::InputMode() == InputType::Joystick || ge != GestureEvent::OnSingleTap)
            return;
        const Engine::Vector3 point(x, y, z);
        if (isSelected) {
            if (!isLogicCmd)
                PlayEffect(m_GoLock, point, m_GoLockTime);
            return;
        }
        // Nothing is selected, so the point itself is marked and the skill tip is put away.
        PlayEffect(m_GoLandmark, point, m_GoLandmarkTime);
        HideSkillTip();
    });
}

Engine::GameObject* ReceiveInput::PlayEffect(const std::string& effectTemplate, const Engine::Vector3& point,
                                             float playTime)
{
    if (effectTemplate.empty())
        return nullptr;
    Engine::GameObject* effect = ResourceSystem::NewObject(effectTemplate, playTime);
    if (!effect)
        return nullptr;
    effect->GetTransform().SetPositionAndRotation(point, Engine::Quaternion::Identity());
    return effect;
}
