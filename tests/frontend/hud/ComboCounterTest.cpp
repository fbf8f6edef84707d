// The combo counter of "FightUI", its evaluation banner and the label
// pulse: the digits and evaluation image of each count (wrapping at 100),
// a count of 0 hiding it, the zoom pulse by key frames on unscaled time,
// the banner's key frames and its end after 1.1 s, and a pulse label that
// the pool hands out again.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "BattleHudFixture.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/AttrackEffect.h"
#include "frontend/hud/ChainBeat.h"
#include "frontend/hud/EvaluateChain.h"
#include "frontend/hud/HudComponents.h"

namespace FrontendTests {
namespace {

class ComboCounterTest : public BattleHudFixture {
protected:
    void SetUp() override
    {
        BattleHudFixture::SetUp();
        RegisterHudComponents();
        ASSERT_NE(OpenFightUI(), nullptr);
        Engine::GameObject* object = InFightUI("ChainBeat");
        ASSERT_NE(object, nullptr);
        m_Counter = object->GetComponent<ChainBeat>();
        ASSERT_NE(m_Counter, nullptr);
    }
    float DigitScale(const char* path) const { return m_Counter->GetTransform().Find(path)->LocalScale().x; }

    ChainBeat* m_Counter = nullptr;
};

TEST_F(ComboCounterTest, EachCountShowsItsDigitsAndEvaluationImage)
{
    EXPECT_FALSE(m_Counter->Showing()) << "hidden until the first hit";
    struct Case {
        int Count;
        int Tens;
        int Ones;
        int Evaluate;
    };
    const Case cases[] = {
        {1, 0, 1, 0},  {2, 0, 2, 0},  {3, 0, 3, 0},   {4, 0, 4, 0},   {5, 0, 5, 0},  {6, 0, 6, 0},
        {7, 0, 7, 0},  {8, 0, 8, 0},  {9, 0, 9, 0},   {33, 3, 3, 0},  {34, 3, 4, 1}, {66, 6, 6, 1},
        {67, 6, 7, 2}, {99, 9, 9, 2}, {100, 0, 0, 0}, {133, 3, 3, 0}, {10, 1, 0, 0}, {250, 5, 0, 1},
    };
    for (const Case& c : cases) {
        m_Counter->UpdateHitCount(c.Count);
        EXPECT_TRUE(m_Counter->Showing()) << c.Count;
        EXPECT_EQ(m_Counter->ShownTens(), c.Tens) << c.Count;
        EXPECT_EQ(m_Counter->ShownOnes(), c.Ones) << c.Count;
        EXPECT_EQ(m_Counter->ShownEvaluate(), c.Evaluate) << c.Count;
    }
    // 0 (or less) hides the view and keeps the digits; the next hit shows it
    // with its own.
    for (int hide : {0, -3}) {
        const int ones = m_Counter->ShownOnes();
        m_Counter->UpdateHitCount(hide);
        EXPECT_FALSE(m_Counter->Showing()) << hide;
        EXPECT_EQ(m_Counter->ShownOnes(), ones) << hide;
        m_Counter->UpdateHitCount(47);
        EXPECT_TRUE(m_Counter->Showing());
        EXPECT_EQ(m_Counter->ShownTens(), 4);
        EXPECT_EQ(m_Counter->ShownOnes(), 7);
        EXPECT_EQ(m_Counter->ShownEvaluate(), 1);
    }
}

TEST_F(ComboCounterTest, EveryHitPulsesOnUnscaledTimeAndSettlesAfterATenthOfASecond)
{
    // The game slowed down: the pulse keeps its pace.
    Engine::Time::SetTimeScale(0.1f);
    m_Counter->UpdateHitCount(12);
    struct Step {
        float Seconds;
        float Scale;
    };
    // Two hits 0.015 s apart hold 1.4; then the key frames 1 to 4, and 1.0
    // once 0.12 s have gone by without a hit.
    RunFrames(1, 0.010f);
    EXPECT_FLOAT_EQ(m_Counter->ChainScale(), 1.4f);
    m_Counter->UpdateHitCount(13);
    RunFrames(1, 0.005f);
    EXPECT_FLOAT_EQ(m_Counter->ChainScale(), 1.4f);
    const Step steps[] = {{0.025f, 1.8f}, {0.030f, 1.4f}, {0.030f, 1.2f}, {0.030f, 1.0f}, {0.020f, 1.0f}};
    for (const Step& step : steps) {
        RunFrames(1, step.Seconds);
        EXPECT_FLOAT_EQ(m_Counter->ChainScale(), step.Scale) << m_Counter->Time();
    }
    EXPECT_GT(m_Counter->Time(), ChainBeat::c_PulseEnd);
    // The showing digits pulse with the node; hidden ones keep their scale.
    m_Counter->UpdateHitCount(13);
    RunFrames(1, 0.03f);
    EXPECT_FLOAT_EQ(DigitScale(ChainBeat::OnesPath(3)), 1.8f);
    EXPECT_FLOAT_EQ(DigitScale(ChainBeat::TensPath(1)), 1.8f);
    EXPECT_FLOAT_EQ(DigitScale(ChainBeat::OnesPath(5)), 1.0f);
    // A long frame lands on the key frame it reaches (3: 1.2), skipping 1 and 2.
    m_Counter->UpdateHitCount(14);
    RunFrames(1, 0.09f);
    EXPECT_FLOAT_EQ(m_Counter->ChainScale(), 1.2f);
}

TEST_F(ComboCounterTest, TheEvaluationBannerFliesInHoldsPopsAndEndsAfterOnePointOneSeconds)
{
    EvaluateChain* banner = EvaluateChain::Create(*UIRoot()->GetTransform().Find("FightUI(Clone)"));
    ASSERT_NE(banner, nullptr);
    const Engine::ObjectRef<Engine::GameObject> object(&banner->GetGameObject());
    auto image = [&](int i) -> Ui::UISprite& {
        return *banner->GetTransform().Find(EvaluateChain::ImagePath(i))->GetGameObject().GetComponent<Ui::UISprite>();
    };
    const int width = image(0).Width();
    const int height = image(6).Height();
    RunFrames(1, 0.03f);
    ASSERT_EQ(banner->Du(), width);
    const float du = static_cast<float>(width);
    struct Expect {
        int Image;
        float X;
        float Alpha;
        float Scale;
    };
    auto check = [&](const char* when, std::initializer_list<Expect> expects) {
        for (const Expect& e : expects) {
            Ui::UISprite& sprite = image(e.Image);
            EXPECT_FLOAT_EQ(sprite.GetTransform().LocalPosition().x, e.X * du) << when << " image " << e.Image;
            EXPECT_FLOAT_EQ(sprite.Alpha(), e.Alpha) << when << " image " << e.Image;
            EXPECT_EQ(sprite.Height(), static_cast<int>(std::nearbyint(static_cast<float>(height) * e.Scale)))
                << when << " image " << e.Image;
        }
    };
    // Key frame 1: image 0 one step in, image 1 entering, image 2 waiting.
    check("k1", {{0, -4.0f, 0.7f, 1.5f}, {1, -4.0f, 0.3f, 2.0f}, {2, -5.0f, 0.0f, 1.0f}});
    // A long frame to key frame 10: every image in its place, as if the
    // frames between had run.
    RunFrames(1, 0.27f);
    check("k10", {{0, -3.0f, 1.0f, 1.0f}, {3, 0.0f, 1.0f, 1.0f}, {6, 3.0f, 1.0f, 1.0f}});
    // The same key frame again changes no size.
    RunFrames(1, 0.001f);
    check("k10 again", {{6, 3.0f, 1.0f, 1.0f}});
    // Key frame 29: image 0 gone, image 1 swollen, the rest holding.
    RunFrames(1, 0.569f);
    check("k29", {{0, -3.0f, 0.0f, 2.0f}, {1, -2.0f, 1.0f, 2.0f}, {2, -1.0f, 1.0f, 1.0f}});
    // Key frame 35: the last image gone too; no key frame applies after it.
    RunFrames(1, 0.18f);
    check("k35", {{5, 2.0f, 0.0f, 2.0f}, {6, 3.0f, 0.0f, 2.0f}});
    // 1.08 s: still there; the first frame past 1.1 s ends it.
    RunFrames(1, 0.03f);
    ASSERT_NE(object.Get(), nullptr);
    RunFrames(1, 0.03f);
    RunFrames(1);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(ComboCounterTest, ALabelPulseRisesFadesAndAReusedOneStartsWhereItIsPut)
{
    auto original = ResourceSystem::GetSharedResource("UI/Battle/AttrackEffect");
    ASSERT_NE(original, nullptr);
    Engine::GameObject* first = ResourceSystem::NewObject(original);
    ASSERT_NE(first, nullptr);
    first->GetTransform().SetLocalPosition({10.0f, 100.0f, 0.0f});
    auto* pulse = first->GetComponent<AttrackEffect>();
    auto* label = first->GetComponent<Ui::UILabel>();
    ASSERT_NE(pulse, nullptr);
    ASSERT_NE(label, nullptr);
    struct Step {
        float Seconds;
        float Y;
        float Scale;
        float Alpha;
    };
    // Up to 0.16 s it grows and rises to its rest, 2.5 above where it was
    // put; it settles down to it at 0.66 s, then fades out rising.
    const Step steps[] = {
        {0.08f, 84.0f, 1.24f, 1.0f},
        {0.04f, 92.0f, 1.36f, 1.0f},
        {0.14f, 102.0f, 1.36f, 1.0f},
        {0.50f, 120.0f, 1.36f, 0.5f},
    };
    for (const Step& step : steps) {
        RunFrames(1, step.Seconds);
        EXPECT_NEAR(first->GetTransform().LocalPosition().y, step.Y, 0.01f) << pulse->Time();
        EXPECT_NEAR(first->GetTransform().LocalScale().x, step.Scale, 0.001f) << pulse->Time();
        EXPECT_NEAR(label->Alpha(), step.Alpha, 0.001f) << pulse->Time();
        EXPECT_FLOAT_EQ(first->GetTransform().LocalPosition().x, 10.0f);
    }
    RunFrames(1, 0.11f);
    EXPECT_EQ(pulse->Returns(), 1);
    EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 1.0f);
    // The pool hands the same object out again, placed elsewhere: the pulse
    // starts from there.
    Engine::GameObject* again = ResourceSystem::NewObject(original);
    ASSERT_EQ(again, first);
    again->GetTransform().SetLocalPosition({-40.0f, 300.0f, 0.0f});
    again->SetActive(true);
    RunFrames(1, 0.16f);
    EXPECT_FLOAT_EQ(pulse->OldPos().y, 300.0f);
    EXPECT_NEAR(again->GetTransform().LocalPosition().y, 300.0f, 0.01f);
    EXPECT_FLOAT_EQ(again->GetTransform().LocalPosition().x, -40.0f);
}

}
}
