// The PvE fight info inside "FightUI": its template, the count-down with the
// pause rule, the set-up by kind, the gold and kill counts, the star
// conditions and the shut-down.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>

#include "../Support/TemplateCheck.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "PvePanelFixture.h"
#include "frontend/hud/NewCorpsBattleBossHpBar.h"
#include "frontend/hud/PveFightInfo.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

namespace FrontendTests {
namespace {

// The panel's component sits on the anchor, above its body and the boss bars.
const std::string c_Anchor = "UIPanel_3/UIAnchor-TopRight/";
// Built from c_Anchor, so it has to stay below it: strings of one source file are initialised in
// the order they are defined.
const std::string c_Panel = c_Anchor + "PveFightInfo/";

// The groups a set-up shows or hides, from the anchor: the body, its groups
// and the boss bars beside it.
const char* const c_Groups[] = {"PveFightInfo",
                                "PveFightInfo/TimeOrSome",
                                "PveFightInfo/TimeOrSome/Back",
                                "PveFightInfo/TimeOrSome/Label",
                                "PveFightInfo/StarCondition",
                                "PveFightInfo/JinBi",
                                "PveFightInfo/KillCount",
                                "PveFightInfo/Damage",
                                "PveFightInfo/ExitIcon",
                                "CorpsVsBossHpBar"};

// Opens "FightUI" for each test and reads its widgets by path. Text, Sprite and Active take paths
// from the body, c_Panel, while the group helpers take theirs from the anchor, because the boss
// bars lie outside the body.
class PveFightInfoTest : public PvePanelFixture {
protected:
    void SetUp() override
    {
        PvePanelFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use m_Info
        // without checking it.
        ASSERT_NE(OpenFightUI(), nullptr);
        m_Info = FightInfo();
        ASSERT_NE(m_Info, nullptr);
    }
    std::string Text(const std::string& path) const
    {
        Engine::GameObject* object = InFightUI(c_Panel + path);
        Ui::UILabel* label = object ? object->GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    Ui::UISprite* Sprite(const std::string& path) const
    {
        Engine::GameObject* object = InFightUI(c_Panel + path);
        return object ? object->GetComponent<Ui::UISprite>() : nullptr;
    }
    // Needs the sprite to be in the template; Sprite itself answers null for a missing one.
    std::string Icon() const { return Sprite("TimeOrSome/Sprite")->SpriteName(); }
    bool Active(const std::string& path) const
    {
        Engine::GameObject* object = InFightUI(c_Panel + path);
        // Reads the object's own flag and not its parents', so a group inside a hidden body can
        // still count as active.
        return object && object->ActiveSelf();
    }
    // Every group shown but the boss bars, as the template has them.
    void ShowGroupsAsAuthored()
    {
        for (const char* group : c_Groups)
            InFightUI(c_Anchor + group)->SetActive(std::string(group) != "CorpsVsBossHpBar");
    }
    // The groups hidden now, in c_Groups order, joined by " ".
    std::string HiddenGroups() const
    {
        std::string hidden;
        for (const char* group : c_Groups) {
            // The own flag again: a child is listed only if it was switched off itself, not
            // because its parent is hidden.
            if (InFightUI(c_Anchor + group)->ActiveSelf())
                continue;
            hidden += hidden.empty() ? "" : " ";
            hidden += group;
        }
        return hidden;
    }
    // Plays the logic's part by sending the scene's start time, in milliseconds of the same clock
    // that Now reads.
    static void PublishStart(std::int64_t ms)
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSendScenestartTime, ms);
    }
    // Frames of `stepMs` server milliseconds each.
    void Step(int frames, std::int64_t stepMs)
    {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame, so the frame sees the new time. Step(250, 500) is
            // 250 frames and 125 s in all.
            SetNow(Now() + stepMs);
            RunFrames(1);
        }
    }

    // Belongs to the window's object; the fixture only looks at it.
    PveFightInfo* m_Info = nullptr;
};

TEST_F(PveFightInfoTest, EveryPathItLooksUpIsInFightUI)
{
    // The check gives back a list of strings, and an empty one means that nothing was found wrong.
    EXPECT_EQ(CheckWindowTemplate<PveFightInfo>("UI/Battle/FightUI", "UIPanel_3/UIAnchor-TopRight"),
              std::vector<std::string>{});
    // The checkpoint kind banner slides to this one.
    EXPECT_NE(InFightUI("UIPanel_3/UIAnchor-TopRight/PveFightInfo/TimeOrSome/Sprite/pos"), nullptr);
}

TEST_F(PveFightInfoTest, FirstRunAsksForTheSceneStartOnceAndShowsNoGold)
{
    EXPECT_EQ(Text("JinBi/Label"), "0");
    const auto asks = Recorder().Of(LogicTopics::GeGetScenestartTime);
    // Stops the test here when there is no request, since the next line reads the first one.
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->Group, "lobby");
    // Six receipts are held while the panel is alive; the shut-down test expects the same count to
    // fall to 0.
    EXPECT_EQ(m_Info->ReceiptCount(), 6u);
}

TEST_F(PveFightInfoTest, AGapOfMoreThanASecondIsAPause)
{
    struct Case {
        std::int64_t GapMs;
        std::int64_t Pause;
    };
    PublishStart(Now());
    // A gap of exactly 1000 ms is still play. At 1001 ms the whole gap counts as pause, not just
    // the 1 ms above the limit.
    for (const Case& c : {Case{1000, 0}, Case{1001, 1001}}) {
        // The total is compared as a difference, so a case doesn't depend on what was there before
        // it.
        const std::int64_t before = m_Info->PauseTotal();
        m_Info->SetInitInfo(2, 60, 0, 0);
        // A short frame first, so that the long gap lies between two frames of the running
        // count-down.
        Step(1, 16);
        Step(1, c.GapMs);
        EXPECT_EQ(m_Info->PauseTotal() - before, c.Pause) << c.GapMs;
    }
}

TEST_F(PveFightInfoTest, TheCountDownShowsMinutesAndSecondsAndEndsInDefeatAtZero)
{
    PublishStart(Now());
    // 6000 s are 100 minutes: the minutes go past 59 and are not turned into hours.
    m_Info->SetInitInfo(2, 6000, 0, 0);
    Step(1, 16);
    EXPECT_EQ(Text("TimeOrSome/Label"), "100:00");
    m_Info->SetInitInfo(2, 125, 0, 0);
    Step(1, 16);
    // 125 s are 2 minutes and 5 seconds. By now 32 ms have passed since the start, and the label
    // still shows the full figure, so a fraction of a second is not cut off.
    EXPECT_EQ(Text("TimeOrSome/Label"), "02:05");
    // 125 s in frames of half a second: no pause.
    Step(250, 500);
    EXPECT_EQ(Text("TimeOrSome/Label"), "00:00");
    EXPECT_EQ(Icon(), "tzshibai");
    // Reaching zero changes the icon's size along with its name.
    EXPECT_EQ(Sprite("TimeOrSome/Sprite")->Width(), 135);
    EXPECT_EQ(Sprite("TimeOrSome/Sprite")->Height(), 42);
    EXPECT_FALSE(m_Info->ClockRunning());
    // Five more seconds must neither take the label below zero nor start the clock again.
    Step(10, 500);
    EXPECT_EQ(Text("TimeOrSome/Label"), "00:00");
    // A period that was over before it started shows 00:00 too.
    PublishStart(Now() - 100'000);
    // The start lies 100 s back and the period is 60 s, so it ended 40 s ago, and the first frame
    // has to stop the clock.
    m_Info->SetInitInfo(2, 60, 0, 0);
    Step(1, 16);
    EXPECT_EQ(Text("TimeOrSome/Label"), "00:00");
    EXPECT_FALSE(m_Info->ClockRunning());
}

TEST_F(PveFightInfoTest, KindsSetTheirWidgets)
{
    struct Case {
        std::int32_t Kind, Num0, Num1, Num2;
        std::string Label;
        std::string Icon;
    };
    // Kind 0 shows Num0 out of Num1. 7 of 5 is capped to "5/5" and takes the icon that the
    // count-down shows in defeat; 4 of 5 is below the limit and keeps "zd_bjan".
    const Case cases[] = {
        {0, 7, 5, 0, "5/5", "tzshibai"},
        {0, 4, 5, 0, "4/5", "zd_bjan"},
    };
    for (const Case& c : cases) {
        // Emptied first, so that the icon read below can only come from this set-up.
        Sprite("TimeOrSome/Sprite")->SetSpriteName("");
        m_Info->SetInitInfo(c.Kind, c.Num0, c.Num1, c.Num2);
        EXPECT_EQ(Text("TimeOrSome/Label"), c.Label) << c.Num0;
        EXPECT_EQ(Icon(), c.Icon) << c.Num0;
        EXPECT_TRUE(Active("StarCondition"));
        EXPECT_FALSE(Active("TimeOrSome/Back"));
    }
}

// Each kind of set-up shows and hides its groups, and sets its icon and its
// clock; a group the kind does not name keeps its state.
TEST_F(PveFightInfoTest, EveryKindShowsAndHidesItsGroups)
{
    struct Case {
        std::int32_t Kind;
        std::string Hidden;
        std::string Icon;
        bool Clock;
    };
    // The clock, once started, runs on: the kinds that start it come last.
    const Case cases[] = {
        {0, "PveFightInfo/TimeOrSome/Back CorpsVsBossHpBar", "zd_bjan", false},
        {1, "PveFightInfo/TimeOrSome/Label CorpsVsBossHpBar", "zd_fsan", false},
        {4, "PveFightInfo/TimeOrSome CorpsVsBossHpBar", "", false},
        {5, "CorpsVsBossHpBar", "", false},
        {7, "PveFightInfo/TimeOrSome PveFightInfo/TimeOrSome/Back PveFightInfo/Damage CorpsVsBossHpBar", "", false},
        {8, "PveFightInfo/TimeOrSome PveFightInfo/StarCondition CorpsVsBossHpBar", "", false},
        {9, "PveFightInfo/TimeOrSome CorpsVsBossHpBar", "", false},
        {10,
         "PveFightInfo PveFightInfo/TimeOrSome PveFightInfo/TimeOrSome/Back PveFightInfo/StarCondition "
         "PveFightInfo/JinBi PveFightInfo/KillCount PveFightInfo/Damage",
         "", false},
        {11, "CorpsVsBossHpBar", "", false},
        {2, "PveFightInfo/TimeOrSome/Back CorpsVsBossHpBar", "zd_tzan", true},
        {3, "PveFightInfo/TimeOrSome/Back CorpsVsBossHpBar", "zd_txan", true},
        {6,
         "PveFightInfo/TimeOrSome PveFightInfo/TimeOrSome/Back PveFightInfo/JinBi PveFightInfo/ExitIcon "
         "CorpsVsBossHpBar",
         "zd_corps", true},
    };
    for (const Case& c : cases) {
        // Goes back to the template's state before each kind, as a group the last kind hid would
        // otherwise stay hidden and be counted for this one.
        ShowGroupsAsAuthored();
        Sprite("TimeOrSome/Sprite")->SetSpriteName("");
        // No frame runs between the set-up and the checks, so for kinds 2 and 3 a period of 0 s
        // can't end yet: the clock is still running and the icon is not the one for defeat.
        m_Info->SetInitInfo(c.Kind, 0, 1, 1);
        EXPECT_EQ(HiddenGroups(), c.Hidden) << "kind " << c.Kind;
        EXPECT_EQ(Icon(), c.Icon) << "kind " << c.Kind;
        EXPECT_EQ(m_Info->ClockRunning(), c.Clock) << "kind " << c.Kind;
    }
}

// Kind 10, a corps-versus battle: the body goes and only the two boss bars
// beside it show, each bound to its boss of the scene (units 102 and 202) and
// following its health; a boss not in the scene leaves its bar without one.
TEST_F(PveFightInfoTest, KindTenShowsTheCorpsBossBarsBoundToTheirBosses)
{
    EXPECT_FALSE(InFightUI(c_Anchor + "CorpsVsBossHpBar")->ActiveSelf()) << "hidden outside a corps battle";
    auto boss = std::make_shared<SharedGameObjectInfo>();
    boss->UnitId = PveFightInfo::m_CorpsVSBossId1;
    boss->Blood = 300.0f;
    boss->MaxBlood = 1200.0f;
    // A second character with a unit id that is neither boss's, so a bar that took just any
    // character of the scene would be noticed.
    auto other = std::make_shared<SharedGameObjectInfo>();
    other->UnitId = 55;
    Engine::GameObject* bossObject = Engine::CreateGameObject("Boss");
    Engine::GameObject* otherObject = Engine::CreateGameObject("Other");
    // The object ids 9001 and 9002 differ from the unit ids, so a bar bound by object id would not
    // find its boss.
    GfxSystem::Instance().Objects().RememberGameObject(9001, otherObject, other);
    GfxSystem::Instance().Objects().RememberGameObject(9002, bossObject, boss);

    m_Info->SetInitInfo(10, 0, 0, 0);
    EXPECT_FALSE(InFightUI(c_Anchor + "PveFightInfo")->ActiveSelf()) << "the body is hidden";
    Engine::GameObject* bars = InFightUI(c_Anchor + "CorpsVsBossHpBar");
    // Asks for the whole chain of parents, unlike the own flag: bars placed inside the hidden body
    // would fail here.
    EXPECT_TRUE(bars->ActiveInHierarchy()) << "the bars show beside the hidden body";
    auto* first = InFightUI(c_Anchor + "CorpsVsBossHpBar/Boss1")->GetComponent<NewCorpsBattleBossHpBar>();
    auto* second = InFightUI(c_Anchor + "CorpsVsBossHpBar/Boss2")->GetComponent<NewCorpsBattleBossHpBar>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->CharacterInfo(), boss);
    EXPECT_EQ(second->CharacterInfo(), nullptr);
    Ui::UIProgressBar* bar = first->GetGameObject().GetComponent<Ui::UIProgressBar>();
    RunFrames(1);
    // 300 of 1200 is a quarter. The bar is read after a frame because it is the frame that brings
    // the value up to date.
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
    // The test and the bar share one record, so a change to it needs no new binding: 900 of 1200
    // gives 0.75.
    boss->Blood = 900.0f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(bar->Value(), 0.75f) << "the bar follows the boss";
    // The panel still hears its topics with the body hidden.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeGainMoney, 0.0f, 0.0f, 0.0f, std::int32_t(9));
    EXPECT_EQ(m_Info->Money(), 9);
    // Both entries are taken out of the shared registry before their objects are destroyed, so
    // that it keeps no pointer to them.
    GfxSystem::Instance().Objects().ForgetGameObject(9001, otherObject);
    GfxSystem::Instance().Objects().ForgetGameObject(9002, bossObject);
    Engine::DestroyNow(bossObject);
    Engine::DestroyNow(otherObject);
}

// The layout by scene kind, offered to the window template.
TEST_F(PveFightInfoTest, EverySceneKindLaysThePanelOut)
{
    struct Case {
        UISceneType Kind;
        std::string Hidden;
    };
    // Field switches off the body itself, and the children keep their own flags except for the
    // stars. PveScene hides nothing beyond the boss bars, which the reset has already hidden.
    const Case cases[] = {
        {UISceneType::PvpScene,
         "PveFightInfo/TimeOrSome PveFightInfo/StarCondition PveFightInfo/JinBi PveFightInfo/Damage CorpsVsBossHpBar"},
        {UISceneType::MultiPveScene,
         "PveFightInfo/TimeOrSome PveFightInfo/StarCondition PveFightInfo/JinBi PveFightInfo/Damage CorpsVsBossHpBar"},
        {UISceneType::TreasureScene, "PveFightInfo/TimeOrSome PveFightInfo/StarCondition CorpsVsBossHpBar"},
        {UISceneType::JinBiScene, "PveFightInfo/TimeOrSome PveFightInfo/StarCondition CorpsVsBossHpBar"},
        {UISceneType::Field, "PveFightInfo PveFightInfo/StarCondition CorpsVsBossHpBar"},
        {UISceneType::Corps_PVE,
         "PveFightInfo/TimeOrSome PveFightInfo/TimeOrSome/Back PveFightInfo/StarCondition PveFightInfo/JinBi "
         "PveFightInfo/Damage CorpsVsBossHpBar"},
        {UISceneType::PveScene, "CorpsVsBossHpBar"},
    };
    for (const Case& c : cases) {
        // The layouts are tried one after another on the same panel, so each has to start from the
        // template's state.
        ShowGroupsAsAuthored();
        m_Info->UpdateFightUI(static_cast<std::int32_t>(c.Kind));
        EXPECT_EQ(HiddenGroups(), c.Hidden) << static_cast<int>(c.Kind);
    }
}

TEST_F(PveFightInfoTest, TheDefenceGaugeNeverDividesByZero)
{
    struct Case {
        std::int32_t Num1, Num2;
        float Fill;
    };
    // The fill is Num1 over Num2, held at 1 at most: 12/10 gives 1.0 and 5/10 gives 0.5. When Num2
    // is zero or negative the gauge is empty.
    for (const Case& c : {Case{12, 10, 1.0f}, Case{5, 10, 0.5f}, Case{5, 0, 0.0f}, Case{5, -3, 0.0f}}) {
        m_Info->SetInitInfo(1, 3, c.Num1, c.Num2);
        EXPECT_FLOAT_EQ(Sprite("Defense/Gauge")->FillAmount(), c.Fill) << c.Num1 << "/" << c.Num2;
        EXPECT_EQ(Icon(), "zd_fsan");
        EXPECT_FALSE(Active("TimeOrSome/Label"));
        EXPECT_TRUE(Active("TimeOrSome/Back"));
    }
}

TEST_F(PveFightInfoTest, KindThreeRestartsThePeriodOnlyAsTheSecondSetUp)
{
    PublishStart(Now() - 20'000);
    m_Info->SetInitInfo(3, 60, 0, 0);
    // The first set-up counts from the scene's start, 20 s ago, which leaves 40 s of the 60.
    EXPECT_EQ(m_Info->StartTimeMs(), Now() - 20'000);
    Step(1, 16);
    // Time already spent in the scene counts against the period.
    EXPECT_EQ(Text("TimeOrSome/Label"), "00:40");
    m_Info->SetInitInfo(3, 60, 0, 0);
    // The second set-up moves the start to the present, so the full 60 s are shown again.
    EXPECT_EQ(m_Info->StartTimeMs(), Now());
    Step(1, 16);
    EXPECT_EQ(Text("TimeOrSome/Label"), "01:00");
    EXPECT_EQ(Icon(), "zd_txan");
}

TEST_F(PveFightInfoTest, KindFiveFreezesTheTimeWithoutADefeat)
{
    PublishStart(Now());
    m_Info->SetInitInfo(2, 10, 0, 0);
    Step(1, 500);
    const std::string shown = Text("TimeOrSome/Label");
    m_Info->SetInitInfo(5, 0, 0, 0);
    // 40 frames of 500 ms are 20 s, twice the period, so a count-down that still ran would have
    // reached 00:00 and the defeat icon. Each step stays below the one-second limit for a pause.
    Step(40, 500);
    EXPECT_EQ(Text("TimeOrSome/Label"), shown);
    EXPECT_EQ(Icon(), "zd_tzan");
    // Freezing stops the label but leaves the clock marked as running, unlike the end at zero.
    EXPECT_TRUE(m_Info->ClockRunning());
}

TEST_F(PveFightInfoTest, SceneOneThousandAndOneHidesTheExitAndTheStarsAfterEverySetUp)
{
    QORUiRoot::NowSceneID = 1001;
    // In the table of kinds above, 0, 7 and 9 leave both groups showing, so here the hiding has to
    // come from the scene number.
    for (std::int32_t kind : {0, 7, 9}) {
        m_Info->SetInitInfo(kind, 1, 2, 3);
        EXPECT_FALSE(Active("ExitIcon")) << kind;
        EXPECT_FALSE(Active("StarCondition")) << kind;
    }
}

TEST_F(PveFightInfoTest, GoldAddsUpAndKillsShowAsTheyCome)
{
    auto& channel = LogicSystem::EventChannelForGfx();
    // The last argument is the amount: 30 and 12 add up to 42, and the three numbers before it
    // don't count.
    channel.Publish(GfxTopics::GeGainMoney, 1.0f, 2.0f, 3.0f, std::int32_t(30));
    channel.Publish(GfxTopics::GeGainMoney, 1.0f, 2.0f, 3.0f, std::int32_t(12));
    EXPECT_EQ(Text("JinBi/Label"), "42");
    // The kill count arrives as a total that replaces the label's text, while gold is summed by
    // the panel.
    channel.Publish(GfxTopics::GeSceneKillCount, std::any(std::int32_t(7)));
    EXPECT_EQ(Text("KillCount/Label"), "7");
    // Cleared so that the one line counted below belongs to the refused message.
    ClearLog();
    // A story that sends text is refused with one line.
    channel.Publish("ge_scene_kill_count", "fightui", {std::any(std::string("eight"))});
    EXPECT_EQ(Text("KillCount/Label"), "7");
    EXPECT_EQ(LogLinesWith("ge_scene_kill_count refused").size(), 1u);
}

TEST_F(PveFightInfoTest, WithoutGradeFlagsEveryConditionIsOpen)
{
    m_Info->SetInitInfo(9, 0, 0, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Sprite("StarCondition/Condition" + std::to_string(i) + "/Star")->SpriteName(), "da-xing-xing2") << i;
}

TEST_F(PveFightInfoTest, LoadingStartShutsThePanelDown)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeLoadingStart);
    // The body goes at once; the boss bars beside it stay.
    EXPECT_EQ(InFightUI(c_Panel), nullptr);
    // Read with no frame in between, so the shut-down has to take effect within the publication
    // itself.
    EXPECT_NE(InFightUI(c_Anchor + "CorpsVsBossHpBar"), nullptr);
    EXPECT_EQ(m_Info->ReceiptCount(), 0u);
    // A publication after the shut-down reaches nothing of it.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeGainMoney, 0.0f, 0.0f, 0.0f, std::int32_t(5));
    // m_Info can still be read because the component sits on the anchor and not on the body that
    // was removed.
    EXPECT_EQ(m_Info->Money(), 0);
    // One more frame with the body gone; nothing is checked after it, but it has to run through.
    RunFrames(1);
}

}
}
