// The guide widgets: the dialog's backgrounds and description, the hand's
// indicator styles, loop and cut-out, and the step a guided window keeps and
// reports to the guide's manager when it is hidden.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GfxLogicBridge/Environment.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITweener.h"
#include "ToolkitFixture.h"
#include "frontend/Interfaces/IBeginnerGuide.h"
#include "frontend/toolkitui/GOInfo.h"
#include "frontend/toolkitui/UIGuideDlg.h"
#include "frontend/toolkitui/UIGuideHandScript.h"
#include "frontend/toolkitui/UIGuideScript.h"

namespace FrontendTests {
namespace {

// Drives the guide's dialog, hand and step-keeping script directly and compares the active flags,
// sizes and step numbers they end up with. This recorder takes the place of the guide's manager:
// the fixture wires it into the shared environment, the script reports unfinished steps to it when
// its window is hidden, and the test reads them from the list. Its started flag is set per case.
// Several tests walk through a table of steps on one widget, where a step's expected values depend
// on the steps before it, so the order of the rows matters.
class RecordedGuide final : public IBeginnerGuide {
public:
    bool IsBeginnerGuiderStarted() const override { return Started; }
    void UnFinishNewbieGuide(int guideId) override { Unfinished.push_back(guideId); }
    bool Started = true;
    std::vector<int> Unfinished;
};

class GuideWidgetsTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        // The environment now holds the address of a fixture member, so TearDown must unwire it
        // before the fixture is destroyed.
        Environment::Instance().BeginnerGuide.Wire(&m_Guide);
    }
    void TearDown() override
    {
        // One test has already unwired the guide when it gets here, so unwiring twice has to be
        // allowed.
        Environment::Instance().BeginnerGuide.Unwire();
        ToolkitFixture::TearDown();
    }
    // A null widget counts as inactive, so a reference that was not found fails where true is
    // expected. The flag is the object's own, not its parents'.
    static bool Active(Engine::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }

    RecordedGuide m_Guide;
    FreshDataTables m_Tables;
};

TEST_F(GuideWidgetsTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    for (const char* path : {"UI/Guide/GuideDialog", "UI/Guide/GuideDlg", "UI/Guide/GuideDlgRight"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(CheckWindowTemplate<UIGuideDlg>(path), std::vector<std::string>{});
        EXPECT_EQ(CheckWindowTemplate<UIGuideScript>(path, "transparentbg"), std::vector<std::string>{});
    }
    EXPECT_EQ(CheckWindowTemplate<UIGuideHandScript>("UI/Guide/GuideHand"), std::vector<std::string>{});
}

TEST_F(GuideWidgetsTest, TheDialogShowsOneBackgroundAtATimeAndTheDescriptionById)
{
    std::istringstream texts("Id\tString\n510\tTap to go on\n");
    StrDictionaryProvider::Instance().Load(&texts);
    auto* dialog = LoadWindow<UIGuideDlg>("UI/Guide/GuideDialog");
    ASSERT_NE(dialog, nullptr);
    RunFrames(1);
    dialog->SetDescription(510);
    EXPECT_EQ(dialog->lblDesc.Resolve(*dialog)->Text(), "Tap to go on");
    Engine::BoxCollider* bg = dialog->bg.Resolve(*dialog);
    Engine::BoxCollider* clear = dialog->transparentbg.Resolve(*dialog);
    // Holds a pointer to the method under test, so one loop can drive both kinds of background.
    struct Step {
        const char* Name;
        void (UIGuideDlg::*Call)(bool);
        bool Collider;
        bool BgActive, BgCollider, ClearActive, ClearCollider;
    };
    // Each call sets its own collider and merely deactivates the other object, whose collider
    // keeps its last state. The opaque collider thus stays on while hidden in the first two rows,
    // and the transparent one, turned off in the second row, is still off in the last two.
    const Step steps[] = {
        {"transparent with collider", &UIGuideDlg::ShowTransparentBG, true, false, true, true, true},
        {"transparent without", &UIGuideDlg::ShowTransparentBG, false, false, true, true, false},
        {"opaque without", &UIGuideDlg::ShowBG, false, true, false, false, false},
        {"opaque with", &UIGuideDlg::ShowBG, true, true, true, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        (dialog->*step.Call)(step.Collider);
        EXPECT_EQ(Active(bg), step.BgActive);
        EXPECT_EQ(bg->Enabled(), step.BgCollider);
        EXPECT_EQ(Active(clear), step.ClearActive);
        EXPECT_EQ(clear->Enabled(), step.ClearCollider);
    }
    // Follows a row that left the opaque background showing, so there is something to hide.
    dialog->HideAllBG();
    EXPECT_FALSE(Active(bg));
    EXPECT_FALSE(Active(clear));
    // The speaker's words change nothing on screen.
    dialog->SetDescription("Words", true);
    dialog->SetClickDescription("Hint", false);
    EXPECT_EQ(dialog->lblDesc.Resolve(*dialog)->Text(), "Tap to go on");
}

TEST_F(GuideWidgetsTest, IndicatorStylesShowTheirPartsAndLeaveTheRestAsItWas)
{
    auto* hand = LoadWindow<UIGuideHandScript>("UI/Guide/GuideHand");
    ASSERT_NE(hand, nullptr);
    RunFrames(1);
    // Searches from the root by the loaded object's name, with its "(Clone)" ending, as the
    // indicators are numbered children and not fields of the script.
    auto indicator = [&](int i) {
        return Active(UIRoot()->GetTransform().Find("Normal/GuideHand(Clone)/indicatorObj/" + std::to_string(i)));
    };
    // Collects the active ones of 0 to 7 in rising order, so the whole set is compared and an
    // indicator left on by mistake is seen.
    auto visibleIndicators = [&] {
        std::vector<int> on;
        for (int i = 0; i < 8; ++i)
            if (indicator(i))
                on.push_back(i);
        return on;
    };
    struct Step {
        int Style;
        bool Hand, Bubble, LabelAndBg;
        std::vector<int> Indicators;
    };
    // Styles 8, 9 and -1 show the hand and do not touch the indicators, so number 6 from the row
    // before stays on through all three. Style 5 then turns 6 off and 5 on. With the rows in
    // another order the leftover number would differ.
    const Step steps[] = {
        {2, false, true, true, {2}},  {6, false, true, false, {6}},  {8, true, false, false, {6}},
        {9, true, false, false, {6}}, {-1, true, false, false, {6}}, {5, false, true, true, {5}},
        {7, false, true, false, {7}}, {0, false, true, true, {0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("style " + std::to_string(step.Style));
        hand->SetIndicator(step.Style);
        EXPECT_EQ(Active(hand->handGuide.Resolve(*hand)), step.Hand);
        EXPECT_EQ(Active(hand->textGuide.Resolve(*hand)), step.Bubble);
        EXPECT_EQ(Active(hand->textLabel.Resolve(*hand)), step.LabelAndBg);
        EXPECT_EQ(Active(hand->Bg.Resolve(*hand)), step.LabelAndBg);
        EXPECT_EQ(visibleIndicators(), step.Indicators);
    }
    hand->SetText("Tap here");
    EXPECT_EQ(hand->textLabel.Resolve(*hand)->Text(), "Tap here");
}

TEST_F(GuideWidgetsTest, TheCutOutTakesTheSpriteOrElseTheTruncatedColliderSize)
{
    auto* hand = LoadWindow<UIGuideHandScript>("UI/Guide/GuideHand");
    ASSERT_NE(hand, nullptr);
    RunFrames(1);
    // A sprite width of -1 means that the target gets no sprite at all, unlike 0, which adds one
    // without a width.
    struct Case {
        const char* Name;
        int SpriteWidth, SpriteHeight;
        bool Collider;
        int Width, Height;
    };
    // A sprite of width 0 is passed over for the collider even though its height is 30. The
    // collider's 120.7 becomes 120, where rounding would give 121.
    const Case cases[] = {
        {"a 0-wide sprite and a collider of (120.7, 48.2)", 0, 30, true, 120, 48},
        {"a sprite of 90 by 40 and a collider", 90, 40, true, 90, 40},
        {"a collider alone", -1, -1, true, 120, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a new target, so no sprite or collider carries over from the one before.
        Engine::GameObject* target = Engine::CreateGameObject("Target");
        if (c.SpriteWidth >= 0) {
            auto* sprite = target->AddComponent<Ui::UISprite>();
            sprite->SetDimensions(c.SpriteWidth, c.SpriteHeight);
        }
        if (c.Collider)
            target->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(120.7f, 48.2f, 1.0f));
        hand->CutTexture(target);
        Ui::UITexture* overlay = hand->texture.Resolve(*hand);
        EXPECT_TRUE(Active(overlay));
        EXPECT_EQ(overlay->Width(), c.Width);
        EXPECT_EQ(overlay->Height(), c.Height);
        ASSERT_NE(overlay->MainTexture(), nullptr);
        EXPECT_EQ(overlay->MainTexture()->Name(), "ban-tou-di");
        Engine::Destroy(target);
    }
    // No target: nothing happens.
    hand->texture.Resolve(*hand)->GetGameObject().SetActive(false);
    // The overlay was switched off just before, so a call that went on despite the null target
    // would show by switching it on again.
    hand->CutTexture(nullptr);
    EXPECT_FALSE(Active(hand->texture.Resolve(*hand)));
}

TEST_F(GuideWidgetsTest, TheHandLoopsItsTweensUntilASkillStyleStopsIt)
{
    auto* hand = LoadWindow<UIGuideHandScript>("UI/Guide/GuideHand");
    ASSERT_NE(hand, nullptr);
    RunFrames(1);
    auto* tween = hand->handGuide.Resolve(*hand)->GetGameObject().GetComponent<Ui::UITweener>();
    ASSERT_NE(tween, nullptr);
    RunFrames(40);  // past its 0.5 s: it ended and restarted
    EXPECT_TRUE(tween->Enabled());
    // A tween that had ended and not restarted would stand at 1, so a smaller factor shows that it
    // is on a new round.
    EXPECT_LT(tween->TweenFactor(), 1.0f);
    // Shows the icon and ends the looping, but the round in progress may still play out, so the
    // tween is checked after another 0.64 s, longer than one round.
    hand->SkillStyle(nullptr, "skill_01");
    EXPECT_FALSE(hand->NeedLoop());
    EXPECT_TRUE(Active(hand->spSkillIcon.Resolve(*hand)));
    EXPECT_EQ(hand->spSkillIcon.Resolve(*hand)->SpriteName(), "skill_01");
    RunFrames(40);
    EXPECT_FALSE(tween->Enabled());
}

TEST_F(GuideWidgetsTest, AHiddenWindowReportsItsUnfinishedStepAndKeepsTheLastStored)
{
    // One row per window: the step stored, whether the guide has started, the trigger type, and
    // what the manager must hear on hiding.
    struct Case {
        const char* Name;
        int Step;
        bool Started;
        UINewbieGuideTriggerType Trigger;
        std::vector<int> Reported;
        int CurrentAfterHide;
    };
    using T = UINewbieGuideTriggerType;
    // A report needs a started guide and a step other than 30 or -1. Step 4 is reported as {4};
    // the same step with the guide not started gives an empty list.
    const Case cases[] = {
        {"step 4", 4, true, T::T_None, {4}, 4},
        {"step 30 is not reported", 30, true, T::T_None, {}, 30},
        {"step -1 is not reported", -1, true, T::T_None, {}, -1},
        {"the guide not started", 4, false, T::T_None, {}, 4},
        {"a partner-summon window clears its step", 7, true, T::T_PartnerSummon, {7}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The recorder is shared by the cases, so its list is emptied before each.
        m_Guide.Unfinished.clear();
        m_Guide.Started = c.Started;
        Engine::GameObject* window = Engine::CreateGameObject("Guided");
        window->GetTransform().SetParent(&UIRoot()->GetTransform(), false);
        auto* script = window->AddComponent<UIGuideScript>();
        script->m_TriggerType = c.Trigger;
        Engine::GameObject* guideHand = Engine::CreateGameObject("Hand");
        // The script will destroy the hand, so it is watched through a reference that turns null.
        const Engine::ObjectRef<Engine::GameObject> handRef(guideHand);
        auto* listener = window->AddComponent<Ui::UIEventListener>();
        RunFrames(1);
        // Hands the script the hand, the listener and the step together; the first two are what
        // Clear destroys later.
        script->StoreGuideInfo(guideHand, listener, c.Step);
        EXPECT_EQ(script->GetCurrentGuideId(), c.Step);
        // Hiding the window is what sends the report; no frame is needed, as the list is read
        // right after.
        window->SetActive(false);
        EXPECT_EQ(m_Guide.Unfinished, c.Reported);
        // Hidden, it answers the last stored step.
        EXPECT_EQ(script->GetCurrentGuideId(), c.Step);
        script->Clear();
        // Clearing a hidden window does not change its answer, which is still the last stored
        // step.
        EXPECT_EQ(script->GetCurrentGuideId(), c.Step);
        RunFrames(1);
        // Clear destroyed the hand and the listener.
        EXPECT_EQ(handRef.Get(), nullptr);
        // The listener sits on the window itself, so Clear must take that component and leave the
        // window's object alive.
        EXPECT_EQ(window->GetComponent<Ui::UIEventListener>(), nullptr);
        window->SetActive(true);
        // Once the window is active again the script answers its live step, which Clear has set to
        // -1.
        EXPECT_EQ(script->GetCurrentGuideId(), -1);
        Engine::Destroy(window);
        RunFrames(1);
    }
    // Unwired, the null manager hears nothing and nothing breaks.
    Environment::Instance().BeginnerGuide.Unwire();
    Engine::GameObject* window = Engine::CreateGameObject("Guided");
    auto* script = window->AddComponent<UIGuideScript>();
    RunFrames(1);
    // Null for the hand and the listener is accepted; only the step is stored.
    script->StoreGuideInfo(nullptr, nullptr, 3);
    window->SetActive(false);
    // The step is kept as before, even though there is no wired manager to report it to.
    EXPECT_EQ(script->GetCurrentGuideId(), 3);
}

TEST_F(GuideWidgetsTest, AGuideTargetRecordHoldsItsValuesInOrder)
{
    Engine::GameObject* target = Engine::CreateGameObject("Target");
    Engine::GameObject* marker = Engine::CreateGameObject("Marker");
    GOInfo info(12, target, marker);
    EXPECT_EQ(info.id, 12);
    EXPECT_EQ(info.myself.Get(), target);
    EXPECT_EQ(info.son.Get(), marker);
    // Destroys the marker at once, with no frame run. The record does not keep its objects alive:
    // its reference reads null as soon as the marker has gone.
    Engine::DestroyNow(marker);
    EXPECT_EQ(info.son.Get(), nullptr);
}

}
}
