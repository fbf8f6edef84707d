// The sweep: the introduction's sweep buttons, the rows listed one by one
// with their cells, the confirm, and every way the window stops waiting.
#include <gtest/gtest.h>

#include <fstream>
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
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "StageFixture.h"
#include "frontend/stages/UISceneIntroduce.h"
#include "frontend/stages/WipeoutAward.h"
#include "TestPaths.h"

namespace FrontendTests {
namespace {

// Fixture for the sweep window and the introduction that opens it. Start shows the window and
// sends the request, Answer or a failure message plays the server's part, and RunFrames moves the
// timed listing on. Tests enter a role first, then read the rows, the window's visibility and the
// recorded messages.
class WipeoutAwardTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        UseRows("3010\tSceneIntroduce\tUI/Stage/SceneIntroduce\t\t\t\t\t\t\t\t0\t1\t3\n"
                "3011\tWipeoutAward\tUI/Stage/WipeoutAward\t\t\t\t\t\t\t\t0\t1\t3\n"
                "91\tTiliBuy\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n");
        // The items come from the sample table on disk, unlike the other tables. The assertion
        // ends the set-up if the file cannot be opened, and GoogleTest then skips the test body.
        std::ifstream items(ClientSourcePath("/data/sample/Public/Item/ItemConfig.txt"));
        ASSERT_TRUE(items.good());
        ItemConfigProvider::Instance().Load(&items);
        // Row 900 titles the rows of a repeated sweep and 904 the row of a single one. The others
        // are the texts that the tip and dialog checks compare.
        std::istringstream dictionary("Id\tString\n4\tOK\n306\tNot enough stamina\n568\tNothing gained\n"
                                      "900\tSweep {0}\n904\tThe sweep\n4106\tNo tickets\n4100\tNothing to sweep\n");
        StrDictionaryProvider::Instance().Load(&dictionary);
        LoadStages({{1001, 1, 0}});
    }
    // Needs a role to have been entered, since CurrentRole() is dereferenced at once. The bag
    // takes ownership of the new item.
    static void GiveTickets(int count)
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->Bag().AddItemData(
            std::make_unique<ItemDataInfo>(ItemConfigProvider::GetSweepStageItemId(), 9, count));
    }
    WipeoutAward* Sweep()
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject("WipeoutAward");
        return object ? object->GetComponent<WipeoutAward>() : nullptr;
    }
    // Shows the sweep window and asks for a sweep of stage 1001.
    WipeoutAward* Start(int times = 1)
    {
        WipeoutAward* sweep = Sweep();
        Windows().ShowWindowByName("WipeoutAward");
        // EXPECT, not ASSERT, because GoogleTest's fatal assertions can only return from void
        // functions. Callers therefore assert on the returned pointer themselves.
        EXPECT_NE(sweep, nullptr);
        if (sweep)
            sweep->SendWipeOut(1001, times);
        return sweep;
    }
    // Stands in for the lobby's reply. ids and nums run in parallel, and the window lists one row
    // per entry, so their length decides the number of rows.
    static void Answer(int money, int exp, std::vector<std::int32_t> ids, std::vector<std::int32_t> nums)
    {
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeSyncWipeoutBackInfo, money, exp,
                                                           std::move(ids), std::move(nums));
    }
    static std::string Text(Engine::GameObject& row, const char* path)
    {
        Engine::Transform* node = row.GetTransform().Find(path);
        auto* label = node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // The x positions of the cells under "back", in child order. A row without that node gives an
    // empty list, the same as a row without cells.
    static std::vector<float> CellXs(Engine::GameObject& row)
    {
        std::vector<float> xs;
        Engine::Transform* back = row.GetTransform().Find("back");
        for (int i = 0; back && i < back->ChildCount(); ++i)
            xs.push_back(back->GetChild(i)->LocalPosition().x);
        return xs;
    }
    std::vector<std::string> RowTexts(WipeoutAward& sweep)
    {
        std::vector<std::string> texts;
        // Rows whose object no longer exists are skipped, so the result can be shorter than
        // Rows().
        for (const auto& row : sweep.Rows())
            if (Engine::GameObject* object = row.Get())
                texts.push_back(Text(*object, "TypeDescription"));
        return texts;
    }
};

TEST_F(WipeoutAwardTest, RowsComeOneByOneAndTheListCompletes)
{
    EnterRole({{1001, 3}});
    WipeoutAward* sweep = Start(3);
    ASSERT_NE(sweep, nullptr);
    // Three sweeps go out as one request that carries the count.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeSweepStage).size(), 1u);
    Answer(30, 5, {7, 8, 9}, {1, 2, 3});
    // Rows at 0, 0.4 and 0.8 s, the end 0.4 s after the last.
    EXPECT_EQ(RowTexts(*sweep), std::vector<std::string>{"Sweep 1"});
    RunFrames(26, 0.016f);  // 0.416 s
    EXPECT_EQ(RowTexts(*sweep), (std::vector<std::string>{"Sweep 1", "Sweep 2"}));
    sweep->OnclickButton();  // ignored while listing
    EXPECT_TRUE(Windows().IsWindowVisible("WipeoutAward"));
    RunFrames(25, 0.016f);  // 0.816 s
    EXPECT_EQ(RowTexts(*sweep), (std::vector<std::string>{"Sweep 1", "Sweep 2", "Sweep 3"}));
    EXPECT_TRUE(sweep->IsWipeing());
    // 74 frames in all make 1.184 s, just short of the end at 1.2 s; the two frames after this
    // check pass it.
    RunFrames(23, 0.016f);  // 1.184 s
    EXPECT_TRUE(sweep->IsWipeing());
    RunFrames(2, 0.016f);  // 1.216 s
    EXPECT_FALSE(sweep->IsWipeing());
    EXPECT_TRUE(sweep->button.Resolve(*sweep)->GetGameObject().ActiveSelf());
    // The same click that was ignored during the listing now closes the window and empties the row
    // list.
    sweep->OnclickButton();
    EXPECT_FALSE(Windows().IsWindowVisible("WipeoutAward"));
    EXPECT_TRUE(sweep->Rows().empty());
}

TEST_F(WipeoutAwardTest, ASingleSweepScrollsItsOneRowIntoView)
{
    EnterRole({{1001, 3}});
    WipeoutAward* sweep = Start();
    ASSERT_NE(sweep, nullptr);
    Answer(200, 0, {101}, {50});
    ASSERT_EQ(sweep->Rows().size(), 1u);
    Engine::GameObject& row = *sweep->Rows().front().Get();
    EXPECT_EQ(Text(row, "TypeDescription"), "The sweep");
    // The money shown is the 200 of the answer plus the 50 of item 101, which counts as money in
    // this total yet still gets a cell of its own.
    EXPECT_EQ(Text(row, "MoneyAward/money_value"), "250");
    EXPECT_EQ(Text(row, "ExpAward/exp_value"), "0");
    // Money 200 and item 101 × 50: two cells.
    EXPECT_EQ(CellXs(row), (std::vector<float>{60.0f, -60.0f}));
    // The grid's expected height is measured against the scroll view's own offset, so the check
    // holds wherever the template places the view.
    const float y = sweep->scrollView.Resolve(*sweep)->GetTransform().LocalPosition().y;
    Engine::Transform* grid = &sweep->grid.Resolve(*sweep)->GetTransform();
    EXPECT_FLOAT_EQ(grid->LocalPosition().y, -238.0f - y);
    // 1.28 s is enough for the grid to rise from -238 to 20 and for the listing to end.
    RunFrames(80, 0.016f);
    EXPECT_FLOAT_EQ(grid->LocalPosition().y, 20.0f - y);
    EXPECT_FALSE(sweep->IsWipeing());
}

TEST_F(WipeoutAwardTest, CellsOfARow)
{
    struct Case {
        int Money, Exp, Item, Count;
        std::vector<float> Xs;
        bool Tip;
    };
    // Money, experience and a known item make one cell each when they are not zero. With 5 money
    // and the unknown item 99999 only the money cell is left, and it sits in the centre. The tip
    // appears only when there is no cell at all.
    const Case cases[] = {
        {200, 10, 1001, 1, {0.0f, 170.0f, -170.0f}, false},  // money, exp and an item
        {0, 10, 0, 0, {0.0f}, false},
        {0, 0, 0, 0, {}, true},                              // nothing gained: the tip
        {5, 0, 99999, 2, {0.0f}, false},                     // an item the table lacks makes no cell
    };
    EnterRole({{1001, 3}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Money);
        WipeoutAward* sweep = Start();
        ASSERT_NE(sweep, nullptr);
        Answer(c.Money, c.Exp, {c.Item}, {c.Count});
        ASSERT_EQ(sweep->Rows().size(), 1u);
        Engine::GameObject& row = *sweep->Rows().front().Get();
        EXPECT_EQ(CellXs(row), c.Xs);
        EXPECT_EQ(row.GetTransform().Find("Sprite/tip")->GetGameObject().ActiveSelf(), c.Tip);
        // The listing has to finish first, as the button is ignored until then. The click then
        // clears the row, so the next case again finds exactly one.
        RunFrames(80, 0.016f);
        sweep->OnclickButton();
    }
    // Indexed by the number of cells, then by the cell; only the first n entries of a row count
    // and the rest is padding. Even counts stand 120 apart around the centre, as in -180, -60, 60,
    // 180, and three cells stand 170 apart.
    const int xs[][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {60, -60, 0, 0}, {0, 170, -170, 0}, {60, -60, 180, -180}};
    for (int n = 1; n <= 4; ++n)
        for (int i = 0; i < n; ++i)
            EXPECT_FLOAT_EQ(WipeoutAward::CellX(i, n), static_cast<float>(xs[n][i])) << n << " " << i;
}

TEST_F(WipeoutAwardTest, TheWindowNeverWaitsForEver)
{
    struct Case {
        const char* Ending;
        int Result;        // a refusal's code, or -1
        int SilentFrames;  // frames without any answer
        const char* Tip;
        bool Dialog;
    };
    // A refusal closes the window with a tip chosen by its code, while silence closes it with a
    // dialog and no tip.
    const Case cases[] = {
        {"refused", 6, 0, "No tickets", false},
        {"no ticket cost", 0, 0, "Nothing to sweep", false},
        {"silence", -1, 640, nullptr, true},
    };
    EnterRole({{1001, 3}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ending);
        WipeoutAward* sweep = Start();
        ASSERT_NE(sweep, nullptr);
        // Cleared after the request, so that only what the ending itself publishes is counted.
        Recorder().Clear();
        RunFrames(600, 0.016f);
        EXPECT_TRUE(Windows().IsWindowVisible("WipeoutAward")) << "9.6 s: still waiting";
        if (c.Result >= 0)
            GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeSweepStageFailed, c.Result);
        // 600 frames have already run. Silence gets the remaining 40 and reaches 10.24 s, so the
        // window gives up somewhere between 9.6 s and that; a refusal needs only one more frame.
        RunFrames(c.SilentFrames - 600 > 0 ? c.SilentFrames - 600 : 1, 0.016f);
        EXPECT_FALSE(Windows().IsWindowVisible("WipeoutAward"));
        const auto tips = Recorder().Of(GfxTopics::GeScreenTipAligned);
        ASSERT_EQ(tips.size(), c.Tip ? 1u : 0u);
        if (c.Tip) {
            EXPECT_EQ(tips.front()->Arg<std::string>(0), c.Tip);
        }
        const auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
        ASSERT_EQ(dialogs.size(), c.Dialog ? 1u : 0u);
        if (c.Dialog) {
            EXPECT_EQ(dialogs.front()->Arg<std::string>(0), "Nothing gained");
        }
    }
}

TEST_F(WipeoutAwardTest, AnEmptyAnswerShowsTheDialogAndCloses)
{
    EnterRole({{1001, 3}});
    WipeoutAward* sweep = Start();
    ASSERT_NE(sweep, nullptr);
    Recorder().Clear();
    // Money and experience alone make no row: without ids there is nothing to list, and the window
    // closes at once, with no frame run.
    Answer(10, 10, {}, {});
    EXPECT_FALSE(Windows().IsWindowVisible("WipeoutAward"));
    EXPECT_EQ(Recorder().Of(GfxTopics::GeShowDialog).size(), 1u);
}

TEST_F(WipeoutAwardTest, TheIntroductionsSweepButtons)
{
    struct Case {
        const char* Name;
        int Grade;
        int Tickets;
        int Stamina;
        bool Ten;
        int Sent;  // the count asked for, 0 when nothing is sent
        bool StaminaDialog;
    };
    // The ten button asks for as many sweeps as there are tickets, up to ten, and checks stamina
    // for that number: 100 covers three sweeps but not five, and 25 covers one. Without a star or
    // a ticket nothing is sent, and no dialog is shown either.
    const Case cases[] = {
        {"once", 1, 5, 100, false, 1, false},
        {"ten capped at the tickets, stamina short", 1, 5, 100, true, 0, true},
        {"ten capped at the tickets", 3, 3, 100, true, 3, false},
        {"no star yet", 0, 5, 100, false, 0, false},
        {"no ticket", 2, 0, 100, false, 0, false},
        {"stamina for one", 1, 5, 25, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterRole({{1001, c.Grade}}, c.Stamina);
        // With no tickets the bag gets no entry at all, rather than a stack of zero.
        if (c.Tickets > 0)
            GiveTickets(c.Tickets);
        Engine::GameObject* object = Windows().TryGetWindowGameObject("SceneIntroduce");
        ASSERT_NE(object, nullptr);
        Windows().ShowWindowByName("SceneIntroduce");
        auto* introduce = object->GetComponent<UISceneIntroduce>();
        // Tells the introduction which stage it shows and with how many stars; the buttons act on
        // that, so it comes before the click.
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeInitSceneintroduce, 1001, c.Grade,
                                                           SubSceneType::TYPE_COMMON);
        // Drops the messages of the set-up, leaving only those caused by the click.
        Recorder().Clear();
        if (c.Ten)
            introduce->OnWipeoutTenBtnClick();
        else
            introduce->OnWipeoutBtnClick();
        const auto sent = Recorder().Of(LogicTopics::GeSweepStage);
        ASSERT_EQ(sent.size(), c.Sent > 0 ? 1u : 0u);
        if (c.Sent > 0) {
            EXPECT_EQ(sent.front()->Arg<std::int32_t>(0), 1001);
            EXPECT_EQ(sent.front()->Arg<std::int32_t>(1), c.Sent);
            EXPECT_TRUE(Windows().IsWindowVisible("WipeoutAward"));
        }
        EXPECT_EQ(Recorder().Of(GfxTopics::GeShowDialog).size(), c.StaminaDialog ? 1u : 0u);
        // No answer is ever published here, so a sweep window that was opened is still waiting and
        // has to be hidden by hand. The lobby reset below removes the role, so that tickets do not
        // carry over into the next case.
        Windows().HideWindowByName("WipeoutAward");
        Windows().HideWindowByName("SceneIntroduce");
        LobbyClient::Instance().Reset();
    }
}

TEST_F(WipeoutAwardTest, EveryPathTheCodeLooksUpExists)
{
    EXPECT_EQ(CheckWindowTemplate<WipeoutAward>("UI/Stage/WipeoutAward"), std::vector<std::string>{});
    const struct {
        const char* Template;
        // Rows and cells are built from templates of their own, outside the window's, so the check
        // above does not reach their paths.
        std::vector<const char*> Paths;
    } parts[] = {
        {WipeoutAward::c_RowTemplate, {"ExpAward/exp_value", "MoneyAward/money_value", "TypeDescription", "Sprite/tip", "back"}},
        {WipeoutAward::c_CellTemplate, {"Frame", "Label"}},
    };
    for (const auto& part : parts) {
        Engine::GameObject* copy = ResourceSystem::NewObject(part.Template);
        // Fatal, because the paths below are looked up through this pointer.
        ASSERT_NE(copy, nullptr) << part.Template;
        for (const char* path : part.Paths)
            EXPECT_NE(copy->GetTransform().Find(path), nullptr) << part.Template << ": " << path;
    }
}

}
}
