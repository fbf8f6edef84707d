// The magic research and altar windows: the templates; research slots and
// their progress (bad texts ignored, a maximum of 0 never NaN); the power
// labels, the gauge and the learn counts (a book of cost 0 counts 0 and
// cannot be learnt); what a learnt book shows and asks; a subscription and
// a question per showing; the altar's costs, blessings left and bar, a
// blessing's count-down and the map's refresh, and the property panel.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "CorpsWindowsSupport.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Corps/CorpsMagicConfigProvider.h"
#include "Common/DataTable/Corps/CorpsMagicResearchConfigProvider.h"
#include "Common/DataTable/Corps/GodAsylumConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/corps/NewCorpsAltarManager.h"
#include "frontend/corps/NewCorpsMagicManager.h"
#include "frontend/corps/NewCorpsMapManager.h"
#include "frontend/hallui/UIGetNewItems.h"

namespace FrontendTests {
namespace {

// The map is listed because the altar test checks its refresh, and GetNewItems because a learnt
// book opens it. That last one uses a plain fixture template: the tests only ask whether it is
// visible.
constexpr const char* c_MagicRows = "3305\tNewCorpsMapUI\tUI/Corps/NewCorpsMapUI\t\t\t\t\t\t\t\t0\t1\t\n"
                                    "3308\tNewCorpsMagicUI\tUI/Corps/NewCorpsMagicUI\t\t\t\t\t\t\t\t0\t1\t\n"
                                    "3309\tNewCorpsAltarUI\tUI/Corps/NewCorpsAltarUI\t\t\t\t\t\t\t\t0\t1\t\n"
                                    "9001\tGetNewItems\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t\n";

// An arbitrary guid put into the role; the altar test expects to find it in the altar request.
constexpr std::uint64_t c_MagicCorps = 71;

// Unlike the join window's fixture, this one opens nothing: each test opens its own windows, and
// so decides what is recorded before and after the opening.
class CorpsMagicAltarTest : public CorpsWindowsFixture {
protected:
    void SetUp() override
    {
        CorpsWindowsFixture::SetUp();
        // The {0} texts are filled with a number, so "Left {0}" with 3 prints "Left 3". String
        // 1733 is put after an award's level, as in "3级".
        LoadTable(StrDictionaryProvider::Instance(), "Id\tString\n1740\tAward {0}\n1730\tLeft {0}\n1731\tExp +{0}\n"
                                                     "1732\tRep +{0}\n1733\t级\n4103\tE103\n");
        // Two research types with different powers, 10 and 30, so a slot that read the wrong row
        // would show it. The second description carries a colour tag.
        LoadTable(CorpsMagicResearchConfigProvider::Instance(),
                  "Type\tLevel\tDesc\tResearchPower\tArgNum\tArg0\n1\t1\tGive money\t10\t0\t\n"
                  "2\t1\tGive [ff0000]gems\t30\t0\t\n");
        // At level 1 only the low book has an id and a cost; the other two are 0. Level 2 offers
        // all three, with ids 1, 2 and 3 at 100, 200 and 300.
        LoadTable(CorpsMagicConfigProvider::Instance(),
                  "Level\tResearchTotalLimit\tResearchDailyLimit\tLowMagicBookId\tLowMagicBookCost\tMiddleMagicBookId\t"
                  "MiddleMagicBookCost\tHighMagicBookId\tHighMagicBookCost\n"
                  "1\t1000\t100\t1\t100\t0\t0\t0\t0\n"
                  "2\t1000\t100\t1\t100\t2\t200\t3\t300\n");
        // The level-up costs, 2000 and 3000, are what the altar's experience bar is measured
        // against at corps levels 1 and 2.
        LoadTable(CorpsLevelConfigProvider::Instance(), "Id\tLevel\tLevelupCost\tCapacity\tViceChiefNum\tMagic\tAltar\t"
                                                        "Train\tShop\n1\t1\t2000\t20\t1\t1\t1\t1\t1\n"
                                                        "2\t2\t3000\t20\t1\t1\t1\t1\t1\n");
        // Each list holds one value per god, in the order Aishen, Zhanshen, Tianshen. The first
        // god costs money and the other two cost bound diamonds, so every god has one cost that
        // isn't 0.
        LoadTable(GodAsylumConfigProvider::Instance(), "Id\tAsylumCount\tCostMoney\tCostBindDiamond\tCorpsExp\tPopularity\n"
                                                       "1\t5\t1000,0,0\t0,20,50\t10,30,80\t5,15,40\n");
        UseRows(c_MagicRows);
        EnterCorps(2, 500);
    }
    // Puts the role into a corps of level 1. SetUp calls it with magic level 2 and 500 experience;
    // the learn counts test calls it again to change the magic level under an open window.
    static void EnterCorps(int magicLevel, int experience)
    {
        EditRole([&](RoleInfo& role) {
            role.m_Reputation = 9;
            role.Social().m_Corps.Guid = c_MagicCorps;
            role.Social().m_Corps.Level = 1;
            role.Social().m_Corps.MagicLevel = magicLevel;
            role.Social().m_Corps.AltarLevel = 2;
            role.Social().m_Corps.Experience = experience;
            role.Social().m_Corps.MyContribution = 4;
        });
    }
    // Reads the value of a bar, from 0 to 1; the path must lead to an object that carries a
    // progress bar.
    static float BarAt(Engine::GameObject& root, const std::string& path)
    {
        return At(root, path)->GetComponent<Ui::UIProgressBar>()->Value();
    }
};

TEST_F(CorpsMagicAltarTest, TemplatesHoldEveryPathTheWindowsLookUp)
{
    EXPECT_EQ(CheckWindowTemplate<NewCorpsMagicManager>("UI/Corps/NewCorpsMagicUI"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<NewCorpsAltarManager>("UI/Corps/NewCorpsAltarUI"), std::vector<std::string>());
    Engine::GameObject* magic = LoadTemplate("UI/Corps/NewCorpsMagicUI");
    ASSERT_NE(magic, nullptr);
    // The first reward slot is checked for all its children. Progress is drawn twice, on the slot
    // and in its detail panel, so both bars and both labels must exist.
    for (const char* child : {"Energy", "Detail/Description", "Detail/Award", "ProgressBar", "ProgressBar/Label",
                              "Detail/ProgressBar", "Detail/ProgressBar/Label"})
        EXPECT_NE(At(*magic, std::string("Rewards/1/") + child), nullptr) << child;
    for (const char* book : {"Low", "Middle", "High"})
        for (const char* child : {"Cost", "Count", "Learn"})
            EXPECT_NE(At(*magic, std::string("Books/") + book + "/" + child), nullptr) << book << child;
    Engine::GameObject* altar = LoadTemplate("UI/Corps/NewCorpsAltarUI");
    ASSERT_NE(altar, nullptr);
    for (const char* god : {"Aishen", "Zhanshen", "Tianshen"})
        for (const char* child : {"Exp", "Reputation", "Cost"})
            EXPECT_NE(At(*altar, std::string("Gods/") + god + "/" + child), nullptr) << god << child;
    // The panel has six award places, more than the altar test sends data for.
    for (int n = 1; n <= 6; ++n)
        for (const char* child : {"property", "Lock", "Icon/Level"})
            EXPECT_NE(At(*altar, "Property/Award" + std::to_string(n) + "/" + child), nullptr) << n << child;
}

TEST_F(CorpsMagicAltarTest, ResearchProgressAndLearnCounts)
{
    // Cleared before the opening, so that the one power request counted below is the opening's
    // own.
    Recorder().Clear();
    NewCorpsMagicManager* magic = Open<NewCorpsMagicManager>(NewCorpsMagicManager::c_WindowName);
    ASSERT_NE(magic, nullptr);
    Engine::GameObject& root = magic->GetGameObject();
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestMagicPower).size(), 1u);
    EXPECT_EQ(Printed(root, "Rewards/1/Energy"), "+10");
    // The tag is consumed here and only the words are printed, whereas the join window's rows
    // print player-written tags as text.
    EXPECT_EQ(Printed(root, "Rewards/2/Detail/Description"), "Give gems");
    EXPECT_EQ(Printed(root, "Rewards/2/Detail/Award"), "Award 30");

    // One progress event and what slot 2 must show after it, whether the event was accepted or
    // not.
    struct Progress {
        std::int32_t Type;
        const char* Text;
        float Bar;
        const char* Label;
    };
    // The order matters: the first entry sets 0.3, and the five after it must leave that value,
    // since they hold letters, no slash, a negative number or a type without a slot. A maximum of
    // 0 gives an empty bar for 0 and a full one for 4. "7/10/x" uses its first two numbers, 0.7,
    // while the label repeats the whole text.
    const Progress progress[] = {
        {2, "3/10", 0.3F, "3/10"},   {2, "abc/10", 0.3F, "3/10"}, {2, "5", 0.3F, "3/10"},
        {2, "-1/10", 0.3F, "3/10"},  {9, "1/10", 0.3F, "3/10"},   {0, "1/10", 0.3F, "3/10"},
        {2, "0/0", 0.0F, "0/0"},     {2, "4/0", 1.0F, "4/0"},     {2, "7/10/x", 0.7F, "7/10/x"},
    };
    for (const Progress& p : progress) {
        SCOPED_TRACE(p.Text);
        Push(GfxTopics::GeUpdateMagicReserachProcess, p.Type, std::string(p.Text));
        EXPECT_FLOAT_EQ(BarAt(root, "Rewards/2/ProgressBar"), p.Bar);
        EXPECT_FLOAT_EQ(BarAt(root, "Rewards/2/Detail/ProgressBar"), p.Bar);
        EXPECT_EQ(Printed(root, "Rewards/2/ProgressBar/Label"), p.Label);
        EXPECT_EQ(Printed(root, "Rewards/2/Detail/ProgressBar/Label"), p.Label);
    }
    // All the accepted events were for type 2, so slot 1 must still be empty.
    EXPECT_FLOAT_EQ(BarAt(root, "Rewards/1/ProgressBar"), 0.0F);

    // The expected counts and costs of the Low, Middle and High books joined by spaces, then one y
    // or n per book for its learn button.
    struct Counts {
        int MagicLevel;
        const char* Counts;
        const char* Costs;
        const char* Learnable;
    };
    // Level 1 offers only the low book: the others count 0 and are disabled.
    const Counts counts[] = {{2, "2 1 0", "100 200 300", "yyy"}, {1, "2 0 0", "100 0 0", "ynn"}};
    for (const Counts& c : counts) {
        SCOPED_TRACE(c.MagicLevel);
        // The magic level is changed before the power result is pushed, because the books are
        // expected to match the new level once that result has been handled.
        EnterCorps(c.MagicLevel, 0);
        // Today's power and its daily limit come first, then the total and its limit. The learn
        // counts use the 250 of the total, not the 40 of today.
        Push(GfxTopics::GeMagicReserachPowerResult, 40, 100, 250, 1000);
        EXPECT_EQ(Printed(root, "Power/Today"), "40/100");
        EXPECT_EQ(Printed(root, "Power/Total"), "250/1000");
        // The gauge shows the day's share, 40 of 100, and not the 250 of 1000.
        EXPECT_FLOAT_EQ(At(root, "Power/Energy")->GetComponent<Ui::UITexture>()->FillAmount(), 0.4F);
        // Collecting the three books into one string lets a single comparison cover them, and a
        // failure prints all three side by side.
        std::string shownCounts, shownCosts, learnable;
        for (const char* book : {"Low", "Middle", "High"}) {
            shownCounts += (shownCounts.empty() ? "" : " ") + Printed(root, std::string("Books/") + book + "/Count");
            shownCosts += (shownCosts.empty() ? "" : " ") + Printed(root, std::string("Books/") + book + "/Cost");
            learnable += At(root, std::string("Books/") + book + "/Learn")->GetComponent<Ui::UIButton>()->IsEnabled()
                             ? "y"
                             : "n";
        }
        EXPECT_EQ(shownCounts, c.Counts);
        EXPECT_EQ(shownCosts, c.Costs);
        EXPECT_EQ(learnable, c.Learnable);
    }
}

TEST_F(CorpsMagicAltarTest, BooksAskTheLobbyAndEachShowingSubscribesAndAsksOnce)
{
    NewCorpsMagicManager* magic = Open<NewCorpsMagicManager>(NewCorpsMagicManager::c_WindowName);
    ASSERT_NE(magic, nullptr);
    Engine::GameObject& root = magic->GetGameObject();
    Recorder().Clear();
    Click(root, "Books/High/Learn");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeGetMagicResearchReward).size(), 1u);
    // At magic level 2 the High book's id is 3, and that is the number sent.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeGetMagicResearchReward)[0]->Arg<std::int32_t>(0), 3);

    // A failure only gives the tip looked up at 4100 + 3: no item window opens, and the power
    // isn't asked for again.
    CorpsMagicLearnResult failed;
    failed.result = 3;
    Push(GfxTopics::GeMagicReserachRewardResult, failed);
    EXPECT_EQ(Tips(), std::vector<std::string>{"E103"});
    EXPECT_FALSE(Windows().IsWindowVisible(UIGetNewItems::c_WindowName));
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeRequestMagicPower).empty());
    // The result field is left at its default, which the window takes as success.
    CorpsMagicLearnResult learnt;
    // The two lists run in parallel: item 40101, two pieces.
    learnt.itemid = {40101};
    learnt.itemnum = {2};
    Push(GfxTopics::GeMagicReserachRewardResult, learnt);
    EXPECT_TRUE(Windows().IsWindowVisible(UIGetNewItems::c_WindowName));
    // Learning spends power, so the window asks for the new figures instead of working them out
    // itself.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestMagicPower).size(), 1u);

    // Two showings ask twice, and hold one set of receipts.
    Recorder().Clear();
    const std::size_t receipts = magic->ReceiptCount();
    Click(root, "Return");
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsMagicManager::c_WindowName));
    // Made in the set-up and kept; their handlers skip a hidden window.
    EXPECT_EQ(magic->ReceiptCount(), receipts);
    // Sent while the window is hidden: the total must not become 7/1000. The same event after the
    // reopening does change it, which shows that the subscription itself was still there.
    Push(GfxTopics::GeMagicReserachPowerResult, 1, 100, 7, 1000);
    EXPECT_NE(Printed(root, "Power/Total"), "7/1000");
    // Shown, hidden and shown again: two showings, hence two power requests, while the number of
    // receipts must not grow.
    Windows().ShowWindowByName(NewCorpsMagicManager::c_WindowName);
    Windows().HideWindowByName(NewCorpsMagicManager::c_WindowName);
    Windows().ShowWindowByName(NewCorpsMagicManager::c_WindowName);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestMagicPower).size(), 2u);
    EXPECT_EQ(magic->ReceiptCount(), receipts);
    Push(GfxTopics::GeMagicReserachPowerResult, 1, 100, 7, 1000);
    EXPECT_EQ(Printed(root, "Power/Total"), "7/1000");
}

TEST_F(CorpsMagicAltarTest, DetailPanelsOpenOneAtATime)
{
    NewCorpsMagicManager* magic = Open<NewCorpsMagicManager>(NewCorpsMagicManager::c_WindowName);
    ASSERT_NE(magic, nullptr);
    Engine::GameObject& root = magic->GetGameObject();
    RunFrames(1);
    Click(root, "Rewards/1");
    EXPECT_TRUE(Shown(root, "Rewards/1/Detail"));
    Click(root, "Rewards/2");
    // A panel opens at once, as the check right after the first click shows, but it needs some
    // frames to close; 30 are enough for that.
    RunFrames(30);
    EXPECT_FALSE(Shown(root, "Rewards/1/Detail"));
    EXPECT_TRUE(Shown(root, "Rewards/2/Detail"));
    // A click outside the slots closes the open panel without opening another.
    Click(root, "Background");
    RunFrames(30);
    EXPECT_FALSE(Shown(root, "Rewards/2/Detail"));
}

TEST_F(CorpsMagicAltarTest, AltarCostsBlessingsAndTheMapRefresh)
{
    // The map is opened first and stays open behind the altar, so that its refresh can be read at
    // the end. The clear below then drops the requests of its own opening.
    NewCorpsMapManager* map = Open<NewCorpsMapManager>(NewCorpsMapManager::c_WindowName);
    ASSERT_NE(map, nullptr);
    Recorder().Clear();
    NewCorpsAltarManager* altar = Open<NewCorpsAltarManager>(NewCorpsAltarManager::c_WindowName);
    ASSERT_NE(altar, nullptr);
    Engine::GameObject& root = altar->GetGameObject();
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestGodAsylumInfo).size(), 1u);
    ASSERT_EQ(Recorder().Of(LogicTopics::GeRequestAltarInfo).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestAltarInfo)[0]->Arg<std::uint64_t>(0), c_MagicCorps);
    // Already right before any answer has come: 500 is the role's corps experience and 2000 the
    // cost of level 1.
    EXPECT_EQ(Printed(root, "Info/ExpBar/Label"), "500/2000");

    // Two of five blessings are used, so three are left.
    Push(GfxTopics::GeRequestGodAsylumInfoResult, 2, 5, std::vector<std::int32_t>());
    EXPECT_EQ(Printed(root, "Info/TodayLeft"), "Left 3");
    EXPECT_EQ(Printed(root, "Gods/Aishen/Cost"), "1000");
    EXPECT_EQ(Printed(root, "Gods/Zhanshen/Cost"), "20");
    EXPECT_EQ(Printed(root, "Gods/Tianshen/Cost"), "50");
    // Tianshen takes the third value of its list, 80, and Zhanshen the second of its own, 15.
    EXPECT_EQ(Printed(root, "Gods/Tianshen/Exp"), "Exp +80");
    EXPECT_EQ(Printed(root, "Gods/Zhanshen/Reputation"), "Rep +15");
    EXPECT_FLOAT_EQ(BarAt(root, "Info/ExpBar"), 0.25F);
    EXPECT_EQ(Printed(root, "Info/ExpBar/Label"), "500/2000");
    EXPECT_EQ(Printed(root, "Info/MyReputation"), "9");

    Recorder().Clear();
    Click(root, "Gods/Zhanshen");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeGodAsylum).size(), 1u);
    // The blessing is sent as the god's position, counted from 1, so Zhanshen is 2.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeGodAsylum)[0]->Arg<std::int32_t>(0), 2);
    // A failure changes nothing; a success counts down without asking and
    // the map shows the corps' new levels.
    Push(GfxTopics::GeGodAsylumResult, 3, 0, 0, 20, 15, 1, 0, 0);
    EXPECT_EQ(Tips(), std::vector<std::string>{"E103"});
    EXPECT_EQ(Printed(root, "Info/TodayLeft"), "Left 3");
    // The role is updated before the result is pushed, because the window reads from it while
    // handling the result: the reputation of 24 is in no argument of the event.
    EditRole([](RoleInfo& role) {
        role.Social().m_Corps.Level = 2;
        role.Social().m_Corps.Experience = 30;
        role.m_Reputation = 24;
    });
    Push(GfxTopics::GeGodAsylumResult, 0, 0, 0, 20, 15, 2, 30, 34);
    // Counted down locally from 3; the check further down makes sure that no new question was sent
    // for it.
    EXPECT_EQ(Printed(root, "Info/TodayLeft"), "Left 2");
    EXPECT_EQ(Printed(root, "Info/CorpsLevel"), "2");
    // This is the last number of the event; the edit above left the role's own contribution at 4.
    EXPECT_EQ(Printed(root, "Info/MyExp"), "34");
    EXPECT_EQ(Printed(root, "Info/MyReputation"), "24");
    // 30 of 3000: the bar is now measured against the cost of level 2, not the 2000 of level 1.
    EXPECT_FLOAT_EQ(BarAt(root, "Info/ExpBar"), 0.01F);
    // The map got no event of its own from this test; the blessing's success must have made it
    // redraw.
    EXPECT_EQ(Printed(map->GetGameObject(), "Buildings/Base/Level"), "2");
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeRequestGodAsylumInfo).empty());

    // The property panel: opened awards hide their lock; only sent ones get a level.
    Push(GfxTopics::GeRequestAltarInfoResult, 0, 2,
         std::vector<AltarInfo>{AltarInfo{true, 3}, AltarInfo{false, 1}});
    EXPECT_FALSE(Shown(root, "Property/Award1/Lock"));
    EXPECT_EQ(Printed(root, "Property/Award1/Icon/Level"), "3级");
    EXPECT_TRUE(Shown(root, "Property/Award2/Lock"));
    EXPECT_EQ(Printed(root, "Property/Award3/Icon/Level"), "");

    // Return: the map refreshes, the subscriptions go, a new showing asks again.
    Click(root, "Return");
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsAltarManager::c_WindowName));
    // After Return the altar no longer listens, so the five blessings in this event must not show.
    // The magic window differs: it keeps its receipts while hidden.
    Push(GfxTopics::GeRequestGodAsylumInfoResult, 0, 5, std::vector<std::int32_t>());
    EXPECT_EQ(Printed(root, "Info/TodayLeft"), "Left 2");
    Recorder().Clear();
    Windows().ShowWindowByName(NewCorpsAltarManager::c_WindowName);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestGodAsylumInfo).size(), 1u);
    // The same event, now that the new showing has subscribed again: none of five used, so "Left
    // 5".
    Push(GfxTopics::GeRequestGodAsylumInfoResult, 0, 5, std::vector<std::int32_t>());
    EXPECT_EQ(Printed(root, "Info/TodayLeft"), "Left 5");
}

}
}
