#pragma once
// The finger event records the detectors raise.  A detector keeps one record
// per finger slot and reuses it for every event of that slot, so a listener
// that keeps a record beyond its call sees it change at the next event.
//
//   FingerDownEvent     a finger went down
//   FingerUpEvent       a finger went up; TimeHeldDown says for how long
//   FingerMotionEvent   a finger moves or rests: Phase (Started, Updated,
//                       Ended), its own Position, StartTime
//
// Name is the event's name as it reaches the logic: "OnFingerDown",
// "OnFingerUp", "OnFingerMove", "OnFingerStationary", or the two-finger
// forms "OnTwoFingerDown", "OnTwoFingerUp", "OnTwoFingerMove".

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Foundation/ClientException.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "frontend/input/touch/TouchManager.h"

class FingerEventDetector;

// An operation a record does not support.
class NotSupportedException : public ClientException {
    using ClientException::ClientException;
};

enum class FingerMotionPhase : std::int32_t { None = 0, Started = 1, Updated = 2, Ended = 3 };

class FingerEvent {
public:
    virtual ~FingerEvent() = default;

    FingerEventDetector* Detector() const { return m_Detector; }
    void SetDetector(FingerEventDetector* detector) { m_Detector = detector; }
    TouchManager::Finger* Finger() const { return m_Finger; }
    void SetFinger(TouchManager::Finger* finger) { m_Finger = finger; }
    const std::string& Name() const { return m_Name; }
    // Stored in place, so names up to the record's longest allocate once.
    void SetName(std::string_view name) { m_Name.assign(name); }

    // The finger's current position; a motion event keeps its own.
    virtual Engine::Vector2 Position() const;
    // Refused with NotSupportedException: "Setting position is not supported on "
    // followed by the record's type name.
    virtual void SetPosition(const Engine::Vector2& position);
    // The record's type name, for messages.
    virtual std::string_view TypeName() const { return "FingerEvent"; }

    // The ground point under the event's position: a ray from the main
    // camera through it against "Terrains", at most 200 scene units; zero
    // without a main camera or a hit.
    Engine::Vector3 GetTouchToWorldPoint() const;

protected:
    FingerEvent() = default;

private:
    FingerEventDetector* m_Detector = nullptr;
    TouchManager::Finger* m_Finger = nullptr;
    std::string m_Name;
};

class FingerDownEvent final : public FingerEvent {
public:
    std::string_view TypeName() const override { return "FingerDownEvent"; }
};

class FingerUpEvent final : public FingerEvent {
public:
    float TimeHeldDown() const { return m_TimeHeldDown; }
    void SetTimeHeldDown(float seconds) { m_TimeHeldDown = seconds; }
    std::string_view TypeName() const override { return "FingerUpEvent"; }

private:
    float m_TimeHeldDown = 0.0f;
};

class FingerMotionEvent final : public FingerEvent {
public:
    FingerMotionPhase Phase() const { return m_Phase; }
    void SetPhase(FingerMotionPhase phase) { m_Phase = phase; }
    Engine::Vector2 Position() const override { return m_Position; }
    void SetPosition(const Engine::Vector2& position) override { m_Position = position; }
    float StartTime() const { return m_StartTime; }
    void SetStartTime(float time) { m_StartTime = time; }
    // Seconds since the motion started, never negative.
    float ElapsedTime() const;
    std::string_view TypeName() const override { return "FingerMotionEvent"; }

private:
    FingerMotionPhase m_Phase = FingerMotionPhase::None;
    Engine::Vector2 m_Position;
    float m_StartTime = 0.0f;
};
