/*
 * Judges, step by step, whether the fingers on the screen make a tap, a multi-tap or a long press.
 * OnBegin stores the start point, then each OnRecognize call compares the current fingers with it
 * and returns the gesture's new state. What changes during a gesture is kept in the gesture
 * object, while the recognizer holds the settings that ReadFields loads.
 */
#include "frontend/input/touch/TapRecognizer.h"

#include "Platform/Engine/Core/FieldReader.h"

// --- Tap ------------------------------------------------------------------

bool TapRecognizer::HasTimedOut(const TapGesture& gesture) const
{
    // A limit of 0 or less is switched off. The second limit runs from the last tap, or from the
    // beginning while there is none: with a delay of 0.5, a tap at 2.0 has timed out by 2.6.
    if (MaxDuration > 0.0f && gesture.ElapsedTime() > MaxDuration)
        return true;
    if (IsMultiTap() && MaxDelayBetweenTaps > 0.0f)
        return GestureNow() - gesture.LastTapTime() > MaxDelayBetweenTaps;
    return false;
}

// A multi-tap refuses clustering whatever the base would say; a single tap leaves the answer to
// the base.
bool TapRecognizer::SupportFingerClustering() const
{
    return IsMultiTap() ? false : GestureRecognizerBase<TapGesture>::SupportFingerClustering();
}

void TapRecognizer::OnBegin(TapGesture& gesture, const TouchManager::IFingerList& touches)
{
    const Engine::Vector2 average = touches.GetAveragePosition();
    gesture.SetPosition(average);
    gesture.SetStartPosition(average);
    // No tap has happened yet; the stamp gives HasTimedOut a starting point, without which the
    // delay would be measured from an older gesture.
    gesture.SetLastTapTime(GestureNow());
}

GestureRecognitionState TapRecognizer::OnRecognize(TapGesture& gesture, const TouchManager::IFingerList& touches)
{
    return RequiredTaps >= 2 ? RecognizeMultiTap(gesture, touches) : RecognizeSingleTap(gesture, touches);
}

GestureRecognitionState TapRecognizer::RecognizeSingleTap(TapGesture& gesture, const TouchManager::IFingerList& touches)
{
    // No finger left means the tap is done. Any other wrong count fails, so a two-finger tap whose
    // fingers lift in different steps fails at the count of one.
    if (touches.Count() != RequiredFingerCount())
        return touches.Count() == 0 ? GestureRecognitionState::Ended : GestureRecognitionState::Failed;
    if (HasTimedOut(gesture))
        return GestureRecognitionState::Failed;
    const Engine::Vector2 delta = touches.GetAveragePosition() - gesture.StartPosition();
    // Both sides are squared, which saves the root; a move of exactly the tolerance already fails.
    if (delta.x * delta.x + delta.y * delta.y < ToSqrPixels(MoveTolerance))
        return GestureRecognitionState::InProgress;
    return GestureRecognitionState::Failed;
}

GestureRecognitionState TapRecognizer::RecognizeMultiTap(TapGesture& gesture, const TouchManager::IFingerList& touches)
{
    const float now = GestureNow();
    // The last step's state is kept before the new one is found, because a tap is recognized by
    // the change from down to not down.
    gesture.SetWasDown(gesture.Down());
    gesture.SetDown(false);
    const int count = touches.Count();
    if (count == RequiredFingerCount()) {
        gesture.SetDown(true);
        gesture.SetLastDownTime(now);
    } else if (count > 0 && count < RequiredFingerCount()) {
        // Too few fingers are put up with for FingerLagSeconds after the full number was last
        // seen.
        if (now - gesture.LastDownTime() > FingerLagSeconds)
            return GestureRecognitionState::Failed;
    } else if (count > RequiredFingerCount()) {
        if (!Young(touches))
            return GestureRecognitionState::Failed;
    }
    if (HasTimedOut(gesture))
        return GestureRecognitionState::Failed;
    if (gesture.Down()) {
        // The start point is that of the first press, so every later tap has to land within the
        // tolerance of it.
        const Engine::Vector2 delta = touches.GetAveragePosition() - gesture.StartPosition();
        if (delta.x * delta.x + delta.y * delta.y >= ToSqrPixels(MoveTolerance))
            return GestureRecognitionState::FailAndRetry;
        return GestureRecognitionState::InProgress;
    }
    // The fingers were down in the last step and are not now, which makes one tap. With
    // RequiredTaps 2 the first lift gives 1 and goes on, the second gives 2 and ends the gesture.
    if (gesture.WasDown()) {
        gesture.SetTaps(gesture.Taps() + 1);
        gesture.SetLastTapTime(now);
        return gesture.Taps() < RequiredTaps ? GestureRecognitionState::InProgress : GestureRecognitionState::Ended;
    }
    return GestureRecognitionState::InProgress;
}

void TapRecognizer::Reset(TapGesture& gesture, bool isPressed)
{
    gesture.SetTaps(0);
    gesture.SetDown(false);
    gesture.SetWasDown(false);
    GestureRecognizerBase<TapGesture>::Reset(gesture, isPressed);
}

void TapRecognizer::ReadFields(Engine::FieldReader& fields)
{
    GestureRecognizer::ReadFields(fields);
    fields.Read("RequiredTaps", RequiredTaps);
    fields.Read("MoveTolerance", MoveTolerance);
    fields.Read("MaxDuration", MaxDuration);
    fields.Read("MaxDelayBetweenTaps", MaxDelayBetweenTaps);
}

// --- Long press -------------------------------------------------------------

bool LongPressRecognizer::HasTimedOut(const LongPressGesture& gesture) const
{
    return MaxDuration > 0.0f && gesture.ElapsedTime() > MaxDuration;
}

void LongPressRecognizer::OnBegin(LongPressGesture& gesture, const TouchManager::IFingerList& touches)
{
    const Engine::Vector2 average = touches.GetAveragePosition();
    gesture.SetPosition(average);
    gesture.SetStartPosition(average);
}

GestureRecognitionState LongPressRecognizer::OnRecognize(LongPressGesture& gesture,
                                                         const TouchManager::IFingerList& touches)
{
    // Lifting early changes the count too, so a short press fails here.
    if (touches.Count() != RequiredFingerCount())
        return GestureRecognitionState::Failed;
    // Tested before Duration, so a MaxDuration above 0 but below Duration lets no press succeed.
    if (HasTimedOut(gesture))
        return GestureRecognitionState::Failed;
    if (gesture.ElapsedTime() >= Duration)
        return GestureRecognitionState::Ended;
    // The average counts: with a tolerance of 0.5, one resting finger and one that moved 0.8 give
    // 0.4 and pass.
    if (touches.GetAverageDistanceFromStart() > ToPixels(MoveTolerance))
        return GestureRecognitionState::Failed;
    return GestureRecognitionState::InProgress;
}

void LongPressRecognizer::Refresh(LongPressGesture& gesture)
{
    // The base's Reset is named outright because this class's own Reset does nothing, and a plain
    // call would leave the finished press as it was.
    GestureRecognizerBase<LongPressGesture>::Refresh(gesture);
    GestureRecognizerBase<LongPressGesture>::Reset(gesture, false);
}

void LongPressRecognizer::Reset(LongPressGesture& gesture, bool isPressed)
{
    (void)gesture;
    (void)isPressed;
}

void LongPressRecognizer::ReadFields(Engine::FieldReader& fields)
{
    GestureRecognizer::ReadFields(fields);
    fields.Read("Duration", Duration);
    fields.Read("MoveTolerance", MoveTolerance);
    fields.Read("MaxDuration", MaxDuration);
}
