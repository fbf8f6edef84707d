#pragma once
// An audio clip: length and format as read from a WAV file's header (other
// formats keep a length of zero).  No samples are kept: nothing is heard.

#include "Platform/Engine/Core/Asset.h"

namespace Engine {

class AudioClip final : public Asset {
public:
    AudioClip(std::string name, float length, int channels, int frequency, long long samples)
        : Asset(AssetKind::AudioClip, std::move(name))
        , m_Length(length)
        , m_Channels(channels)
        , m_Frequency(frequency)
        , m_Samples(samples)
    { }

    float Length() const { return m_Length; }
    int Channels() const { return m_Channels; }
    int Frequency() const { return m_Frequency; }
    long long Samples() const { return m_Samples; }

private:
    float m_Length;
    int m_Channels;
    int m_Frequency;
    long long m_Samples;
};

template <>
struct AssetKindOf<AudioClip> {
    static constexpr AssetKind Value = AssetKind::AudioClip;
};

}
