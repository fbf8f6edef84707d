#pragma once
// An animation clip: its length, frame rate, wrap mode and events (a named
// method called with one argument at a time in the clip).  Curves are
// evaluated by the animation component.

#include <any>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Asset.h"

namespace Engine {

// The numbers are the engine's own: scripts give wrap modes by number.
enum class WrapMode : std::uint8_t { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct AnimationEvent {
    float Time = 0.0f;
    std::string Function;
    // Empty, or a boxed int, float or std::string.
    std::any Parameter;
};

class AnimationClip final : public Asset {
public:
    explicit AnimationClip(std::string name)
        : Asset(AssetKind::AnimationClip, std::move(name))
    { }

    float Length() const { return m_Length; }
    void SetLength(float seconds) { m_Length = seconds; }
    float FrameRate() const { return m_FrameRate; }
    void SetFrameRate(float rate) { m_FrameRate = rate; }
    WrapMode Wrap() const { return m_WrapMode; }
    void SetWrap(WrapMode mode) { m_WrapMode = mode; }
    const std::vector<AnimationEvent>& Events() const { return m_Events; }
    // Kept sorted by time; events at the same time keep their order.
    void AddEvent(AnimationEvent event);

private:
    float m_Length = 0.0f;
    float m_FrameRate = 30.0f;
    WrapMode m_WrapMode = WrapMode::Default;
    std::vector<AnimationEvent> m_Events;
};

template <>
struct AssetKindOf<AnimationClip> {
    static constexpr AssetKind Value = AssetKind::AnimationClip;
};

}
