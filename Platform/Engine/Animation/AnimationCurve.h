#pragma once
// A curve through keyframes (time, value, in and out tangents), evaluated
// between two keys as a cubic Hermite segment, as animation curves are.  An
// infinite tangent on either side of a segment holds the left key's value
// (a step).  Before the first key and after the last the curve follows its
// wrap modes: clamped by default, or looped or ping-ponged over the keys'
// time range.  A curve without keys is 0 everywhere.

#include <vector>

#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Math/Mathf.h"

namespace Engine {

struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value)
        : Time(time)
        , Value(value)
    { }
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : Time(time)
        , Value(value)
        , InTangent(inTangent)
        , OutTangent(outTangent)
    { }
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; of two keys at the same time the later wins.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1); a constant for t1 == t0.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends: a smooth S from one value to the other.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Non-finite times evaluate to the first key's value.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    int Length() const { return static_cast<int>(m_Keys.size()); }
    // The index the key went to; -1 (nothing added) when a key already
    // stands at that time or the time is not finite.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces the key at the index (re-sorting); -1 for a bad index.
    int MoveKey(int index, const Keyframe& key);
    // False for a bad index.
    bool RemoveKey(int index);

    WrapMode PreWrapMode() const { return m_PreWrap; }
    void SetPreWrapMode(WrapMode mode) { m_PreWrap = mode; }
    WrapMode PostWrapMode() const { return m_PostWrap; }
    void SetPostWrapMode(WrapMode mode) { m_PostWrap = mode; }

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> m_Keys;
    WrapMode m_PreWrap = WrapMode::ClampForever;
    WrapMode m_PostWrap = WrapMode::ClampForever;
};

}
