/*
 * Finger and direction checks for the sectioned recognizers, plus the step that hands a gesture
 * the current touches.
 */
#include "frontend/input/gestures/StrokeSections.h"

#include <cstdint>

namespace StrokeSections {

bool AnyHeldFingerDown(const Gesture& gesture)
{
    for (const TouchManager::Finger* finger : gesture.Fingers())
        if (finger->IsDown())
            return true;
    // A gesture without fingers also gives false, which makes MayBeginSection reset sections left
    // open.
    return false;
}

// A range check, so it depends on the enumerators' order from kSkillA to kSkillD.
bool IsDirectional(SkillCategory c) { return c >= SkillCategory::kSkillA && c <= SkillCategory::kSkillD; }

bool AreOpposite(SkillCategory a, SkillCategory b)
{
    if (!IsDirectional(a) || !IsDirectional(b))
        return false;
    const auto x = static_cast<std::int32_t>(a);
    const auto y = static_cast<std::int32_t>(b);
    return x == y + 2 || y == x + 2;
}

void TakeFingers(Gesture& gesture, const TouchManager::IFingerList& touches)
{
    gesture.Fingers().Clear();
    for (TouchManager::Finger* finger : touches)
        gesture.Fingers().Add(finger);
    gesture.SetStartPosition(touches.GetAverageStartPosition());
    gesture.SetPosition(touches.GetAveragePosition());
}

}
