// The scene-select buttons and the main city's stage button: the finished
// missions with their award pop-up and red mark, the click, the player
// pop-up and the add-friend results.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../maincity/MainCityTestSupport.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "StageFixture.h"
#include "frontend/Interfaces/IDynamicFriend.h"
#include "frontend/Interfaces/ITaskAward.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/stages/JieSuoDa.h"
#include "frontend/stages/SceneSelect.h"
#include "frontend/stages/UICopyButtonClick.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

// The award pop-up and the player pop-up as the tests see them.
class RecordedTaskAward : public NullTaskAward {
public:
    // Writes the id and the type into one list with SetAwardProperty's entries, so a test checks
    // the order of the two calls as well as their arguments: mission 1 gives "init 1 1" and then
    // "award 1".
    bool InitTaskId(Engine::GameObject&, std::int32_t taskId, std::int32_t type) override
    {
        Calls.push_back("init " + std::to_string(taskId) + " " + std::to_string(type));
        return true;
    }
    bool SetAwardProperty(Engine::GameObject&, std::int32_t taskId) override
    {
        Calls.push_back("award " + std::to_string(taskId));
        return true;
    }
    std::vector<std::string> Calls;
};
class RecordedDynamicFriend : public NullDynamicFriend {
public:
    // The player id and the pop-up type are left out of the entry, so the tests check only the
    // nick.
    bool InitPanel(Engine::GameObject&, const GfxUserInfo& user, std::uint64_t, DynamicFriendType) override
    {
        Calls.push_back("init " + user.m_Nick);
        return true;
    }
    bool SetScoreInfo(Engine::GameObject&, const std::string& name, std::int32_t level, std::int32_t score) override
    {
        Calls.push_back("score " + name + " " + std::to_string(level) + " " + std::to_string(score));
        return true;
    }
    // Filled over a whole test; "init Bob" followed by "score Bob 12 3400" shows that the panel
    // was set up before its score arrived.
    std::vector<std::string> Calls;
};

// Puts the stage button and the scene-select buttons on top of the stage fixture, with recorders
// wired in where the award and player pop-ups are called. Tests drive the button by publishing on
// the Gfx channel and read the outcome from the recorders, the window list and the recorded
// events.
class StageButtonsTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        RegisterMainCityComponents();
        // The award, task and player windows are plain ones, so a test can ask whether they are
        // visible while their content goes to the recorders. SceneSelect and SceneSelectButtons
        // use their own templates because the tests need the components on them.
        UseRows("9\tSceneSelect\tUI/Stage/SceneSelect\t\t\t\t\t\t\t\t-1\t\t2\n"
                "93\tTaskAward\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "94\tGameTask\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "95\tDynamicFriend\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "96\tSceneSelectButtons\tUI/Stage/SceneSelectButtons\t\t\t\t\t\ttrue\t\t-1\t\t\n");
        // Mission 1 is type 1 without a level limit, mission 2 is type 2, and mission 3 is type 1
        // from level 30. The role EnterRole makes is level 12, so only mission 3 is out of its
        // reach.
        std::istringstream missions("Id\tType\tLevelLimit\n1\t1\t0\n2\t2\t0\n3\t1\t30\n");
        MissionConfigProvider::Instance().Load(&missions);
        // Each text differs from the others, so a tip or dialog in AddFriendResults shows which id
        // was looked up.
        std::istringstream dictionary("Id\tString\n4\tFriends\n553\tAdded\n554\t asks to be your friend\n"
                                      "555\tList full\n556\tAlready a friend\n557\tNo such player\n558\tFailed\n");
        StrDictionaryProvider::Instance().Load(&dictionary);
        // Environment outlives the test, but the two recorders are members of the fixture.
        // TearDown must unwire them, or these pointers would dangle once the fixture is destroyed.
        Environment::Instance().TaskAward.Wire(&m_Award);
        Environment::Instance().DynamicFriend.Wire(&m_Friend);
        LoadStages({{1001, 1, 0}});
        EnterRole({});
    }
    void TearDown() override
    {
        Environment::Instance().UnwireAll();
        // The list is static, so the player one test adds would otherwise still be found by the
        // next.
        QORUiRoot::GfxUserInfoListForUI.clear();
        StageFixture::TearDown();
    }
    // Loads the city template and returns the component on its "Button" child, or null when the
    // template, the child or the component is missing, so callers assert on it first. Each call
    // overwrites m_City; a test that loads several times has to destroy the previous object
    // itself.
    UICopyButtonClick* StageButton()
    {
        m_City = LoadTemplate("UI/Stage/StageButton");
        Engine::Transform* node = m_City ? m_City->GetTransform().Find("Button") : nullptr;
        return node ? node->GetGameObject().GetComponent<UICopyButtonClick>() : nullptr;
    }
    // Publishes one task change with a fixed progress text of "1/1"; the tests vary only the
    // mission id and the operation.
    static void Task(int id, MissionOperationType op)
    {
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeAboutTask, id, op, std::string("1/1"));
    }
    // The on/off argument of each red-mark event, in the order published since the recorder was
    // last cleared. An empty result means the mark was not touched, which is different from
    // {false}.
    std::vector<bool> Marks()
    {
        std::vector<bool> marks;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeSystemNewTipStateChange))
            marks.push_back(e->Arg<bool>(1));
        return marks;
    }

    RecordedTaskAward m_Award;
    RecordedDynamicFriend m_Friend;
    Engine::GameObject* m_City = nullptr;
};

TEST_F(StageButtonsTest, FinishedMissions)
{
    struct Case {
        const char* Name;
        int Mission;
        bool Hint;
        std::vector<std::string> Award;
        std::vector<bool> Marks;
    };
    // Mission 1 gets the hint, the pop-up and the mark. Mission 2 gets the mark alone, since its
    // type is not 1. Mission 3 gets nothing, because its limit of 30 is above the role's level 12.
    const Case cases[] = {
        {"a main-line mission", 1, true, {"init 1 1", "award 1"}, {true}},
        {"a mission of another kind", 2, false, {}, {true}},
        {"a main-line mission above the role's level", 3, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UICopyButtonClick* button = StageButton();
        ASSERT_NE(button, nullptr);
        // The main city loads the chapter map hidden.
        Windows().TryGetWindowGameObject("SceneSelect");
        // The recorder is cleared only below, in the middle of a case, so from the second case on
        // this count also covers the click and unloading of the case before. Exactly one therefore
        // means that those steps asked for no reload either.
        EXPECT_EQ(Recorder().Of(LogicTopics::GeReloadMissions).size(), 1u);
        Recorder().Clear();
        // The recorder object is shared by all cases, so its list has to start empty for the
        // comparison with c.Award.
        m_Award.Calls.clear();
        Task(c.Mission, MissionOperationType::FINISH);
        EXPECT_EQ(button->goAwardHint.Resolve(*button)->GetGameObject().ActiveSelf(), c.Hint);
        // The button is either the way to the stages or the hint for a finished mission: IsCopy is
        // true exactly when the hint is hidden.
        EXPECT_EQ(button->IsCopy(), !c.Hint);
        EXPECT_EQ(m_Award.Calls, c.Award);
        EXPECT_EQ(Windows().IsWindowVisible("TaskAward"), !c.Award.empty());
        EXPECT_EQ(Marks(), c.Marks);
        // The click toggles the task window while the hint shows.
        button->OnClick();
        // Only mission 1 raises the hint, so only there does the click open the task window; for
        // missions 2 and 3 it stays closed.
        EXPECT_EQ(Windows().IsWindowVisible("GameTask"), c.Hint);
        // The map is the city story's to show.
        EXPECT_FALSE(Windows().IsWindowVisible("SceneSelect"));
        // The end of the award puts the button back to its stage role. In the cases where the hint
        // never showed, the event must leave it there.
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUiAwardFinished);
        EXPECT_TRUE(button->IsCopy());
        // Windows and city object go before the next case loads its own. A button left alive could
        // answer the next Task event as well and double the recorded calls, so the object is
        // destroyed at once.
        Windows().UnLoadAllWindow();
        Engine::DestroyNow(m_City);
    }
}

// The button keeps a list of finished missions, and the mark follows that list: it goes out only
// when the last mission is deleted.
TEST_F(StageButtonsTest, ADeletedMissionClearsTheMark)
{
    UICopyButtonClick* button = StageButton();
    ASSERT_NE(button, nullptr);
    Task(1, MissionOperationType::FINISH);
    Task(2, MissionOperationType::FINISH);
    // Mission 2 finishes twice but is listed once, so a single delete is enough to remove it.
    Task(2, MissionOperationType::FINISH);
    EXPECT_EQ(button->FinishedTasks(), (std::vector<int>{1, 2}));
    // Drops the events of the three finishes, so the marks and hints counted below come from the
    // two deletes alone.
    Recorder().Clear();
    Task(1, MissionOperationType::DELETE);
    Task(2, MissionOperationType::DELETE);
    EXPECT_TRUE(button->FinishedTasks().empty());
    // After mission 1 is deleted the list still holds 2, so the mark is sent as true; deleting 2
    // empties the list and sends false.
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false}));
    // One connect hint per delete; the first is checked to carry false as its second argument.
    const auto hints = Recorder().Of(GfxTopics::GeUiConnectHint);
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_FALSE(hints.front()->Arg<bool>(1));
}

TEST_F(StageButtonsTest, TheClickAsksTheCityStoryForTheStagesAtTheDefaultChapter)
{
    UICopyButtonClick* button = StageButton();
    ASSERT_NE(button, nullptr);
    Engine::GameObject* map = Windows().TryGetWindowGameObject("SceneSelect");
    // A value other than 0, so the 0 expected at the end can only come from the click resetting
    // it.
    map->GetComponent<UISceneSelect>()->startChapterId = 1001;
    StoryQueue stories;
    // Listens only around the click, so the story message it collects can come from nothing else;
    // it is taken off again before the checks.
    stories.Install(Recorder());
    button->OnClick();
    stories.Uninstall();
    EXPECT_EQ(stories.Stories, std::vector<std::string>{"cityplayermove 0"});
    EXPECT_EQ(map->GetComponent<UISceneSelect>()->startChapterId, 0);
}

// A tapped player is looked up by actor id in the UI's user list. An unknown id ends in a tip,
// while a known one opens the pop-up and asks the logic side for the details by nick.
TEST_F(StageButtonsTest, ATappedPlayer)
{
    UICopyButtonClick* button = StageButton();
    ASSERT_NE(button, nullptr);
    Recorder().Clear();
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::CheckPlayerInfo, 7);
    GfxSystem::Tick();
    const auto tips = Recorder().Of(GfxTopics::GeScreenTipAligned);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips.front()->Arg<std::string>(0), "No such player");
    // Also the baseline for the second half: the recorder is not cleared in between, so the single
    // request found later must come from the second tap.
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeRequestPlayerInfo).empty());

    GfxUserInfo bob;
    bob.m_ActorId = 7;
    bob.m_Nick = "Bob";
    // The same id 7 as in the first tap, so the list entry is the only difference between the two
    // outcomes.
    QORUiRoot::GfxUserInfoListForUI.push_back(bob);
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::CheckPlayerInfo, 7);
    EXPECT_TRUE(Windows().IsWindowVisible("DynamicFriend"));
    const auto asked = Recorder().Of(LogicTopics::GeRequestPlayerInfo);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front()->Arg<std::string>(0), "Bob");
    // The answer names the player and carries level 12 and score 3400, which must reach the pop-up
    // after its init.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeSyncPlayerInfo, std::string("Bob"), 12, 3400);
    EXPECT_EQ(m_Friend.Calls, (std::vector<std::string>{"init Bob", "score Bob 12 3400"}));
}

TEST_F(StageButtonsTest, AddFriendResults)
{
    struct Case {
        int Result;
        const char* Tip;
        const char* Dialog;
    };
    // A null Tip or Dialog means that none may appear. Results 3 and 6 share the "Failed" dialog,
    // and 7 must produce neither tip nor dialog.
    const Case cases[] = {
        {0, "Added", nullptr},
        {1, "No such player", nullptr},
        {2, "Already a friend", nullptr},
        {3, nullptr, "Failed"},
        {4, nullptr, "[[b]Bob[/b] asks to be your friend"},
        {5, "List full", nullptr},
        {6, nullptr, "Failed"},
        {7, nullptr, nullptr},
    };
    UICopyButtonClick* button = StageButton();
    ASSERT_NE(button, nullptr);
    // One button serves every case, so the recorder is cleared each time; otherwise the tips of
    // earlier results would be counted again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Result);
        Recorder().Clear();
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeAddFriend, std::uint64_t(5),
                                                           std::string("[b]Bob[/b]"),
                                                           static_cast<AddFriendResult>(c.Result));
        const auto tips = Recorder().Of(GfxTopics::GeScreenTipAligned);
        ASSERT_EQ(tips.size(), c.Tip ? 1u : 0u);
        if (c.Tip) {
            EXPECT_EQ(tips.front()->Arg<std::string>(0), c.Tip);
        }
        const auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
        ASSERT_EQ(dialogs.size(), c.Dialog ? 1u : 0u);
        if (c.Dialog) {
            EXPECT_EQ(dialogs.front()->Arg<std::string>(1), "Friends");
            // For result 4 the text is only searched for the name, so the Dialog entry there
            // serves as a sign that a dialog is expected.
            if (c.Result != 4)
                EXPECT_EQ(dialogs.front()->Arg<std::string>(0), c.Dialog);
            else
                EXPECT_NE(dialogs.front()->Arg<std::string>(0).find("Bob"), std::string::npos);
        }
    }
}

TEST_F(StageButtonsTest, SceneSelectButtonsSendOnlyStages)
{
    // Replaces the table loaded in SetUp. Scene 1 has type 1 and scene 3 type 0, and scene 2 is
    // left out, so each of the three buttons meets a different situation.
    LoadStages({{1, 1, 0, 1}, {3, 0, 0, 0}});
    Windows().ShowWindowByName("SceneSelectButtons");
    auto* buttons = Windows().GetWindowGoByName("SceneSelectButtons")->GetComponent<SceneSelect>();
    ASSERT_NE(buttons, nullptr);
    Recorder().Clear();
    // Cleared after the window is shown, so only lines written by the clicks count.
    ClearLog();
    buttons->OnPveBtnClick();
    buttons->OnPvpBtnClick();  // scene 2 has no row
    buttons->OnPvpBtnClick();
    buttons->OnMpveBtnClick();  // scene 3 is the main city
    const auto sent = Recorder().Of(LogicTopics::GeSelectScene);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front()->Arg<std::int32_t>(0), 1);
    // Three clicks are refused but two lines are logged, so a refusal does not add a line every
    // time.
    EXPECT_EQ(LogLinesWith("is no stage to start").size(), 2u);
}

TEST_F(StageButtonsTest, EveryPathTheCodeLooksUpExists)
{
    // An empty list means no path was reported missing. "Button" names the child that holds the
    // component, the same one StageButton looks up.
    EXPECT_EQ(CheckWindowTemplate<UICopyButtonClick>("UI/Stage/StageButton", "Button"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<SceneSelect>("UI/Stage/SceneSelectButtons"), std::vector<std::string>{});
    Engine::GameObject* effect = LoadTemplate("UI/Trial/JieSuoDa");
    ASSERT_NE(effect, nullptr);
    auto* label = effect->GetComponent<JieSuoDa>();
    ASSERT_NE(label, nullptr);
    label->SetLblLv("Lv.20");
    EXPECT_EQ(label->lblLv.Resolve(*label)->Text(), "Lv.20");
    EXPECT_FLOAT_EQ(label->finishiTime, 1.5f);
}

}
}
