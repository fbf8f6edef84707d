// The toolkit's clip player and sound player: runs of a clip forward and
// back with activation and deactivation, finished callbacks and cancelling;
// clips played at a volume on the toolkit's audio source.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Audio/AudioListener.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Ui/UIClipPlayer.h"
#include "Platform/Ui/UIPlaySound.h"
#include "Platform/Ui/UiComponents.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Ui::ClipDisableCondition;
using Ui::ClipEnableCondition;
using Ui::TweenDirection;
using Ui::UIClipPlayer;

// Drives UIClipPlayer and UIPlaySound inside a test engine and checks object state, callbacks,
// console text and audio history. The clip tests build a label with MakeLabel, start a run with
// UIClipPlayer::Play and move time on with RunFrames, since a run only ends as frames pass. The
// sound tests need no frames: they read the source's history straight after a play. The sound
// volume is static, so the fixture puts it back around each test. Cases in a loop start with
// Engine::Reset, after which pointers from the case before must not be used.
class UiClipSoundTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Ui::RegisterComponents();
        Ui::UIPlaySound::SetSoundVolume(1.0f);
    }
    void TearDown() override
    {
        // A test body changes this static volume, and what it leaves behind would scale the sounds
        // of later tests. TearDown runs even when a fatal assertion ends the body early.
        Ui::UIPlaySound::SetSoundVolume(1.0f);
        EngineTest::TearDown();
    }

    // A label with a half-second clip "Pop" that plays once.
    Engine::Animation* MakeLabel(GameObject*& label)
    {
        label = Engine::CreateGameObject("Label");
        auto* animation = label->AddComponent<Engine::Animation>();
        // The tests switch the label on and off themselves, so only the Play call under test may
        // start the clip.
        animation->SetPlayAutomatically(false);
        auto clip = std::make_shared<Engine::AnimationClip>("Pop");
        clip->SetLength(0.5f);
        // A run needs an end to report; a looping clip would never reach one.
        clip->SetWrap(Engine::WrapMode::Once);
        animation->AddClip(clip);
        // AddClip makes "Pop" findable by name, while this sets the clip that a Play without a
        // name falls back on.
        animation->SetClip(clip);
        return animation;
    }
};

// The object is put away only when the run's direction matches the disable condition; in the other
// cases it stays active after the end.
TEST_F(UiClipSoundTest, ARunActivatesFirstAndDeactivatesAfterItsDirection)
{
    struct Case {
        const char* Name;
        TweenDirection Direction;
        ClipDisableCondition Disable;
        bool ActiveAfter;
    };
    const Case cases[] = {
        {"forward, off after forward", TweenDirection::Forward, ClipDisableCondition::DisableAfterForward, false},
        {"forward, off after reverse", TweenDirection::Forward, ClipDisableCondition::DisableAfterReverse, true},
        {"reverse, off after reverse", TweenDirection::Reverse, ClipDisableCondition::DisableAfterReverse, false},
        {"reverse, kept", TweenDirection::Reverse, ClipDisableCondition::DoNotDisable, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Reset();
        GameObject* label = nullptr;
        Engine::Animation* animation = MakeLabel(label);
        // Starts inactive, so EnableThenPlay has to switch the object on before the clip can play.
        label->SetActive(false);
        UIClipPlayer* player =
            UIClipPlayer::Play(*animation, "Pop", c.Direction, ClipEnableCondition::EnableThenPlay, c.Disable);
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(label->ActiveSelf());
        EXPECT_TRUE(player->IsPlaying());
        // Stores the label's state at the moment of each call, so one vector shows both the order
        // of deactivation and callback and how often the callback ran.
        std::vector<bool> activeAtFinish;
        player->OnFinished().Add([&] { activeAtFinish.push_back(label->ActiveSelf()); });
        const Engine::AnimationState* state = animation->GetState("Pop");
        // A reverse run starts at the clip's end, 0.5 s, and plays down to 0.
        EXPECT_FLOAT_EQ(state->Time(), c.Direction == TweenDirection::Forward ? 0.0f : 0.5f);
        // At 0.1 s a frame, four frames reach 0.4 s of the 0.5 s clip; the two after that carry it
        // past the end.
        RunFrames(4);
        EXPECT_TRUE(activeAtFinish.empty());
        RunFrames(2);
        // The object is put away before the callbacks hear of the end.
        EXPECT_EQ(activeAtFinish, std::vector<bool>{c.ActiveAfter});
        EXPECT_EQ(label->ActiveSelf(), c.ActiveAfter);
        EXPECT_FALSE(player->IsPlaying());
        // The callback stays in the list, so more frames would add entries if a finished run were
        // reported again.
        RunFrames(3);
        EXPECT_EQ(activeAtFinish.size(), 1u);
    }
}

TEST_F(UiClipSoundTest, ACallbackMayStartTheNextRunAndCancelForgetsARun)
{
    GameObject* label = nullptr;
    Engine::Animation* animation = MakeLabel(label);
    // No clip name is given, so the animation's own clip is taken and its name shows up in
    // ClipName.
    UIClipPlayer* player = UIClipPlayer::Play(*animation, TweenDirection::Forward);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->ClipName(), "Pop");
    int runs = 0;
    Ui::CallbackList::Id again = player->OnFinished().Add([&] {
        // Only the first end starts another run, or the clip would go on for ever. Toggle turns
        // the forward run round, and DisableAfterReverse then puts the label away at the second
        // end.
        if (++runs == 1)
            UIClipPlayer::Play(*animation, "Pop", TweenDirection::Toggle, ClipEnableCondition::EnableThenPlay,
                               ClipDisableCondition::DisableAfterReverse);
    });
    RunFrames(6);
    EXPECT_EQ(runs, 1);
    // The pointer from the first Play is still the right one: a later Play on the same animation
    // reuses its player.
    EXPECT_TRUE(player->IsPlaying());
    // Toggle is resolved when the run starts, so the player reports the direction it really takes.
    EXPECT_EQ(player->Direction(), TweenDirection::Reverse);
    RunFrames(6);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(label->ActiveSelf());

    // Cancelled: no deactivation and no callback, though the clip runs on.
    EXPECT_TRUE(player->OnFinished().Remove(again));
    int heard = 0;
    player->OnFinished().Add([&] { ++heard; });
    // The run before left the label inactive, so EnableThenPlay has to bring it back.
    player = UIClipPlayer::Play(*animation, "Pop", TweenDirection::Forward, ClipEnableCondition::EnableThenPlay,
                                ClipDisableCondition::DisableAfterForward);
    ASSERT_NE(player, nullptr);
    RunFrames(2);
    // Cancelled at about 0.2 s; the next six frames go well past 0.5 s, where a run still being
    // followed would have ended.
    player->Cancel();
    RunFrames(6);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(UiClipSoundTest, ARunThatCannotStartSaysWhyOrLeavesTheObjectAlone)
{
    GameObject* label = nullptr;
    Engine::Animation* animation = MakeLabel(label);
    EXPECT_EQ(UIClipPlayer::Play(*animation, "Missing", TweenDirection::Forward), nullptr);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Warning, "no clip 'Missing'"));
    label->SetActive(false);
    // DoNothing does not switch the object on, and a clip cannot run on an inactive object, so
    // there is no player to return.
    EXPECT_EQ(UIClipPlayer::Play(*animation, "Pop", TweenDirection::Forward, ClipEnableCondition::DoNothing), nullptr);
    EXPECT_FALSE(label->ActiveSelf());
    // The refusal comes before a player is added, so a failed call leaves no component behind.
    EXPECT_EQ(label->GetComponent<UIClipPlayer>(), nullptr);
}

TEST_F(UiClipSoundTest, ASoundPlaysOnceAtItsVolumeOnTheToolkitsSource)
{
    auto click = std::make_shared<Engine::AudioClip>("Click", 0.2f, 1, 44100, 8820);
    // Without a listener: an object of the toolkit's own, reused.
    Engine::AudioSource* source = Ui::UIPlaySound::PlaySound(click, 0.5f, 1.25f);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetGameObject().Name(), "UI Sound Player");
    ASSERT_EQ(source->History().size(), 1u);
    EXPECT_EQ(source->History()[0].Clip, click);
    EXPECT_TRUE(source->History()[0].OneShot);
    EXPECT_FLOAT_EQ(source->History()[0].Volume, 0.5f);
    EXPECT_FLOAT_EQ(source->History()[0].Pitch, 1.25f);
    // The same source comes back, now with a second entry in its history.
    EXPECT_EQ(Ui::UIPlaySound::PlaySound(click), source);

    // The players' sound volume scales it; at 0 nothing plays.
    Ui::UIPlaySound::SetSoundVolume(0.5f);
    // 0.5 asked for × 0.5 sound volume = 0.25 on the source.
    Ui::UIPlaySound::PlaySound(click, 0.5f);
    EXPECT_FLOAT_EQ(source->History().back().Volume, 0.25f);
    Ui::UIPlaySound::SetSoundVolume(0.0f);
    EXPECT_EQ(Ui::UIPlaySound::PlaySound(click), nullptr);
    // Three plays so far: the full one, the default one and the one at half volume. The silent
    // call adds no entry.
    EXPECT_EQ(source->History().size(), 3u);
    // Back to full, so that the null result below comes from the missing clip and not from a
    // volume of 0.
    Ui::UIPlaySound::SetSoundVolume(1.0f);
    EXPECT_EQ(Ui::UIPlaySound::PlaySound(nullptr), nullptr);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Warning, "no clip to play"));

    // With a listener: on the listener's object.
    GameObject* camera = Engine::CreateGameObject("Camera");
    // The toolkit's own sound object still exists here, yet a listener takes precedence over it.
    camera->AddComponent<Engine::AudioListener>();
    Engine::AudioSource* onListener = Ui::UIPlaySound::PlaySound(click);
    ASSERT_NE(onListener, nullptr);
    EXPECT_EQ(&onListener->GetGameObject(), camera);
    EXPECT_EQ(onListener->History().size(), 1u);

    // A fresh engine gets a fresh object.
    Engine::Reset();
    // Reset removes the camera and the earlier sound object. A source remembered across it would
    // be stale, and a history of one entry shows that this one is new.
    Engine::AudioSource* fresh = Ui::UIPlaySound::PlaySound(click);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->History().size(), 1u);
}

// Each case sends the same six steps to a button and compares the number of sounds played so far
// after each of them.
TEST_F(UiClipSoundTest, TheSoundComponentPlaysOnItsTrigger)
{
    using T = Ui::UIPlaySound::Trigger;
    // Held by a shared_ptr here, so the clip outlives the Reset at the start of each case.
    auto click = std::make_shared<Engine::AudioClip>("Click", 0.2f, 1, 44100, 8820);
    struct Case {
        const char* Name;
        T Trigger;
        // Running totals, not plays per step: for "click", {0, 1, 1, 1, 1, 2} means one sound at
        // the click and one from Play().
        std::vector<int> ExpectedAfterEachStep;
    };
    // Steps: enabled, clicked, pressed, released, disabled, Play().
    const Case cases[] = {
        {"click", T::OnClick, {0, 1, 1, 1, 1, 2}},     {"press", T::OnPress, {0, 0, 1, 1, 1, 2}},
        {"release", T::OnRelease, {0, 0, 0, 1, 1, 2}}, {"enable", T::OnEnable, {1, 1, 1, 1, 1, 2}},
        {"disable", T::OnDisable, {0, 0, 0, 0, 1, 2}}, {"custom", T::Custom, {0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Reset();
        GameObject* button = Engine::CreateGameObject("Button");
        // Kept inactive until clip and trigger are set; otherwise the enable step would already be
        // over, with nothing to play.
        button->SetActive(false);
        auto* sound = button->AddComponent<Ui::UIPlaySound>();
        sound->SetAudioClip(click);
        sound->SetTrigger(c.Trigger);
        sound->SetVolume(0.8f);
        // There is no listener, so sounds go to the toolkit's own object. It does not exist before
        // the first sound, which counts as 0.
        auto played = [&]() -> int {
            GameObject* player = Engine::GameObject::FindActive("UI Sound Player");
            return player ? static_cast<int>(player->GetComponent<Engine::AudioSource>()->History().size()) : 0;
        };
        std::vector<int> counts;
        button->SetActive(true);
        counts.push_back(played());
        button->SendMessage("OnClick");
        counts.push_back(played());
        // One message serves both steps: true is the press, false the release.
        button->SendMessage("OnPress", true);
        counts.push_back(played());
        button->SendMessage("OnPress", false);
        counts.push_back(played());
        // The sound of the disable trigger can still be counted, as its source sits on another
        // object than the button.
        button->SetActive(false);
        counts.push_back(played());
        // Play() ignores the trigger and works on the inactive button, so each total rises by one,
        // even for Custom.
        sound->Play();
        counts.push_back(played());
        EXPECT_EQ(counts, c.ExpectedAfterEachStep);
    }
}

}
}
