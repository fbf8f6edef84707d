// The mecha battle window through the hall's match routing: its template,
// the start countdown that asks the world to start the battle, the match
// clock, both sides' robots, the flags and the resource bars, the kill rows,
// the own health with its sliding damage bar, the pooled name bars, the exit
// button, and the result window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Layer/RichText.h"
#include "frontend/hallui/ControlerWindow.h"
#include "frontend/mecha/BattleResultWindow.h"
#include "frontend/mecha/BattleWindow.h"
#include "frontend/mecha/MechaBattleFixture.h"

namespace FrontendTests {
namespace {

using MerrowgateMessage::Msg_Mecha_Brief;
using MerrowgateMessage::Msg_PowerTower;
using MerrowgateMessage::Msg_RC_BattleInfo;

class BattleWindowTest : public MechaBattleFixture {
protected:
    void SetUp() override
    {
        MechaBattleFixture::SetUp();
        BattleWindow::tipIndex = 0;
        Battle(true, 3);
        AddJoystickCanvas();
    }
    void TearDown() override
    {
        BattleWindow::tipIndex = 0;
        MechaBattleFixture::TearDown();
    }
    // The world's copy: the own mecha present or not, in a camp.
    static void Battle(bool ownMecha, std::int32_t camp)
    {
        MechaBattleSnapshot battle;
        battle.HasOwnMecha = ownMecha;
        battle.MyCampId = camp;
        MechaBattleState::Instance().Take(battle);
    }
    BattleWindow& Window() { return Controller().getUI<BattleWindow>(); }
    BattleWindow& Shown()
    {
        Publish(GfxTopics::GeShowBattle, false);
        return Window();
    }
    static Msg_Mecha_Brief Brief(std::int32_t camp, std::int32_t hp, std::int32_t remainder)
    {
        Msg_Mecha_Brief brief;
        brief.set_camp_id(camp);
        brief.set_hp_ratio(hp);
        brief.set_remainder(remainder);
        return brief;
    }
    static Msg_PowerTower Tower(std::int32_t index, std::int32_t camp, std::int32_t value)
    {
        Msg_PowerTower tower;
        tower.set_index(index);
        tower.set_camp_id(camp);
        tower.set_status(1);
        tower.set_status_value(value);
        return tower;
    }
    static GfxUserInfo User(std::int32_t actor, const std::string& nick, std::int32_t camp)
    {
        GfxUserInfo user;
        user.m_ActorId = actor;
        user.m_Nick = nick;
        user.m_CampId = camp;
        return user;
    }
    static float Width(Ui::RectTransform* rect) { return rect != nullptr ? rect->SizeDelta().x : -1.0f; }
};

TEST_F(BattleWindowTest, TheTemplatesHoldEveryPathTheWindowsLookUp)
{
    EXPECT_EQ(CheckWindowTemplate<BattleWindow>("Window/BattleWindow"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<BattleResultWindow>("Window/BattleResultWindow"), std::vector<std::string>{});
    // The panels bind their own parts by path: none is missing.
    BattleWindow& window = Shown();
    Publish(GfxTopics::GeBattleResult, true);
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
    ASSERT_NE(window.battleInfo(), nullptr);
    for (int i = 0; i < BattleInfo::Max_Mecha_Info; ++i) {
        EXPECT_NE(window.battleInfo()->ourBattleMecha[i].curRobot(), nullptr) << i;
        EXPECT_NE(window.battleInfo()->otherBattleMecha[i].leftRobotNum(), nullptr) << i;
    }
    for (int i = 0; i < BattleInfo::Max_Flag_Info; ++i)
        EXPECT_NE(window.battleInfo()->battleFlags[i].curFlag(), nullptr) << i;
    EXPECT_NE(window.battleInfo()->matchTimeTxt(), nullptr);
    ASSERT_NE(window.battleModeInfo(), nullptr);
    EXPECT_NE(window.battleModeInfo()->waitTimeTxt(), nullptr);
    for (int i = 0; i < BattleWindow::Max_Kill_Tip; ++i)
        EXPECT_NE(window.killTip(i).killTxt(), nullptr) << i;
    // The exit button waits behind the settings button in a room battle.
    EXPECT_FALSE(window.exitGame()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window.settingBtn()->GetGameObject().ActiveSelf());
}

TEST_F(BattleWindowTest, TheCountdownShowsWholeSecondsThenStartsTheBattleAndTheClockStopsAtZero)
{
    BattleWindow& window = Shown();
    Publish(GfxTopics::GeSetmatchTime, std::int32_t(10), std::int32_t(2), std::int32_t(0));
    BattleModeInfo& mode = *window.battleModeInfo();
    EXPECT_TRUE(mode.root()->ActiveSelf());
    std::vector<std::string> shown{mode.waitTimeTxt()->GetText()};
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(Requests("BattleStart"), 0) << i;
        Frames(1, 0.25f);
        if (mode.waitTimeTxt()->GetText() != shown.back())
            shown.push_back(mode.waitTimeTxt()->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    // The countdown's end asks the world once; the panel is gone.
    EXPECT_EQ(Requests("BattleStart"), 1);
    EXPECT_FALSE(mode.root()->ActiveSelf());
    EXPECT_FALSE(window.battleInfo()->matchStarted);
    Frames(10, 0.25f);
    EXPECT_EQ(Requests("BattleStart"), 1);

    // The world's answer starts the clock: it counts from the end time and
    // stays at "00:00".
    Publish(GfxTopics::GeMatchStart);
    EXPECT_TRUE(window.battleInfo()->matchStarted);
    Frames(1, 0.25f);
    EXPECT_EQ(window.battleInfo()->matchTimeTxt()->GetText(), "00:01");
    Frames(20, 0.25f);
    EXPECT_EQ(window.battleInfo()->matchTimeTxt()->GetText(), "00:00");

    // A start time of 0 starts the clock at once; before the window is
    // built a match time is ignored.
    Publish(GfxTopics::GeSetmatchTime, std::int32_t(0), std::int32_t(600), std::int32_t(0));
    EXPECT_FALSE(mode.root()->ActiveSelf());
    Frames(1, 0.25f);
    EXPECT_EQ(window.battleInfo()->matchTimeTxt()->GetText(), "09:59");
    Controller().ClearUI();
    Publish(GfxTopics::GeSetmatchTime, std::int32_t(10), std::int32_t(600), std::int32_t(0));
    EXPECT_EQ(Window().battleModeInfo(), nullptr);
}

TEST_F(BattleWindowTest, TheMatchStartOpensTheControlWindowOnlyWithAnOwnMecha)
{
    struct Case {
        bool OwnMecha;
        bool ControlOpen;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.OwnMecha);
        Controller().ClearUI();
        Battle(c.OwnMecha, 3);
        Shown();
        Publish(GfxTopics::GeMatchStart);
        EXPECT_EQ(Controller().isUIAviable<ControlerWindow>() && Controller().getUI<ControlerWindow>().IsOpen(),
                  c.ControlOpen);
    }
}

TEST_F(BattleWindowTest, RobotsFillTheirSidesSlotsInOrderAndTheRestShowNothing)
{
    BattleWindow& window = Shown();
    struct Case {
        const char* Name;
        int Own;
        int Other;
    };
    // Seven own robots have six slots; three fill slots 1 to 3 and clear 4 to 6.
    const Case cases[] = {{"seven own, two others", 7, 2}, {"three own, none", 3, 0}, {"none", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Msg_RC_BattleInfo info;
        for (int i = 0; i < c.Own; ++i)
            info.global_mecha().push_back(Brief(3, 10 * (i + 1), i + 1));
        for (int i = 0; i < c.Other; ++i)
            info.global_mecha().push_back(Brief(4, 50, 2));
        Publish(GfxTopics::GeRefreshBattleInfo, info);
        for (int slot = 0; slot < BattleInfo::Max_Mecha_Info; ++slot) {
            const BattleMechaInfo& own = window.battleInfo()->ourBattleMecha[slot];
            const bool filled = slot < c.Own;
            EXPECT_FLOAT_EQ(own.curRobot()->FillAmount(), filled ? 0.1f * float(slot + 1) : 0.0f) << slot;
            EXPECT_EQ(own.leftRobotNum()->GetText(), filled ? std::to_string(slot + 1) : "0") << slot;
            const BattleMechaInfo& other = window.battleInfo()->otherBattleMecha[slot];
            EXPECT_EQ(other.leftRobotNum()->GetText(), slot < c.Other ? "2" : "0") << slot;
        }
    }
    // The robot without a slot is said once in the battle.
    EXPECT_EQ(LogLinesWith("robots of a side").size(), 1u);
}

TEST_F(BattleWindowTest, FlagsAndResourceBarsFollowTheTowersAndThePlayersCamp)
{
    struct Case {
        const char* Name;
        std::int32_t MyCamp;
        std::vector<Msg_PowerTower> Towers;
        int Flag;
        float Fill;
        const char* Sprite;
    };
    const Case cases[] = {
        {"own tower", 3, {Tower(0, 3, 50)}, 0, 0.5f, BattleFlagInfo::c_OurFlag},
        // A tower without a camp shows no fill and keeps its last sprite.
        {"tower lost", 3, {Tower(0, 0, 80)}, 0, 0.0f, BattleFlagInfo::c_OurFlag},
        {"other tower", 3, {Tower(4, 4, 100)}, 4, 1.0f, BattleFlagInfo::c_OtherFlag},
        // Towers outside 0 to 4 have no flag.
        {"no flag", 3, {Tower(5, 4, 20), Tower(-1, 4, 20)}, 4, 1.0f, BattleFlagInfo::c_OtherFlag},
    };
    BattleWindow& window = Shown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Battle(true, c.MyCamp);
        Msg_RC_BattleInfo info;
        info.power_tower() = c.Towers;
        Publish(GfxTopics::GeRefreshBattleInfo, info);
        const BattleFlagInfo& flag = window.battleInfo()->battleFlags[c.Flag];
        EXPECT_FLOAT_EQ(flag.curFlag()->FillAmount(), c.Fill);
        EXPECT_EQ(flag.lastSprite, c.Sprite);
    }

    // Resources are percentages of the bar; the player in camp 4 (red) sees
    // the red resource on the own bar.
    const float full = window.battleInfo()->ResBarInitLen;
    ASSERT_GT(full, 0.0f);
    for (const std::int32_t camp : {3, 4}) {
        SCOPED_TRACE(camp);
        Battle(true, camp);
        Msg_RC_BattleInfo info;
        info.power_resource().emplace();
        info.power_resource()->set_blue_resource(70);
        info.power_resource()->set_red_resource(30);
        Publish(GfxTopics::GeRefreshBattleInfo, info);
        EXPECT_FLOAT_EQ(Width(window.battleInfo()->ourBar()), full * (camp == 3 ? 0.7f : 0.3f));
        EXPECT_FLOAT_EQ(Width(window.battleInfo()->otherBar()), full * (camp == 3 ? 0.3f : 0.7f));
    }
}

TEST_F(BattleWindowTest, KillMessagesTakeTheFirstTwoRowsInTurnAndTheOlderGivesWay)
{
    BattleWindow& window = Shown();
    auto texts = [&] {
        std::vector<std::string> rows;
        for (int i = 0; i < BattleWindow::Max_Kill_Tip; ++i) {
            const KillTip& tip = window.killTip(i);
            rows.push_back(tip.tipBase()->ActiveSelf() ? tip.killTxt()->GetText() : "-");
        }
        return rows;
    };
    // The third kill replaces the first row's text; the third row shows none.
    for (const char* kill : {"a", "b", "c"})
        Publish(GfxTopics::GeOnKill, std::string(kill), std::string());
    EXPECT_EQ(texts(), (std::vector<std::string>{"c", "b", "-"}));
    Frames(1, 0.25f);
    Publish(GfxTopics::GeOnKill, std::string("d"), std::string());
    EXPECT_EQ(texts(), (std::vector<std::string>{"c", "d", "-"}));
    // Each row shows its message 12.5 s; a freed row takes the next first.
    Frames(49, 0.25f);
    EXPECT_EQ(texts(), (std::vector<std::string>{"-", "d", "-"}));
    Publish(GfxTopics::GeOnKill, std::string("e"), std::string());
    EXPECT_EQ(texts(), (std::vector<std::string>{"e", "d", "-"}));
}

TEST_F(BattleWindowTest, AHitSetsTheHealthBarAtOnceAndSlidesTheDamageBarWithinASecond)
{
    m_Own->MaxBlood = 1000.0f;
    m_Own->Blood = 1000.0f;
    BattleWindow& window = Shown();
    EXPECT_TRUE(window.inited);
    EXPECT_FLOAT_EQ(window.MaxHp, 1000.0f);
    const float full = window.HpBarInitLen;
    ASSERT_GT(full, 0.0f);
    EXPECT_FALSE(window.hurtbarTrans()->GetGameObject().ActiveSelf());

    m_Own->Blood = 600.0f;
    Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(Width(window.hpbarTrans()), full * 0.6f);
    EXPECT_TRUE(window.hurtbarTrans()->GetGameObject().ActiveSelf());
    float last = Width(window.hurtbarTrans());
    EXPECT_NEAR(last, full, full * 0.03f);
    // Half a second in, half of the way.
    for (int i = 0; i < 24; ++i) {
        Frames(1, 0.02f);
        EXPECT_LE(Width(window.hurtbarTrans()), last) << i;
        last = Width(window.hurtbarTrans());
    }
    EXPECT_NEAR(last, full * 0.8f, full * 0.03f);
    Frames(3, 0.25f);
    EXPECT_FALSE(window.hurtbarTrans()->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Width(window.hpbarTrans()), full * 0.6f);
    EXPECT_FLOAT_EQ(window.LastHp, 600.0f);

    // The own mecha's death waits for the next one; its health is known from
    // the record again, and the bars move on the next change.
    Publish(GfxTopics::GeCurMechaDead);
    EXPECT_FALSE(window.inited);
    m_Own->Blood = 800.0f;
    m_Own->MaxBlood = 800.0f;
    Frames(1, 0.02f);
    EXPECT_TRUE(window.inited);
    EXPECT_FLOAT_EQ(window.MaxHp, 800.0f);
    EXPECT_FLOAT_EQ(Width(window.hpbarTrans()), full * 0.6f);
}

TEST_F(BattleWindowTest, NameBarsArePooledPerActorAndTheirNamesEscaped)
{
    BattleWindow& window = Shown();
    const std::string nick = "<color=#ff0000>Bo</color>";
    Publish(GfxTopics::GeShowNamePlate, User(7, nick, 1));
    Publish(GfxTopics::GeShowNamePlate, User(8, "Cy", 0));
    Engine::GameObject* seven = window.CurBar(7);
    ASSERT_NE(seven, nullptr);
    ASSERT_NE(window.CurBar(8), nullptr);
    EXPECT_NE(seven, window.CurBar(8));
    EXPECT_TRUE(seven->ActiveSelf());
    Engine::Transform* label = seven->GetTransform().Find("Friend/name");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetGameObject().GetComponent<Ui::Text>()->GetText(), Ui::RichText::Escape(nick));
    EXPECT_TRUE(window.CurBar(8)->GetTransform().Find("Enemy")->GetGameObject().ActiveSelf());

    // The same actor again keeps one bar; a death pools it; an unknown death
    // changes nothing; the next mecha takes the pooled bar.
    Publish(GfxTopics::GeShowNamePlate, User(7, "Bo", 1));
    EXPECT_EQ(window.CurBar(7), seven);
    EXPECT_EQ(window.CurBarCount(), 2u);
    Publish(GfxTopics::GeMechaDead, std::int32_t(7));
    Publish(GfxTopics::GeMechaDead, std::int32_t(99));
    EXPECT_EQ(window.CurBar(7), nullptr);
    EXPECT_FALSE(seven->ActiveSelf());
    EXPECT_EQ(window.IdleBarCount(), 1u);
    Publish(GfxTopics::GeShowNamePlate, User(9, "Di", 0));
    EXPECT_EQ(window.CurBar(9), seven);
    EXPECT_EQ(window.IdleBarCount(), 0u);
}

TEST_F(BattleWindowTest, TheCitysLocalGameStartLeavesTheBattleWindowClosed)
{
    // The city's local game start raises the battle's showing; without the
    // battle's controls the window is not built, so it cannot cover the
    // city's entrances.
    Engine::DestroyNow(Engine::GameObject::FindActive(Ui::VirtualJoystick::CanvasName));
    Publish(GfxTopics::GeShowBattle, true);
    EXPECT_FALSE(Controller().isUIAviable<BattleWindow>() && Window().TransUIContainer() != nullptr);
}

TEST_F(BattleWindowTest, TheExitFollowsTheBattleKindTheSettingsAndTheObserver)
{
    // A local game shows the exit button at once.
    Publish(GfxTopics::GeShowBattle, true);
    BattleWindow& window = Window();
    EXPECT_TRUE(window.exitGame()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window.settingBtn()->GetGameObject().ActiveSelf());
    window.exitGame()->OnClick().Invoke();
    EXPECT_EQ(Requests("ReturnToLogin"), 1);

    // In a room battle the settings button flips it.
    Publish(GfxTopics::GeShowBattle, false);
    EXPECT_FALSE(window.exitGame()->GetGameObject().ActiveSelf());
    window.settingBtn()->OnClick().Invoke();
    EXPECT_TRUE(window.exitGame()->GetGameObject().ActiveSelf());
    window.settingBtn()->OnClick().Invoke();
    EXPECT_FALSE(window.exitGame()->GetGameObject().ActiveSelf());

    // The observer sees the exit a second later.
    Publish(GfxTopics::GeShowObserverUI);
    Frames(10, 0.05f);
    EXPECT_FALSE(window.exitGame()->GetGameObject().ActiveSelf());
    Frames(12, 0.05f);
    EXPECT_TRUE(window.exitGame()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window.settingBtn()->GetGameObject().ActiveSelf());
}

TEST_F(BattleWindowTest, TheResultShowsWinOrLoseAndATapChangesNothing)
{
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win);
        Publish(GfxTopics::GeBattleResult, win);
        BattleResultWindow& result = Controller().getUI<BattleResultWindow>();
        ASSERT_TRUE(result.IsOpen());
        EXPECT_EQ(result.Win()->ActiveSelf(), win);
        EXPECT_EQ(result.Lose()->ActiveSelf(), !win);
        ASSERT_NE(result.Back(), nullptr);
        result.Back()->OnClick().Invoke();
        EXPECT_TRUE(result.IsOpen());
        EXPECT_EQ(result.Win()->ActiveSelf(), win);
    }
}

TEST_F(BattleWindowTest, TwentyBattlesWithBarsLeaveWhatOneLeaves)
{
    auto battle = [&](int n) {
        for (int i = 0; i < n; ++i) {
            BattleWindow& window = Shown();
            Publish(GfxTopics::GeShowNamePlate, User(7, "Bo", 1));
            Publish(GfxTopics::GeShowNamePlate, User(8, "Cy", 0));
            Publish(GfxTopics::GeOnKill, std::string("a"), std::string());
            Publish(GfxTopics::GeMechaDead, std::int32_t(7));
            Publish(GfxTopics::GeBattleResult, true);
            window.Close();
            Controller().ClearUI();
        }
        Frames(2);
    };
    battle(1);
    const std::size_t objects = Engine::SceneObjectCount();
    const std::size_t windows = Controller().RegisteredCount();
    battle(19);
    EXPECT_EQ(Engine::SceneObjectCount(), objects);
    EXPECT_EQ(Controller().RegisteredCount(), windows);
}

}
}
