// The treasure map "cangbaotu" and its ending "TreasureEnding": the
// templates; the twelve nodes in their zigzag, made once; a node click
// choosing the level that start sends; the answers of the expedition
// service (the no-time tip, the award pop-up with and without items, a
// failed award); the stamina strip over its maximum; the reset without the
// role's character; the ending's defeat count-down, victory return
// and a showing without a report.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "TaskFixture.h"
#include "frontend/stages/UITreasureEnding.h"
#include "frontend/stages/UITreasureMap.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace FrontendTests {
namespace {

using IntList = std::optional<std::vector<std::int32_t>>;

// Drives the treasure map and its ending from outside, by window calls, button clicks and topics
// published as the service would, then reads labels, bars and recorded events back. SetUp has both
// windows made with the scene, so the ending can answer a report before it has been shown. Time
// moves only through RunFrames, which lets the count-down and the delayed return be checked frame
// by frame. The helpers find objects by their path in the window's template, so those paths are
// part of what the tests hold fixed.
class TreasureMapTest : public TaskFixture {
protected:
    void SetUp() override
    {
        TaskFixture::SetUp();
        // Both windows made with the scene, as the sample table makes them,
        // beside the award pop-up and the purchase windows the strip opens.
        UseRows("3049\tcangbaotu\tUI/Trial/cangbaotu\t\t\t\t\t\t\t\t0\t\t\n"
                "3050\tTreasureEnding\tUI/Trial/TreasureEnding\t\t\t\t\t\t\t\t0\t\t\n"
                "3040\tTaskAward\tUI/GameTask/TaskAward\t\t\t\t\t\t\t\t-1\t\t\n"
                "91\tTiliBuy\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "92\tGoldBuy\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n");
        // These are the texts the tests look for: 4 labels the dialog's button, 454 is the message
        // of a failed award and 459 the tip for a closed expedition.
        LoadTexts({{4, "OK"}, {454, "The chest stays shut."}, {459, "The expedition is closed now."}});
        EnterTaskRole(10);
    }
    // Shows the map and returns its component, or null when the window was not made, so callers
    // assert on the result before using it.
    UITreasureMap* ShowMap()
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(UITreasureMap::c_WindowName);
        Windows().ShowWindowByName(UITreasureMap::c_WindowName);
        return object ? object->GetComponent<UITreasureMap>() : nullptr;
    }
    // Returns the ending without showing it, because the tests check whether a report or a plain
    // showing brings it up.
    UITreasureEnding* Ending()
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(UITreasureEnding::c_WindowName);
        return object ? object->GetComponent<UITreasureEnding>() : nullptr;
    }
    // Gives null for a path that does not exist, so a test can check for a missing child.
    static Engine::GameObject* At(Engine::GameObject& root, const std::string& path)
    {
        Engine::Transform* found = root.GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    static std::string LabelAt(Engine::GameObject& root, const std::string& path)
    {
        Engine::GameObject* object = At(root, path);
        return Text(object ? object->GetComponent<Ui::UILabel>() : nullptr);
    }
    // The path must exist and hold a progress bar, since the result is used without a check.
    static float BarAt(Engine::GameObject& root, const std::string& path)
    {
        return At(root, path)->GetComponent<Ui::UIProgressBar>()->Value();
    }
    // The lists are optional because the topic tells "no array" (nullopt) from an array that is
    // empty.
    static void PublishAward(std::int32_t money, const IntList& items, const IntList& counts, GeneralOperationResult result)
    {
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeExpeditionAward, money, items, counts, result);
    }
    // The current values come before the maxima: Finish(true, 0, 150, 0, 600) means 0 of 0 hp and
    // 150 of 600 mp. The first and last arguments of the topic are the same for each report here.
    static void Finish(bool won, std::int32_t hp, std::int32_t mp, std::int32_t hpMax, std::int32_t mpMax)
    {
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeFinishExpedition, std::int32_t(1), won, hp, mp,
                                                           hpMax, mpMax, std::int32_t(0));
    }
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(tip->Arg<std::string>(0));
        return texts;
    }
    // The lobby-bound requests in the order sent, by topic name.
    std::vector<std::string> Leaving()
    {
        std::vector<std::string> names;
        // Walks the whole record instead of asking for each topic in turn, since two separate
        // lists would lose the order between quitting and returning.
        for (const RecordedEvent& e : Recorder().Events())
            if (e.Name == "ge_quit_battle" || e.Name == "ge_return_maincity")
                names.push_back(e.Name);
        return names;
    }
};

TEST_F(TreasureMapTest, TemplatesHoldEveryPathTheWindowsLookUp)
{
    // The check returns the paths it could not find, so an empty list means the template holds
    // them all.
    EXPECT_EQ(CheckWindowTemplate<UITreasureMap>("UI/Trial/cangbaotu"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<UITreasureEnding>("UI/Trial/TreasureEnding"), std::vector<std::string>());
    // The nodes are made from a template of their own, so it is loaded and checked apart from the
    // window's.
    Engine::GameObject* node = LoadTemplate(UITreasureMap::c_NodeTemplate);
    ASSERT_NE(node, nullptr);
    UITreasureButton* look = node->GetComponent<UITreasureButton>();
    ASSERT_NE(look, nullptr);
    EXPECT_NE(node->GetComponent<Ui::UIButton>(), nullptr);
    for (Engine::GameObject* part :
         {look->spNormal(), look->goLock(), look->goBaoxiang(), look->goBaoxiangOpen(), look->goNumber()})
        EXPECT_NE(part, nullptr);
    // The label must sit on the number object itself, because the zigzag test reads the node's
    // "Number" child as a label.
    EXPECT_NE(look->goNumber()->GetComponent<Ui::UILabel>(), nullptr);
    Engine::GameObject* map = LoadTemplate("UI/Trial/cangbaotu");
    ASSERT_NE(map, nullptr);
    for (const char* path : {"PlayerInfo/Diamond", "PlayerInfo/Money", "PlayerInfo/Stamina"})
        EXPECT_NE(At(*map, path)->GetComponent<Ui::UILabel>(), nullptr) << path;
    EXPECT_NE(At(*map, "PlayerInfo/StaminaBar")->GetComponent<Ui::UIProgressBar>(), nullptr);
    for (const char* path : {"PlayerInfo/BuyMoney", "PlayerInfo/BuyStamina"})
        EXPECT_NE(At(*map, path)->GetComponent<Ui::UIButton>(), nullptr) << path;
    // The slot is the row template of the level's grid; its three labels are looked up from the
    // slot and not from the window.
    Engine::GameObject* slot = At(*map, "LevelInfo/Grid/Slot");
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot->GetComponent<UITreasureSlot>(), nullptr);
    for (const char* path : {"Level", "Name", "Fighting"})
        EXPECT_NE(At(*slot, path)->GetComponent<Ui::UILabel>(), nullptr) << path;
}

TEST_F(TreasureMapTest, TwelveNodesStandInAZigzagAndAreMadeOnce)
{
    UITreasureMap* map = ShowMap();
    ASSERT_NE(map, nullptr);
    // Hiding and showing again would make a second set of nodes if they were built on each
    // showing; the child count below would then be twice c_LevelNum.
    Windows().HideWindowByName(UITreasureMap::c_WindowName);
    ASSERT_EQ(ShowMap(), map);
    Engine::GameObject* holder = At(map->GetGameObject(), "Map");
    EXPECT_EQ(holder->GetTransform().ChildCount(), UITreasureMap::c_LevelNum);
    struct Case {
        int Index;
        float X, Y;
        const char* Name;
        bool Locked;
    };
    // Nodes stand 120 apart from x = -720, so index 11 is at -720 + 11 * 120 = 600. Even indices
    // take the upper y of 68.5 and odd ones the lower of -120. Names and numbers count from one,
    // so index 0 is "gk1". The first node alone starts unlocked.
    const Case cases[] = {
        {0, -720.0f, 68.5f, "gk1", false},
        {1, -600.0f, -120.0f, "gk2", true},
        {2, -480.0f, 68.5f, "gk3", true},
        {11, 600.0f, -120.0f, "gk12", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::GameObject* node = map->Node(c.Index);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Name(), c.Name);
        EXPECT_FLOAT_EQ(node->GetTransform().LocalPosition().x, c.X);
        EXPECT_FLOAT_EQ(node->GetTransform().LocalPosition().y, c.Y);
        EXPECT_EQ(LabelAt(*node, "Number"), std::to_string(c.Index + 1));
        // The lock picture and the button's state must agree: a node that shows its lock must not
        // take clicks.
        EXPECT_EQ(At(*node, "Lock")->ActiveSelf(), c.Locked);
        EXPECT_EQ(node->GetComponent<Ui::UIButton>()->IsEnabled(), !c.Locked);
    }
}

TEST_F(TreasureMapTest, ANodeChoosesTheLevelThatStartSends)
{
    UITreasureMap* map = ShowMap();
    ASSERT_NE(map, nullptr);
    Engine::GameObject& root = map->GetGameObject();
    EXPECT_FALSE(At(root, "LevelInfo")->ActiveSelf());
    // Nothing chosen yet: start sends the level as it stands.
    map->OnStartButton();
    // The handler is called directly, so it works although node 2 is locked and its button
    // disabled. The level comes from the object's name: "gk3" gives index 2.
    map->OnLevelButtonClick(map->Node(2));
    EXPECT_TRUE(At(root, "LevelInfo")->ActiveSelf());
    EXPECT_EQ(map->LevelIndex(), 2);
    EXPECT_EQ(map->CurrentClickIndex(), 2);
    // Goes through the button and not the method, so the template's wiring of the start button is
    // covered as well.
    At(root, "LevelInfo/Start")->GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_FALSE(At(root, "LevelInfo")->ActiveSelf());
    std::vector<std::pair<int, int>> sent;
    for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeRequestExpedition))
        sent.emplace_back(e->Arg<std::int32_t>(0), e->Arg<std::int32_t>(1));
    // The second value is the zero-based level index: -1 from the start before a choice, then 2
    // from the chosen node.
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{4001, -1}, {4001, 2}}));
    // A node by another name chooses nothing.
    map->OnLevelButtonClick(Engine::CreateGameObject("gk13"));
    // "gk13" would be index 12, one past the last node, so the earlier choice has to stand.
    EXPECT_EQ(map->LevelIndex(), 2);
}

TEST_F(TreasureMapTest, TheServicesAnswersShowATipOrTheAwardPopUp)
{
    UITreasureMap* map = ShowMap();
    ASSERT_NE(map, nullptr);
    GfxEventChannel& gfx = GfxSystem::Instance().EventChannelForGfx();
    gfx.Publish(GfxTopics::GeExpeditionInfo, GeneralOperationResult::LC_Failure_Time);
    // A success adds no tip, which is why the list below holds the closed message alone.
    gfx.Publish(GfxTopics::GeExpeditionInfo, GeneralOperationResult::LC_Succeed);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"The expedition is closed now."}));
    EXPECT_EQ(Recorder().Of(GfxTopics::GeScreenTipAligned)[0]->Arg<UIScreenTipPosEnum>(1), UIScreenTipPosEnum::AlignTop);

    // A failed award: the one-button message and no pop-up.
    PublishAward(100, std::nullopt, std::nullopt, GeneralOperationResult::LC_Failure_Unknown);
    const auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
    // The size is asserted, not just expected, because the next lines index the first dialog.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->Arg<std::string>(0), "The chest stays shut.");
    EXPECT_EQ(dialogs[0]->Arg<std::string>(1), "OK");
    EXPECT_FALSE(Windows().IsWindowVisible("TaskAward"));

    // Without item arrays the money alone; the title counts from the chosen node.
    map->OnLevelButtonClick(map->Node(1));
    // Counts without items are ignored: the 5 makes no cell, and the single cell below is the
    // money's.
    PublishAward(30, std::nullopt, IntList{{5}}, GeneralOperationResult::LC_Succeed);
    TaskAward* award = Award();
    ASSERT_NE(award, nullptr);
    EXPECT_TRUE(Windows().IsWindowVisible("TaskAward"));
    EXPECT_EQ(award->Sign(), TaskAwardOpenForWindow::W_MermanKing);
    // The title is the chosen index plus one, so node 1 gives "Chest 2".
    EXPECT_EQ(Text(award->typeDescription.Resolve(*award)), "Chest 2");
    EXPECT_EQ(award->Cells().size(), 1u);
    // One sound after two award answers: the failed one played none.
    EXPECT_EQ(map->ChestSoundsPlayed(), 1);
    const auto hints = Recorder().Of(GfxTopics::GeUiConnectHint);
    // The record has not been cleared, so the two hints cover all the answers published so far in
    // this test. The later one must carry false in both arguments.
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_FALSE(hints[1]->Arg<bool>(0));
    EXPECT_FALSE(hints[1]->Arg<bool>(1));
}

TEST_F(TreasureMapTest, TheStripFollowsTheRoleAndItsStaminaMaximum)
{
    struct Case {
        int Stamina;
        int Max;
        const char* Text;
        float Bar;
    };
    // The text keeps the true stamina even over the maximum, as in "150/120", while the bar stops
    // at 1. A role's maximum of 0 counts as not set and falls back to 120, so 10 of 0 reads
    // "10/120". The row with 180 shows that a set maximum wins over that fallback.
    const Case cases[] = {
        {37, 120, "37/120", 37.0f / 120.0f},
        // Over the maximum the bar is full.
        {150, 120, "150/120", 1.0f},
        {90, 180, "90/180", 0.5f},
        {10, 0, "10/120", 10.0f / 120.0f},
    };
    UITreasureMap* map = ShowMap();
    ASSERT_NE(map, nullptr);
    Engine::GameObject& root = map->GetGameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        {
            // The lock lives in its own block and is released before the frame runs, because the
            // strip reads the same role during that frame.
            auto lock = LobbyClient::Instance().LockForWrite();
            RoleInfo* role = LobbyClient::Instance().CurrentRole();
            role->m_CurStamina = c.Stamina;
            role->m_StaminaMax = c.Max;
            role->m_Gold = 7;
            role->m_Money = 1234;
        }
        RunFrames(1);
        EXPECT_EQ(LabelAt(root, "PlayerInfo/Stamina"), c.Text);
        EXPECT_FLOAT_EQ(BarAt(root, "PlayerInfo/StaminaBar"), c.Bar);
        // The names do not match across the two sides: the Diamond label shows m_Gold, and the
        // Money label shows m_Money.
        EXPECT_EQ(LabelAt(root, "PlayerInfo/Diamond"), "7");
        EXPECT_EQ(LabelAt(root, "PlayerInfo/Money"), "1234");
    }
    At(root, "PlayerInfo/BuyStamina")->GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_TRUE(Windows().IsWindowVisible("TiliBuy"));
}

TEST_F(TreasureMapTest, TheResetNeedsTheRolesCharacter)
{
    UITreasureMap* map = ShowMap();
    ASSERT_NE(map, nullptr);
    map->HandleDialog(1);  // the role has no character record in the scene
    // Without the character, neither answer of the dialog may send the reset.
    map->HandleDialog(0);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeExpeditionReset).empty());
}

TEST_F(TreasureMapTest, ADefeatCountsDownAMinuteThenLeavesTheBattleAndReturns)
{
    UITreasureEnding* ending = Ending();
    ASSERT_NE(ending, nullptr);
    Engine::GameObject& root = ending->GetGameObject();
    // The window is still hidden here; the report itself must bring it up and choose the Failure
    // side.
    Finish(false, 0, 0, 1200, 300);
    EXPECT_TRUE(Windows().IsWindowVisible(UITreasureEnding::c_WindowName));
    EXPECT_TRUE(At(root, "Failure")->ActiveSelf());
    EXPECT_FALSE(At(root, "Winner")->ActiveSelf());
    RunFrames(1, 0.1f);
    // The first frame still shows the full minute. Had its 0.1 s been taken off already, 59.9
    // would read "00:59", since the text drops the fraction.
    EXPECT_EQ(LabelAt(root, "Failure/CountDown"), "01:00");
    RunFrames(5, 0.1f);
    EXPECT_EQ(LabelAt(root, "Failure/CountDown"), "00:59");
    // A second report during the count-down is ignored.
    Finish(true, 1, 1, 1, 1);
    EXPECT_FALSE(ending->IsWinner());
    // With the 6 frames above this makes 596 frames, or 59.6 s. The text already reads "00:00"
    // because less than a second is left, but nothing has been sent yet.
    RunFrames(590, 0.1f);
    EXPECT_EQ(LabelAt(root, "Failure/CountDown"), "00:00");
    EXPECT_TRUE(Leaving().empty());
    // Two more seconds bring the total to 61.6 s, past the minute, so the window must have closed
    // and both requests gone out.
    RunFrames(20, 0.1f);
    EXPECT_FALSE(Windows().IsWindowVisible(UITreasureEnding::c_WindowName));
    // The order matters: the battle is quit before the return to the main city is asked for.
    EXPECT_EQ(Leaving(), (std::vector<std::string>{"ge_quit_battle", "ge_return_maincity"}));
    EXPECT_FALSE(Recorder().Of(LogicTopics::GeQuitBattle)[0]->Arg<bool>(0));
}

TEST_F(TreasureMapTest, AVictoryShowsWhatIsLeftAndReturnsASecondLater)
{
    UITreasureEnding* ending = Ending();
    ASSERT_NE(ending, nullptr);
    Engine::GameObject& root = ending->GetGameObject();
    // Gives the bar a value that the report below must not change. With an hp maximum of 0 there
    // is no ratio to compute, so the label reads "0/0" and the bar keeps 0.75.
    At(root, "Winner/HpBar")->GetComponent<Ui::UIProgressBar>()->SetValue(0.75f);
    Finish(true, 0, 150, 0, 600);
    EXPECT_TRUE(At(root, "Winner")->ActiveSelf());
    EXPECT_FALSE(At(root, "Failure")->ActiveSelf());
    EXPECT_EQ(LabelAt(root, "Winner/Hp"), "0/0");
    EXPECT_FLOAT_EQ(BarAt(root, "Winner/HpBar"), 0.75f);
    EXPECT_EQ(LabelAt(root, "Winner/Mp"), "150/600");
    // 150 of 600 mp gives 0.25.
    EXPECT_FLOAT_EQ(BarAt(root, "Winner/MpBar"), 0.25f);
    // Four frames make 0.8 s, short of the one-second wait; the two after them reach 1.2 s.
    RunFrames(4, 0.2f);
    EXPECT_TRUE(Leaving().empty());
    RunFrames(2, 0.2f);
    // Unlike a defeat, a victory sends no quit request, and the window stays visible after the
    // return is sent.
    EXPECT_EQ(Leaving(), (std::vector<std::string>{"ge_return_maincity"}));
    EXPECT_TRUE(Windows().IsWindowVisible(UITreasureEnding::c_WindowName));
}

TEST_F(TreasureMapTest, AnEndingShownWithoutAReportWaits)
{
    UITreasureEnding* ending = Ending();
    ASSERT_NE(ending, nullptr);
    Windows().ShowWindowByName(UITreasureEnding::c_WindowName);
    // Five seconds is well past the victory's one-second wait, so a showing that wrongly started
    // that wait would have sent its return by now.
    RunFrames(10, 0.5f);
    EXPECT_TRUE(Leaving().empty());
    EXPECT_TRUE(Windows().IsWindowVisible(UITreasureEnding::c_WindowName));
    EXPECT_EQ(UITreasureEnding::CountDownText(59.5f), "00:59");
    // Minutes are not carried into hours: 3725 = 62 * 60 + 5 gives "62:05".
    EXPECT_EQ(UITreasureEnding::CountDownText(3725.0f), "62:05");
}

}  // namespace
}  // namespace FrontendTests
