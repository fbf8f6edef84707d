/*
 * These tests pin how HardWareQuality turns a host's processor count, memory and model into a
 * quality tier, and what it then applies from that tier's record: the download cap, the screen
 * size and the table values. Tier 0 is the best and 3 the weakest. The host is a fake with fixed
 * numbers, while the quality level, the updater's cap and the host itself are static state that
 * outlives a test, so the fixture resets the engine before each test and puts these back after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FrontendTestSupport.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Services.h"
#include "Platform/Engine/Engine.h"
#include "frontend/HardWareQuality.h"
#include "frontend/resupdate/ResUpdateControler.h"

namespace {

// Only the processor count, memory and model vary between cases; the other answers are constants
// that the interface requires. Memory is in megabytes.
class FixedHost final : public Engine::IHostPlatform {
public:
    FixedHost(int processors, int memory, std::string model)
        : m_Processors(processors)
        , m_Memory(memory)
        , m_Model(std::move(model))
    { }
    void OpenUrl(const std::string&) override { }
    void Quit() override { }
    int ProcessorCount() const override { return m_Processors; }
    int SystemMemorySize() const override { return m_Memory; }
    std::string DeviceModel() const override { return m_Model; }
    std::string OperatingSystem() const override { return "test"; }
    Engine::SystemLanguage Language() const override { return Engine::SystemLanguage::English; }
    Engine::NetworkReachability Reachability() const override { return Engine::NetworkReachability::NotReachable; }

private:
    int m_Processors;
    int m_Memory;
    std::string m_Model;
};

class HardWareQualityTest : public ::testing::Test {
protected:
    void SetUp() override { FrontendTests::ResetEngine(FrontendTests::FreshFolder("hwq")); }
    // The host, the cap and the tier are static, so a value left here would reach the next test in
    // the process. Clear also lets the next SetQualityAll apply its cap again.
    void TearDown() override
    {
        Engine::Services::SetHost(nullptr);
        ResUpdateControler::s_AsyncCoroutineMax = 2;
        HardWareQuality::SetQualityLevel(0);
        HardWareQuality::Clear();
        Engine::Reset();
    }
};

TEST_F(HardWareQualityTest, ProcessorAndMemoryTiers)
{
    struct Case {
        int Value;
        int Tier;
    };
    // Both sides of each step are covered: 2 processors give tier 2, 3 and 4 give tier 1, and 5 or
    // more give tier 0. A count of 0 falls in the weakest tier and is not an error.
    for (Case c : {Case{0, 3}, Case{1, 3}, Case{2, 2}, Case{3, 1}, Case{4, 1}, Case{5, 0}, Case{16, 0}})
        EXPECT_EQ(HardWareQuality::CpuQualityFor(c.Value), c.Tier) << c.Value << " processors";
    // The upper bounds belong to the weaker tier: 500 MB is still tier 2 and 501 MB is tier 1.
    for (Case c : {Case{0, 3}, Case{100, 3}, Case{101, 2}, Case{500, 2}, Case{501, 1}, Case{1500, 1}, Case{1501, 0}})
        EXPECT_EQ(HardWareQuality::MemoryQualityFor(c.Value), c.Tier) << c.Value << " MB";
}

TEST_F(HardWareQualityTest, TheDeviceTierIsTheWeakerOfTheTwo)
{
    struct Case {
        int Processors;
        int Memory;
        const char* Model;
        int Tier;
        bool Split;
    };
    // The larger tier number wins. 4 processors give 1 and 2048 MB give 0, so the device is 1; 8
    // processors give 0 and 512 MB give 1, again 1; a single processor gives 3 whatever the
    // memory. Scene splitting goes by the model and not the tier: the SM-T211 case splits at tier
    // 0, while the tier 3 device does not.
    for (Case c : {Case{4, 2048, "Pixel", 1, false}, Case{8, 512, "Pixel", 1, false},
                   Case{8, 4096, "Samsung SM-T211", 0, true}, Case{1, 4096, "x", 3, false}}) {
        Engine::Services::SetHost(std::make_unique<FixedHost>(c.Processors, c.Memory, c.Model));
        HardWareQuality::ComputeHardwarePerformance();
        EXPECT_EQ(HardWareQuality::GetQualityLevel(), c.Tier) << c.Processors << "/" << c.Memory;
        EXPECT_EQ(HardWareQuality::SplitSceneLoaded(), c.Split) << c.Model;
        EXPECT_EQ(HardWareQuality::IsCPUVeryLow(), c.Processors <= 1);
    }
}

TEST_F(HardWareQualityTest, TierRecordsHoldTheirTable)
{
    HardWareQuality::ComputeHardwarePerformance();
    using Q = QualityLevelType;
    const QualityInfo& high = HardWareQuality::GetQualityInfo(Q::High);
    const QualityInfo& medium = HardWareQuality::GetQualityInfo(Q::Medium);
    const QualityInfo& low = HardWareQuality::GetQualityInfo(Q::Low);
    const QualityInfo& veryLow = HardWareQuality::GetQualityInfo(Q::VeryLow);
    EXPECT_EQ((std::vector<int>{high.mParticleBalanceCount, medium.mParticleBalanceCount, low.mParticleBalanceCount,
                                veryLow.mParticleBalanceCount}),
              (std::vector<int>{256, 128, 64, 48}));
    // This row does not run evenly from high to very low: very low has 105, between medium's 100
    // and low's 110.
    EXPECT_EQ((std::vector<int>{high.mTerrainPixelError, medium.mTerrainPixelError, low.mTerrainPixelError,
                                veryLow.mTerrainPixelError}),
              (std::vector<int>{90, 100, 110, 105}));
    EXPECT_EQ((std::vector<int>{high.mAsyncCoroutineMax, medium.mAsyncCoroutineMax, low.mAsyncCoroutineMax,
                                veryLow.mAsyncCoroutineMax}),
              (std::vector<int>{15, 12, 8, 5}));
    EXPECT_EQ((std::vector<float>{high.mWaterLayerCullDistance, medium.mWaterLayerCullDistance,
                                  low.mWaterLayerCullDistance, veryLow.mWaterLayerCullDistance}),
              (std::vector<float>{50, 40, 30, 20}));
    EXPECT_FLOAT_EQ(medium.mTerrainDetailDensity, 0.6f);
    EXPECT_FLOAT_EQ(veryLow.mCameraClipFar, 32);
    EXPECT_FLOAT_EQ(low.mTerrainLayerCullDistance, 60);
    EXPECT_TRUE(low.mParticleSceneShow);
    EXPECT_FALSE(veryLow.mParticleSyncShow);
    EXPECT_EQ(veryLow.mShadowQuality, 0);
    EXPECT_TRUE(medium.mTerrainDetailObjectDraw);
    EXPECT_FALSE(low.mTerrainDetailObjectDraw);
    // Any tier beyond the table reads as very low.
    HardWareQuality::SetQualityLevel(7);
    // Addresses are compared, so the getter without an argument has to return the very low record
    // itself and not a copy with equal values.
    EXPECT_EQ(&HardWareQuality::GetQualityInfo(), &veryLow);
}

TEST_F(HardWareQualityTest, SetQualityAllAppliesTheDownloadCapOnceUntilClear)
{
    HardWareQuality::ComputeHardwarePerformance();
    // The caps the resource updater is given: each call that changed its cap
    // from a value no tier has.
    std::vector<int> applied;
    // The cap is set to -1 before the call, so a call that leaves it alone still shows -1 and adds
    // nothing to the list. Comparing with the previous cap instead would miss a call that applied
    // the same value again.
    auto setQualityAll = [&applied] {
        constexpr int c_NoTier = -1;
        ResUpdateControler::s_AsyncCoroutineMax = c_NoTier;
        HardWareQuality::SetQualityAll();
        if (ResUpdateControler::s_AsyncCoroutineMax != c_NoTier)
            applied.push_back(ResUpdateControler::s_AsyncCoroutineMax);
    };
    HardWareQuality::Clear();
    HardWareQuality::SetQualityLevel(2);
    // The first call applies tier 2's cap of 8 and the second applies nothing. After Clear, tier
    // 0's 15 goes through, so the list ends as 8, 15.
    setQualityAll();
    setQualityAll();
    HardWareQuality::Clear();
    HardWareQuality::SetQualityLevel(0);
    setQualityAll();
    EXPECT_EQ(applied, (std::vector<int>{8, 15}));
}

TEST_F(HardWareQualityTest, SetResolutionShrinksToTheTierKeepingTheAspect)
{
    HardWareQuality::ComputeHardwarePerformance();
    // 2560x1600 shrinks by 0.6 on both sides to 1536x960, which keeps the 1.6 aspect.
    Engine::Screen::SetResolution(2560, 1600, true);
    HardWareQuality::SetQualityLevel(0);
    HardWareQuality::SetResolution();
    EXPECT_EQ(Engine::Screen::Width(), 1536);
    EXPECT_EQ(Engine::Screen::Height(), 960);

    // A screen already small enough for its tier keeps its size; it is not scaled up.
    Engine::Screen::SetResolution(800, 480, true);
    HardWareQuality::SetQualityLevel(1);
    HardWareQuality::SetResolution();
    EXPECT_EQ(Engine::Screen::Width(), 800);
    EXPECT_EQ(Engine::Screen::Height(), 480);
}

TEST_F(HardWareQualityTest, FirstLaunchFlagReadsTrueOnlyWhenStoredAboveZero)
{
    EXPECT_FALSE(HardWareQuality::IsFirstLaunch());
    HardWareQuality::SetIsFirstLaunch(true);
    EXPECT_TRUE(HardWareQuality::IsFirstLaunch());
    EXPECT_EQ(Engine::Preferences::GetInt("FirstLaunch"), 1);
    HardWareQuality::SetIsFirstLaunch(false);
    EXPECT_FALSE(HardWareQuality::IsFirstLaunch());
    // The default of -1 tells a stored 0 from a missing key: setting the flag to false writes 0
    // and does not delete the entry.
    EXPECT_EQ(Engine::Preferences::GetInt("FirstLaunch", -1), 0);
}

}
