// The defeat window: the count-down and where a later death resumes it, the
// relive paid with a stone or diamonds, one request at a time, and the
// multi-player death.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "StageFixture.h"
#include "frontend/stages/CombatFalse.h"

namespace FrontendTests {
namespace {

// Drives the defeat window through the event channel and its public methods, then judges it by the
// clock text, visibility and the events the recorder caught. The set-up loads the tables and
// fetches the window; a test then gives the role its diamonds and stones, publishes a death and
// lets frames pass. HeroRelive stands for the player's tap, and a published GeOnRoleRelive for the
// lobby's answer. The recorder keeps adding events until it is cleared, so a test clears it before
// the step it wants to count.
class CombatFalseTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        UseRows("3015\tCombatFalse\tUI/Stage/CombatFalse\t\t\t\t\t\t\t\t0\t3,6\t\n");
        // The tables are loaded before the window is fetched below, so that item and text lookups
        // find their rows. The dictionary texts come back word for word in the dialog and
        // description checks.
        std::istringstream items("ItemId\tItemName\n104\tRelive Stone\n");
        ItemConfigProvider::Instance().Load(&items);
        std::istringstream dictionary("Id\tString\n140\tOK\n149\tNot enough diamonds\n871\tWait for the team\n");
        StrDictionaryProvider::Instance().Load(&dictionary);
        m_Window = Windows().TryGetWindowGameObject("CombatFalse")->GetComponent<CombatFalse>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use m_Window
        // without another check.
        ASSERT_NE(m_Window, nullptr);
    }
    // The role has to be entered first, since CurrentRole is changed in place. The write lock is
    // held until the function returns. The diamonds go into m_Gold, and with zero stones no item
    // is added at all.
    void Enter(int diamonds, int stones)
    {
        EnterRole({});
        auto lock = LobbyClient::Instance().LockForWrite();
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        role->m_Gold = diamonds;
        if (stones > 0)
            role->Bag().AddItemData(std::make_unique<ItemDataInfo>(ItemConfigProvider::GetReliveStoneId(), 0, stones));
    }
    // A death reaches the window as one of two topics, and which one decides between the
    // single-player and the multi-player rules.
    static void Die(bool mpve = false)
    {
        if (mpve)
            GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeMpveRoleDead);
        else
            GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeRoleDead);
    }
    std::string Clock() const { return m_Window->timelabel.Resolve(*m_Window)->Text(); }
    // Every relive answer sent since the last clear, in order: true asks for a relive, false gives
    // the battle up.
    std::vector<bool> Requests()
    {
        std::vector<bool> sent;
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeRequestRelive))
            sent.push_back(e->Arg<bool>(0));
        return sent;
    }
    // The second argument tells whether the wait hint is put up (true) or taken down (false).
    std::vector<bool> Hints()
    {
        std::vector<bool> shown;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeUiConnectHint))
            shown.push_back(e->Arg<bool>(1));
        return shown;
    }
    bool ReliveEnabled() const { return m_Window->m_ReLiveButton.Resolve(*m_Window)->IsEnabled(); }

    // Borrowed from the window's game object; the fixture doesn't own it.
    CombatFalse* m_Window = nullptr;
};

TEST_F(CombatFalseTest, ASinglePlayerCountDownGivesUpAtZero)
{
    Enter(0, 0);
    EXPECT_EQ(Clock(), "16:00");
    Die();
    EXPECT_TRUE(Windows().IsWindowVisible("CombatFalse"));
    RunFrames(1, 0.02f);
    // The clock drops the fraction: after one frame 15.98 s are left, which reads 15.
    EXPECT_EQ(Clock(), "00:15");
    RunFrames(740, 0.02f);  // 14.82 s
    EXPECT_EQ(Clock(), "00:01");
    EXPECT_TRUE(Requests().empty());
    // 761 frames make 15.22 s, so 0.78 s of the 16 are left. The clock already reads zero, and the
    // battle is given up at that point, not a second later.
    RunFrames(20, 0.02f);
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_EQ(Requests(), std::vector<bool>{false});
    EXPECT_FALSE(Windows().IsWindowVisible("CombatFalse"));
}

TEST_F(CombatFalseTest, WhatTheReliveCosts)
{
    // The cases sit on both sides of the price: 49 diamonds are refused and 50 accepted, while a
    // single stone is enough with no diamonds.
    struct Case {
        int Diamonds, Stones;
        bool Sent;
        bool StoneShown;
    };
    for (const Case& c : {Case{49, 0, false, false}, Case{50, 0, true, false}, Case{0, 1, true, true}}) {
        // The trace number tells the cases apart: 490, 500 and 1.
        SCOPED_TRACE(c.Diamonds * 10 + c.Stones);
        Enter(c.Diamonds, c.Stones);
        Die();
        // Just one of the two prices is on show: the stone when the role has one, otherwise the
        // diamonds.
        EXPECT_EQ(m_Window->m_ReliveStoneNum.Resolve(*m_Window)->GetGameObject().ActiveSelf(), c.StoneShown);
        EXPECT_EQ(m_Window->m_DiamondNum.Resolve(*m_Window)->GetGameObject().ActiveSelf(), !c.StoneShown);
        EXPECT_EQ(m_Window->stoneCount.Resolve(*m_Window)->Text(), std::to_string(c.Stones));
        // Cleared after the death, so that what follows counts the events of HeroRelive alone.
        Recorder().Clear();
        m_Window->HeroRelive();
        EXPECT_EQ(Requests(), c.Sent ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(Hints(), c.Sent ? std::vector<bool>{true} : std::vector<bool>{});
        const auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
        // Fatal, because front() below needs the one dialog to exist.
        ASSERT_EQ(dialogs.size(), c.Sent ? 0u : 1u);
        if (!c.Sent) {
            EXPECT_EQ(dialogs.front()->Arg<std::string>(0), "Not enough diamonds");
            EXPECT_EQ(dialogs.front()->Arg<std::string>(1), "OK");
        }
        // Closes the window in the refused case too, so the next case's death opens it anew.
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeOnRoleRelive);
        EXPECT_FALSE(Windows().IsWindowVisible("CombatFalse"));
        // The role is dropped so that the next case starts from its own diamonds and stones.
        LobbyClient::Instance().Reset();
    }
}

TEST_F(CombatFalseTest, OneReliveRequestAtATimeWhileTheCountDownStartsAgain)
{
    Enter(100, 0);
    Die();
    RunFrames(300, 0.02f);  // 6 s: 10 s left
    EXPECT_EQ(Clock(), "00:10");
    Recorder().Clear();
    m_Window->HeroRelive();
    // The second tap comes before any answer and must not send, or charge for, another relive.
    m_Window->HeroRelive();
    EXPECT_EQ(Requests(), std::vector<bool>{true});
    EXPECT_FALSE(ReliveEnabled());
    // The count-down runs again from 16 s while the answer is awaited.
    RunFrames(1, 0.02f);
    EXPECT_EQ(Clock(), "00:15");
    // Without the restart the 10 s left at the tap would be used up by now, so the clock would not
    // read 5. From 16 s, 501 frames leave 5.98 s.
    RunFrames(500, 0.02f);  // 10.02 s
    EXPECT_EQ(Clock(), "00:05");
    EXPECT_TRUE(Windows().IsWindowVisible("CombatFalse"));
    EXPECT_EQ(Requests(), std::vector<bool>{true});
    // No answer before zero: the battle is given up and the hint goes.
    RunFrames(300, 0.02f);
    // 801 frames since the request are 16.02 s, past the whole restarted count-down.
    EXPECT_EQ(Requests(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(Windows().IsWindowVisible("CombatFalse"));
    EXPECT_EQ(Hints(), (std::vector<bool>{true, false}));
    // Giving up also ends the wait for the answer; otherwise the button would stay dead at the
    // next death.
    EXPECT_TRUE(ReliveEnabled());
}

TEST_F(CombatFalseTest, ARelivedCharactersNextDeathResumesTheCountDown)
{
    Enter(100, 0);
    Die();
    RunFrames(100, 0.02f);  // 2 s
    Recorder().Clear();
    m_Window->HeroRelive();
    RunFrames(100, 0.02f);  // answered 2 s after the request
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeOnRoleRelive);
    EXPECT_FALSE(Windows().IsWindowVisible("CombatFalse"));
    EXPECT_EQ(Hints(), (std::vector<bool>{true, false}));
    // Hiding pauses the count-down without ending it, which is what lets the next death resume it.
    EXPECT_TRUE(m_Window->IsRunning());
    RunFrames(100, 0.02f);  // hidden: the count-down stops
    Die();
    EXPECT_TRUE(ReliveEnabled());
    RunFrames(1, 0.02f);
    // The request restarted the clock at 16 s, 2 s ran until the answer, and one frame has run
    // since: 13.98 s. Counting the hidden 2 s would read 11, and a fresh start 15.
    EXPECT_EQ(Clock(), "00:13");
    m_Window->HeroRelive();
    // The second request goes out because the answer to the first one ended its wait.
    EXPECT_EQ(Requests(), (std::vector<bool>{true, true}));
}

TEST_F(CombatFalseTest, AMultiPlayerDeathWaitsForTheButton)
{
    Enter(100, 0);
    Die(true);
    EXPECT_EQ(m_Window->m_DescLabel.Resolve(*m_Window)->Text(), "Wait for the team");
    // A multi-player death counts from 11 s, so one frame later 10.98 s reads 10.
    EXPECT_FLOAT_EQ(m_Window->CountDownLength(), 11.0f);
    EXPECT_FALSE(ReliveEnabled());
    RunFrames(1, 0.02f);
    EXPECT_EQ(Clock(), "00:10");
    // 561 frames are 11.22 s. Here the end of the count-down frees the button and gives nothing
    // up, so the window stays and no request is sent.
    RunFrames(560, 0.02f);
    EXPECT_TRUE(ReliveEnabled());
    EXPECT_TRUE(Windows().IsWindowVisible("CombatFalse"));
    EXPECT_TRUE(Requests().empty());
    // Revived by the room: the closing hides the hint; a later death keeps
    // the multi-player length.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeOnRoleRelive);
    // There is no true before it, as no relive was asked for; the closing takes the hint down
    // regardless.
    EXPECT_EQ(Hints(), std::vector<bool>{false});
    // Published on the single-player topic, yet the window stays in the mode the first death set.
    Die();
    EXPECT_FLOAT_EQ(m_Window->CountDownLength(), 11.0f);
    EXPECT_TRUE(m_Window->IsInMpve());
}

TEST_F(CombatFalseTest, EveryPathTheCodeLooksUpExists)
{
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // entries that were returned.
    EXPECT_EQ(CheckWindowTemplate<CombatFalse>("UI/Stage/CombatFalse"), std::vector<std::string>{});
}

}
}
