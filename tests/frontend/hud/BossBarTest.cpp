// The boss bar of "FightUI" and the boss warning banner: the layer, fill,
// colour and count of each value (clamped to 0 to the maximum), a maximum
// below 5, the trailing fill draining at half a bar per second and jumping
// on a heal, ten trial presses, a boss fight taking the bar down layer by
// layer to 0, and the banner's key frames, skipped ones included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHudFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/TweenPosition.h"
#include "frontend/hud/BossEncounter.h"
#include "frontend/hud/BossHealthBar.h"
#include "frontend/hud/HudComponents.h"

namespace FrontendTests {
namespace {

class BossBarTest : public BattleHudFixture {
protected:
    void SetUp() override
    {
        BattleHudFixture::SetUp();
        RegisterHudComponents();
        ASSERT_NE(OpenFightUI(), nullptr);
        Engine::GameObject* object = InFightUI("BossHpBar");
        ASSERT_NE(object, nullptr);
        m_Bar = object->GetComponent<BossHealthBar>();
        ASSERT_NE(m_Bar, nullptr);
    }
    float Fill() { return m_Bar->progress.Resolve(*m_Bar)->Value(); }
    float Trailing() { return m_Bar->forDel.Resolve(*m_Bar)->FillAmount(); }
    Engine::Color Colour() { return m_Bar->fore.Resolve(*m_Bar)->GetColor(); }
    std::string Count() { return m_Bar->itemNum.Resolve(*m_Bar)->Text(); }

    BossHealthBar* m_Bar = nullptr;
};

const Engine::Color c_Red = BossHealthBar::c_Colors[0];
const Engine::Color c_Blue = BossHealthBar::c_Colors[1];
const Engine::Color c_Gray = BossHealthBar::c_Colors[2];
const Engine::Color c_Black = BossHealthBar::c_Colors[4];

TEST_F(BossBarTest, EachValueShowsItsLayerFillColourAndCount)
{
    EXPECT_FALSE(m_Bar->GetGameObject().ActiveSelf()) << "hidden from its start";
    m_Bar->SetActive(true);
    struct Case {
        int Value;
        int Max;
        float Fill;
        Engine::Color Colour;
        const char* Count;
    };
    const Case cases[] = {
        {500, 500, 1.0f, c_Red, " * 4"},
        {450, 500, 0.5f, c_Red, " * 4"},
        {400, 500, 1.0f, c_Blue, " * 3"},
        {100, 500, 1.0f, c_Black, " * 0"},
        // 0: an empty fill, the colour as it was, and no negative layer.
        {0, 500, 0.0f, c_Black, " * 0"},
        {-30, 500, 0.0f, c_Black, " * 0"},
        // Above the maximum: the full top layer.
        {620, 500, 1.0f, c_Red, " * 4"},
        {503, 503, 1.0f, c_Red, " * 4"},
        {301, 500, 0.01f, c_Blue, " * 3"},
        // A maximum below 5 (no layer of a whole point) changes nothing.
        {2, 4, 0.01f, c_Blue, " * 3"},
    };
    for (const Case& c : cases) {
        m_Bar->UpdateHealthBar(c.Value, c.Max);
        EXPECT_NEAR(Fill(), c.Fill, 1e-4f) << c.Value << " of " << c.Max;
        EXPECT_EQ(Colour(), c.Colour) << c.Value << " of " << c.Max;
        EXPECT_EQ(Count(), c.Count) << c.Value << " of " << c.Max;
    }
    m_Bar->SetHealthValueText(350, 500);
    EXPECT_EQ(m_Bar->healthValue.Resolve(*m_Bar)->Text(), "350/500");
    m_Bar->SetName("[ff0000]Golem");
    EXPECT_EQ(m_Bar->nameLabel.Resolve(*m_Bar)->PrintedText(), "[ff0000]Golem");
}

TEST_F(BossBarTest, TheTrailingFillDrainsAtHalfABarPerSecondAndJumpsOnAHeal)
{
    m_Bar->SetActive(true);
    m_Bar->UpdateHealthBar(500, 500);
    RunFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(Trailing(), 1.0f);
    // A heavy hit: the bar shows half its layer, the trailing fill follows.
    m_Bar->UpdateHealthBar(250, 500);
    const float expected[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.5f};
    for (float fill : expected) {
        RunFrames(1, 0.2f);
        EXPECT_NEAR(Trailing(), fill, 1e-4f);
    }
    // A heal: the trailing fill jumps to the bar at once.
    m_Bar->UpdateHealthBar(290, 500);
    RunFrames(1, 0.2f);
    EXPECT_NEAR(Trailing(), 0.9f, 1e-4f);
}

TEST_F(BossBarTest, TenTrialPressesTakeTheValueToThreeHundredAndShakeTheBar)
{
    m_Bar->SetActive(true);
    const Engine::Vector3 home = m_Bar->GetTransform().LocalPosition();
    for (int i = 0; i < 10; ++i)
        m_Bar->TestButton();
    EXPECT_EQ(m_Bar->TestValue(), 300);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(Colour(), c_Gray);
    EXPECT_EQ(Count(), " * 2");
    auto* shake = m_Bar->GetGameObject().GetComponent<Ui::TweenPosition>();
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->From(), home + Engine::Vector3(25.0f, 25.0f, 0.0f));
    EXPECT_EQ(shake->To(), home);
    RunFrames(40, 0.02f);
    EXPECT_EQ(m_Bar->GetTransform().LocalPosition(), home);
}

TEST_F(BossBarTest, ABossFightLowersTheBarLayerByLayerToZero)
{
    m_Bar->SetActive(true);
    m_Bar->SetName("Golem");
    constexpr int c_Max = 5000;
    int health = c_Max;
    m_Bar->UpdateHealthBar(health, c_Max);
    std::vector<std::string> counts{Count()};
    // Hits of 250 every 0.1 s: two hits a layer.
    while (health > 0) {
        health -= 250;
        m_Bar->ShakeHealthBar();
        m_Bar->UpdateHealthBar(health, c_Max);
        m_Bar->SetHealthValueText(health, c_Max);
        RunFrames(5, 0.02f);
        if (counts.back() != Count())
            counts.push_back(Count());
        EXPECT_GE(Trailing(), Fill()) << health;
    }
    EXPECT_EQ(counts, (std::vector<std::string>{" * 4", " * 3", " * 2", " * 1", " * 0"}));
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_EQ(m_Bar->healthValue.Resolve(*m_Bar)->Text(), "0/5000");
    RunFrames(30, 0.1f);
    EXPECT_FLOAT_EQ(Trailing(), 0.0f) << "the trailing fill drains to the empty bar";
}

TEST_F(BossBarTest, TheBossBannerZoomsShakesAroundItsHomeAndEndsAtKeyFrameTwentyFive)
{
    BossEncounter* banner = BossEncounter::Create(*UIRoot()->GetTransform().Find("FightUI(Clone)"));
    ASSERT_NE(banner, nullptr);
    const Engine::ObjectRef<Engine::GameObject> object(&banner->GetGameObject());
    Ui::UISprite* sprite = banner->sprite.Resolve(*banner);
    ASSERT_NE(sprite, nullptr);
    const int width = sprite->Width();
    const Engine::Vector3 home = banner->GetTransform().LocalPosition();
    struct Step {
        float Seconds;
        int Width;
        Engine::Vector3 Offset;
        float Alpha;
    };
    const Step steps[] = {
        {0.0f, width * 5 / 2, {}, 1.0f},              // k 0
        {0.33f, width, {-10.0f, 10.0f, 0.0f}, 1.0f},  // k 11
        {0.12f, width, {10.0f, -10.0f, 0.0f}, 1.0f},  // k 15, 12 to 14 skipped
        {0.18f, width, {}, 1.0f},                     // k 21
        {0.06f, width * 5 / 2, {}, 0.2f},             // k 23
    };
    for (const Step& step : steps) {
        RunFrames(1, step.Seconds);
        ASSERT_NE(object.Get(), nullptr);
        EXPECT_EQ(sprite->Width(), step.Width);
        EXPECT_EQ(banner->GetTransform().LocalPosition(), home + step.Offset);
        EXPECT_FLOAT_EQ(sprite->Alpha(), step.Alpha);
    }
    RunFrames(1, 0.06f);
    RunFrames(1);
    EXPECT_EQ(object.Get(), nullptr);
}

}
}
