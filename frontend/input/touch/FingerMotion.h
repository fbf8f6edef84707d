#pragma once
// Raises the motion of a finger: "OnFingerMove" while it moves and
// "OnFingerStationary" while it rests, each Started, Updated and Ended.  A
// finger that goes down and moves gives nothing in its Begin frame, move
// Started (at the previous position) and Updated in its first moving frame,
// move Updated while it moves, and move Ended then stationary Started and
// Updated when it comes to rest; lifting ends the motion in progress.

#include <string>

#include "frontend/input/touch/FingerEventDetector.h"

class FingerMotion final : public FingerEventDetectorOf<FingerMotionEvent> {
public:
    enum class EventType : int { Move = 0, Stationary = 1 };

    FingerEventHandler OnFingerMove;
    FingerEventHandler OnFingerStationary;
    std::string MoveMessageName = "OnFingerMove";
    std::string StationaryMessageName = "OnFingerStationary";
    bool TrackMove = true;
    bool TrackStationary = true;

    FingerMotion() = default;
    FingerMotion(const FingerMotion& other);

    void ProcessFinger(TouchManager::Finger& finger) override;
    void ReadFields(Engine::FieldReader& fields) override;

    // False when the record is missing, the kind is not tracked or the type
    // is unknown ("Invalid event type: " and the type, to the engine's log).
    bool FireEvent(FingerMotionEvent* fingerEvent, EventType type, FingerMotionPhase phase,
                   const Engine::Vector2& position);
};
