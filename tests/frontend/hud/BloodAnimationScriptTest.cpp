// The pooled floating number: its deadline, its text, tweens before a clip,
// the reset at the deadline or at the clip's end, and the burst thinning of
// damage numbers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowFixture.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITweener.h"
#include "frontend/hud/BloodAnimation.h"
#include "frontend/hud/BloodAnimationScript.h"
#include "frontend/hud/DamageBurst.h"
#include "frontend/hud/DamageForAddHero.h"
#include "frontend/hud/DamageForCutHero.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace FrontendTests {
namespace {

// Each test plays a floating number on a scratch window and steps it through frames by hand, then
// checks whether it is still active and where it stands. Number loads a template and runs one
// frame, and ClipNumber builds on it by swapping the label's tweens for a short clip, so the two
// ways of playing can be tested apart. A reset is seen as an inactive object at outPos. The frame
// counts matter: a default frame is 0.016 s, so each wait is picked to end before or after a given
// deadline or clip end. The burst test at the end uses no window and passes its own times.
class BloodAnimationScriptTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        RegisterHudComponents();
        // The screen-tip template carries the toolkit's screen-tip widget too.
        RegisterToolkitUiComponents();
    }

    BloodAnimationScript* Number(const char* path = "UI/Battle/AttackEffect")
    {
        BloodAnimationScript* number = LoadWindow<BloodAnimationScript>(path);
        RunFrames(1);
        return number;
    }

    // A number whose label runs a clip of 0.2 s (its tweens removed).
    BloodAnimationScript* ClipNumber()
    {
        BloodAnimationScript* number = Number();
        Engine::GameObject& label = number->GetTransform().Find("Label")->GetGameObject();
        // The tweens have to be gone before PlayAnimation is called, because a label that has both
        // plays its tweens and leaves the clip alone.
        for (Ui::UITweener* tween : label.GetComponents<Ui::UITweener>())
            Engine::DestroyNow(tween);
        auto clip = std::make_shared<Engine::AnimationClip>("Rise");
        clip->SetLength(0.2f);
        auto* animation = label.AddComponent<Engine::Animation>();
        // With automatic play off, PlayAnimation is what starts the clip, so its 0.2 s count from
        // that call.
        animation->SetPlayAutomatically(false);
        animation->AddClip(clip);
        animation->SetClip(clip);
        return number;
    }
};

TEST_F(BloodAnimationScriptTest, EveryNumberTemplateHasItsLabel)
{
    for (const char* path : {"UI/Battle/AttackEffect", "UI/Battle/CriticalDamage", "UI/Battle/DamageForAddHero",
                             "UI/Battle/DamageForCutHero", "UI/Battle/EnergyAdd", "UI/Battle/EnergyCut",
                             "UI/Battle/GainMoney", "UI/Common/ScreenTip"}) {
        // The check returns a list of strings, and an empty list is a pass; on a mismatch the path
        // tells which template it was.
        EXPECT_EQ(CheckWindowTemplate<BloodAnimationScript>(path), std::vector<std::string>{}) << path;
    }
}

TEST_F(BloodAnimationScriptTest, DeadlinesDefaultToOneSecond)
{
    BloodAnimationScript* number = Number();
    ASSERT_NE(number, nullptr);
    // No frame runs in this test after this read, so game time stands still and each deadline can
    // be compared with now plus a fixed amount.
    const float now = Engine::Time::GameTime();
    struct Case {
        float Given;
        float After;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{-3.0f, 1.0f}, Case{10.0f, 10.0f}}) {
        // The argument is a duration, while TimeRecycle gives a point in game time: 10 becomes now
        // + 10, and both 0 and -3 become now + 1.
        number->SetTimeRecycle(c.Given);
        EXPECT_FLOAT_EQ(number->TimeRecycle(), now + c.After) << c.Given;
    }
    number->StopAnimation();
    number->AnimaionFinish();
    // Play keeps a deadline that is set...
    number->SetTimeRecycle(5.0f);
    number->PlayAnimation();
    EXPECT_FLOAT_EQ(number->TimeRecycle(), now + 5.0f);
}

TEST_F(BloodAnimationScriptTest, PlayingWithoutADeadlineGivesOneAndAnEmptyTextKeepsTheLast)
{
    BloodAnimationScript* number = Number();
    const float now = Engine::Time::GameTime();
    // A deadline of 0 stands for none set, which is the state PlayAnimation replaces with now + 1.
    EXPECT_FLOAT_EQ(number->TimeRecycle(), 0.0f);
    number->SetText("123");
    number->SetText("");
    EXPECT_EQ(number->m_Label.Resolve(*number)->Text(), "123");
    number->PlayAnimation();
    EXPECT_TRUE(number->IsActive());
    EXPECT_FLOAT_EQ(number->TimeRecycle(), now + 1.0f);
    // A tween-driven number stays in its end pose until the deadline.
    RunFrames(50);  // 0.8 s
    EXPECT_TRUE(number->IsActive());
    // 70 frames of 0.016 s make 1.12 s, past the deadline of 1 s.
    RunFrames(20);
    EXPECT_FALSE(number->IsActive());
    EXPECT_EQ(number->GetTransform().LocalPosition(), BloodAnimationScript::outPos);
}

TEST_F(BloodAnimationScriptTest, TweensWinOverAClipAndALabelWithNeitherPlaysNothing)
{
    BloodAnimationScript* both = Number();
    Engine::GameObject& label = both->GetTransform().Find("Label")->GetGameObject();
    auto clip = std::make_shared<Engine::AnimationClip>("Rise");
    clip->SetLength(0.2f);
    label.AddComponent<Engine::Animation>()->SetClip(clip);
    both->PlayAnimation();
    EXPECT_TRUE(both->IsActive());
    EXPECT_EQ(both->ClipPlayer(), nullptr) << "the tweens played, not the clip";

    BloodAnimationScript* neither = Number();
    Engine::GameObject& bare = neither->GetTransform().Find("Label")->GetGameObject();
    for (Ui::UITweener* tween : bare.GetComponents<Ui::UITweener>())
        Engine::DestroyNow(tween);
    // No frame runs between this call and the checks, so the reset happens inside PlayAnimation
    // itself and doesn't wait for a deadline.
    neither->PlayAnimation();
    EXPECT_FALSE(neither->IsActive());
    EXPECT_EQ(neither->GetTransform().LocalPosition(), BloodAnimationScript::outPos);
}

TEST_F(BloodAnimationScriptTest, AClipDrivenNumberResetsWhenItsClipEnds)
{
    BloodAnimationScript* number = ClipNumber();
    // The deadline is put far off, so a reset within the next 20 frames (0.32 s) can only come
    // from the clip's end.
    number->SetTimeRecycle(10.0f);
    // A place other than outPos makes the move at the reset visible.
    number->GetTransform().SetLocalPosition(Engine::Vector3(10.0f, 20.0f, 0.0f));
    number->PlayAnimation();
    ASSERT_TRUE(number->IsActive());
    ASSERT_NE(number->ClipPlayer(), nullptr);
    RunFrames(20);  // past the clip's 0.2 s, well before the deadline
    EXPECT_FALSE(number->IsActive());
    EXPECT_EQ(number->GetTransform().LocalPosition(), BloodAnimationScript::outPos);
}

TEST_F(BloodAnimationScriptTest, AOneShotPopUpNotFromTheResourcePoolStaysWhereItIs)
{
    // The pop-up is built by hand and not taken from the pool; its end must leave the root active
    // and in place, unlike the pooled numbers above.
    Engine::GameObject* popUp = Engine::CreateGameObject("SellAward");
    popUp->GetTransform().SetLocalPosition(Engine::Vector3(5.0f, 6.0f, 0.0f));
    Engine::GameObject* label = Engine::CreateGameObject("Label");
    label->GetTransform().SetParent(&popUp->GetTransform());
    auto clip = std::make_shared<Engine::AnimationClip>("Pop");
    clip->SetLength(0.1f);
    auto* animation = label->AddComponent<Engine::Animation>();
    animation->SetPlayAutomatically(false);
    animation->AddClip(clip);
    animation->SetClip(clip);
    // The component is added last, when the label and its clip are already in place.
    auto* oneShot = popUp->AddComponent<BloodAnimation>();
    RunFrames(1);
    oneShot->PlayAnimation();
    ASSERT_NE(oneShot->ClipPlayer(), nullptr);
    // 15 frames are 0.24 s, past the clip's 0.1 s.
    RunFrames(15);
    Engine::ObjectRef<Engine::GameObject> kept(popUp);
    ASSERT_NE(kept.Get(), nullptr);
    EXPECT_TRUE(popUp->ActiveSelf());
    EXPECT_EQ(popUp->GetTransform().LocalPosition(), Engine::Vector3(5.0f, 6.0f, 0.0f));
    EXPECT_FALSE(label->ActiveSelf()) << "the clip player deactivates the label at the end";
}

TEST(DamageBurst, TheSeventhNumberAndNumbersCloseToOneShownAreDropped)
{
    DamageBurst burst;
    int shown = 0;
    // The numbers come 0.001 s apart and 2.0 apart in x, so the distance rule drops none of them
    // and only the count limit can refuse the seventh.
    for (int i = 0; i < 7; ++i)
        shown +=
            burst.Accept(1.0f + 0.001f * static_cast<float>(i), Engine::Vector3(2.0f * static_cast<float>(i), 0, 0))
                ? 1
                : 0;
    EXPECT_EQ(shown, 6) << "the seventh of a burst is not shown";
    DamageBurst near;
    EXPECT_TRUE(near.Accept(2.0f, Engine::Vector3(0, 0, 0)));
    EXPECT_FALSE(near.Accept(2.01f, Engine::Vector3(0.5f, 0, 0))) << "within 1.0 of one shown";
    // This one is 1.5 away from the number shown at x 0, so it passes although it belongs to the
    // same burst.
    EXPECT_TRUE(near.Accept(2.02f, Engine::Vector3(1.5f, 0, 0)));
    // At x 0.1 it would be too close to the first number; it passes because 0.48 s have gone by
    // since the last one, and a new burst forgets the earlier positions.
    EXPECT_TRUE(near.Accept(2.5f, Engine::Vector3(0.1f, 0, 0))) << "a later number starts a new burst";
}

}
}
