/*
 * Holds the parts of a clip's playing state that do more than store a value. Enabling reports the
 * state to its owning component, a direct weight change cancels a fade, and normalized time is
 * converted through the clip's length.
 */
#include "Platform/Engine/Animation/AnimationState.h"

#include "Platform/Engine/Animation/Animation.h"

namespace Engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : m_Name(std::move(name))
    , m_Clip(std::move(clip))
{ }

// The assignment also resets the owner, order and listed flag to their defaults, as it does the
// playing values.
void AnimationState::Renew(std::string_view name, std::shared_ptr<AnimationClip> clip)
{
    std::string text = std::move(m_Name);
    text.assign(name);
    *this = AnimationState(std::move(text), std::move(clip));
}

AnimationState::AnimationState(const AnimationState& other)
    : m_Name(other.m_Name)
    , m_Clip(other.m_Clip)
    , m_Enabled(other.m_Enabled)
    , m_Weight(other.m_Weight)
    , m_Speed(other.m_Speed)
    , m_Layer(other.m_Layer)
    , m_Time(other.m_Time)
    , m_BlendMode(other.m_BlendMode)
    , m_Wrap(other.m_Wrap)
    , m_Fading(other.m_Fading)
    , m_StopWhenFaded(other.m_StopWhenFaded)
    , m_FadeFrom(other.m_FadeFrom)
    , m_FadeTarget(other.m_FadeTarget)
    , m_FadeLength(other.m_FadeLength)
    , m_FadeElapsed(other.m_FadeElapsed)
{ }

void AnimationState::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    // Disabling leaves the listing as it is.
    if (enabled && m_Owner)
        m_Owner->ListPlaying(*this);
}

void AnimationState::SetWeight(float weight)
{
    m_Weight = weight;
    m_Fading = false;
    m_StopWhenFaded = false;
}

float AnimationState::NormalizedTime() const
{
    float length = Length();
    return length > 0.0f ? m_Time / length : 0.0f;
}

// On a 2 second clip, 1.5 sets 3 seconds; without a clip the time becomes 0.
void AnimationState::SetNormalizedTime(float value) { m_Time = value * Length(); }

}
