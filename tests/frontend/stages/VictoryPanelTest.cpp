// The victory panel: the counting lines, the experience bar across levels,
// and the whole presentation of a first and a later completion, each ending
// in one return to the main city.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "StageFixture.h"
#include "frontend/hud/UIVictoryItem.h"
#include "frontend/stages/UIVictoryPanel.h"

namespace FrontendTests {
namespace {

// Fixture that loads one stage, its drops and a level table from tab-separated text, then drives
// the panel from outside. Enter writes the role, Result publishes the outcome and the show
// request, and RunFrames lets the presentation play while the tests read labels, counters and
// recorded messages. Enter comes before Result, because the bar's range depends on the experience
// the role holds at that time.
class VictoryPanelTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        UseRows("15\tVictoryPanel\tUI/Battle/VictoryPanel\t\t\t\t\ttrue\t\t\t0\t3\t4\n");
        std::istringstream items("ItemId\tItemName\tItemTrueName\n3001\tCrown\tc\n");
        ItemConfigProvider::Instance().Load(&items);
        std::istringstream dictionary("Id\tString\n309\tTop level\n5100\tClear\n5101\tWithin {0} s\n");
        StrDictionaryProvider::Instance().Load(&dictionary);
        SceneConfigProvider::Instance().Reset();
        // Stage 1001 takes its experience from drop row 1001. The comma lists hold one entry per
        // star: reward rows 2001 to 2003, conditions 1, 2 and 1, and the arguments of those
        // conditions.
        std::istringstream stages("Id\tName\tType\tChapter\tOrder\tDropId\tCompletedReward\tCompletedConditions\t"
                                  "ConditionArgs0\tConditionArgs1\n"
                                  "1001\tGate\t1\t1\t0\t1001\t2001,2002,2003\t1,2,1\t0,90,0\t0,0,0\n");
        SceneConfigProvider::Instance().Load(&stages);
        std::istringstream drops("Id\tExp\tItemCount\tWarriorItem0\tCount0\n1001\t100\t0\t\t\n2001\t0\t1\t3001\t1\n"
                                 "2002\t0\t1\t3001\t2\n2003\t0\t1\t3001\t3\n");
        SceneConfigProvider::Instance().LoadDropOutConfig(&drops);
        std::string levels = "Level\tConsumeExp\n";
        // ConsumeExp is a running total, not the price of one level: the row of level 3 holds 300,
        // so level 3 spans 200 to 299. The bar and level expectations below all rest on these
        // steps of 100.
        for (int level = 1; level <= 60; ++level)
            levels += std::to_string(level) + "\t" + std::to_string(100 * level) + "\n";
        std::istringstream levelRows(levels);
        PlayerConfigProvider::Instance().LoadPlayerLevelupExpConfig(&levelRows);
        m_Window = Windows().TryGetWindowGameObject("VictoryPanel")->GetComponent<UIVictoryPanel>();
        ASSERT_NE(m_Window, nullptr);
    }
    // Puts a role with the given stars on stage 1001 into the lobby, then overwrites its level and
    // experience. The lock is a local, so it stays held until all three fields are written.
    void Enter(int level, int exp, int stars)
    {
        EnterRole({{1001, stars}});
        auto lock = LobbyClient::Instance().LockForWrite();
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        role->m_HeroId = 1;
        role->m_Level = level;
        role->m_Exp = exp;
    }
    static void Result(bool first, std::vector<bool> now, std::vector<bool> before)
    {
        // The numbers are wrapped as std::int32_t because std::any hands a value back only as the
        // exact type stored. 12, 3, 0 and 125 feed the four counting lines; 100 and 40 feed the
        // experience and money labels.
        GfxSystem::Instance().EventChannelForGfx().Publish(
            GfxTopics::GeVictoryPanel, std::any(std::int32_t(1001)), std::any(std::int32_t(12)),
            std::any(std::int32_t(3)), std::any(std::int32_t(0)), std::any(std::int32_t(125)),
            std::any(std::int32_t(100)), std::any(std::int32_t(40)), first, std::any(std::move(now)),
            std::any(std::move(before)));
        // Showing is a separate message and follows the result, so the panel already has its
        // values when it opens.
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUiShowVictoryPanel);
    }
    std::string Text(const char* path) const
    {
        Engine::Transform* node = m_Window->GetTransform().Find(path);
        auto* label = node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // Counts since the last Recorder().Clear(), so a test that repeats the presentation clears the
    // recorder before each round.
    std::size_t Returns() { return Recorder().Of(LogicTopics::GeReturnMaincity).size(); }

    // Not owned. Tests that unload the windows must look the panel up again before using this
    // pointer.
    UIVictoryPanel* m_Window = nullptr;
};

TEST_F(VictoryPanelTest, LinesCountUpToTheirValues)
{
    // 125 seconds split into 2 minutes and 5 seconds, with the seconds padded to two digits. The
    // same number as a Common line would stay 125.
    EXPECT_EQ(UIVictoryItem::ValueText(125, UIItemType::ForTime), "[ffee00]2'  05\"[-]");
    EXPECT_EQ(UIVictoryItem::ValueText(12, UIItemType::Common), "[ffee00]12[-]");
    Enter(3, 250, 1);
    Result(true, {true, false, false}, {false, false, false});
    EXPECT_EQ(Text("ScrollView/Award/Block/Exp"), "+100");
    EXPECT_EQ(Text("ScrollView/Award/Block/Money"), "+40");
    RunFrames(1, 0.02f);
    EXPECT_EQ(m_Window->LinesStarted(), 1);
    // 32 frames of 0.02 s make 0.64 s, by which time the second line has started but not the
    // third.
    RunFrames(31, 0.02f);
    EXPECT_EQ(m_Window->LinesStarted(), 2);
    RunFrames(62, 0.02f);  // 1.88 s: all four started
    EXPECT_EQ(m_Window->LinesStarted(), 4);
    // The fourth line started after 0.64 s, so at 1.88 s it has counted for less than 1.24 s. At
    // 50 a second that is below 62 of its 125.
    EXPECT_NE(Text("ScrollView/CombatInfo/Grid/Line3/Value"), "[ffee00]2'  05\"[-]") << "still counting";
    RunFrames(130, 0.02f);  // 125 at 50 a second takes 2.5 s
    const char* expected[] = {"[ffee00]12[-]", "[ffee00]3[-]", "[ffee00]0[-]", "[ffee00]2'  05\"[-]"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Text(("ScrollView/CombatInfo/Grid/Line" + std::to_string(i) + "/Value").c_str()), expected[i]) << i;
    EXPECT_EQ(Text("ScrollView/CombatInfo/Grid/Line3"), "通关时间[-]");
}

TEST_F(VictoryPanelTest, LevelLookUps)
{
    struct Case {
        int Cur, Added, Level;
    };
    // The second argument is taken off, not added, which gives the level held before the gain: 250
    // less 100 is 150, inside level 2. A total equal to a level's end belongs to the next level,
    // so 100 is level 2, while 6000 and above stay at 60, the last row.
    for (const Case& c : {Case{250, 100, 2}, Case{99, 0, 1}, Case{100, 0, 2}, Case{6000, 0, 60}, Case{9999, 0, 60}})
        EXPECT_EQ(UIVictoryPanel::GetLevelByExp(c.Cur, c.Added), c.Level) << c.Cur << " " << c.Added;
    // Levels outside the table, here 0 and 61, give 0.
    EXPECT_EQ(UIVictoryPanel::GetTotleExpByLevel(0), 0);
    EXPECT_EQ(UIVictoryPanel::GetTotleExpByLevel(3), 300);
    EXPECT_EQ(UIVictoryPanel::GetTotleExpByLevel(61), 0);
    EXPECT_EQ(UIVictoryPanel::GetLevelUpExpById(1), 100);
    // The width of a level is its running total less the one before it: 500 less 400 for level 5.
    // Level 1 has no row before it and uses its own 100.
    EXPECT_EQ(UIVictoryPanel::GetLevelUpExpById(5), 100);
    EXPECT_EQ(UIVictoryPanel::GetLevelUpExpById(61), 0);
}

// The bar counts through the stage's experience whether or not the lobby's
// award has reached the role when the panel opens: an experience below the
// gain cannot hold it yet, so the count starts there and goes up by the gain.
// No text of the bar is ever negative.
TEST_F(VictoryPanelTest, TheBarCountsTheGainWhetherOrNotItHasArrived)
{
    // Levels of 100 each (the fixture's rows): level L ends at 100 L.
    struct Case {
        const char* Name;
        int Level, Exp, Gained;
        int From, To;
        const char* Bar;
        const char* LevelText;
    };
    // Bar and LevelText follow from To, not from the role's Level. With 52 held and 300 to come
    // the count ends at 352, which is 52 into level 4 although the role is still level 1.
    // Experience equal to the gain counts as arrived, so 100 with a gain of 100 runs from 0 to
    // 100. A negative record starts at 0.
    const Case cases[] = {
        {"arrived", 3, 250, 100, 150, 250, "50/100", "Lv.3"},
        {"arrived across a level", 3, 220, 100, 120, 220, "20/100", "Lv.3"},
        {"exactly the gain", 2, 100, 100, 0, 100, "0/100", "Lv.2"},
        {"not arrived yet", 1, 52, 300, 52, 352, "52/100", "Lv.4"},
        {"not arrived, none held", 1, 0, 100, 0, 100, "0/100", "Lv.2"},
        {"no gain", 1, 52, 0, 52, 52, "52/100", "Lv.1"},
        {"a negative record", 1, -5, 100, 0, 100, "0/100", "Lv.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const UIVictoryPanel::ExpCount count = UIVictoryPanel::CountRange(c.Exp, c.Gained);
        EXPECT_EQ(count.From, c.From);
        EXPECT_EQ(count.To, c.To);

        SceneConfigProvider::Instance().Reset();
        std::istringstream stages("Id\tName\tType\tChapter\tOrder\tDropId\n1001\tGate\t1\t1\t0\t1001\n");
        SceneConfigProvider::Instance().Load(&stages);
        // The gain under test goes into the drop row, since Result publishes 100 in every case.
        // The bar follows the table: the 300 case ends at 352, not at 152.
        std::istringstream drops("Id\tExp\tItemCount\tWarriorItem0\tCount0\n1001\t" + std::to_string(c.Gained) +
                                 "\t0\t\t\n");
        SceneConfigProvider::Instance().LoadDropOutConfig(&drops);

        // Each case needs a fresh panel, as the last one has finished its bar. The window is
        // hidden, unloaded and given a frame before it is looked up again, and the new pointer
        // replaces the old.
        Windows().HideWindowByName("VictoryPanel");
        Windows().UnLoadAllWindow();
        RunFrames(1);
        m_Window = Windows().TryGetWindowGameObject("VictoryPanel")->GetComponent<UIVictoryPanel>();
        Enter(c.Level, c.Exp, 2);
        Result(false, {true, true, false}, {true, true, false});
        EXPECT_EQ(m_Window->DropExp(), c.Gained);
        bool negative = false;
        // The text is checked after every frame because a negative value in mid-count would be
        // gone by the end. The limit of 600 frames, 12 s, stops the loop if the bar never
        // finishes.
        for (int frame = 0; frame < 600 && !m_Window->BarDone(); ++frame) {
            RunFrames(1, 0.02f);
            negative = negative || Text("ScrollView/Award/Block/CurrentExp").starts_with("-");
        }
        EXPECT_TRUE(m_Window->BarDone());
        EXPECT_FALSE(negative);
        EXPECT_EQ(Text("ScrollView/Award/Block/CurrentExp"), c.Bar);
        EXPECT_EQ(Text("ScrollView/Award/Block/Level"), c.LevelText);
    }
    // The overflowing sum is held at the largest experience.
    EXPECT_EQ(UIVictoryPanel::CountRange(5, std::numeric_limits<int>::max()).To, std::numeric_limits<int>::max());
}

TEST_F(VictoryPanelTest, EveryVictoryEndsInOneReturn)
{
    struct Case {
        const char* Name;
        bool First;
        int Level, Exp;
        float Up;
        const char* LevelText;
        bool Hint;
    };
    // Up is how far the award block has risen by the end: 473 when a first completion also shows
    // the hint and the award, 271 otherwise. The first case counts from 150 to 250 and so passes
    // from level 2 to 3; the last goes from 5950 to 6050 and stays at 60.
    const Case cases[] = {
        {"a first completion crossing a level", true, 3, 250, 473.0f, "Lv.3", true},
        {"a later completion", false, 2, 180, 271.0f, "Lv.2", false},
        {"at the top level", false, 60, 6050, 271.0f, "Lv.60", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Windows().HideWindowByName("VictoryPanel");
        Windows().UnLoadAllWindow();
        RunFrames(1);
        m_Window = Windows().TryGetWindowGameObject("VictoryPanel")->GetComponent<UIVictoryPanel>();
        Enter(c.Level, c.Exp, 2);
        Recorder().Clear();
        // Read before the result is published, because the presentation moves the block and the
        // final check is relative to where it began.
        const float awardY = m_Window->GetTransform().Find("ScrollView/Award")->LocalPosition().y;
        Result(c.First, {true, true, false}, {true, false, false});
        EXPECT_TRUE(Windows().IsWindowVisible("VictoryPanel"));
        EXPECT_EQ(m_Window->DropExp(), 100);
        // After 5 s the bar is done but the return has not been sent; the 8 s that follow cover
        // the rest of the presentation.
        RunFrames(250, 0.02f);
        EXPECT_TRUE(m_Window->BarDone());
        EXPECT_EQ(Text("ScrollView/Award/Block/Level"), c.LevelText);
        EXPECT_EQ(Returns(), 0u);
        RunFrames(400, 0.02f);
        EXPECT_FLOAT_EQ(m_Window->GetTransform().Find("ScrollView/Award")->LocalPosition().y, awardY + c.Up);
        // Counts the conditions met now, including the one already met before: the lists differ in
        // one entry, yet the result is 2.
        EXPECT_EQ(m_Window->NewStarCount(), 2);
        EXPECT_EQ(m_Window->Star(0)->SpriteName(), "da-xing-xing1");
        EXPECT_EQ(m_Window->Star(1)->SpriteName(), "da-xing-xing1");
        EXPECT_EQ(m_Window->Star(2)->SpriteName(), "da-xing-xing2");
        EXPECT_EQ(m_Window->StarCondition(0)->Text(), "[17c700][u]Clear[-]");
        EXPECT_EQ(m_Window->lblMasterHint.Resolve(*m_Window)->GetGameObject().ActiveSelf(), c.Hint);
        // The award of two stars (drop row 2002) for a first completion only.
        Engine::Transform* award = m_Window->texAward.Resolve(*m_Window);
        EXPECT_EQ(award->GetGameObject().ActiveSelf(), c.Hint);
        if (c.Hint) {
            // Two stars pick the second entry of CompletedReward, row 2002, which gives two of
            // item 3001.
            EXPECT_EQ(Text("ScrollView/Award/AwardItem/lblnum"), "X2");
        }
        EXPECT_EQ(Returns(), 1u);
        // Another 6 s with the presentation over must not send a second return.
        RunFrames(300, 0.02f);
        EXPECT_EQ(Returns(), 1u);
    }
}

TEST_F(VictoryPanelTest, AResultOfTheWrongKindsIsRefused)
{
    Enter(3, 250, 1);
    // The stage id is a float here and most other values are empty, so reading them as
    // std::int32_t fails. The panel keeps its four zeros and logs the refusal.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeVictoryPanel, std::any(1001.0f), std::any(),
                                                       std::any(), std::any(), std::any(), std::any(), std::any(),
                                                       false, std::any(), std::any());
    EXPECT_EQ(m_Window->Values(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(LogLinesWith("ge_victory_panel refused").empty());
}

TEST_F(VictoryPanelTest, EveryPathTheCodeLooksUpExists)
{
    EXPECT_EQ(CheckWindowTemplate<UIVictoryPanel>("UI/Battle/VictoryPanel"), std::vector<std::string>{});
    // These paths are plain strings, so a node renamed in the template would otherwise be noticed
    // only when the panel runs.
    for (const char* path :
         {"ScrollView/Award", "ScrollView/CombatInfo", "ScrollView/CombatInfo/ItemLabel/Value",
          "ScrollView/Award/AwardItem/kuang", "ScrollView/Award/AwardItem/name", "ScrollView/Award/AwardItem/lblnum"})
        EXPECT_NE(m_Window->GetTransform().Find(path), nullptr) << path;
}

}
}
