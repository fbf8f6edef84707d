// The corps tavern: the tavern window's countdown and state by result, its
// receipts however often shown, its delayed close; the experience panel's
// people, experience and multiplier, its leave question and the question
// when the tavern closes; the timer display moved down once it exists; the
// experience shop's rows; and the templates.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Interfaces/IWorldViews.h"
#include "Common/DataTable/Corps/CorpsTavernConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIAnchor.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIWidget.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/corps/NewCorpsTavernManager.h"
#include "frontend/corps/TavernExpShopItem.h"
#include "frontend/corps/TavernExpShopUI.h"
#include "frontend/corps/TavernExpShowUI.h"
#include "frontend/pvp/PVPTime.h"
#include "frontend/pvp/PvpComponents.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

// Loads the two tavern windows from table rows, publishes results on the gfx channel as the logic
// side would, and reads back labels, depths and recorded events. The fixture loads both windows
// hidden before a test body runs, and Open then shows one and runs the frame in which its requests
// go out. RunFrames moves time on, by 0.016 s a frame unless a test gives another step, and the
// expected clock texts follow from that. The head count comes from a wired world view and the
// experience from a static on QORUiRoot.
constexpr const char* c_TavernRows = "3353\tTavern\tUI/Corps/Tavern\t\t\t\t\t\t\t\t-1\t\t\n"
                                     "3354\tTavernExpShowUI\tUI/Corps/TavernExpShowUI\t\t\t\t\t\t\t\t-1\t\t\n";

// Answers the head count with whatever a test puts in Count and leaves the rest to the null base.
class CountedViews final : public NullWorldViews {
public:
    std::int32_t UserViewCount() override { return Count; }
    std::int32_t Count = 0;
};

class CorpsTavernTest : public ToolkitFixture {
protected:
    // The tables are emptied before the texts and window rows go in, since a later reset would
    // wipe them, and the components are registered before the windows that carry them are loaded.
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterCorpsComponents();
        ResetAllDataTables();
        std::istringstream texts("Id\tString\n1746\tLeave?\n1747\tClosed\n4\tYes\n9\tNo\n");
        StrDictionaryProvider::Instance().Load(&texts);
        UseRows(c_TavernRows);
        // Loaded hidden, as a scene loads its windows.
        for (const char* name : {"Tavern", "TavernExpShowUI"})
            Windows().TryGetWindowGameObject(name);
        // The environment gets the address of a fixture member, so TearDown has to unwire it
        // before the fixture is destroyed.
        Environment::Instance().WorldViews.Wire(&m_Views);
        // A static outlives the fixture, so it is zeroed on both sides of a test.
        QORUiRoot::TotalTavernExp = 0;
    }
    void TearDown() override
    {
        Environment::Instance().WorldViews.Unwire();
        QORUiRoot::TotalTavernExp = 0;
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // Gives null when the window is not found or does not carry W, so callers assert on the result
    // before using it.
    template <class W>
    W* Open(const char* name)
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(name);
        Windows().ShowWindowByName(name);
        // The requests of a showing go in its first frame.
        RunFrames(1);
        return object ? object->GetComponent<W>() : nullptr;
    }
    static std::string Printed(WindowBase& window, const std::string& path)
    {
        Engine::Transform* found = window.GetGameObject().GetTransform().Find(path);
        Ui::UILabel* label = found ? found->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->PrintedText() : "<none>";
    }
    // The tavern's state is read from depth: 16 for the mark that applies, -1 for the other. The
    // path has to name an object with a widget.
    static int Depth(WindowBase& window, const std::string& path)
    {
        return window.GetGameObject().GetTransform().Find(path)->GetGameObject().GetComponent<Ui::UIWidget>()->Depth();
    }
    static void Click(WindowBase& window, const std::string& path)
    {
        window.GetGameObject().GetTransform().Find(path)->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
    }
    GfxEventChannel& Channel() { return GfxSystem::Instance().EventChannelForGfx(); }
    // The time is in seconds. Both windows listen to this topic: the tavern for its clock and
    // marks, the panel for the news that the tavern closed.
    void Tavern(std::int32_t time, std::int32_t count, bool open)
    {
        Channel().Publish(GfxTopics::GeRequestCorpsTavernResult, time, count, open);
    }
    CountedViews m_Views;
};

// First is the clock one frame after the result and SecondLater the clock after 63 more, about
// 1.02 s in all. OpenAfter differs from Open only where the time runs out within that span.
struct TavernCase {
    const char* Name;
    std::int32_t Time;
    std::int32_t Count;
    bool Open;
    const char* First;
    const char* SecondLater;
    bool OpenAfter;
};

TEST_F(CorpsTavernTest, TheTavernCountsItsTimeDownWhileOpen)
{
    // The cases share one window, and the last leans on the one before: running out leaves dashes
    // on the clock, and a closed result of 600 s must not replace them. 120 s checks the step
    // across a minute.
    const TavernCase cases[] = {
        {"125 s, 7 members", 125, 7, true, "02 : 05", "02 : 04", true},
        {"120 s", 120, 3, true, "02 : 00", "01 : 59", true},
        {"0 s: then closed", 0, 0, true, "00 : 00", "-- : --", false},
        {"closed: the label keeps its text", 600, 5, false, "-- : --", "-- : --", false},
    };
    auto* tavern = Open<NewCorpsTavernManager>(NewCorpsTavernManager::c_WindowName);
    ASSERT_NE(tavern, nullptr);
    for (const TavernCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Tavern(c.Time, c.Count, c.Open);
        // The count and the marks are checked before a frame runs, so they have to change with the
        // result itself.
        EXPECT_EQ(Printed(*tavern, "PeopleNumber"), std::to_string(c.Count));
        EXPECT_EQ(Depth(*tavern, "Opening"), c.Open ? 16 : -1);
        EXPECT_EQ(Depth(*tavern, "Closing"), c.Open ? -1 : 16);
        RunFrames(1);
        EXPECT_EQ(Printed(*tavern, "Timer"), c.First);
        RunFrames(63);
        EXPECT_EQ(Printed(*tavern, "Timer"), c.SecondLater);
        EXPECT_EQ(tavern->IsOpen(), c.OpenAfter);
        if (!c.OpenAfter) {
            EXPECT_EQ(Depth(*tavern, "Opening"), -1);
            EXPECT_EQ(Depth(*tavern, "Closing"), 16);
        }
    }
}

TEST_F(CorpsTavernTest, TenShowingsHoldOneReceiptAndAskEachTime)
{
    Recorder().Clear();
    NewCorpsTavernManager* tavern = nullptr;
    // Each pass runs two frames with the window shown, yet may ask only once: ten passes and the
    // showing after them make the 11 requests below.
    for (int i = 0; i < 10; ++i) {
        tavern = Open<NewCorpsTavernManager>(NewCorpsTavernManager::c_WindowName);
        ASSERT_NE(tavern, nullptr);
        RunFrames(1);
        Windows().HideWindowByName(NewCorpsTavernManager::c_WindowName);
    }
    tavern = Open<NewCorpsTavernManager>(NewCorpsTavernManager::c_WindowName);
    RunFrames(1);
    EXPECT_EQ(tavern->ReceiptCount(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestCorpsTavern).size(), 11u);
    // A result heard once, however often the window was shown.
    Tavern(61, 2, true);
    // 61 s splits into 1 minute and 1 second; no frame has run since the result, so nothing is
    // counted off yet.
    EXPECT_EQ(tavern->Minute(), 1);
    EXPECT_EQ(tavern->Second(), 1);

    Channel().Publish(GfxTopics::GeUiUnsubscribe);
    EXPECT_EQ(tavern->ReceiptCount(), 0u);
    Tavern(600, 2, false);
    EXPECT_TRUE(tavern->IsOpen()) << "no longer heard";
}

TEST_F(CorpsTavernTest, ClosingHidesTheWindowAThirdOfASecondLater)
{
    auto* tavern = Open<NewCorpsTavernManager>(NewCorpsTavernManager::c_WindowName);
    ASSERT_NE(tavern, nullptr);
    RunFrames(1);
    Click(*tavern, "Close");
    RunFrames(10);
    EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsTavernManager::c_WindowName)) << "0.16 s";
    RunFrames(10);
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsTavernManager::c_WindowName)) << "0.32 s";
    // Shown again, it stays.
    Open<NewCorpsTavernManager>(NewCorpsTavernManager::c_WindowName);
    // 30 frames are 0.48 s, longer than the delay, so a close still pending from the first showing
    // would have hidden the window by now.
    RunFrames(30);
    EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsTavernManager::c_WindowName));
}

// Thresholds and Rates are parallel lists, the rates in hundredths. With 2,5,10 and 110,150,200, 7
// people pass 2 and 5 but not 10, which picks 150, shown as 1.5.
struct RateCase {
    const char* Thresholds;
    const char* Rates;
    int People;
    const char* Shown;
};

TEST_F(CorpsTavernTest, ThePanelShowsPeopleExperienceAndTheMultiplierForThem)
{
    // Below the first threshold the multiplier is 1. With 5,2 the 3 people reach the 2 but not the
    // 5 ahead of it, and still get 1: an entry behind an unreached one does not count.
    const RateCase cases[] = {
        {"2,5,10", "110,150,200", 1, "1"},  {"2,5,10", "110,150,200", 2, "1.1"}, {"2,5,10", "110,150,200", 7, "1.5"},
        {"2,5,10", "110,150,200", 12, "2"}, {"5,2", "150,110", 3, "1"},          {"2", "225", 4, "2.25"},
    };
    auto* panel = Open<TavernExpShowUI>("TavernExpShowUI");
    ASSERT_NE(panel, nullptr);
    for (const RateCase& c : cases) {
        SCOPED_TRACE(std::string(c.Thresholds) + " at " + std::to_string(c.People));
        // Each case loads its row under the same id 1, so the row before it is cleared first.
        ResetAllDataTables();
        std::istringstream rows(std::string("Id\tMemberCountList\tExpRateList\n1\t") + c.Thresholds + "\t" + c.Rates +
                                "\n");
        CorpsTavernConfigProvider::Instance().Load(&rows);
        m_Views.Count = c.People;
        QORUiRoot::TotalTavernExp = 10 * c.People;
        // No event announces the new values; the panel picks them up in its frame update.
        RunFrames(1);
        EXPECT_EQ(Printed(*panel, "PeopleNumber"), std::to_string(c.People));
        EXPECT_EQ(Printed(*panel, "AllExp"), std::to_string(10 * c.People));
        EXPECT_EQ(Printed(*panel, "Bei"), c.Shown);
    }
    // Trailing zeros are dropped, a zero before a last digit stays, and a whole rate loses its
    // point too.
    EXPECT_EQ(TavernExpShowUI::RateText(225), "2.25");
    EXPECT_EQ(TavernExpShowUI::RateText(150), "1.5");
    EXPECT_EQ(TavernExpShowUI::RateText(105), "1.05");
    EXPECT_EQ(TavernExpShowUI::RateText(100), "1");
}

TEST_F(CorpsTavernTest, LeavingIsAskedAndTheClosedTavernIsReportedOnce)
{
    auto* panel = Open<TavernExpShowUI>("TavernExpShowUI");
    ASSERT_NE(panel, nullptr);
    RunFrames(1);
    Recorder().Clear();
    Click(*panel, "Back");
    auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->Arg<std::string>(0), "Leave?");
    EXPECT_EQ(dialogs[0]->Arg<std::string>(2), "Yes");
    EXPECT_EQ(dialogs[0]->Arg<std::string>(3), "No");
    // Argument 4 is the callback that takes the number of the pressed button, so calling it plays
    // the player's answer.
    auto answer = dialogs[0]->Arg<MyAction<std::int32_t>>(4);
    answer(2);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeQuitBattle).empty()) << "button 2 does nothing";
    answer(1);
    const auto quits = Recorder().Of(LogicTopics::GeQuitBattle);
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_FALSE(quits[0]->Arg<bool>(0)) << "not a multi-player scene";

    Recorder().Clear();
    Tavern(100, 3, true);
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeShowDialog).empty());
    // Repeated closed results must not stack dialogs: one of the three raises the message.
    for (int i = 0; i < 3; ++i)
        Tavern(0, 0, false);
    dialogs = Recorder().Of(GfxTopics::GeShowDialog);
    ASSERT_EQ(dialogs.size(), 1u) << "once";
    EXPECT_EQ(dialogs[0]->Arg<std::string>(0), "Closed");
    EXPECT_FALSE(dialogs[0]->Args.at(3).has_value()) << "one button";

    Windows().HideWindowByName("TavernExpShowUI");
    // Made in the set-up and kept; their handlers skip a hidden window.
    EXPECT_EQ(panel->ReceiptCount(), 1u);
}

TEST_F(CorpsTavernTest, TheTimerDisplayIsLookedForOnceASecondAndMovedDownOnce)
{
    RegisterPvpComponents();
    // The tavern rows end in a line break, so the timer's row can be appended to them directly.
    UseRows(std::string(c_TavernRows) + "23\tPVPTime\tUI/Pvp/PVPTime\t\t0\t\t20\t\t\t\t-1\t\t\n");
    auto* panel = Open<TavernExpShowUI>("TavernExpShowUI");
    ASSERT_NE(panel, nullptr);
    // No timer display for 2.5 s: the panel keeps looking, once a second.
    RunFrames(10, 0.25f);
    // Loaded but not shown: that is enough for the panel to find it at its next look.
    Engine::GameObject* timer = Windows().TryGetWindowGameObject("PVPTime");
    ASSERT_NE(timer, nullptr);
    auto* anchor = timer->GetComponent<Ui::UIAnchor>();
    ASSERT_NE(anchor, nullptr) << "the template anchors the display";
    EXPECT_EQ(anchor->GetSide(), Ui::UIAnchor::Side::TopRight);
    EXPECT_FLOAT_EQ(anchor->PixelOffset().y, -20.0f);
    EXPECT_FLOAT_EQ(anchor->RelativeOffset().y, 0.0f);
    // The next look is at 3 s: not before it.
    RunFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(anchor->RelativeOffset().y, 0.0f);
    RunFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(anchor->RelativeOffset().y, -0.3f);
    // Moved once: a later change of the offset stays.
    anchor->SetRelativeOffset({0.0f, 0.1f});
    // 8 frames of 0.25 s are 2 s, time for two more looks, and a panel still moving the display
    // would set the offset back to -0.3.
    RunFrames(8, 0.25f);
    EXPECT_FLOAT_EQ(anchor->RelativeOffset().y, 0.1f);
}

TEST_F(CorpsTavernTest, TheShopMakesSixRowsOnceAndTheTemplatesHoldEveryPath)
{
    auto* panel = Open<TavernExpShowUI>("TavernExpShowUI");
    ASSERT_NE(panel, nullptr);
    RunFrames(1);
    // The shop has no window of its own: it is the panel's ExpShop child, and its table is filled
    // once the panel is shown.
    Engine::Transform* table = panel->GetGameObject().GetTransform().Find("ExpShop/Table");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->ChildCount(), 6);
    for (int i = 0; i < 6; ++i) {
        auto* row = table->GetChild(i)->GetGameObject().GetComponent<TavernExpShopItem>();
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->Multiplier(), 1.1f);
        EXPECT_EQ(row->Price(), 40);
        EXPECT_EQ(Printed(*row, "Bei"), "1.1");
        EXPECT_EQ(Printed(*row, "Diamond"), "40");
    }
    // Hiding keeps the window's objects, so the table pointer still holds afterwards and would
    // count 12 if the shop made its rows again.
    Windows().HideWindowByName("TavernExpShowUI");
    Open<TavernExpShowUI>("TavernExpShowUI");
    RunFrames(1);
    EXPECT_EQ(table->ChildCount(), 6) << "made once";

    EXPECT_TRUE(CheckWindowTemplate<NewCorpsTavernManager>("UI/Corps/Tavern").empty());
    EXPECT_TRUE(CheckWindowTemplate<TavernExpShowUI>("UI/Corps/TavernExpShowUI").empty());
    EXPECT_TRUE(CheckWindowTemplate<TavernExpShopUI>("UI/Corps/TavernExpShowUI", "ExpShop").empty());
    EXPECT_TRUE(CheckWindowTemplate<TavernExpShopItem>(TavernExpShopUI::c_RowPath).empty());
}

}
}
