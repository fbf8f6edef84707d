#pragma once
// The playing state of one clip on an animation component: whether it is
// enabled (playing), its weight, speed, layer, time and blend mode.  States
// belong to their component and live as long as its clip does.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Animation/AnimationClip.h"

namespace Engine {

class Animation;

// The numbers are the engine's own: scripts give blend modes by number.
enum class AnimationBlendMode : std::uint8_t { Blend = 0, Additive = 1 };

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);
    // A copy belongs to no component until one takes it.
    AnimationState(const AnimationState& other);
    AnimationState& operator=(const AnimationState&) = delete;

    const std::string& Name() const { return m_Name; }
    const std::shared_ptr<AnimationClip>& Clip() const { return m_Clip; }

    // Enabled means playing: its time advances and its events are sent.
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    float Weight() const { return m_Weight; }
    // Setting a weight ends a fade in progress.
    void SetWeight(float weight);
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    // Seconds into the clip; loops keep counting past the length.
    float Time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    // Time over length: 1 is the end of the first pass; 0 for an empty clip.
    float NormalizedTime() const;
    void SetNormalizedTime(float value);
    float Length() const { return m_Clip ? m_Clip->Length() : 0.0f; }
    AnimationBlendMode BlendMode() const { return m_BlendMode; }
    void SetBlendMode(AnimationBlendMode mode) { m_BlendMode = mode; }
    // Default takes the component's wrap mode.
    WrapMode Wrap() const { return m_Wrap; }
    void SetWrap(WrapMode mode) { m_Wrap = mode; }

    bool IsFading() const { return m_Fading; }
    // Where a fade in progress goes.
    float FadeTarget() const { return m_FadeTarget; }

private:
    friend class Animation;

    // Becomes a fresh state of the clip under the name, as the constructor
    // makes one, keeping the room of its name's text.
    void Renew(std::string_view name, std::shared_ptr<AnimationClip> clip);
    AnimationState& operator=(AnimationState&&) = default;

    std::string m_Name;
    std::shared_ptr<AnimationClip> m_Clip;
    bool m_Enabled = false;
    float m_Weight = 0.0f;
    float m_Speed = 1.0f;
    int m_Layer = 0;
    float m_Time = 0.0f;
    AnimationBlendMode m_BlendMode = AnimationBlendMode::Blend;
    WrapMode m_Wrap = WrapMode::Default;
    // A linear fade of the weight from m_FadeFrom to m_FadeTarget.
    bool m_Fading = false;
    bool m_StopWhenFaded = false;
    float m_FadeFrom = 0.0f;
    float m_FadeTarget = 0.0f;
    float m_FadeLength = 0.0f;
    float m_FadeElapsed = 0.0f;
    // The component whose state this is, the state's place among its
    // states, and whether it is on the component's list of playing states.
    Animation* m_Owner = nullptr;
    std::uint64_t m_Order = 0;
    bool m_Listed = false;
};

}
