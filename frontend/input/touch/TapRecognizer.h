#pragma once
// Tap and long-press recognizers.  A tap ("OnSingleTap", or with RequiredTaps
// 2 and its name set to "OnDoubleTap" a double tap) is recognized in the
// step in which the fingers lift; a long press ("OnLongPress") when the
// fingers have stayed down, without moving past the tolerance, for Duration.
// Distances are in the recognizer's DistanceUnit (centimetres unless set),
// converted with the screen density, so a tolerance is the same physical
// distance on every screen.

#include <string_view>

#include "frontend/input/touch/Gesture.h"

class TapGesture final : public Gesture {
public:
    int Taps() const { return m_Taps; }
    void SetTaps(int taps) { m_Taps = taps; }
    bool Down() const { return m_Down; }
    void SetDown(bool down) { m_Down = down; }
    bool WasDown() const { return m_WasDown; }
    void SetWasDown(bool down) { m_WasDown = down; }
    float LastDownTime() const { return m_LastDownTime; }
    void SetLastDownTime(float time) { m_LastDownTime = time; }
    float LastTapTime() const { return m_LastTapTime; }
    void SetLastTapTime(float time) { m_LastTapTime = time; }

private:
    int m_Taps = 0;
    bool m_Down = false;
    bool m_WasDown = false;
    float m_LastDownTime = 0.0f;
    float m_LastTapTime = 0.0f;
};

class TapRecognizer final : public GestureRecognizerBase<TapGesture> {
public:
    // Seconds a multi-tap waits for lagging fingers before it fails.
    static constexpr float FingerLagSeconds = 0.25f;

    int RequiredTaps = 1;
    float MoveTolerance = 0.5f;
    // 0: no limit.
    float MaxDuration = 0.0f;
    float MaxDelayBetweenTaps = 0.5f;

    bool IsMultiTap() const { return RequiredTaps > 1; }
    bool HasTimedOut(const TapGesture& gesture) const;

    bool SupportFingerClustering() const override;
    std::string_view GetDefaultEventMessageName() const override { return "OnSingleTap"; }
    void OnBegin(TapGesture& gesture, const TouchManager::IFingerList& touches) override;
    GestureRecognitionState OnRecognize(TapGesture& gesture, const TouchManager::IFingerList& touches) override;
    void Reset(TapGesture& gesture, bool isPressed) override;

    void ReadFields(Engine::FieldReader& fields) override;

private:
    GestureRecognitionState RecognizeSingleTap(TapGesture& gesture, const TouchManager::IFingerList& touches);
    GestureRecognitionState RecognizeMultiTap(TapGesture& gesture, const TouchManager::IFingerList& touches);
};

class LongPressGesture final : public Gesture { };

class LongPressRecognizer final : public GestureRecognizerBase<LongPressGesture> {
public:
    float Duration = 1.0f;
    float MoveTolerance = 0.5f;
    // 0: no limit.
    float MaxDuration = 0.0f;

    bool HasTimedOut(const LongPressGesture& gesture) const;

    std::string_view GetDefaultEventMessageName() const override { return "OnLongPress"; }
    void OnBegin(LongPressGesture& gesture, const TouchManager::IFingerList& touches) override;
    GestureRecognitionState OnRecognize(LongPressGesture& gesture, const TouchManager::IFingerList& touches) override;
    // An ended or failed press stays so while a finger of it is down (Reset
    // does nothing); the full reset runs once every finger is up.
    void Refresh(LongPressGesture& gesture) override;
    void Reset(LongPressGesture& gesture, bool isPressed) override;

    void ReadFields(Engine::FieldReader& fields) override;
};
