/*
 * Turns finger state into down, up and motion events. Each ProcessFinger compares the finger's
 * current state with its previous one, fills the slot's reused record, invokes the detector's own
 * listeners and then calls TrySendMessage. The name has to be set anew for each event, because
 * TrySendMessage may leave a two-finger name on the same record; the detector's own listeners
 * therefore see the configured name.
 */
#include <algorithm>
#include <string>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Time.h"
#include "frontend/input/touch/FingerDown.h"
#include "frontend/input/touch/FingerMotion.h"
#include "frontend/input/touch/FingerUp.h"

// Copies take the settings, not the listeners: those belong to their object.
FingerDown::FingerDown(const FingerDown& other)
    : FingerEventDetectorOf(other)
    , MessageName(other.MessageName)
{ }

void FingerDown::ReadFields(Engine::FieldReader& fields)
{
    FingerEventDetector::ReadFields(fields);
    fields.Read("MessageName", MessageName);
}

void FingerDown::ProcessFinger(TouchManager::Finger& finger)
{
    // Only the change from up to down passes, so a finger held for ten frames raises one event.
    if (!finger.IsDown() || finger.WasDown())
        return;
    FingerDownEvent* record = GetEvent(finger);
    if (!record)
        return;
    record->SetName(MessageName);
    OnFingerDown.InvokeIfAny(record);
    TrySendMessage(*record);
}

FingerUp::FingerUp(const FingerUp& other)
    : FingerEventDetectorOf(other)
    , MessageName(other.MessageName)
{ }

void FingerUp::ReadFields(Engine::FieldReader& fields)
{
    FingerEventDetector::ReadFields(fields);
    fields.Read("MessageName", MessageName);
}

void FingerUp::ProcessFinger(TouchManager::Finger& finger)
{
    if (!finger.WasDown() || finger.IsDown())
        return;
    if (FingerUpEvent* record = GetEvent(finger)) {
        record->SetName(MessageName);
        // Down at 12.0 and up at 12.4 gives 0.4 s; a start time later than the current game time
        // gives 0.
        record->SetTimeHeldDown(std::max(0.0f, Engine::Time::GameTime() - finger.StarTime()));
        OnFingerUp.InvokeIfAny(record);
        TrySendMessage(*record);
    }
    // Runs even when the slot has no record, and after the listeners, so it replaces a touch state
    // they may have set.
    TouchManager::SetCurTouchState(TouchType::Regognizer);
}

FingerMotion::FingerMotion(const FingerMotion& other)
    : FingerEventDetectorOf(other)
    , MoveMessageName(other.MoveMessageName)
    , StationaryMessageName(other.StationaryMessageName)
    , TrackMove(other.TrackMove)
    , TrackStationary(other.TrackStationary)
{ }

void FingerMotion::ReadFields(Engine::FieldReader& fields)
{
    FingerEventDetector::ReadFields(fields);
    fields.Read("MoveMessageName", MoveMessageName);
    fields.Read("StationaryMessageName", StationaryMessageName);
    fields.Read("TrackMove", TrackMove);
    fields.Read("TrackStationary", TrackStationary);
}

// The record may be null here; FireEvent checks it before use.
void FingerMotion::ProcessFinger(TouchManager::Finger& finger)
{
    FingerMotionEvent* record = GetEvent(finger);
    const FingerPhase phase = finger.Phase();
    const FingerPhase previous = finger.PreviousPhase();
    if (phase == previous) {
        if (phase == FingerPhase::Stationary)
            FireEvent(record, EventType::Stationary, FingerMotionPhase::Updated, finger.Position());
        else if (phase == FingerPhase::Moving)
            FireEvent(record, EventType::Move, FingerMotionPhase::Updated, finger.Position());
        return;
    }
    // The old phase ends before the new one starts. Both kinds share one record, so a later Ended
    // would report the new motion's start time. A rest ends at the previous position, where the
    // finger still lay.
    if (previous == FingerPhase::Stationary)
        FireEvent(record, EventType::Stationary, FingerMotionPhase::Ended, finger.PreviousPosition());
    else if (previous == FingerPhase::Moving)
        FireEvent(record, EventType::Move, FingerMotionPhase::Ended, finger.Position());

    if (phase == FingerPhase::Stationary) {
        FireEvent(record, EventType::Stationary, FingerMotionPhase::Started, finger.Position());
        FireEvent(record, EventType::Stationary, FingerMotionPhase::Updated, finger.Position());
    } else if (phase == FingerPhase::Moving) {
        // A finger resting at (100, 100) that moves to (110, 100) raises Stationary Ended and Move
        // Started at (100, 100), then Move Updated at (110, 100), so the first stretch of the move
        // is not lost.
        FireEvent(record, EventType::Move, FingerMotionPhase::Started, finger.PreviousPosition());
        FireEvent(record, EventType::Move, FingerMotionPhase::Updated, finger.Position());
    }
}

bool FingerMotion::FireEvent(FingerMotionEvent* fingerEvent, EventType type, FingerMotionPhase phase,
                             const Engine::Vector2& position)
{
    // An untracked kind leaves the record untouched, its start time included.
    if (!fingerEvent || (type == EventType::Move && !TrackMove) || (type == EventType::Stationary && !TrackStationary))
        return false;
    fingerEvent->SetPhase(phase);
    fingerEvent->SetPosition(position);
    // Written on Started alone, so ElapsedTime in Updated and Ended events counts from the
    // beginning of the motion.
    if (phase == FingerMotionPhase::Started)
        fingerEvent->SetStartTime(Engine::Time::GameTime());
    if (type == EventType::Stationary) {
        fingerEvent->SetName(StationaryMessageName);
        OnFingerStationary.InvokeIfAny(fingerEvent);
    } else if (type == EventType::Move) {
        fingerEvent->SetName(MoveMessageName);
        OnFingerMove.InvokeIfAny(fingerEvent);
    } else {
        Engine::Console::LogError("Invalid event type: " + std::to_string(static_cast<int>(type)));
        return false;
    }
    TrySendMessage(*fingerEvent);
    return true;
}
