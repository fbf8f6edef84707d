#pragma once
// What the two sectioned recognizers (the stroke and the drawn shape) share
// of their section rules: whether a touch is still under way, the four
// directions and their opposites, and how a section begins over the fingers
// the gesture already holds.  Main thread only.

#include "frontend/input/touch/Gesture.h"

namespace StrokeSections {

// A finger the gesture holds is still down.
bool AnyHeldFingerDown(const Gesture& gesture);

bool IsDirectional(SkillCategory c);

// Opposite directions differ by 2 (kSkillA/kSkillC, kSkillB/kSkillD); only
// directions have opposites, so kNone is not the opposite of kSkillA.
bool AreOpposite(SkillCategory a, SkillCategory b);

// A later section begins over the fingers the gesture already holds; the
// base has added them again, so each is kept once.  The gesture's start and
// position are the fingers' now.
void TakeFingers(Gesture& gesture, const TouchManager::IFingerList& touches);

// The first section starts where and when the gesture did; a later one
// where the fingers are, now.
template <class SectionRecord>
void StartSection(SectionRecord& section, bool first, const Gesture& gesture, const TouchManager::IFingerList& touches,
                  float now)
{
    if (first) {
        section.StartTime = gesture.StartTime();
        section.StartPos = gesture.StartPosition();
    } else {
        section.StartTime = now;
        section.StartPos = touches.GetAveragePosition();
    }
}

}
