#pragma once
// Gestures and the recognizer base.  A recognizer is a component that
// watches the touch manager's fingers at every fixed physics step and turns
// them into gesture records: a subclass says when a gesture may begin, what
// begins it and, step by step, whether it is still in progress, failed or
// recognized.  The base keeps the records (a bounded pool made at the first
// frame and reused), steps them through their states, resets them by the
// reset mode and hands every recognized gesture to TouchManager::FireEvent.
//
// Records cycle Ready -> Started -> InProgress -> Ended or Failed ->
// (reset) Ready.  The fingers change once per rendered frame and the
// recognizers step on the physics clock, so a step may see the same finger
// state as the one before it.
//
// The first-frame and physics steps catch what they throw and log it with
// "Exception {0}\n{1}"; the recognizer goes on at the next step.
//
// Main thread only.

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/SkillCategory.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "frontend/input/touch/TouchManager.h"

enum class GestureRecognitionState : std::int32_t {
    Ready = 0,
    Started = 1,
    InProgress = 2,
    Failed = 3,
    Ended = 4,
    Recognized = 4,
    FailAndRetry = 5,
};

enum class GestureResetMode : std::int32_t { Default = 0, NextFrame = 1, EndOfTouchSequence = 2 };

// What the battle input binding shows while a stroke is drawn.
enum class HintType : std::int32_t { None = 0, Hint = 1, RSucceed = 2, RFailure = 3 };

class GestureRecognizer;

class Gesture {
public:
    Gesture() = default;
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;
    virtual ~Gesture() = default;

    GestureRecognizer* Recognizer() const { return m_Recognizer; }
    void SetRecognizer(GestureRecognizer* recognizer) { m_Recognizer = recognizer; }
    std::int32_t ClusterId() const { return m_ClusterId; }
    void SetClusterId(std::int32_t id) { m_ClusterId = id; }
    float StartTime() const { return m_StartTime; }
    void SetStartTime(float time) { m_StartTime = time; }
    // The engine's time now minus StartTime.
    float ElapsedTime() const;
    const Engine::Vector2& StartPosition() const { return m_StartPosition; }
    void SetStartPosition(const Engine::Vector2& position) { m_StartPosition = position; }
    const Engine::Vector2& Position() const { return m_Position; }
    void SetPosition(const Engine::Vector2& position) { m_Position = position; }

    GestureRecognitionState State() const { return m_State; }
    GestureRecognitionState PreviousState() const { return m_PrevState; }
    // Storing the current value does nothing; any other moves the old one
    // into PreviousState and raises OnStateChanged.
    void SetState(GestureRecognitionState state);

    TouchManager::FingerList& Fingers() { return m_Fingers; }
    const TouchManager::FingerList& Fingers() const { return m_Fingers; }

    float Towards() const { return m_Towards; }
    void SetTowards(float towards) { m_Towards = towards; }
    SkillCategory SkillTags() const { return m_SkillTag; }
    void SetSkillTags(SkillCategory tag) { m_SkillTag = tag; }
    bool IsHint() const { return m_IsHint; }
    void SetIsHint(bool value) { m_IsHint = value; }
    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool value) { m_IsActive = value; }
    bool IsInvalid() const { return m_IsInvalid; }
    void SetIsInvalid(bool value) { m_IsInvalid = value; }
    std::int32_t SelectedID() const { return m_SelectedId; }
    void SetSelectedID(std::int32_t id) { m_SelectedId = id; }
    HintType HintFlag() const { return m_HintFlag; }
    void SetHintFlag(HintType flag) { m_HintFlag = flag; }
    std::int32_t SectionNum() const { return m_SectionNum; }
    void SetSectionNum(std::int32_t section) { m_SectionNum = section; }

    MyAction<Gesture*>& OnStateChanged() { return m_OnStateChanged; }

    // The recognizer's EventMessageName, or empty without a recognizer.
    std::string_view Name() const;

    // Points in the scene under the gesture (see GestureHandOver.cpp).
    Engine::Vector3 GetTouchToWorldPoint() const;
    Engine::Vector3 GetStartTouchToWorldPoint() const;
    Engine::Vector3 GetTouchToAirWallWorldPoint() const;
    // The logic object id of the enemy under Position, or -1.
    std::int32_t GetTouchObjID() const;
    // The ground under a screen point: the ray from the main camera through
    // it, at most 200 units, against "Terrains"; (0, 0, 0) without a main
    // camera or a hit.
    static Engine::Vector3 ScreenToGroundPoint(const Engine::Vector2& screen);

private:
    GestureRecognizer* m_Recognizer = nullptr;
    std::int32_t m_ClusterId = 0;
    float m_StartTime = 0.0f;
    Engine::Vector2 m_StartPosition;
    Engine::Vector2 m_Position;
    GestureRecognitionState m_State = GestureRecognitionState::Ready;
    GestureRecognitionState m_PrevState = GestureRecognitionState::Ready;
    TouchManager::FingerList m_Fingers;
    float m_Towards = -std::numeric_limits<float>::infinity();
    SkillCategory m_SkillTag = SkillCategory::kNone;
    bool m_IsHint = false;
    bool m_IsActive = false;
    bool m_IsInvalid = false;
    std::int32_t m_SelectedId = -1;
    HintType m_HintFlag = HintType::None;
    std::int32_t m_SectionNum = -1;
    MyAction<Gesture*> m_OnStateChanged;
};

class GestureRecognizer : public Engine::Component {
public:
    // A gesture pool never holds more records than this; a larger
    // MaxSimultaneousGestures is cut to it, with a warning.
    static constexpr int MaxPooledGestures = 10;
    // A finger list whose oldest finger went down less than this ago is young.
    static constexpr float YoungSeconds = 0.25f;

    virtual int RequiredFingerCount() const { return m_RequiredFingerCount; }
    virtual void SetRequiredFingerCount(int count) { m_RequiredFingerCount = count; }
    virtual bool SupportFingerClustering() const { return true; }
    virtual GestureResetMode GetDefaultResetMode() const { return GestureResetMode::NextFrame; }
    virtual std::string_view GetDefaultEventMessageName() const = 0;
    virtual const std::type_info& GetGestureType() const = 0;

    DistanceUnit GetDistanceUnit() const { return m_DistanceUnit; }
    void SetDistanceUnit(DistanceUnit unit) { m_DistanceUnit = unit; }
    int MaxSimultaneousGestures() const { return m_MaxSimultaneousGestures; }
    void SetMaxSimultaneousGestures(int count) { m_MaxSimultaneousGestures = count; }
    GestureResetMode ResetMode() const { return m_ResetMode; }
    void SetResetMode(GestureResetMode mode) { m_ResetMode = mode; }
    const std::string& EventMessageName() const { return m_EventMessageName; }
    void SetEventMessageName(std::string_view name) { m_EventMessageName.assign(name); }
    bool IsExclusive() const { return m_IsExclusive; }
    void SetIsExclusive(bool exclusive) { m_IsExclusive = exclusive; }

    // Adds this recognizer to the finger's holders unless it is there.
    void Acquire(TouchManager::Finger& finger);
    void Release(TouchManager::Finger& finger);
    // The oldest finger of the list went down less than 0.25 s ago.
    static bool Young(const TouchManager::IFingerList& touches);
    float ToPixels(float distance) const;
    float ToSqrPixels(float distance) const;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = default;

    // Inside the recognizers' boundary: what a step throws is logged with
    // "Exception {0}\n{1}".
    static void LogException(const std::exception& e);

private:
    int m_RequiredFingerCount = 1;
    DistanceUnit m_DistanceUnit = DistanceUnit::Centimeters;
    int m_MaxSimultaneousGestures = 1;
    GestureResetMode m_ResetMode = GestureResetMode::NextFrame;
    std::string m_EventMessageName;
    bool m_IsExclusive = true;
};

// The parts of the base that do not depend on the record type.
namespace GestureBase {
// "touch instance not found in current scene" and the recognizer disabled.
bool CheckManager(GestureRecognizer& recognizer);
// May a gesture begin over these touches (the default rules).
bool CanBegin(const GestureRecognizer& recognizer, const TouchManager::IFingerList& touches);
// The name-specific work before a recognized gesture is raised.
void Preprocess(Gesture& gesture);
void LogImpossibleState();
void LogPoolEmpty(const GestureRecognizer& recognizer);
void LogPoolCut(const GestureRecognizer& recognizer, int asked);
}

template <class T>
class GestureRecognizerBase : public GestureRecognizer {
public:
    const std::vector<std::unique_ptr<T>>& Gestures() const { return m_Gestures; }
    // Raised for every recognized gesture.
    MyAction<T*>& OnGesture() { return m_OnGesture; }

    const std::type_info& GetGestureType() const override { return typeid(T); }

    virtual void OnInit() { }
    virtual bool CanBegin(T& gesture, const TouchManager::IFingerList& touches)
    {
        (void)gesture;
        return GestureBase::CanBegin(*this, touches);
    }
    virtual void OnBegin(T& gesture, const TouchManager::IFingerList& touches) = 0;
    virtual GestureRecognitionState OnRecognize(T& gesture, const TouchManager::IFingerList& touches) = 0;
    virtual std::int32_t CaclSection() { return -1; }
    virtual float CaclTowards(T& gesture)
    {
        (void)gesture;
        return -std::numeric_limits<float>::infinity();
    }
    virtual SkillCategory CaclSkillTag(T& gesture)
    {
        (void)gesture;
        return SkillCategory::kNone;
    }
    virtual std::unique_ptr<T> CreateGesture() { return std::make_unique<T>(); }
    virtual void OnStateChanged(Gesture& gesture)
    {
        if (gesture.State() == GestureRecognitionState::Ended) {
            T& typed = static_cast<T&>(gesture);
            GestureBase::Preprocess(typed);
            RaiseEvent(typed);
        }
    }
    // The first pooled record in state Ready, or null (logged once).
    virtual T* FindFreeGesture()
    {
        for (const auto& gesture : m_Gestures)
            if (gesture->State() == GestureRecognitionState::Ready)
                return gesture.get();
        if (!m_PoolEmptyLogged) {
            m_PoolEmptyLogged = true;
            GestureBase::LogPoolEmpty(*this);
        }
        return nullptr;
    }
    virtual void Refresh(T& gesture) { gesture.SetIsInvalid(false); }
    virtual void Reset(T& gesture, bool isPressed)
    {
        (void)isPressed;
        ReleaseFingers(gesture);
        gesture.SetClusterId(0);
        gesture.Fingers().Clear();
        gesture.SetIsHint(false);
        gesture.SetIsActive(false);
        gesture.SetSelectedID(-1);
        gesture.SetSectionNum(-1);
        gesture.SetHintFlag(HintType::None);
        gesture.SetState(GestureRecognitionState::Ready);
    }
    virtual const TouchManager::IFingerList& GetTouches(T& gesture)
    {
        (void)gesture;
        return TouchManager::Touches();
    }
    virtual void UpdateGesture(T& gesture, const TouchManager::IFingerList& touches)
    {
        switch (gesture.State()) {
        case GestureRecognitionState::Ready:
            return;
        case GestureRecognitionState::Started:
            gesture.SetState(GestureRecognitionState::InProgress);
            [[fallthrough]];
        case GestureRecognitionState::InProgress: {
            const GestureRecognitionState next = OnRecognize(gesture, touches);
            if (next != GestureRecognitionState::FailAndRetry) {
                gesture.SetState(next);
                return;
            }
            const std::int32_t cluster = gesture.ClusterId();
            gesture.SetState(GestureRecognitionState::Failed);
            Reset(gesture, false);
            if (CanBegin(gesture, touches))
                Begin(gesture, cluster, touches);
            return;
        }
        case GestureRecognitionState::Failed:
        case GestureRecognitionState::Ended:
            if (ResetMode() == GestureResetMode::NextFrame ||
                (ResetMode() == GestureResetMode::EndOfTouchSequence && !AnyDown(gesture.Fingers())))
                ResetAfterEnd(gesture);
            return;
        default:
            GestureBase::LogImpossibleState();
            gesture.SetState(GestureRecognitionState::Failed);
            return;
        }
    }

    // Builds the pool (once) and calls OnInit.
    void InitGestures()
    {
        if (!m_PoolMade) {
            m_PoolMade = true;
            int count = MaxSimultaneousGestures();
            if (count > MaxPooledGestures) {
                GestureBase::LogPoolCut(*this, count);
                count = MaxPooledGestures;
            }
            m_Gestures.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
            for (int i = 0; i < count; ++i)
                AddGesture();
        }
        OnInit();
    }
    T& AddGesture()
    {
        std::unique_ptr<T> gesture = CreateGesture();
        gesture->SetRecognizer(this);
        gesture->Fingers().Reserve(kFingerRoom);
        gesture->OnStateChanged() += MyAction<Gesture*>([this](Gesture* g) { OnStateChanged(*g); });
        m_Gestures.push_back(std::move(gesture));
        return *m_Gestures.back();
    }
    void Begin(T& gesture, std::int32_t clusterId, const TouchManager::IFingerList& touches)
    {
        // A reused record starts as a fresh one: what the last gesture
        // computed (its direction and skill) does not carry over.
        gesture.SetTowards(-std::numeric_limits<float>::infinity());
        gesture.SetSkillTags(SkillCategory::kNone);
        gesture.SetClusterId(clusterId);
        gesture.SetStartTime(Now());
        for (TouchManager::Finger* finger : touches) {
            gesture.Fingers().Add(finger);
            Acquire(*finger);
        }
        OnBegin(gesture, touches);
        gesture.SetState(GestureRecognitionState::Started);
    }
    void ReleaseFingers(T& gesture)
    {
        for (TouchManager::Finger* finger : gesture.Fingers())
            Release(*finger);
    }
    void RaiseHintEvent(T& gesture) { TouchManager::FireHintEvent(gesture); }
    void RaiseEvent(T& gesture)
    {
        m_OnGesture.InvokeIfAny(&gesture);
        gesture.SetSectionNum(CaclSection());
        gesture.SetTowards(CaclTowards(gesture));
        if (EventMessageName() == "OnEasyGesture")
            gesture.SetSkillTags(CaclSkillTag(gesture));
        TouchManager::FireEvent(gesture);
    }

    // The first-frame step: checks for the manager and builds the pool.
    void OnStart() override
    {
        try {
            GestureBase::CheckManager(*this);
            InitGestures();
        } catch (const std::exception& e) {
            LogException(e);
        }
    }
    // The fixed physics step.
    void OnFixedUpdate() override
    {
        TouchManager* manager = TouchManager::Instance();
        if (!manager || !m_PoolMade)
            return;
        try {
            // The fingers of this frame, whichever of the frame's steps runs first.
            manager->UpdateFingers();
            if (IsExclusive())
                ExclusiveUpdate();
            else
                PerFingerUpdate();
        } catch (const std::exception& e) {
            LogException(e);
        }
    }

protected:
    GestureRecognizerBase() = default;
    // A copy makes its own pool at its own first frame.
    GestureRecognizerBase(const GestureRecognizerBase& other)
        : GestureRecognizer(other)
    { }

    static float Now();

private:
    static constexpr std::size_t kFingerRoom = 10;

    static bool AnyDown(const TouchManager::IFingerList& fingers)
    {
        for (const TouchManager::Finger* finger : fingers)
            if (finger->IsDown())
                return true;
        return false;
    }

    void ResetAfterEnd(T& gesture)
    {
        if (EventMessageName() == "OnEasyGesture") {
            if (gesture.State() == GestureRecognitionState::Failed) {
                gesture.SetHintFlag(HintType::RFailure);
                RaiseHintEvent(gesture);
            } else if (gesture.SkillTags() != SkillCategory::kNone) {
                gesture.SetHintFlag(HintType::RSucceed);
                RaiseHintEvent(gesture);
            }
        }
        if (AnyDown(gesture.Fingers())) {
            Reset(gesture, true);
        } else {
            Reset(gesture, false);
            Refresh(gesture);
        }
    }

    void Step(T& gesture, const TouchManager::IFingerList& touches)
    {
        if (gesture.State() == GestureRecognitionState::Ready && CanBegin(gesture, touches))
            Begin(gesture, 0, touches);
        UpdateGesture(gesture, touches);
        if (EventMessageName() == "OnEasyGesture" && TouchManager::Touches().Count() == 0)
            Reset(gesture, false);
    }

    void ExclusiveUpdate()
    {
        if (m_Gestures.empty()) {
            FindFreeGesture();
            return;
        }
        T& gesture = *m_Gestures.front();
        Step(gesture, GetTouches(gesture));
    }

    void PerFingerUpdate()
    {
        TouchManager* manager = TouchManager::Instance();
        TouchManager::FingerList& list = TempTouchList();
        const int slots = manager->MaxFingers();
        const int pooled = static_cast<int>(m_Gestures.size());
        for (int i = 0; i < slots && i < pooled; ++i) {
            T& gesture = *m_Gestures[static_cast<std::size_t>(i)];
            list.Clear();
            TouchManager::Finger* finger = TouchManager::GetFinger(i);
            if (finger && finger->IsDown())
                list.Add(finger);
            Step(gesture, list);
        }
        list.Clear();
    }

    // One list per record type, shared by every recognizer of that type.
    static TouchManager::FingerList& TempTouchList()
    {
        static TouchManager::FingerList list;
        static const bool reserved = (list.Reserve(kFingerRoom), true);
        (void)reserved;
        return list;
    }

    std::vector<std::unique_ptr<T>> m_Gestures;
    MyAction<T*> m_OnGesture;
    bool m_PoolMade = false;
    bool m_PoolEmptyLogged = false;
};

float GestureNow();

template <class T>
float GestureRecognizerBase<T>::Now()
{
    return GestureNow();
}
