// The skill bar of "FightUI": its template, the ex button by scene, the
// overrides and their owners, the rage gauge and its effect, the overlays,
// the index the logic sends for a started skill, the tip throttle, hiding
// the window with buttons held, SetActive, and a button back at the start
// of its chain.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "../../GfxLogicBridge/Support/BridgeFixture.h"
#include "../Support/TemplateCheck.h"
#include "BattleHudFixture.h"
#include "Client/Control/SkillController.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/ObjectArray.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/Quit.h"
#include "frontend/hud/Relive.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/hud/SkipStory.h"
#include "frontend/hud/UIAutoFight.h"
#include "frontend/hud/UISummonPartner.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace FrontendTests {
namespace {

// Each case gets an open "FightUI" window and its bar. Input goes in through Press or a click, and
// the logic's side is played by events on the gfx channel. What the bar asks of the logic is
// recorded in m_Requests as short texts such as "push 2", with the category as a number, while
// m_Scene supplies what the bar reads about the scene. Results show in the overlays' fills and in
// which objects are active.
class SkillBarTest : public BattleHudFixture {
protected:
    void SetUp() override
    {
        BattleHudFixture::SetUp();
        m_Bar = OpenFightUI();
        // A fatal failure in SetUp keeps gtest from running the case body, so the cases use m_Bar
        // without a check.
        ASSERT_NE(m_Bar, nullptr);
        // Requests made while the window opened are dropped, so a case can compare the whole list
        // with what it caused itself.
        m_Requests.Calls.clear();
    }

    // Returns null when the object or its sprite is missing. The template case checks the names
    // used here for all buttons; the other cases dereference the result directly and rely on that.
    Ui::UISprite* Overlay(int index, const char* name)
    {
        Engine::GameObject* object = m_Bar->GetGoByIndexAndName(index, std::string("skill0/") + name);
        return object ? object->GetComponent<Ui::UISprite>() : nullptr;
    }
    // Calls the listener's handler directly, so no pointer position or hit test is involved, and a
    // release happens only when a case sends it. The assertion leaves this helper alone: after a
    // wrong path the case itself runs on.
    void Press(const std::string& path, bool pressed)
    {
        Engine::GameObject* object = InFightUI(path);
        ASSERT_NE(object, nullptr) << path;
        Ui::UIEventListener::Get(*object)->OnPress(pressed);
    }
    // Looks at scene roots by the start of their name, and skips those waiting to be destroyed,
    // which may still be listed until the frame ends. Without that check an effect just dropped
    // could count as a second one.
    int EffectCount() const
    {
        int count = 0;
        for (Engine::GameObject* object : Engine::SceneRoots())
            if (object->Name().rfind("SkillExFullEffect", 0) == 0 && !object->IsDestroyPending())
                ++count;
        return count;
    }

    // Borrowed from the open window, not owned by the fixture.
    SkillBar* m_Bar = nullptr;
};

TEST_F(SkillBarTest, EveryPathTheHudLooksUpIsInItsTemplate)
{
    // Comparing with an empty list, not with a count, makes gtest print the offending entries when
    // one of these fails.
    EXPECT_EQ(CheckWindowTemplate<SkillBar>("UI/Battle/FightUI"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UISummonPartner>("UI/Battle/FightUI", "Partner"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UIAutoFight>("UI/Battle/FightUI", "Auto"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<SkipStory>("UI/Battle/FightUI", "Skip"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<Relive>("UI/Relive"), std::vector<std::string>{});
    for (const char* path : {"Quit", "Auto", "Gun", "Skip", "Partner", "ReliveRoot"})
        EXPECT_NE(InFightUI(path), nullptr) << path;
    EXPECT_NE(InFightUI("Quit")->GetComponent<Quit>(), nullptr);
    // The overlays each button's handlers find by name.
    for (int i = 0; i < SkillBar::c_SkillNum; ++i) {
        SCOPED_TRACE(i);
        for (const char* sprite : {"CD", "InputTime", "bright"})
            EXPECT_NE(Overlay(i, sprite), nullptr) << sprite;
        Engine::GameObject* tab = m_Bar->GetGoByIndexAndName(i, "skill0/fight_UI_skilltab");
        ASSERT_NE(tab, nullptr);
        EXPECT_NE(tab->GetComponent<Engine::ParticleSystem>(), nullptr);
        // The button's index and the number in its path are the same, which the presses by path in
        // the other cases depend on.
        EXPECT_EQ(m_Bar->SkillButton(i),
                  InFightUI("SkillBarView/Skill" + std::to_string(i) + "/skill0")->GetComponent<Ui::UIButton>());
    }
}

TEST_F(SkillBarTest, TheExButtonPushesItsCategoryByTheSceneOncePerClick)
{
    // Handler is what an override is told, and Pushes is what reaches the logic for the same
    // click.
    struct Case {
        const char* Name;
        std::int32_t SceneType;
        bool Override;
        std::vector<std::string> Handler;
        std::vector<std::string> Pushes;
    };
    // Scene type 3 pushes 14; type 1 and a scene without a row both push 10. In the last row the
    // override is told 10 while 14 is still pushed, so on this button an override does not take
    // the place of the push, as it does on the skill buttons.
    const Case cases[] = {
        {"pvp scene", 3, false, {}, {"push 14"}},
        {"pve scene", 1, false, {}, {"push 10"}},
        {"no scene row", -1, false, {}, {"push 10"}},
        {"pvp scene, override", 3, true, {"10"}, {"push 14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Scene.Type = c.SceneType;
        std::vector<std::string> handler;
        // Rows without an override hold the token 0, which RemoveOverride is also given at the end
        // of the round and has to accept.
        const SkillBar::OverrideToken token =
            c.Override ? SkillBar::AddOnButtonClickedHandler(MyAction<SkillCategory>([&handler](SkillCategory cat) {
                handler.push_back(std::to_string(static_cast<int>(cat)));
            }))
                       : 0;
        m_Requests.Calls.clear();
        m_Bar->btnEx.Resolve(*m_Bar)->OnClick();
        EXPECT_EQ(handler, c.Handler);
        EXPECT_EQ(m_Requests.Calls, c.Pushes);
        // Overrides are static and outlive the bar, while this handler refers to a vector local to
        // the round. It has to be removed before the vector goes.
        SkillBar::RemoveOverride(token);
    }
}

TEST_F(SkillBarTest, ASkillPressWithAnOverrideGoesOnlyToItAndTheReleaseStillBreaks)
{
    std::vector<SkillCategory> seen;
    const auto token =
        SkillBar::AddOnButtonClickedHandler(MyAction<SkillCategory>([&seen](SkillCategory c) { seen.push_back(c); }));
    Press("SkillBarView/Skill4/skill0", true);
    // Skill4 is the block button. Its press reaches the override and no push is recorded.
    EXPECT_EQ(seen, std::vector<SkillCategory>{SkillCategory::kBlock});
    EXPECT_EQ(m_Requests.Calls, std::vector<std::string>{});
    Press("SkillBarView/Skill4/skill0", false);
    // The release does not go through the override: the logic gets "break 15" although it had no
    // push before it.
    EXPECT_EQ(m_Requests.Calls, std::vector<std::string>{"break 15"});
    EXPECT_EQ(m_Bar->PressedCategory(), SkillCategory::kNone);
    SkillBar::RemoveOverride(token);
    // With the override gone, the same bar pushes again; 2 is kSkillA.
    Press("SkillBarView/Skill0/skill0", true);
    EXPECT_EQ(m_Requests.Calls, (std::vector<std::string>{"break 15", "push 2"}));
}

TEST_F(SkillBarTest, APressAndItsReleaseReachTheLogicAsOneSkillPressEach)
{
    // The HUD's own requests, through the graphic skill system and the bridge.
    BattleHudServices::SetRequestsForTests(nullptr);
    PlayerRecord();
    ClientAsyncActionProcessor logic;
    BridgeTests::RecordingNotification notification;
    GfxSystem::SetLogicInvoker(&logic);
    GfxSystem::SetGameLogicNotification(&notification);
    Press("SkillBarView/Skill0/skill0", true);
    Press("SkillBarView/Skill0/skill0", false);
    Press("SkillBarView/Skill4/skill0", true);
    // The presses have only queued their calls on the invoker; this runs them on the test's own
    // thread. The list is compared after it, not after each press.
    logic.HandleActions(1 << 20);
    // Both objects are locals of this case, so GfxSystem must let go of them before they are
    // destroyed.
    GfxSystem::SetGameLogicNotification(nullptr);
    GfxSystem::SetLogicInvoker(nullptr);
    // The third press has no release, so kBlock has a push and no break.
    EXPECT_EQ(notification.Calls, (std::vector<std::string>{"OnGfxSkillPress push 101 kSkillA at 0 0 0",
                                                            "OnGfxSkillPress break 101 kSkillA",
                                                            "OnGfxSkillPress push 101 kBlock at 0 0 0"}));
}

TEST_F(SkillBarTest, TwoOwnersOfTheOverridesEachClearOnlyTheirOwn)
{
    std::vector<std::string> calls;
    // The name is captured by value because the handler outlives this call. The list is captured
    // by reference, so all four overrides have to be removed before the case ends.
    auto note = [&calls](std::string who) {
        return MyAction<SkillCategory>([&calls, who](SkillCategory) { calls.push_back(who); });
    };
    // The "!" tells a call for the common button from one for a skill button of the same owner.
    auto common = [&calls](std::string who) { return MyAction<>([&calls, who] { calls.push_back(who + "!"); }); };
    const auto guideButtons = SkillBar::AddOnButtonClickedHandler(note("guide"));
    const auto guideCommon = SkillBar::AddOnCommomButtonClickHandler(common("guide"));
    const auto otherButtons = SkillBar::AddOnButtonClickedHandler(note("other"));
    const auto otherCommon = SkillBar::AddOnCommomButtonClickHandler(common("other"));
    Press("SkillBarView/Skill1/skill0", true);
    Press("CommonSkill", true);
    // Owners are called in the order they registered, and a press reaches just the handlers of its
    // own kind of button.
    EXPECT_EQ(calls, (std::vector<std::string>{"guide", "other", "guide!", "other!"}));

    // The guide's teardown drops its own two; the other owner's stay.
    SkillBar::RemoveOverride(guideButtons);
    SkillBar::RemoveOverride(guideCommon);
    // Removing a token a second time must do nothing. If it took whatever handler was left, the
    // other owner's would be gone and the next list would lack "other".
    SkillBar::RemoveOverride(guideButtons);
    calls.clear();
    Press("SkillBarView/Skill1/skill0", true);
    // This is a release, and the override is still called. On the common button it hears both the
    // press and the release.
    Press("CommonSkill", false);
    EXPECT_EQ(calls, (std::vector<std::string>{"other", "other!"}));
    // One remaining owner is enough for this to be true; it turns false once the last one has
    // left.
    EXPECT_TRUE(SkillBar::HasOnButtonClickedHandler());
    SkillBar::RemoveOverride(otherButtons);
    SkillBar::RemoveOverride(otherCommon);
    EXPECT_FALSE(SkillBar::HasOnButtonClickedHandler());
    EXPECT_FALSE(SkillBar::HasOnCommomButtonClickHandler());
}

TEST_F(SkillBarTest, TheRageGaugeLooksFullOnlyWhenFullAndAfterTheLoading)
{
    struct Case {
        const char* Name;
        float Rage;
        bool LoadingEnd;
        float Fill;
        bool Marker;
        int Effects;
    };
    // Short of full, the gauge is not the plain ratio: 95 of 100 shows 0.9, not 0.95. Loading
    // holds back the marker and the effect but not the fill. The last row gives 0 without dividing
    // by the missing maximum, and, coming after the full one, also shows that the marker and the
    // effect are taken away again.
    const Case cases[] = {
        {"95 per cent, loaded", 95.0f, true, 0.9f, false, 0},
        {"100 per cent, loading", 100.0f, false, 1.0f, false, 0},
        {"100 per cent, loaded", 100.0f, true, 1.0f, true, 1},
        {"no maximum", 0.0f, true, 0.0f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Scene.LoadingEnd = c.LoadingEnd;
        SetRage(c.Rage, c.Rage == 0.0f ? 0.0f : 100.0f);
        RunFrames(3);
        EXPECT_FLOAT_EQ(m_Bar->spAgeryValueEx.Resolve(*m_Bar)->FillAmount(), c.Fill);
        EXPECT_EQ(m_Bar->spFullEx.Resolve(*m_Bar)->GetGameObject().ActiveSelf(), c.Marker);
        EXPECT_EQ(EffectCount(), c.Effects);
        // The bar's own pointer and the scene must agree. An effect left behind after the bar
        // forgot it would show as a count without a pointer.
        EXPECT_EQ(m_Bar->RuntimeEffect() != nullptr, c.Effects == 1);
    }
}

TEST_F(SkillBarTest, TheFullEffectNeedsAReadyExSkillAndAVisibleFaceAndStaysSingleAcrossSetActive)
{
    // The rage stays full throughout, so the missing effect in the first two checks comes from the
    // one condition that is not met: first the ex skill's cool-down, then the hidden button.
    SetRage(100.0f, 100.0f);
    PlayerRecord().IsExSkillInCD = true;
    RunFrames(2);
    EXPECT_EQ(EffectCount(), 0);
    PlayerRecord().IsExSkillInCD = false;
    // Hidden before the next frame runs, so there is no moment at which both conditions hold.
    m_Bar->SetExButtonVisble(false);
    RunFrames(2);
    EXPECT_EQ(EffectCount(), 0);
    m_Bar->SetExButtonVisble(true);
    // Five frames with all conditions met must still give one effect, not one per frame.
    RunFrames(5);
    EXPECT_EQ(EffectCount(), 1);
    Engine::GameObject* effect = m_Bar->RuntimeEffect();
    // The view is active already: nothing changes, the effect stays.
    m_Bar->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(m_Bar->RuntimeEffect(), effect);
    EXPECT_EQ(EffectCount(), 1);
    // A change of state drops it (the next frame makes a new one).
    m_Bar->SetActive(false);
    // Checked before another frame can run.
    EXPECT_EQ(m_Bar->RuntimeEffect(), nullptr);
    EXPECT_FALSE(m_Bar->SkillBarView.Resolve(*m_Bar)->GetGameObject().ActiveSelf());
}

TEST_F(SkillBarTest, ACoolDownCoversTheButtonAndClearsOverItsDurationThenFlashes)
{
    Ui::UIButton* button = m_Bar->SkillButton(2);
    // Disabled by hand, so that finding it enabled at the end shows the finished cool-down did it.
    button->SetIsEnabled(false);
    // The group "SkillC" belongs to button 2. The cover is full as soon as the event is published,
    // before a frame runs.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeCastSkillCd, "SkillC", 3.0f);
    EXPECT_FLOAT_EQ(Overlay(2, "CD")->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(m_Bar->GetCDTimeByIndex(2), 3.0f);
    // 15 frames of 0.1 s are 1.5 s of 3 s, so half of the cover is left and the flash has not
    // begun.
    RunFrames(15, 0.1f);
    EXPECT_NEAR(Overlay(2, "CD")->FillAmount(), 0.5f, 0.01f);
    EXPECT_FALSE(Overlay(2, "bright")->GetGameObject().ActiveSelf());
    // Unscaled time: a paused game still clears it.
    Engine::Time::SetTimeScale(0.0f);
    // Together 3.1 s have passed, 0.1 s more than the duration. What remains has to stop at
    // exactly 0 and not go below it.
    RunFrames(16, 0.1f);
    EXPECT_FLOAT_EQ(Overlay(2, "CD")->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(m_Bar->RemainCd(2), 0.0f);
    EXPECT_TRUE(Overlay(2, "bright")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(button->IsEnabled());
    // The other buttons were not touched.
    EXPECT_FLOAT_EQ(Overlay(1, "CD")->FillAmount(), 0.0f);
}

// A cool-down is seconds with a fraction, whether code publishes it or a
// scene script sends it by name.
TEST_F(SkillBarTest, ACoolDownOfAFractionOfASecondRunsForThatLong)
{
    auto& channel = LogicSystem::EventChannelForGfx();
    channel.Publish(GfxTopics::GeCastSkillCd, "SkillA", 0.5f);
    // The same event by name, with its values boxed as a script sends them. The 1.5 has to arrive
    // as a float: cut to a whole number it would run for 1 s.
    channel.Publish("ge_cast_skill_cd", "ui", ObjectArray{std::any(std::string("SkillD")), std::any(1.5f)});
    EXPECT_FLOAT_EQ(m_Bar->GetCDTimeByIndex(0), 0.5f);
    EXPECT_FLOAT_EQ(m_Bar->GetCDTimeByIndex(3), 1.5f);
    EXPECT_FLOAT_EQ(Overlay(3, "CD")->FillAmount(), 1.0f);
    // After 0.3 s, SkillA has 0.2 of 0.5 s left, which is 0.4, and SkillD has 1.2 of 1.5 s, which
    // is 0.8.
    RunFrames(3, 0.1f);
    EXPECT_NEAR(Overlay(0, "CD")->FillAmount(), 0.4f, 0.01f);
    EXPECT_NEAR(Overlay(3, "CD")->FillAmount(), 0.8f, 0.01f);
    // At 0.6 s SkillA is past its end and flashes, while SkillD still has 0.9 s to run.
    RunFrames(3, 0.1f);
    EXPECT_FLOAT_EQ(Overlay(0, "CD")->FillAmount(), 0.0f);
    EXPECT_TRUE(Overlay(0, "bright")->GetGameObject().ActiveSelf());
    EXPECT_GT(Overlay(3, "CD")->FillAmount(), 0.0f);
}

TEST_F(SkillBarTest, ANegativeDurationOrAnUnknownGroupChangesNothing)
{
    auto& channel = LogicSystem::EventChannelForGfx();
    struct Case {
        const char* Group;
        float Seconds;
    };
    // SkillA is a known group, so there the negative time alone is refused; -0.25 would slip
    // through as 0 if it were rounded to whole seconds first. The other three have a good time and
    // a group without a button. "skilla" shows that the match depends on case.
    for (const Case c :
         {Case{"SkillA", -1.0f}, Case{"SkillA", -0.25f}, Case{"SkillF", 2.0f}, Case{"", 2.0f}, Case{"skilla", 2.0f}}) {
        SCOPED_TRACE(c.Group);
        channel.Publish(GfxTopics::GeCastSkillCd, std::string(c.Group), c.Seconds);
        channel.Publish(GfxTopics::GeCastInputTime, std::any(std::string(c.Group)), std::any(c.Seconds));
        // All buttons are looked at, so a value that landed on the wrong one is caught as well.
        for (int i = 0; i < SkillBar::c_SkillNum; ++i) {
            EXPECT_FLOAT_EQ(m_Bar->RemainCd(i), 0.0f);
            EXPECT_FLOAT_EQ(m_Bar->RemainInputTime(i), 0.0f);
            EXPECT_FLOAT_EQ(Overlay(i, "CD")->FillAmount(), 0.0f);
        }
    }
    // A script's input window with values of other types is refused.
    ClearLog();
    // The group arrives as a number. It has to end in a log line, not in an exception from the
    // cast.
    channel.Publish(GfxTopics::GeCastInputTime, std::any(7), std::any(2.0f));
    EXPECT_EQ(LogLinesWith("ge_cast_input_time refused").size(), 1u);
    // The handler goes on working after a refusal: the same event with the right types is
    // accepted.
    channel.Publish(GfxTopics::GeCastInputTime, std::any(std::string("SkillB")), std::any(2.0f));
    EXPECT_FLOAT_EQ(Overlay(1, "InputTime")->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(m_Bar->GetInputTimeByIndex(1), 2.0f);
}

TEST_F(SkillBarTest, AStartedSkillEnablesItsButtonAndABlockStartFindsNone)
{
    // The index the logic sends (category - 2) is the button's index: the
    // four skills light their own, a start whose index is past the bar
    // (kBlock's 13 among them) finds no button and changes nothing.
    struct Case {
        SkillCategory Category;
        int Button;  // -1: none
    };
    // kSkillA is 2 and gives button 0, and so on up to kSkillQ, which gives button 4. That button
    // sends kBlock when pressed, yet a started kBlock gives 15 - 2 = 13 and finds nothing.
    const Case cases[] = {
        {SkillCategory::kSkillA, 0},  {SkillCategory::kSkillB, 1}, {SkillCategory::kSkillC, 2},
        {SkillCategory::kSkillD, 3},  {SkillCategory::kSkillQ, 4}, {SkillCategory::kBlock, -1},
        {SkillCategory::kSkillE, -1}, {SkillCategory::kEx, -1},    {SkillCategory::kExPvp, -1},
    };
    auto& channel = LogicSystem::EventChannelForGfx();
    for (const Case& c : cases) {
        const int index = static_cast<int>(c.Category) - 2;
        SCOPED_TRACE(index);
        // Filling both overlays of all buttons wipes out the result of the round before, and makes
        // the one button that gets cleared stand out.
        for (int i = 0; i < SkillBar::c_SkillNum; ++i) {
            Overlay(i, "CD")->SetFillAmount(1.0f);
            Overlay(i, "InputTime")->SetFillAmount(1.0f);
        }
        const std::string line = "Can not find Skill" + std::to_string(index) + "/skill0/InputTime";
        // The console keeps lines from earlier rounds. Asking before the event proves that the
        // line found afterwards comes from this index.
        const bool loggedBefore = Engine::Console::Contains(line);
        channel.Publish(GfxTopics::GeSetSkillEnable, index, true);
        for (int i = 0; i < SkillBar::c_SkillNum; ++i) {
            // Enabling clears both overlays of the matching button and leaves the rest full. With
            // no match all of them stay full.
            const float expected = i == c.Button ? 0.0f : 1.0f;
            EXPECT_FLOAT_EQ(Overlay(i, "CD")->FillAmount(), expected) << i;
            EXPECT_FLOAT_EQ(Overlay(i, "InputTime")->FillAmount(), expected) << i;
        }
        if (c.Button < 0) {
            EXPECT_FALSE(loggedBefore);
            EXPECT_TRUE(Engine::Console::Contains(line));
        }
    }
    // Disabling covers the button; the remaining fills stay, so no frame animates it.
    channel.Publish(GfxTopics::GeSetSkillEnable, 0, false);
    EXPECT_FLOAT_EQ(Overlay(0, "CD")->FillAmount(), 1.0f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(Overlay(0, "CD")->FillAmount(), 1.0f);
}

TEST_F(SkillBarTest, CastFailuresShowOneTipPerHalfSecondOfGameTime)
{
    auto& channel = LogicSystem::EventChannelForGfx();
    // Collects the first argument, the text, of the aligned tips recorded since the last Clear.
    auto tips = [&] {
        std::vector<std::string> texts;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(e->Arg<std::string>(0));
        return texts;
    };
    Recorder().Clear();
    // The first tip shows at 0 s. The failure at 0.2 s is too soon and is dropped, not kept for
    // later. The one at 0.6 s passes, and so does the last, another 0.6 s on. The texts are entry
    // 12 for the cool-down, 13 for the cost and 14 for a dead owner.
    channel.Publish(GfxTopics::GeSkillCannotCast, SkillCannotCastType::kInCD);
    RunFrames(2, 0.1f);
    channel.Publish(GfxTopics::GeSkillCannotCast, SkillCannotCastType::kCostNotEnough);
    EXPECT_EQ(tips(), std::vector<std::string>{Dict::Get(12)});
    RunFrames(4, 0.1f);
    channel.Publish(GfxTopics::GeSkillCannotCast, SkillCannotCastType::kCostNotEnough);
    RunFrames(6, 0.1f);
    channel.Publish(GfxTopics::GeSkillCannotCast, SkillCannotCastType::kOwnerDead);
    EXPECT_EQ(tips(), (std::vector<std::string>{Dict::Get(12), Dict::Get(13), Dict::Get(14)}));
    const auto first = Recorder().Of(GfxTopics::GeScreenTipAligned).front();
    EXPECT_EQ(first->Arg<UIScreenTipPosEnum>(1), UIScreenTipPosEnum::AlignBottom);
}

TEST_F(SkillBarTest, HidingFightUIWithButtonsHeldStopsTheAttackAndBreaksTheSkill)
{
    Press("CommonSkill", true);
    Press("SkillBarView/Skill3/skill0", true);
    RunFrames(2);
    ASSERT_TRUE(m_Bar->IsAttacking());
    // Drops the requests made by the presses, so the lists below hold what hiding causes.
    m_Requests.Calls.clear();
    // Another window's hide does nothing.
    m_Bar->OnHideWindow("Dialog");
    EXPECT_EQ(m_Requests.Calls, std::vector<std::string>{});
    Windows().HideWindowByName("FightUI");
    // The case sends no release, so the bar itself has to tell the logic that both buttons are up.
    // The common attack is stopped first, then the held skill is broken off; 5 is kSkillD, the
    // category of button 3.
    EXPECT_EQ(m_Requests.Calls, (std::vector<std::string>{"stop", "break 5"}));
    EXPECT_FALSE(m_Bar->IsAttacking());
    EXPECT_FALSE(m_Bar->IsPressed());
    EXPECT_EQ(m_Bar->PressedCategory(), SkillCategory::kNone);
}

TEST_F(SkillBarTest, TheChangeFlashWaitsTheLockTimeOfTheCurrentSkillOnlyForKnownSkills)
{
    // Without a role no skill is known: nothing is scheduled.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSkillChangeIcon, SkillCategory::kSkillA, 1, 2);
    RunFrames(3);
    EXPECT_FALSE(m_Bar->GetGoByIndexAndName(0, "skill0/fight_UI_skilltab")->ActiveSelf());
    // kBlock and other categories are never flashed.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSkillChangeIcon, SkillCategory::kBlock, 1, 2);
    RunFrames(3);
    EXPECT_FALSE(m_Bar->GetGoByIndexAndName(4, "skill0/fight_UI_skilltab")->ActiveSelf());
}

// A button back at the first skill of its chain (the skill in its slot of
// the first preset, first in that slot) drops a change flash still waiting
// to announce the step to the next skill.
TEST_F(SkillBarTest, AButtonBackAtTheFirstSkillOfItsChainDropsItsWaitingChangeFlash)
{
    auto& channel = LogicSystem::EventChannelForGfx();
    const auto tab = [this](int index) { return m_Bar->GetGoByIndexAndName(index, "skill0/fight_UI_skilltab"); };
    channel.Publish(GfxTopics::GeSkillInitIcon, SkillCategory::kSkillA);
    EXPECT_EQ(m_Bar->InitialSkillId(0), 0) << "no role";

    auto role = std::make_unique<RoleInfo>();
    // Places within a slot count from 1, so place 1 is the first skill of a chain. Preset 0 is the
    // first preset.
    const auto add = [&role](int id, SlotPosition slot, int place, int preset = 0) {
        auto skill = std::make_shared<SkillInfo>(id, 1);
        skill->Postions.Presets[preset] = slot;
        skill->Postions.SubPos[preset] = place;
        role->Skills().m_AllSkillInfos.push_back(std::move(skill));
    };
    // Slot A gets its second skill before its first, and slot B the other way round. Taking
    // whichever skill of the slot comes first in the list would give 91002 for button 0.
    add(91002, SlotPosition::SP_A, 2);
    add(91001, SlotPosition::SP_A, 1);
    add(92001, SlotPosition::SP_B, 1);
    add(92002, SlotPosition::SP_B, 2);
    // First in its slot of another preset only.
    add(93001, SlotPosition::SP_C, 1, 1);
    // The role moves to the client here and the helper above refers to the emptied pointer, so all
    // skills have to be added before this line.
    LobbyClient::Instance().SetCurrentRole(std::move(role));

    // No frame runs between the changes and the init event, so both flashes are still waiting when
    // button 0 goes back to its first skill.
    channel.Publish(GfxTopics::GeSkillChangeIcon, SkillCategory::kSkillA, 91001, 91002);
    channel.Publish(GfxTopics::GeSkillChangeIcon, SkillCategory::kSkillB, 92001, 92002);
    channel.Publish(GfxTopics::GeSkillInitIcon, SkillCategory::kSkillA);
    RunFrames(2);
    EXPECT_EQ(m_Bar->InitialSkillId(0), 91001);
    EXPECT_FALSE(tab(0)->ActiveSelf()) << "the flash of the undone step was dropped";
    EXPECT_TRUE(tab(1)->ActiveSelf()) << "the other button's flash still plays";

    // No button of a chain, or no first skill for it: nothing is dropped.
    channel.Publish(GfxTopics::GeSkillChangeIcon, SkillCategory::kSkillA, 91001, 91002);
    for (const SkillCategory category :
         {SkillCategory::kSkillC, SkillCategory::kBlock, SkillCategory::kEx, SkillCategory::kNone})
        channel.Publish(GfxTopics::GeSkillInitIcon, category);
    RunFrames(2);
    EXPECT_TRUE(tab(0)->ActiveSelf());
    // Skill 93001 is first in slot C, but of the second preset, so button 2 has no first skill.
    EXPECT_EQ(m_Bar->InitialSkillId(2), 0);
    // The client is shared by the whole program. A role left behind would break the cases that
    // expect none.
    LobbyClient::Instance().Reset();
}

// IsSceneFinished reads the current role's scene record.
TEST_F(SkillBarTest, IsSceneFinishedReadsTheRolesSceneRecord)
{
    EXPECT_FALSE(SkillBar::IsSceneFinished(1011)) << "no role";
    auto role = std::make_unique<RoleInfo>();
    // Having an entry is what counts, not its value: 1013 is finished with a stored 0, while 1012
    // and 0 have no entry.
    role->Progress().m_SceneInfo[1011] = 3;
    role->Progress().m_SceneInfo[1013] = 0;
    LobbyClient::Instance().SetCurrentRole(std::move(role));
    struct Case {
        int Scene;
        bool Finished;
    };
    for (const Case c : {Case{1011, true}, Case{1012, false}, Case{1013, true}, Case{0, false}})
        EXPECT_EQ(SkillBar::IsSceneFinished(c.Scene), c.Finished) << c.Scene;
    LobbyClient::Instance().Reset();
}

TEST_F(SkillBarTest, ItAsksForTheEquippedSkillsAndLocksTheFrameForTheGuide)
{
    // The request was made when SetUp opened the window. SetUp clears m_Requests but not this
    // recorder, so it is still there to be counted.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestEquipedSkills).size(), 1u);
    m_Bar->SetLockFrame(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    // LockGameFrame puts the lock flag into effect in both directions. While locked it keeps the
    // time scale at 0; further down, with the lock off, it turns a scale of 0 set from elsewhere
    // back to 1.
    m_Bar->LockGameFrame();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    m_Bar->SetLockFrame(false);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Engine::Time::SetTimeScale(0.0f);
    m_Bar->LockGameFrame();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    m_Scene.MultiPve = true;
    // The scene changed after the window opened, so the bar is set up again to read it.
    m_Bar->InitSkillBar();
    EXPECT_FALSE(m_Bar->spAshEx.Resolve(*m_Bar)->GetGameObject().ActiveSelf());
}

}
}
