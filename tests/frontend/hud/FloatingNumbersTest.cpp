// The critical-hit number and the hero numbers on their real-time clocks:
// the keyframes at 15 ms and 16.7 ms a frame, the rounding of half steps,
// the relative zoom and the rise, the hero numbers' poses, and the hand
// back to the pool; and the template check of every floating number.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/BloodAnimationScript.h"
#include "frontend/hud/CriticalDamage.h"
#include "frontend/hud/DamageForAddHero.h"
#include "frontend/hud/DamageForCutHero.h"
#include "frontend/hud/HeroNumber.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace FrontendTests {
// Its own namespace: the test programs build in unity batches.
namespace FloatingNumbersCases {
namespace {

class FloatingNumbersTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        RegisterHudComponents();
        RegisterToolkitUiComponents();
        Engine::Time::SetTimeScale(1.0f);
    }
    void TearDown() override
    {
        Engine::Time::SetTimeScale(1.0f);
        WindowFixture::TearDown();
    }

    // A critical number as the root shows it: played and restarted.
    CriticalDamage* ShownCritical()
    {
        CriticalDamage* number = LoadWindow<CriticalDamage>("UI/Battle/CriticalDamage");
        RunFrames(1, 0.0f);
        number->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        number->GetGameObject().GetComponent<BloodAnimationScript>()->PlayAnimation();
        number->Restart();
        return number;
    }

    // The frames at which the pose changed, as (frame, scale, rise), until
    // the number stops running.
    static std::vector<std::pair<float, int>> Keyframes(CriticalDamage& number, float dt, int* recycledAt)
    {
        std::vector<std::pair<float, int>> changes;
        float scale = number.NowScale();
        int rise = number.AlreadyRise();
        for (int frame = 1; frame <= 100 && number.Running(); ++frame) {
            FrontendTests::RunFrames(1, dt);
            if (!number.Running()) {
                *recycledAt = frame;
                break;
            }
            if (number.NowScale() != scale || number.AlreadyRise() != rise)
                changes.emplace_back(number.NowScale(), number.AlreadyRise());
            scale = number.NowScale();
            rise = number.AlreadyRise();
        }
        return changes;
    }
};

TEST_F(FloatingNumbersTest, EveryFloatingNumberTemplateHasWhatItsCodeLooksUp)
{
    for (const char* path :
         {"UI/Battle/AttackEffect", "UI/Battle/CriticalDamage", "UI/Battle/DamageForAddHero",
          "UI/Battle/DamageForCutHero", "UI/Battle/EnergyAdd", "UI/Battle/EnergyCut", "UI/Battle/GainMoney"})
        EXPECT_EQ(CheckWindowTemplate<BloodAnimationScript>(path), std::vector<std::string>{}) << path;
    EXPECT_EQ(CheckWindowTemplate<DamageForAddHero>("UI/Battle/DamageForAddHero"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<DamageForCutHero>("UI/Battle/DamageForCutHero"), std::vector<std::string>{});
    // The critical number's mark and digits are looked up by name: all of
    // them are sprites in its template.
    CriticalDamage* critical = LoadWindow<CriticalDamage>("UI/Battle/CriticalDamage");
    ASSERT_NE(critical, nullptr);
    for (std::string_view name : CriticalDamage::c_Widgets) {
        Engine::Transform* child = critical->GetTransform().Find(name);
        EXPECT_TRUE(child && child->GetGameObject().GetComponent<Ui::UISprite>()) << name;
    }
}

TEST_F(FloatingNumbersTest, HalfStepsRoundToTheEvenNeighbour)
{
    struct Case {
        float Value;
        int Rounded;
    };
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{0.5f, 0}, Case{1.5f, 2}, Case{2.49f, 2}, Case{2.51f, 3},
                         Case{48.5f, 48}, Case{49.5f, 50}})
        EXPECT_EQ(CriticalDamage::RoundHalfEven(c.Value), c.Rounded) << c.Value;
    EXPECT_EQ(CriticalDamage::FrameIndex(0.0f), 0);
    EXPECT_EQ(CriticalDamage::FrameIndex(0.0151f), 1);
}

TEST_F(FloatingNumbersTest, AtFifteenMillisecondsEveryKeyframeRunsAndTheNumberGoesBackAtThe49thFrame)
{
    CriticalDamage* number = ShownCritical();
    ASSERT_NE(number, nullptr);
    int recycledAt = 0;
    const auto changes = Keyframes(*number, 0.015f, &recycledAt);
    // 16 zooms and 10 rises, each a change of pose.
    ASSERT_EQ(changes.size(), 26u);
    EXPECT_FLOAT_EQ(changes[0].first, 1.5f);
    EXPECT_FLOAT_EQ(changes[1].first, 2.0f);
    EXPECT_FLOAT_EQ(changes[15].first, 1.0f);
    EXPECT_EQ(changes[16].second, 50);
    EXPECT_EQ(changes[25].second, 500);
    EXPECT_EQ(recycledAt, 49);
    // Back in the pool: parked, at rest, its clock at 0.
    auto* pooled = number->GetGameObject().GetComponent<BloodAnimationScript>();
    EXPECT_FALSE(pooled->IsActive());
    EXPECT_EQ(number->GetTransform().LocalPosition(), BloodAnimationScript::outPos);
    EXPECT_FLOAT_EQ(number->NowScale(), 1.0f);
    EXPECT_EQ(number->AlreadyRise(), 0);
    EXPECT_FLOAT_EQ(number->LiveTime(), 0.0f);
    // Parked, it does not run on its own.
    RunFrames(10, 0.015f);
    EXPECT_FLOAT_EQ(number->LiveTime(), 0.0f);
}

TEST_F(FloatingNumbersTest, AtSixtyFramesASecondSomeKeyframesAreSkippedAndTheNumberStillGoesBack)
{
    std::vector<int> indices;
    float t = 0.0f;
    for (int i = 0; i < 8; ++i) {
        t += 0.0167f;
        indices.push_back(CriticalDamage::FrameIndex(t));
    }
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}));
    CriticalDamage* number = ShownCritical();
    int recycledAt = 0;
    const auto changes = Keyframes(*number, 0.0167f, &recycledAt);
    EXPECT_LT(changes.size(), 26u) << "a slow frame skips keyframes";
    EXPECT_GT(recycledAt, 0);
    EXPECT_EQ(recycledAt, 44) << "index 49 is reached at 44 frames of 16.7 ms";
    // The game's time scale does not matter: real time drives it.
    Engine::Time::SetTimeScale(0.25f);
    number->GetGameObject().GetComponent<BloodAnimationScript>()->PlayAnimation();
    number->Restart();
    Keyframes(*number, 0.0167f, &recycledAt);
    EXPECT_EQ(recycledAt, 44);
}

TEST_F(FloatingNumbersTest, ZoomIsRelativeAndTheRiseIsFromTheStartHeight)
{
    CriticalDamage* number = ShownCritical();
    Engine::Transform* digit = number->GetTransform().Find("Number0");
    auto* sprite = digit->GetGameObject().GetComponent<Ui::UISprite>();
    digit->SetLocalPosition({10.0f, 4.0f, 0.0f});
    sprite->SetDimensions(20, 28);
    number->Zoom(1.5f);
    EXPECT_EQ(sprite->Width(), 30);
    EXPECT_EQ(sprite->Height(), 42);
    EXPECT_FLOAT_EQ(digit->LocalPosition().x, 15.0f);
    EXPECT_FLOAT_EQ(digit->LocalPosition().y, 6.0f);
    number->Zoom(2.0f);
    EXPECT_EQ(sprite->Width(), 40);
    EXPECT_FLOAT_EQ(digit->LocalPosition().x, 20.0f);
    number->Zoom(2.0f);
    EXPECT_EQ(sprite->Width(), 40) << "the same zoom again changes nothing";
    // A size of an odd half rounds to even: 25 * 1.5 = 37.5 gives 38, 23 * 1.5 = 34.5 gives 34.
    number->Zoom(1.0f);
    sprite->SetDimensions(25, 23);
    number->Zoom(1.5f);
    EXPECT_EQ(sprite->Width(), 38);
    EXPECT_EQ(sprite->Height(), 34);

    const float start = number->GetTransform().LocalPosition().y;
    number->PositionRise(50);
    number->PositionRise(100);
    EXPECT_FLOAT_EQ(number->GetTransform().LocalPosition().y, start + 100.0f);
    number->PositionRise(0);
    EXPECT_FLOAT_EQ(number->GetTransform().LocalPosition().y, start);
    number->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.3f);
}

TEST_F(FloatingNumbersTest, HeroNumbersMoveFromWhereTheyWereShownAndGoBack)
{
    struct Case {
        const char* Template;
        float At;
        float Rise;
        float Scale;
        float Alpha;
    };
    // Seconds of real time after the show; the number's local y above its
    // place, the label's scale and alpha.
    for (const Case c : {
             Case{"UI/Battle/DamageForCutHero", 0.05f, 18.0f, 1.15f, 1.0f},
             Case{"UI/Battle/DamageForCutHero", 0.15f, -2.0f, 1.45f, 1.0f},
             Case{"UI/Battle/DamageForCutHero", 0.41f, -1.25f, 1.48f, 1.0f},
             Case{"UI/Battle/DamageForCutHero", 0.76f, -20.0f, 1.48f, 0.5f},
             Case{"UI/Battle/DamageForAddHero", 0.05f, 10.0f, 1.15f, 1.0f},
             Case{"UI/Battle/DamageForAddHero", 0.5f, 19.5f, 1.29f, 1.0f},
             Case{"UI/Battle/DamageForAddHero", 1.125f, 19.5f, 1.29f, 0.5f},
         }) {
        SCOPED_TRACE(std::string(c.Template) + " at " + std::to_string(c.At));
        Engine::GameObject* object = LoadTemplate(c.Template);
        RunFrames(1, 0.0f);
        auto* pooled = object->GetComponent<BloodAnimationScript>();
        auto* motion = object->GetComponent<HeroNumber>();
        ASSERT_NE(motion, nullptr);
        object->GetTransform().SetLocalPosition({5.0f, 40.0f, 0.0f});
        // The pool's deadline, as the root's texts get it.
        pooled->SetTimeRecycle(10.0f);
        pooled->PlayAnimation();
        motion->Restart();
        // The first frame records the place and then counts its own time.
        const int frames = static_cast<int>(std::lround(c.At / 0.005f));
        RunFrames(frames, 0.005f);
        Ui::UILabel* label = motion->m_Label.Resolve(*motion);
        EXPECT_NEAR(object->GetTransform().LocalPosition().y, 40.0f + c.Rise, 0.6f);
        EXPECT_NEAR(object->GetTransform().LocalPosition().x, 5.0f, 1e-4f);
        EXPECT_NEAR(label->GetTransform().LocalScale().x, c.Scale, 0.02f);
        EXPECT_NEAR(label->Alpha(), c.Alpha, 0.03f);
        // Past its end the label is at rest and the number parked.
        RunFrames(300, 0.005f);
        EXPECT_FALSE(motion->Running());
        EXPECT_FALSE(pooled->IsActive());
        EXPECT_EQ(object->GetTransform().LocalPosition(), BloodAnimationScript::outPos);
        EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
        Engine::Destroy(object);
    }
}

}
}
}
