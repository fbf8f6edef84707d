#pragma once
// Rates the machine into one of four quality tiers from its processor count
// and memory size, keeps a record of rendering limits per tier, and owns the
// stored first-launch flag.  Main thread only.

#include <cstdint>
#include <string>

enum class QualityLevelType : std::int32_t { High = 0, Medium = 1, Low = 2, VeryLow = 3 };

struct QualityInfo {
    float mAnimationLayerCullDistance = 0;
    float mCameraClipFar = 0;
    float mMonsterLayerCullDistance = 0;
    float mNPCLayerCullDistance = 0;
    float mObjectLayerClipDistance = 0;
    std::int16_t mParticleBalanceCount = 0;
    bool mParticleSceneShow = false;
    bool mParticleSyncShow = false;
    std::uint8_t mShadowQuality = 0;
    float mStaticEffectLayerCullDistance = 0;
    float mTerrainDetailDensity = 0;
    std::uint8_t mTerrainDetailDistance = 0;
    bool mTerrainDetailObjectDraw = false;
    float mTerrainLayerCullDistance = 0;
    std::uint8_t mTerrainPixelError = 0;
    std::uint8_t mTerrainTreeDistance = 0;
    float mVegetationLayerCullDistance = 0;
    float mWaterLayerCullDistance = 0;
    std::int32_t mAsyncCoroutineMax = 0;
};

class HardWareQuality {
public:
    static bool IsFirstLaunch();
    static void SetIsFirstLaunch(bool value);

    // Fills the tier records and rates the machine (Engine::Device).
    static void ComputeHardwarePerformance();
    static std::int32_t CpuQualityFor(int processorCount);
    static std::int32_t MemoryQualityFor(int memoryMegabytes);

    static std::int32_t GetQualityLevel() { return s_QualityLevel; }
    static void SetQualityLevel(std::int32_t level) { s_QualityLevel = level; }
    static const QualityInfo& GetQualityInfo();
    static const QualityInfo& GetQualityInfo(QualityLevelType tier);
    static std::int32_t CpuQuality() { return s_CpuQuality; }
    static std::int32_t MemoryQuality() { return s_MemoryQuality; }
    static bool SplitSceneLoaded() { return s_SplitSceneLoaded; }
    static bool IsCPUVeryLow() { return s_CpuQuality == 3; }
    static bool IsLowQuality() { return s_QualityLevel == 2; }
    static bool IsVeryLowQuality() { return s_QualityLevel == 3; }

    // The one-time appliers: the parallel-download cap, once until Clear.
    static void SetQualityAll();
    // Hands the current tier's cap of parallel download routines to the
    // resource updater.
    static void SetAsyncCoroutineMax();
    static void SetResolution();
    static void Clear() { s_IsFirst = true; }

    static void SetCameraQuality() { }
    static void SetDisplaySetting() { }
    static void SetParticleFxQuality(bool off) { (void)off; }
    static void SetTerrainQuality() { }
    static void SetShadowQuality() { }

private:
    static void InitQalityInfo();

    static inline std::int32_t s_CpuQuality = 1;
    static inline std::int32_t s_MemoryQuality = 1;
    static inline std::int32_t s_QualityLevel = 0;
    static inline bool s_IsFirst = true;
    static inline bool s_SplitSceneLoaded = false;
};
