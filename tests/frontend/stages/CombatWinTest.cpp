// The card turn: the 15-second pick, the picked card's prize, the other
// cards' rewards, one close with one victory panel.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "StageFixture.h"
#include "frontend/stages/CombatWin.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

// Plays the card turn from the prize to the victory panel. The set-up ties scene 1001 to a drop
// row of four rewards and gives the role hero 1, then fetches the window. Prize publishes the
// lobby's result, which shows the window and deals the cards; a card click, the button or the
// clock then makes the pick. After that, frames carry the window through the half turn, the turn
// of the other cards and the close, and the helpers read what the cards show. The scene id is a
// static shared with other tests, so the tear-down sets it back.
class CombatWinTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        UseRows("3014\tCombatWin\tUI/Stage/CombatWin\t\t\t\t\t\t\t\t0\t3\t\n");
        // Item 101001 is in no reward row; its name is what a card shows when the prize is not
        // among the rewards. The other four are the rewards themselves.
        std::istringstream items("ItemId\tItemName\tItemTrueName\n101001\tMystery\tq\n2001\tBolt\tb\n2002\tNut\tn\n"
                                 "2003\tGear\tg\n2004\tSpring\ts\n");
        ItemConfigProvider::Instance().Load(&items);
        std::istringstream dictionary("Id\tString\n136\tLeft {0}\n");
        StrDictionaryProvider::Instance().Load(&dictionary);
        // Stage 1001's drop row 1001: four rewards for hero class 1.
        SceneConfigProvider::Instance().Reset();
        // The stage's DropId leads to the drop row with the same Id below, and the scene id set
        // after it leads to the stage.
        std::istringstream stages("Id\tName\tType\tChapter\tOrder\tDropId\n1001\tGate\t1\t1\t0\t1001\n");
        SceneConfigProvider::Instance().Load(&stages);
        // The order of the columns matters: r0 is one Bolt, r1 three Nuts, r2 one Gear and r3 two
        // Springs, and the expected faces follow it.
        std::istringstream drops("Id\tItemCount\tWarriorItem0\tCount0\tWarriorItem1\tCount1\tWarriorItem2\tCount2\t"
                                 "WarriorItem3\tCount3\n1001\t4\t2001\t1\t2002\t3\t2003\t1\t2004\t2\n");
        SceneConfigProvider::Instance().LoadDropOutConfig(&drops);
        QORUiRoot::NowSceneID = 1001;
        EnterRole({});
        {
            // The inner block lets go of the write lock before the window is fetched.
            auto lock = LobbyClient::Instance().LockForWrite();
            LobbyClient::Instance().CurrentRole()->m_HeroId = 1;
        }
        m_Window = Windows().TryGetWindowGameObject("CombatWin")->GetComponent<CombatWin>();
        ASSERT_NE(m_Window, nullptr);
    }
    void TearDown() override
    {
        QORUiRoot::NowSceneID = 0;
        StageFixture::TearDown();
    }
    // Stands for the lobby's answer: the item won and how many of it. It also opens the window.
    static void Prize(int id, int num)
    {
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeTurnoverCard, id, num);
    }
    std::string Clock() const { return m_Window->timelabel.Resolve(*m_Window)->Text(); }
    // The item name a card shows, "" while face down.
    std::string Face(int card) const
    {
        Engine::Transform* name = m_Window->Card(card)->GetTransform().Find("name");
        auto* label = name ? name->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        // A hidden name means the card is face down; a card without the label reads the same.
        return label && name->GetGameObject().ActiveSelf() ? label->Text() : "";
    }
    // Reads the count whether or not the card is turned, and needs the card to have its Label
    // child.
    std::string Count(int card) const
    {
        Engine::Transform* count = m_Window->Card(card)->GetTransform().Find("Label");
        return count->GetGameObject().GetComponent<Ui::UILabel>()->Text();
    }
    // Ticks before it counts, and counts from the recorder's last clear.
    std::size_t Panels()
    {
        GfxSystem::Tick();
        return Recorder().Of(GfxTopics::GeUiShowVictoryPanel).size();
    }

    // Borrowed, and no longer usable once the windows are unloaded; tests that unload them fetch
    // it again.
    CombatWin* m_Window = nullptr;
};

TEST_F(CombatWinTest, NoPickWithinFifteenSecondsPicksTheFirstCard)
{
    EXPECT_EQ(Clock(), "16:00");
    Prize(2002, 3);
    EXPECT_TRUE(Windows().IsWindowVisible("CombatWin"));
    RunFrames(1, 0.02f);
    EXPECT_EQ(Clock(), "00:15");
    RunFrames(740, 0.02f);  // 14.82 s
    EXPECT_EQ(Clock(), "00:01");
    // -1 stands for no pick yet, as card 0 is a valid pick.
    EXPECT_EQ(m_Window->Picked(), -1);
    // 751 frames are 15.02 s, which leaves 0.98 s of 16. The pick falls when the clock's whole
    // seconds reach zero, so the player has 15 s and not 16.
    RunFrames(10, 0.02f);
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_EQ(m_Window->Picked(), 0);
    RunFrames(20, 0.02f);  // the half turn
    // Card 0 shows the prize, not the Bolt that stands first in the drop row.
    EXPECT_EQ(Face(0), "Nut");
    EXPECT_EQ(Count(0), "X3");
}

TEST_F(CombatWinTest, TheDealLaysTheCardsOutApartFromThePile)
{
    // The cards start piled where the deal begins and end at their own
    // places, so that a tap on one reaches that card and not the pile's top.
    Prize(2002, 3);
    // No frame has run since the prize arrived, so this is the start of the deal, with all four
    // cards on one spot.
    for (int i = 0; i < CombatWin::c_CardCount; ++i) {
        const Engine::Vector3 at = m_Window->Card(i)->GetTransform().LocalPosition();
        EXPECT_EQ(at.x, 0.0f) << i;
        EXPECT_EQ(at.y, -40.0f) << i;
    }
    // 0.6 s, enough for the deal to end.
    RunFrames(30, 0.02f);
    ASSERT_TRUE(m_Window->IsPositionOk());
    // Steps of 180 around the middle. The comparison is exact, so the cards must come to rest on
    // these values and not merely near them.
    const float placed[] = {-270.0f, -90.0f, 90.0f, 270.0f};
    for (int i = 0; i < CombatWin::c_CardCount; ++i) {
        const Engine::Vector3 at = m_Window->Card(i)->GetTransform().LocalPosition();
        EXPECT_EQ(at.x, placed[i]) << i;
        EXPECT_EQ(at.y, -40.0f) << i;
    }
}

TEST_F(CombatWinTest, TheOtherCardsShowTheOtherRewards)
{
    struct Case {
        int Prize, Count, Picked;
        // Indexed by card, from left to right.
        std::vector<std::string> Faces;
    };
    const Case cases[] = {
        // r0 to r3 with the prize r1, card 2 picked: card 1 shows card 2's reward.
        {2002, 3, 2, {"Bolt", "Gear", "Nut", "Spring"}},
        // A prize the table lacks: the picked card shows 101001 without a count.
        {77, 1, 1, {"Bolt", "Mystery", "Gear", "Spring"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Prize);
        Windows().HideWindowByName("CombatWin");
        // Unloading makes the next fetch build a new window; a kept one would still hold the last
        // case's pick and turned cards. The old pointer must not be used after this.
        Windows().UnLoadAllWindow();
        m_Window = Windows().TryGetWindowGameObject("CombatWin")->GetComponent<CombatWin>();
        Prize(c.Prize, c.Count);
        // A click before the cards are in place is ignored.
        m_Window->CardClick(m_Window->Card(c.Picked));
        // The prize has only just arrived and the cards are still in the pile, so the click has to
        // leave no pick behind.
        EXPECT_EQ(m_Window->Picked(), -1);
        RunFrames(30, 0.02f);
        EXPECT_TRUE(m_Window->IsPositionOk());
        m_Window->CardClick(m_Window->Card(c.Picked));
        EXPECT_EQ(m_Window->Picked(), c.Picked);
        RunFrames(20, 0.02f);
        EXPECT_EQ(Face(c.Picked), c.Faces[static_cast<std::size_t>(c.Picked)]);
        // No drop row gives a number for this prize, so the count is left empty although the lobby
        // sent 1.
        if (c.Prize == 77) {
            EXPECT_EQ(Count(c.Picked), "");
        }
        // With the 20 frames above, 1.6 s have passed since the pick: the others are turned and
        // the window is still open.
        RunFrames(60, 0.02f);  // 0.8 s later the others turn
        std::vector<std::string> faces;
        for (int i = 0; i < CombatWin::c_CardCount; ++i)
            faces.push_back(Face(i));
        // With the prize r1 on card 2, the two swap: card 1 takes r2, the Gear. With the unknown
        // prize 77 on card 1 nothing moves, and that card's own Nut is just not shown.
        EXPECT_EQ(faces, c.Faces);
    }
}

TEST_F(CombatWinTest, OneCloseAndOneVictoryPanel)
{
    struct Case {
        const char* Name;
        bool ButtonBeforePick;
        bool ButtonAfterPick;
        // Read only in the case that presses the button after the pick; the others leave it at
        // zero.
        int FramesToClose;  // after the pick, at 0.02 s
    };
    const Case cases[] = {
        {"by itself", false, false, 0},
        {"the button before the pick picks card 0", true, false, 0},
        {"the button after the pick", false, true, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Windows().HideWindowByName("CombatWin");
        Windows().UnLoadAllWindow();
        m_Window = Windows().TryGetWindowGameObject("CombatWin")->GetComponent<CombatWin>();
        // Cleared for each case, so that the panel count at the end belongs to this case alone.
        Recorder().Clear();
        Prize(2001, 1);
        RunFrames(30, 0.02f);
        if (c.ButtonBeforePick)
            m_Window->ButtonClick();
        else
            m_Window->CardClick(m_Window->Card(3));
        EXPECT_EQ(m_Window->Picked(), c.ButtonBeforePick ? 0 : 3);
        if (c.ButtonAfterPick) {
            RunFrames(20, 0.02f);
            m_Window->ButtonClick();
            // A second press while the close is under way must not start another close or another
            // panel.
            m_Window->ButtonClick();
            // 42 frames, or 0.84 s, after the press the window is still there; 20 frames later, at
            // 1.24 s, it must be gone.
            RunFrames(c.FramesToClose - 8, 0.02f);
            EXPECT_TRUE(Windows().IsWindowVisible("CombatWin"));
            RunFrames(20, 0.02f);
            EXPECT_FALSE(Windows().IsWindowVisible("CombatWin"));
        } else {
            // 193 frames are 3.86 s after the pick; the close falls within the next 0.4 s.
            RunFrames(13 + 40 + 140, 0.02f);  // the half turn, 0.8 s, 2.8 s
            EXPECT_TRUE(Windows().IsWindowVisible("CombatWin"));
            RunFrames(20, 0.02f);
            EXPECT_FALSE(Windows().IsWindowVisible("CombatWin"));
        }
        // 6 s more, well past the moment the window would have closed by itself, so a timer left
        // running after the button's close would show up as a second panel.
        RunFrames(300, 0.02f);
        EXPECT_EQ(Panels(), 1u);
    }
}

TEST_F(CombatWinTest, EveryPathTheCodeLooksUpExists)
{
    EXPECT_EQ(CheckWindowTemplate<CombatWin>("UI/Stage/CombatWin"), std::vector<std::string>{});
    // The cards' inner paths are checked on a real copy of the window, among them the name and
    // Label children that Face and Count read.
    Engine::GameObject* copy = Windows().TryGetWindowGameObject("CombatWin");
    for (const char* path : {"0", "1", "2", "3", "0/Texture", "0/Light", "3/Sprite", "3/name", "3/Label", "Container",
                             "ExtractNum", "Title"})
        EXPECT_NE(copy->GetTransform().Find(path), nullptr) << path;
}

}
}
