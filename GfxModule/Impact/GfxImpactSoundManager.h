#pragma once
// Hit sounds: one of the character's sounds with the impact's probability,
// at most so many within a sliding window over all characters together, so
// that a crowd hit at once does not flood the mix.  Main thread only.

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

class GfxImpactSoundInfo {
public:
    explicit GfxImpactSoundInfo(float startTime)
        : m_StartTime(startTime)
    { }
    float StartTime() const { return m_StartTime; }

private:
    float m_StartTime = 0.0f;
};

class GfxImpactSoundManager {
public:
    static GfxImpactSoundManager& Instacne();

    // Takes the window from the hit-sound row 0 when there is one, else the defaults.
    void Init();
    // Offers a hit sound for an impact on a scene object id.
    void TryPlaySound(int target, int impactId);
    // Plays the sound on the character if the window allows; the window counts
    // the attempt whether or not the sound plays.
    void TryPlaySound(Engine::GameObject* target, const std::string& sound);
    bool CanPlaySoundNow() const;
    void RecordSoundPlay();
    // Drops the records older than the window.
    void UpdateSoundInfos();

    float PeriodTime() const { return m_PeriodTime; }
    int MaxPeriodCount() const { return m_MaxPeriodCount; }
    int SoundInfoCount() const { return static_cast<int>(m_SoundInfos.size()); }
    // Back to the defaults with an empty window.
    void Reset();

private:
    GfxImpactSoundManager() = default;

    std::vector<GfxImpactSoundInfo> m_SoundInfos;
    // The hit sound last picked, copied out of the character's list.
    std::string m_PickedSound;
    float m_PeriodTime = 8.0f;
    int m_MaxPeriodCount = 8;
};
