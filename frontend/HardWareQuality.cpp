/*
 * Turns processor count and memory size into a tier index, 0 for the strongest machine and 3 for
 * the weakest, and uses it to pick a row of limits, a download cap and a target resolution.
 * ComputeHardwarePerformance has to run before a row is read, because the rows hold zeros until it
 * fills them. The rating, the rows and the once-only flag are static, so a level set by hand
 * changes what later calls apply.
 */
#include "frontend/HardWareQuality.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Common/Foundation/AsciiCase.h"
#include "Platform/Engine/Core/Device.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Screen.h"
#include "frontend/resupdate/ResUpdateService.h"

namespace {
struct Resolution {
    float Width;
    float Height;
};

// Indexed by the quality level, so the order must stay that of QualityLevelType.
constexpr std::array<Resolution, 4> c_Resolutions = {{{1536, 1152}, {1280, 720}, {960, 540}, {800, 480}}};

std::array<QualityInfo, 4>& Tiers()
{
    static std::array<QualityInfo, 4> s_Tiers;
    return s_Tiers;
}
}

bool HardWareQuality::IsFirstLaunch()
{
    // A key that was never stored reads as false, the same as a stored 0.
    return Engine::Preferences::HasKey("FirstLaunch") && Engine::Preferences::GetInt("FirstLaunch") > 0;
}

void HardWareQuality::SetIsFirstLaunch(bool value) { Engine::Preferences::SetInt("FirstLaunch", value ? 1 : 0); }

void HardWareQuality::InitQalityInfo()
{
    // Columns: High, Medium, Low, VeryLow.
    auto& t = Tiers();
    // Position i in these arrays is tier i; a new tier needs a value in each array and a longer
    // loop.
    const float animation[] = {50, 40, 30, 25}, clipFar[] = {35, 35, 35, 32}, monster[] = {50, 40, 35, 25};
    const float object[] = {50, 40, 35, 25}, density[] = {1.0f, 0.6f, 0, 0}, terrainCull[] = {70, 60, 60, 50};
    const float water[] = {50, 40, 30, 20};
    const std::int16_t particles[] = {256, 128, 64, 48};
    const std::uint8_t detailDistance[] = {35, 30, 0, 0}, pixelError[] = {90, 100, 110, 105};
    const std::int32_t coroutines[] = {15, 12, 8, 5};
    for (int i = 0; i < 4; ++i) {
        QualityInfo& q = t[i];
        q.mAnimationLayerCullDistance = animation[i];
        q.mCameraClipFar = clipFar[i];
        q.mMonsterLayerCullDistance = monster[i];
        q.mNPCLayerCullDistance = monster[i];
        q.mObjectLayerClipDistance = object[i];
        q.mParticleBalanceCount = particles[i];
        q.mParticleSceneShow = i < 3;
        q.mParticleSyncShow = i < 3;
        q.mShadowQuality = i < 3 ? 1 : 0;
        q.mStaticEffectLayerCullDistance = object[i];
        q.mTerrainDetailDensity = density[i];
        q.mTerrainDetailDistance = detailDistance[i];
        q.mTerrainDetailObjectDraw = i < 2;
        q.mTerrainLayerCullDistance = terrainCull[i];
        q.mTerrainPixelError = pixelError[i];
        q.mTerrainTreeDistance = detailDistance[i];
        q.mVegetationLayerCullDistance = object[i];
        q.mWaterLayerCullDistance = water[i];
        q.mAsyncCoroutineMax = coroutines[i];
    }
}

std::int32_t HardWareQuality::CpuQualityFor(int n)
{
    // Zero or a negative count also lands here, in the weakest tier.
    if (n <= 1)
        return 3;
    if (n == 2)
        return 2;
    // Takes 3 as well as 4 processors.
    if (n <= 4)
        return 1;
    return 0;
}

std::int32_t HardWareQuality::MemoryQualityFor(int m)
{
    // The bounds are inclusive: 500 gives 2, while 501 gives 1.
    if (m <= 100)
        return 3;
    if (m <= 500)
        return 2;
    if (m <= 1500)
        return 1;
    return 0;
}

void HardWareQuality::ComputeHardwarePerformance()
{
    InitQalityInfo();
    const std::string model = AsciiCase::ToLower(Engine::Device::DeviceModel());
    s_SplitSceneLoaded = model.find("sm-t211") != std::string::npos;
    s_CpuQuality = CpuQualityFor(Engine::Device::ProcessorCount());
    s_MemoryQuality = MemoryQualityFor(Engine::Device::SystemMemorySize());
    // A larger index is a weaker tier, so the maximum lets the weaker part decide: 8 processors
    // (0) with 1024 of memory (1) give level 1.
    s_QualityLevel = std::max(s_CpuQuality, s_MemoryQuality);
}

const QualityInfo& HardWareQuality::GetQualityInfo(QualityLevelType tier)
{
    int index = int(tier);
    // An index outside 0 to 2, negative ones included, gets the VeryLow row, so the array is never
    // overrun.
    return Tiers()[index >= 0 && index <= 2 ? index : 3];
}

const QualityInfo& HardWareQuality::GetQualityInfo() { return GetQualityInfo(QualityLevelType(s_QualityLevel)); }

void HardWareQuality::SetQualityAll()
{
    if (!s_IsFirst)
        return;
    SetAsyncCoroutineMax();
    // Cleared only after the cap is handed over, so a call that throws is tried again next time.
    s_IsFirst = false;
}

void HardWareQuality::SetAsyncCoroutineMax()
{
    ResUpdateService::Instance().SetAsyncCoroutineMax(GetQualityInfo().mAsyncCoroutineMax);
}

void HardWareQuality::SetResolution()
{
    float w = float(Engine::Screen::Width()), h = float(Engine::Screen::Height());
    // The headless display's resolution is its screen size.
    float displayW = w, displayH = h;
    // SetQualityLevel accepts any number; an unknown level gives a zero size, which makes both
    // ratios 0 and leaves the screen as it is.
    Resolution tier = s_QualityLevel >= 0 && s_QualityLevel <= 3 ? c_Resolutions[s_QualityLevel] : Resolution{0, 0};
    float sx = tier.Width != 0 && tier.Width < displayW ? w / tier.Width : 0;
    float sy = tier.Height != 0 && tier.Height < displayH ? h / tier.Height : 0;
    // The larger ratio fits both sides into the tier and keeps the aspect. A 1920x1440 screen at
    // level 1 (1280x720) has ratios 1.5 and 2, so it becomes 960x720.
    float s = std::max(sx, sy);
    if (s > 0)
        Engine::Screen::SetResolution(int(std::floor(w / s)), int(std::floor(h / s)), true);
}
