#pragma once
// The root of touch input on the main thread.  Once per frame the manager
// asks its input provider for every finger slot, runs each slot through the
// finger phase machine and keeps the list of fingers that are down.  The
// finger event detectors and the gesture recognizers read those fingers;
// every finger event goes through FireEvent on its way to the logic and to
// the listeners of OnFingerEvent.
//
// The manager is a component that a scene or template provides, with its
// two provider templates (resource paths) and the flag `aross`.  The first
// manager that starts is the instance; a later one destroys itself and
// leaves the switches as they are.
//
// Fingers are updated once per frame, by the manager's update or by the
// first reader of the frame (a detector whose update runs before it), so
// the order of the components within a frame never delays the fingers.
// Finger records, the finger list and its storage are made when a provider
// is installed; a frame allocates nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/GestureArgs.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Vector2.h"
#include "frontend/input/touch/GestureArgsPool.h"

class InputProvider;
class FingerEvent;
// The gesture recognizer base; the recognizers register themselves here.
class GestureRecognizer;
// A recognized gesture, raised through OnGestureEvent and OnGestureHintEvent.
class Gesture;

enum class FingerPhase : std::int32_t { None = 0, Begin = 1, Moving = 2, Stationary = 3 };
enum class DistanceUnit : std::int32_t { Pixels = 0, Inches = 1, Centimeters = 2 };

class TouchManager : public Engine::Component {
public:
    static constexpr float DESKTOP_SCREEN_STANDARD_DPI = 96.0f;
    static constexpr float INCHES_TO_CENTIMETERS = 2.54f;
    static constexpr float CENTIMETERS_TO_INCHES = 0.3937008f;
    // A finger that paused no longer than this since it last moved stays moving.
    static constexpr float MovingHoldSeconds = 0.05f;
    // The resource path and object name of the shipped provider templates.
    static constexpr std::string_view DefaultTouchProviderTemplate = "Input/TouchInput";
    static constexpr std::string_view DefaultMouseProviderTemplate = "Input/MouseInput";

    // One finger slot of the provider, made when a provider is installed and
    // reused every frame.  Positions are screen pixels, times engine seconds.
    class Finger {
    public:
        explicit Finger(int index);

        int Index() const { return m_Index; }
        FingerPhase Phase() const { return m_Phase; }
        FingerPhase PreviousPhase() const { return m_PrevPhase; }
        bool IsDown() const { return m_Phase != FingerPhase::None; }
        bool WasDown() const { return m_PrevPhase != FingerPhase::None; }
        bool IsMoving() const { return m_Phase == FingerPhase::Moving; }
        bool WasMoving() const { return m_PrevPhase == FingerPhase::Moving; }
        bool IsStationary() const { return m_Phase == FingerPhase::Stationary; }
        bool WasStationary() const { return m_PrevPhase == FingerPhase::Stationary; }
        bool Moved() const { return m_Moved; }
        float StarTime() const { return m_StartTime; }
        float LastMoveTime() const { return m_LastMoveTime; }
        const Engine::Vector2& StartPosition() const { return m_StartPos; }
        const Engine::Vector2& Position() const { return m_Pos; }
        const Engine::Vector2& PreviousPosition() const { return m_PrevPos; }
        const Engine::Vector2& DeltaPosition() const { return m_DeltaPos; }
        float DistanceFromStart() const { return m_DistFromStart; }
        bool IsFiltered() const { return m_FilteredOut; }
        float TimeStationary() const { return m_ElapsedTimeStationary; }
        // The finger went down over a toolkit widget or a UI-layer element;
        // the gesture recognizers refuse such a finger.
        bool StartedOverUi() const { return m_StartedOverUi; }
        // The recognizers that currently hold this finger (their storage is
        // reserved once).
        std::vector<GestureRecognizer*>& GestureRecognizers() { return m_GestureRecognizers; }
        const std::vector<GestureRecognizer*>& GestureRecognizers() const { return m_GestureRecognizers; }
        // "Finger" followed by the index.
        std::string ToString() const;

        // The phase machine of one frame.
        void Update(bool down, const Engine::Vector2& newPosition, const TouchManager& manager);

    private:
        int m_Index;
        FingerPhase m_Phase = FingerPhase::None;
        FingerPhase m_PrevPhase = FingerPhase::None;
        Engine::Vector2 m_Pos;
        Engine::Vector2 m_StartPos;
        Engine::Vector2 m_PrevPos;
        Engine::Vector2 m_DeltaPos;
        float m_StartTime = 0.0f;
        float m_LastMoveTime = 0.0f;
        float m_DistFromStart = 0.0f;
        bool m_Moved = false;
        bool m_FilteredOut = true;
        bool m_StartedOverUi = false;
        // The press held now went down outside the screen (told once).
        bool m_RefusedOffScreen = false;
        float m_ElapsedTimeStationary = 0.0f;
        std::vector<GestureRecognizer*> m_GestureRecognizers;
    };

    // A read-only list of fingers.  Iteration is over the fingers in order.
    class IFingerList {
    public:
        virtual ~IFingerList() = default;
        virtual Finger* Item(int index) const = 0;
        virtual int Count() const = 0;
        virtual Engine::Vector2 GetAverageStartPosition() const = 0;
        virtual Engine::Vector2 GetAveragePosition() const = 0;
        virtual Engine::Vector2 GetAveragePreviousPosition() const = 0;
        virtual float GetAverageDistanceFromStart() const = 0;
        virtual Finger* GetOldest() const = 0;
        virtual bool AllMoving() const = 0;
        virtual bool MovingInSameDirection(float tolerance) const = 0;

        virtual Finger* const* begin() const = 0;
        virtual Finger* const* end() const = 0;
    };

    // A list of fingers over its own storage, or over a list it shares.
    class FingerList final : public IFingerList {
    public:
        FingerList();
        explicit FingerList(std::vector<Finger*>& shared);
        FingerList(const FingerList&) = delete;
        FingerList& operator=(const FingerList&) = delete;

        Finger* Item(int index) const override;
        int Count() const override { return static_cast<int>(m_List->size()); }
        Engine::Vector2 GetAverageStartPosition() const override;
        Engine::Vector2 GetAveragePosition() const override;
        Engine::Vector2 GetAveragePreviousPosition() const override;
        float GetAverageDistanceFromStart() const override;
        Finger* GetOldest() const override;
        bool AllMoving() const override;
        bool MovingInSameDirection(float tolerance) const override;
        Finger* const* begin() const override { return m_List->data(); }
        Finger* const* end() const override { return m_List->data() + m_List->size(); }

        void Add(Finger* finger);
        bool Remove(Finger* finger);
        bool Contains(const Finger* finger) const;
        void AddRange(const IFingerList& fingers);
        void Clear() { m_List->clear(); }
        void Reserve(std::size_t count) { m_List->reserve(count); }

    private:
        Engine::Vector2 AverageOf(const Engine::Vector2& (Finger::*property)() const) const;

        std::vector<Finger*> m_Own;
        std::vector<Finger*>* m_List;
    };

    // Finger index and screen position in; false refuses the finger.
    using GlobalTouchFilterDelegate = std::function<bool(int fingerIndex, const Engine::Vector2& position)>;

    TouchManager() = default;
    TouchManager(const TouchManager& other);
    ~TouchManager() override;

    static TouchManager* Instance() { return s_Instance; }
    InputProvider* GetInputProvider() const { return m_InputProvider; }
    int MaxFingers() const { return static_cast<int>(m_Fingers.size()); }

    // The instance's finger of a slot; null, with an error line, without an
    // instance or for an index outside the slots.
    static Finger* GetFinger(int index);
    // The instance's fingers that are down this frame, in slot order; an
    // empty list, with an error line, without an instance.
    static const IFingerList& Touches();

    static bool TouchEnable() { return s_TouchEnable; }
    static void SetTouchEnable(bool enable) { s_TouchEnable = enable; }
    static bool GestureEnable() { return s_GestureEnable; }
    static void SetGestureEnable(bool enable) { s_GestureEnable = enable; }
    static TouchType CurTouchState() { return s_CurTouchState; }
    static void SetCurTouchState(TouchType state) { s_CurTouchState = state; }

    // Over the instance's filter; writing without an instance is an error line.
    static const GlobalTouchFilterDelegate* GlobalTouchFilter();
    static void SetGlobalTouchFilter(GlobalTouchFilterDelegate filter);

    static void Register(GestureRecognizer* recognizer);
    static void Unregister(GestureRecognizer* recognizer);
    static const std::vector<GestureRecognizer*>& GestureRecognizers();

    // Enables or disables the sectioned stroke recognizer on this object,
    // when there is one and its state differs.
    void GestureRecognizerSwitch(bool isOpen);

    // The cached screen density: read from the engine while not positive,
    // 96 when the engine reports none.  Writing stores the value unchanged.
    static float ScreenDPI();
    static void SetScreenDPI(float dpi) { s_ScreenDpi = dpi; }
    static float Convert(float distance, DistanceUnit fromUnit, DistanceUnit toUnit);
    static Engine::Vector2 Convert(const Engine::Vector2& v, DistanceUnit fromUnit, DistanceUnit toUnit);

    // Every finger event of the detectors: to the logic (while a scene is
    // loaded) and to the listeners of OnFingerEvent, while TouchEnable is on.
    static void FireEvent(FingerEvent& fingerEvent);
    // The record a finger event hands to the logic, from the pool; null for
    // a null event.
    static std::shared_ptr<GestureArgs> ToGestureArgs(const FingerEvent* fingerEvent);

    // Every recognized gesture: to the logic (all but the sectioned
    // strokes, which go through the battle input binding) and to the
    // listeners of OnGestureEvent, while TouchEnable and GestureEnable are on.
    static void FireEvent(Gesture& gesture);
    // A stroke's hint, to the listeners of OnGestureHintEvent, while both
    // switches are on.
    static void FireHintEvent(Gesture& gesture);
    // The record a gesture hands to the logic, from the pool; null for a
    // null gesture.
    static std::shared_ptr<GestureArgs> ToGestureArgs(const Gesture* gesture);

    static MyAction<>& OnInputProviderChanged() { return s_OnInputProviderChanged; }
    static MyAction<FingerEvent*>& OnFingerEvent() { return s_OnFingerEvent; }
    static MyAction<Gesture*>& OnGestureEvent() { return s_OnGestureEvent; }
    static MyAction<Gesture*>& OnGestureHintEvent() { return s_OnGestureHintEvent; }

    // The records handed to the logic, reused once the logic has let go.
    static GestureArgsPool& ArgsPool() { return s_ArgsPool; }

    // Editor values.
    const std::string& TouchProviderTemplate() const { return m_TouchProviderTemplate; }
    void SetTouchProviderTemplate(std::string path) { m_TouchProviderTemplate = std::move(path); }
    const std::string& MouseProviderTemplate() const { return m_MouseProviderTemplate; }
    void SetMouseProviderTemplate(std::string path) { m_MouseProviderTemplate = std::move(path); }
    bool Aross() const { return m_Aross; }
    void SetAross(bool aross) { m_Aross = aross; }

    // Installs the provider of the running platform: the touch provider on
    // iOS and Android, the mouse provider elsewhere.
    void InitInputProvider();
    // Brings the fingers up to this frame (once per frame; later calls in
    // the same frame do nothing).
    void UpdateFingers();
    // Counts provider installations, so a holder of finger records can tell
    // that its records belong to fingers that are gone (0 before any).
    static std::uint64_t ProviderGeneration() { return s_ProviderGeneration; }

    // Process-wide state back to its start values (tests).
    static void ResetStatics();

    void ReadFields(Engine::FieldReader& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void CheckInit();
    void InstallInputProvider(const std::string& templatePath);
    template <class F>
    static void Guarded(F&& step);

    std::string m_TouchProviderTemplate;
    std::string m_MouseProviderTemplate;
    bool m_Aross = false;

    InputProvider* m_InputProvider = nullptr;
    std::vector<std::unique_ptr<Finger>> m_Fingers;
    std::vector<Finger*> m_TouchStorage;
    FingerList m_Touches{m_TouchStorage};
    GlobalTouchFilterDelegate m_GlobalTouchFilter;
    int m_UpdatedFrame = -1;
    // A second manager, on its way out.
    bool m_Refused = false;

    static inline TouchManager* s_Instance = nullptr;
    static inline bool s_TouchEnable = false;
    static inline bool s_GestureEnable = true;
    static inline TouchType s_CurTouchState = TouchType::Regognizer;
    static inline float s_ScreenDpi = 0.0f;
    static inline std::uint64_t s_ProviderGeneration = 0;
    static std::vector<GestureRecognizer*> s_GestureRecognizers;
    static MyAction<> s_OnInputProviderChanged;
    static MyAction<FingerEvent*> s_OnFingerEvent;
    static MyAction<Gesture*> s_OnGestureEvent;
    static MyAction<Gesture*> s_OnGestureHintEvent;
    static GestureArgsPool s_ArgsPool;
};
