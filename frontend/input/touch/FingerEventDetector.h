#pragma once
// Finger event detectors: components that watch the touch manager's fingers
// once per frame and turn their phase changes into finger events, passed to
// the detector's own listeners and then, under their two-finger names where
// those apply, to TouchManager::FireEvent.
//
// A typed detector (FingerEventDetectorOf<T>) keeps one reusable record of
// its event type per finger slot, made at its first frame and again whenever
// the manager installs another provider.  FingerIndexFilter restricts a
// detector to one slot; -1 (or any value outside the slots) means all.
//
// The per-frame and first-frame steps catch what they throw and log it with
// "Exception {0}\n{1}"; the detector goes on the next frame.

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Component.h"
#include "frontend/input/touch/FingerEvent.h"
#include "frontend/input/touch/TouchManager.h"

class FingerEventDetector : public Engine::Component {
public:
    static constexpr int AllFingers = -1;

    int FingerIndexFilter() const { return m_FingerIndexFilter; }
    void SetFingerIndexFilter(int index) { m_FingerIndexFilter = index; }

    virtual void ProcessFinger(TouchManager::Finger& finger) = 0;
    virtual const std::type_info& GetEventType() const = 0;
    // The filtered slot's finger, or every slot in order.
    virtual void ProcessFingers();

    // Names the event (CorrectionEventName) and hands it to the manager.
    static void TrySendMessage(FingerEvent& fingerEvent);
    // The event's name in its two-finger form where it has one; a finger-up
    // first switches the sectioned stroke recognizer back on.  Sets the name
    // on the event and returns it.
    static std::string_view CorrectionEventName(FingerEvent& fingerEvent);

    void ReadFields(Engine::FieldReader& fields) override;
    void OnUpdate() override;

protected:
    FingerEventDetector() = default;
    FingerEventDetector(const FingerEventDetector&) = default;

    // The step inside the detectors' boundary.
    template <class F>
    static void Guarded(F&& step)
    {
        try {
            step();
        } catch (const std::exception& e) {
            LogicSystem::LogicErrorLog("Exception {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
        }
    }

private:
    int m_FingerIndexFilter = AllFingers;
};

template <class T>
class FingerEventDetectorOf : public FingerEventDetector {
public:
    using FingerEventHandler = MyAction<T*>;

    // The record of a slot; null before the records are made or for an
    // index outside them.
    virtual T* GetEvent(int fingerIndex)
    {
        if (fingerIndex < 0 || fingerIndex >= static_cast<int>(m_FingerEventsList.size()))
            return nullptr;
        return m_FingerEventsList[static_cast<std::size_t>(fingerIndex)].get();
    }
    T* GetEvent(const TouchManager::Finger& finger) { return GetEvent(finger.Index()); }
    int EventCount() const { return static_cast<int>(m_FingerEventsList.size()); }

    const std::type_info& GetEventType() const override { return typeid(T); }

    // Records made for another provider's fingers are made again first.
    void ProcessFingers() override
    {
        if (m_Generation != TouchManager::ProviderGeneration())
            Init();
        FingerEventDetector::ProcessFingers();
    }

    // One record per slot of the manager's provider (none without one).
    virtual void Init()
    {
        TouchManager* manager = TouchManager::Instance();
        Init(manager ? manager->MaxFingers() : 0);
    }
    virtual void Init(int fingersCount)
    {
        m_Generation = TouchManager::ProviderGeneration();
        m_FingerEventsList.clear();
        m_FingerEventsList.reserve(static_cast<std::size_t>(fingersCount > 0 ? fingersCount : 0));
        for (int i = 0; i < fingersCount; ++i) {
            std::unique_ptr<T> record = CreateFingerEvent();
            record->SetDetector(this);
            record->SetFinger(TouchManager::GetFinger(i));
            m_FingerEventsList.push_back(std::move(record));
        }
    }

    void OnStart() override
    {
        Guarded([this] {
            TouchManager::OnInputProviderChanged() += ProviderChangedHandler();
            m_Listening = true;
            Init();
        });
    }
    void OnDestroy() override
    {
        if (m_Listening)
            TouchManager::OnInputProviderChanged() -= ProviderChangedHandler();
        m_Listening = false;
    }

protected:
    FingerEventDetectorOf() = default;
    // A copy has its own records, made at its own first frame.
    FingerEventDetectorOf(const FingerEventDetectorOf& other)
        : FingerEventDetector(other)
    { }

    virtual std::unique_ptr<T> CreateFingerEvent() { return std::make_unique<T>(); }

private:
    void OnProviderChanged() { Init(); }
    MyAction<> ProviderChangedHandler()
    {
        return MyAction<>::Bind(this, &FingerEventDetectorOf::OnProviderChanged, "OnProviderChanged");
    }

    std::vector<std::unique_ptr<T>> m_FingerEventsList;
    std::uint64_t m_Generation = 0;
    bool m_Listening = false;
};
