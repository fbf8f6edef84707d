// The scene-name banner and the fill-in picture on their frame clocks: the
// banner's fade, a long frame that counts as 0.08 s, the banner's end at
// 12 frames a second, the picture's fill at 0.1, 0.95 and 1.7 s, and the
// stage-unlock effect's sound and end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/WindowFixture.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/hud/SceneName.h"
#include "frontend/hud/SceneUnlockEffect.h"
#include "frontend/hud/TitleFillIn.h"

namespace FrontendTests {
namespace {

class SceneBannerTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        RegisterHudComponents();
    }
};

TEST_F(SceneBannerTest, TheSceneNameClockAndAlpha)
{
    struct Case {
        float Clock;
        float Dt;
        float Next;
    };
    // A frame of 0.08 s or more adds 0.08 s: a stall cannot jump the banner,
    // a slow device still moves it.
    for (const Case& c : {Case{1.0f, 0.016f, 1.016f}, Case{1.0f, 0.1f, 1.08f}, Case{1.0f, 0.08f, 1.08f},
                          Case{1.0f, 5.0f, 1.08f}, Case{1.0f, 0.0f, 1.0f}, Case{1.0f, -0.1f, 1.0f}}) {
        SCOPED_TRACE(c.Dt);
        EXPECT_FLOAT_EQ(SceneName::Advance(c.Clock, c.Dt), c.Next);
    }
    struct Alpha {
        float Clock;
        float Expected;
    };
    for (const Alpha& a : {Alpha{-1.0f, 0.0f}, Alpha{0.0f, 0.0f}, Alpha{0.3f, 0.5f}, Alpha{0.6f, 1.0f},
                           Alpha{2.0f, 1.0f}, Alpha{2.3f, 1.0f}, Alpha{2.45f, 0.5f}, Alpha{2.6f, 0.0f}}) {
        SCOPED_TRACE(a.Clock);
        EXPECT_NEAR(SceneName::AlphaAt(a.Clock), a.Expected, 1e-4f);
    }
}

TEST_F(SceneBannerTest, TheSceneNameBannerFadesAndGoesEvenAtTwelveFramesASecond)
{
    SceneName* banner = LoadWindow<SceneName>("UI/Scene/SceneName");
    ASSERT_NE(banner, nullptr);
    Engine::ObjectRef<Engine::GameObject> object(&banner->GetGameObject());
    Ui::UIPanel* panel = object->GetComponent<Ui::UIPanel>();
    RunFrames(1, 0.0f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f) << "waits a second, unseen";
    // To mid fade-in: 1.3 s on the clock.
    RunFrames(23, 0.1f);
    EXPECT_NEAR(banner->Clock(), -1.0f + 23 * 0.08f, 1e-3f);
    const float before = banner->Clock();
    RunFrames(1, 0.1f);
    EXPECT_NEAR(banner->Clock(), before + 0.08f, 1e-4f) << "a 0.1 s frame moves it by 0.08 s";
    EXPECT_NEAR(panel->Alpha(), SceneName::AlphaAt(banner->Clock()), 1e-4f);
    // 3.6 s in 0.08 s steps: 45 frames in all, the last past 2.6.
    RunFrames(45 - 24 - 1, 1.0f / 12.0f);
    EXPECT_NE(object.Get(), nullptr) << "clock " << banner->Clock();
    RunFrames(2, 1.0f / 12.0f);
    EXPECT_EQ(object.Get(), nullptr) << "gone once the clock passes 2.6";
}

TEST_F(SceneBannerTest, TheFillInPictureFillsAfterTwoTenthsOverOneAndAHalfSeconds)
{
    TitleFillIn* title = LoadWindow<TitleFillIn>("UI/Scene/TitleFillIn");
    ASSERT_NE(title, nullptr);
    Ui::UISprite* sprite = title->GetGameObject().GetComponent<Ui::UISprite>();
    struct Step {
        int Frames;
        float Fill;
    };
    // Frames of 0.05 s: 0.1 s, 0.95 s, 1.7 s, 3 s after it is enabled.
    std::vector<float> fills;
    for (const Step& s : {Step{2, 0.3f}, Step{17, 0.5f}, Step{15, 1.0f}, Step{26, 1.0f}}) {
        RunFrames(s.Frames, 0.05f);
        EXPECT_NEAR(sprite->FillAmount(), s.Fill, 1e-3f) << "after " << title->LiveTime() + 0.2f << " s";
    }
}

TEST_F(SceneBannerTest, TheStageUnlockEffectPlaysItsSoundThenAnnouncesItsEnd)
{
    SceneUnlockEffect* effect = LoadWindow<SceneUnlockEffect>("UI/Scene/SceneUnlockEffect");
    ASSERT_NE(effect, nullptr);
    struct Step {
        int Frames;
        int Sounds;
        std::size_t Ends;
    };
    // Frames of 0.1 s of game time: 1.8 s, 2.0 s, 2.2 s, 2.4 s, 3 s.
    for (const Step& s : {Step{18, 0, 0}, Step{2, 1, 0}, Step{2, 1, 0}, Step{2, 1, 1}, Step{6, 1, 1}}) {
        RunFrames(s.Frames, 0.1f);
        EXPECT_EQ(effect->SoundsPlayed(), s.Sounds);
        EXPECT_EQ(Recorder().Of(GfxTopics::GuanqiaUnlockEffect).size(), s.Ends);
    }
}

}
}
