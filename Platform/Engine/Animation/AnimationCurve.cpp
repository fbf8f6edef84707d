/*
 * Keeps keyframes in one vector sorted by strictly rising, finite times, and reads a value from it
 * by binary search. The constructor sets that order up, and AddKey and MoveKey keep it by looking
 * up the place before they insert. Evaluate first wraps the time into the keys' range, then blends
 * the two keys around it.
 */
#include "Platform/Engine/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; }

float HermiteSegment(const Keyframe& left, const Keyframe& right, float time)
{
    float span = right.Time - left.Time;
    // Written as a negation so that a NaN span also returns here.
    if (!(span > 0.0f))
        return right.Value;
    if (!std::isfinite(left.OutTangent) || !std::isfinite(right.InTangent))
        return left.Value;
    float s = (time - left.Time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. Flat
    // keys (0, 0) and (2, 10) at time 0.5 give s = 0.25, h01 = 0.15625 and the value 1.5625.
    return h00 * left.Value + h10 * span * left.OutTangent + h01 * right.Value + h11 * span * right.InTangent;
}

}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
{
    std::erase_if(keys, [](const Keyframe& key) { return !std::isfinite(key.Time); });
    // The sort must be stable: the loop below lets a later key overwrite an equal-timed one, so
    // "later" has to mean the caller's order.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    for (const Keyframe& key : keys) {
        if (!m_Keys.empty() && m_Keys.back().Time == key.Time)
            m_Keys.back() = key;
        else
            m_Keys.push_back(key);
    }
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    // The slope goes on the two tangents facing each other, the ones the segment reads. From (0,
    // 0) to (2, 10) it is 5, and time 1 gives 1.25 + 5 - 1.25 = 5.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

// Needs at least one key; Evaluate checks that before calling.
float AnimationCurve::WrapTime(float time) const
{
    float first = m_Keys.front().Time;
    float last = m_Keys.back().Time;
    float span = last - first;
    if (span <= 0.0f)
        return first;
    // Times inside the range, both ends included, take the clamp branch and come back unchanged,
    // so a looping curve still gives its last key's value exactly at the last time.
    WrapMode mode = time < first ? m_PreWrap : (time > last ? m_PostWrap : WrapMode::ClampForever);
    switch (mode) {
    case WrapMode::Loop:
        return first + Mathf::Repeat(time - first, span);
    case WrapMode::PingPong: {
        // With keys from 0 to 2, time 3 lies on the way back: 3 is past the span, so it becomes 4
        // - 3 = 1.
        float t = Mathf::Repeat(time - first, span * 2.0f);
        return first + (t > span ? span * 2.0f - t : t);
    }
    default:
        return std::clamp(time, first, last);
    }
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_Keys.empty())
        return 0.0f;
    if (!std::isfinite(time) || m_Keys.size() == 1)
        return m_Keys.front().Value;
    time = WrapTime(time);
    auto right =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const Keyframe& key) { return t < key.Time; });
    if (right == m_Keys.begin())
        return m_Keys.front().Value;
    if (right == m_Keys.end())
        return m_Keys.back().Value;
    return HermiteSegment(*(right - 1), *right, time);
}

int AnimationCurve::AddKey(const Keyframe& key)
{
    if (!std::isfinite(key.Time))
        return -1;
    auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key, ByTime);
    if (at != m_Keys.end() && at->Time == key.Time)
        return -1;
    auto inserted = m_Keys.insert(at, key);
    return static_cast<int>(inserted - m_Keys.begin());
}

// Moving a key onto another key's time overwrites that key, leaving the curve one shorter. With
// times 0, 1, 2, moving index 0 to time 2 leaves 1, 2 and returns 1.
int AnimationCurve::MoveKey(int index, const Keyframe& key)
{
    if (index < 0 || index >= Length() || !std::isfinite(key.Time))
        return -1;
    m_Keys.erase(m_Keys.begin() + index);
    auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key, ByTime);
    if (at != m_Keys.end() && at->Time == key.Time) {
        *at = key;
        return static_cast<int>(at - m_Keys.begin());
    }
    auto inserted = m_Keys.insert(at, key);
    return static_cast<int>(inserted - m_Keys.begin());
}

bool AnimationCurve::RemoveKey(int index)
{
    if (index < 0 || index >= Length())
        return false;
    m_Keys.erase(m_Keys.begin() + index);
    return true;
}

}
