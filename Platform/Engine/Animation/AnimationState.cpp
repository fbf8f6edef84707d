#include "Platform/Engine/Animation/AnimationState.h"

namespace Engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : m_Name(std::move(name))
    , m_Clip(std::move(clip))
{ }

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

void AnimationState::SetNormalizedTime(float value) { m_Time = value * Length(); }

}
