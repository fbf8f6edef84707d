// The stage introduction: what it shows of the stage a node names, the
// start with and without stamina enough, the connection hint undone on
// every ending, and the sweep tickets.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Console.h"
#include "StageFixture.h"
#include "TestPaths.h"
#include "frontend/stages/UISceneIntroduce.h"

namespace FrontendTests {
namespace {

// Opens the introduction window for one configured stage and checks its labels, its start button
// and the events it publishes. Open() shows the window and then publishes the event that names the
// stage, because the window learns its stage from that event and not from being shown. A test
// enters a role before it opens the window or gives tickets, and clears the recorder after
// opening, so the counts cover the button presses alone. Hints() and Starts() read the recorded
// events back as the outcome of a press.
class SceneIntroduceTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        UseRows("3010\tSceneIntroduce\tUI/Stage/SceneIntroduce\t\t\t\t\t\t\t\t-1\t\t\n"
                "91\tTiliBuy\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n");
        std::ifstream items(ClientSourcePath("/data/sample/Public/Item/ItemConfig.txt"));
        // A fatal failure in SetUp keeps the test body from running, so a sample table that can't
        // be read is reported here and not as a wrong ticket count.
        ASSERT_TRUE(items.good());
        ItemConfigProvider::Instance().Load(&items);
        // Each condition text with as many places as its kind fills.
        std::string texts = "Id\tString\n4\tCancel\n306\tNot enough stamina\n908\tBuy\n5100\tK5100\n";
        // Condition kind n uses text 5099 + n: kind 2 reads 5101, kind 7 reads 5106 and kind 9
        // reads 5108. 5106 and 5107 take two values, the others in this loop one.
        for (int id = 5101; id <= 5108; ++id)
            texts +=
                std::to_string(id) + "\tK" + std::to_string(id) + (id == 5106 || id == 5107 ? " {0} {1}\n" : " {0}\n");
        std::istringstream dictionary(texts);
        StrDictionaryProvider::Instance().Load(&dictionary);
        std::istringstream npcs("Id\tName\n7\tOld Crane\n");
        NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
    }
    // Stage 1001 at cost 25, three star conditions.
    static void LoadStage(const std::string& conditions = "1,2,7", const std::string& args0 = "0,180,3",
                          const std::string& args1 = "0,0,7")
    {
        SceneConfigProvider::Instance().Reset();
        std::istringstream stream(
            "Id\tName\tType\tChapter\tOrder\tCostStamina\tRecommendFighting\tCompletedConditions\t"
            "ConditionArgs0\tConditionArgs1\tRelatedMainCity\n"
            "1001\tScrapyard Gate\t1\t1\t0\t25\t1200\t" +
            conditions + "\t" + args0 + "\t" + args1 + "\t1\n");
        SceneConfigProvider::Instance().Load(&stream);
    }
    // Needs a role already entered, since the bag belongs to the current role. A count of zero or
    // less adds no item at all, which is how the case without tickets is made.
    static void GiveTickets(int count)
    {
        if (count <= 0)
            return;
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->Bag().AddItemData(
            std::make_unique<ItemDataInfo>(ItemConfigProvider::GetSweepStageItemId(), 9, count));
    }
    // The window is kept while hidden, as the sample table's row keeps it.
    UISceneIntroduce* Open(int sceneId, int grade)
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject("SceneIntroduce");
        Windows().ShowWindowByName("SceneIntroduce");
        UISceneIntroduce* window = object ? object->GetComponent<UISceneIntroduce>() : nullptr;
        // The non-fatal check is needed because the method returns a value, and a fatal gtest
        // assertion works only in a void function. Callers therefore assert on the result again.
        EXPECT_NE(window, nullptr);
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeInitSceneintroduce, sceneId, grade,
                                                           SubSceneType::TYPE_COMMON);
        return window;
    }
    // The first argument of each hint event: true puts the hint up, false takes it down. An empty
    // list means that the hint was never touched.
    std::vector<bool> Hints()
    {
        std::vector<bool> shown;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeUiConnectHint))
            shown.push_back(e->Arg<bool>(0));
        return shown;
    }
    std::size_t Starts() { return Recorder().Of(LogicTopics::GeSelectScene).size(); }
};

TEST_F(SceneIntroduceTest, ItShowsTheStageTheNodeNamed)
{
    LoadStage();
    EnterRole({{1001, 2}});
    GiveTickets(3);
    UISceneIntroduce* window = Open(1001, 2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SceneId(), 1001);
    EXPECT_EQ(window->lblTitle.Resolve(*window)->Text(), "Scrapyard Gate");
    // Both cost labels show the same 25 from the stage row.
    EXPECT_EQ(window->lblCostPower.Resolve(*window)->Text(), "25");
    EXPECT_EQ(window->vigorLabel.Resolve(*window)->Text(), "25");
    EXPECT_EQ(window->lblFightRecommend.Resolve(*window)->Text(), "1200");
    EXPECT_EQ(window->wipeOutNum.Resolve(*window)->Text(), "3");
    // Grade 2 lights the first two stars and wraps their two texts in the colour and underline
    // codes. The third condition stays plain, and its second argument, 7, is shown as the NPC's
    // name.
    const char* stars[] = {"da-xing-xing1", "da-xing-xing1", "da-xing-xing2"};
    const char* texts[] = {"[17c700][u]K5100[-]", "[17c700][u]K5101 180[-]", "K5106 3 [Old Crane]"};
    for (int i = 0; i < UISceneIntroduce::c_StarCount; ++i) {
        EXPECT_EQ(window->StarSprite(i)->SpriteName(), stars[i]) << i;
        EXPECT_EQ(window->ConditionLabel(i)->Text(), texts[i]) << i;
    }
}

TEST_F(SceneIntroduceTest, ConditionTextsByKind)
{
    struct Case {
        const char* Conditions;
        const char* Args0;
        const char* Args1;
        bool Written;
        const char* Text;
    };
    const Case cases[] = {
        {"7", "4", "99", true, "K5106 4 99"},  // no NPC 99: the number stands
        {"9", "7", "", true, "K5108 [Old Crane]"},
        {"0", "1", "1", true, ""},
        {"10", "1", "1", true, ""},
        {"3", "", "", false, ""},  // an argument missing: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Conditions);
        LoadStage(c.Conditions, c.Args0, c.Args1);
        const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(1001);
        ASSERT_NE(row, nullptr);
        // A marker value, so that a text left alone can be told from one that was emptied.
        std::string text = "before";
        EXPECT_EQ(UISceneIntroduce::StarConditionText(*row, 0, text), c.Written);
        EXPECT_EQ(text, c.Written ? c.Text : "before");
        // Each row has a single condition, so index 1 lies past the end and must be refused.
        EXPECT_FALSE(UISceneIntroduce::StarConditionText(*row, 1, text));
    }
}

TEST_F(SceneIntroduceTest, TicketsAreCappedAtTen)
{
    LoadStage();
    // 25 tickets are above the cap and show as 10; 0 and 3 show as they are.
    for (const auto& [tickets, shown] : {std::pair{0, "0"}, std::pair{3, "3"}, std::pair{25, "10"}}) {
        EnterRole({});
        GiveTickets(tickets);
        UISceneIntroduce* window = Open(1001, 0);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->wipeOutNum.Resolve(*window)->Text(), shown) << tickets;
        // Drops the role with its bag, so the tickets of this pass don't add to those of the next.
        LobbyClient::Instance().Reset();
    }
}

TEST_F(SceneIntroduceTest, ShortStaminaShowsTheDialogAndStillAsksForTheStart)
{
    LoadStage();
    struct Case {
        int Stamina;
        bool Dialog;
        std::size_t Starts;
    };
    // The stage costs 25. With 24 the dialog appears and with exactly 25 it does not, so the cost
    // itself is enough; the start request goes out in both cases.
    for (const Case& c : {Case{24, true, 1}, Case{25, false, 1}}) {
        SCOPED_TRACE(c.Stamina);
        EnterRole({}, c.Stamina);
        UISceneIntroduce* window = Open(1001, 0);
        ASSERT_NE(window, nullptr);
        Recorder().Clear();
        window->OnChallengeBtnClick();
        EXPECT_EQ(Recorder().Of(GfxTopics::GeShowDialog).size(), c.Dialog ? 1u : 0u);
        EXPECT_EQ(Starts(), c.Starts);
        // With the dialog up no connection hint is shown. Without it the hint goes up and stays,
        // since nothing has answered the start yet.
        EXPECT_EQ(Hints(), c.Dialog ? std::vector<bool>{} : std::vector<bool>{true});
        if (c.Dialog) {
            const RecordedEvent* dialog = Recorder().Of(GfxTopics::GeShowDialog).front();
            EXPECT_EQ(dialog->Arg<std::string>(0), "Not enough stamina");
            // The dialog's fifth argument is its button callback. Button 2 leaves the purchase
            // window closed and button 1 opens it, so 2 has to be tried first.
            auto pressed = dialog->Arg<MyAction<std::int32_t>>(4);
            pressed(2);
            EXPECT_FALSE(Windows().IsWindowVisible("TiliBuy"));
            pressed(1);
            EXPECT_TRUE(Windows().IsWindowVisible("TiliBuy"));
        }
        EXPECT_EQ(Recorder().Of(LogicTopics::GeSelectScene).front()->Arg<std::int32_t>(0), 1001);
        Windows().HideWindowByName("SceneIntroduce");
        LobbyClient::Instance().Reset();
    }
}

TEST_F(SceneIntroduceTest, TheConnectHintNeverStaysUp)
{
    LoadStage();
    // 100 stamina covers the cost of 25, so no dialog interferes with the hint.
    EnterRole({}, 100);
    struct Case {
        const char* Ending;
        int Frames;
        bool Failure;
        bool Hide;
    };
    for (const Case& c : {Case{"start failure", 1, true, false}, Case{"ten seconds", 640, false, false},
                          Case{"window closed", 1, false, true}}) {
        SCOPED_TRACE(c.Ending);
        UISceneIntroduce* window = Open(1001, 0);
        ASSERT_NE(window, nullptr);
        Recorder().Clear();
        window->OnChallengeBtnClick();
        // A second press while waiting sends nothing more.
        window->OnChallengeBtnClick();
        EXPECT_EQ(Starts(), 1u);
        // In the timeout case 600 frames pass and the window must still be waiting; the 40 frames
        // further down bring the total to 640, by which time it has given up. The other cases run
        // no frames here.
        RunFrames(c.Frames == 640 ? 600 : 0);
        EXPECT_TRUE(window->IsWaitingForStart());
        if (c.Failure)
            GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeStartgameFailure,
                                                               GeneralOperationResult::LC_Failure_CostError);
        if (c.Hide)
            Windows().HideWindowByName("SceneIntroduce");
        RunFrames(c.Frames == 640 ? 40 : 1);
        EXPECT_FALSE(window->IsWaitingForStart());
        // Exactly one show and one removal: neither the second press nor the ending may repeat a
        // hint event.
        EXPECT_EQ(Hints(), (std::vector<bool>{true, false}));
        // Hidden again, so that each ending starts from a fresh opening.
        Windows().HideWindowByName("SceneIntroduce");
    }
}

TEST_F(SceneIntroduceTest, WithoutAStageTheStartOnlyLogs)
{
    LoadStage();
    EnterRole({}, 100);
    auto* window = Windows().TryGetWindowGameObject("SceneIntroduce")->GetComponent<UISceneIntroduce>();
    // Shown without the event that names a stage, so the stage id is still -1 when the button is
    // pressed. Open() would have set it.
    Windows().ShowWindowByName("SceneIntroduce");
    Engine::Console::Clear();
    Recorder().Clear();
    window->OnChallengeBtnClick();
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "sceneId is -1!!"));
    EXPECT_EQ(Starts(), 0u);
    EXPECT_TRUE(Hints().empty());
}

TEST_F(SceneIntroduceTest, EveryPathTheCodeLooksUpExists)
{
    // Comparing with an empty list makes a failure print the entries that were found.
    EXPECT_EQ(CheckWindowTemplate<UISceneIntroduce>("UI/Stage/SceneIntroduce"), std::vector<std::string>{});
}

}
}
