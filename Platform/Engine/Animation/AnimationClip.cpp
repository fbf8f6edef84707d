/*
 * Finds each event's place by binary search, so the list is never sorted again.
 */
#include "Platform/Engine/Animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

void AnimationClip::AddEvent(AnimationEvent event)
{
    // Into times 1, 2, 2 a new 2 goes last.
    auto at = std::upper_bound(m_Events.begin(), m_Events.end(), event.Time,
                               [](float time, const AnimationEvent& e) { return time < e.Time; });
    m_Events.insert(at, std::move(event));
}

}
