// The main city's entrance panel: its template, the level-lock layout, the
// unlock slides and announcements of a level-up, the deferred level-up and
// the pending partner, the clicks (one opening per click, the top bar, the
// corps query and its time-out, the story entrances), the red dots and the
// matching indicator.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "MainCityTestSupport.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenRotation.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIWidget.h"
#include "TestPaths.h"
#include "frontend/Interfaces/IStoreSwitch.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/hallui/MatchStateChange.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/maincity/ClickNpcManager.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/UIEntrancePanel.h"
#include "frontend/maincity/UISystemTip.h"
#include "frontend/social/SocialComponents.h"
#include "frontend/toolkitui/GetNewAchievement.h"
#include "frontend/toolkitui/GetNewThings.h"
#include "frontend/toolkitui/MainCityTopTween.h"
#include "frontend/toolkitui/UIGuideScript.h"

namespace FrontendTests {
namespace {

using Engine::Vector3;

constexpr const char* c_PanelPath = "UIPanel_1/UIAnchor-BottomRight/Entrance-Button";
constexpr const char* c_LockHeader = "Id\tName\tOrder\tType\tLevel\tArea\tNote\tTier\n";
// Two right buttons at level 5, the trial appended before the adventure by
// order at level 10, the corps in row 2 at 20, and a row of another type.
constexpr const char* c_Locks = "1\tEntrance-Equipment\t1\t1\t1\t1\tEquipment\t0\n"
                                "2\tEntrance-Skill\t2\t1\t5\t1\tSkills\t0\n"
                                "3\tEntrance-Partner\t3\t1\t5\t1\tPartners\t0\n"
                                "4\tEntrance-Pve\t2\t1\t1\t2\tAdventure\t1\n"
                                "5\tEntrance-Trial\t1\t1\t10\t2\tTrials\t1\n"
                                "6\tEntrance-Corps\t1\t1\t20\t2\tCorps\t2\n"
                                "9\tSweep\t0\t2\t1\t0\tSweep\t0\n";
const std::set<std::string> c_AlwaysShown = {"Entrance-Mission",  "Entrance-Shop",     "Entrance-Award",
                                             "Entrance-Recharge", "Entrance-Activity", "Entrance-Mall",
                                             "Entrance-Bonus",    "Entrance-Artifact"};

class EntrancePanelTest : public ToolkitFixture {
public:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        RegisterMainCityComponents();
        RegisterHallComponents();
        m_Queue.Install(Recorder());
        UseRows(MainCityRows());
        LoadLocks(c_Locks);
        JoyStickInputProvider::SetJoyStickEnable(true);
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        JoyStickInputProvider::SetJoyStickEnable(true);
        m_Queue.Uninstall();
        ToolkitFixture::TearDown();
    }
    static void LoadLocks(const std::string& rows)
    {
        ResetAllDataTables();
        std::istringstream texts("Id\tString\n750\tNew partner: {0}\n752\tNew function: {0}\n");
        StrDictionaryProvider::Instance().Load(&texts);
        std::istringstream table(c_LockHeader + rows);
        LevelLockProvider::Instance().Load(&table);
    }
    static RoleInfo& Role(int level)
    {
        RoleInfo& role = LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>());
        role.m_Level = level;
        return role;
    }
    // Opens the main city and runs its first frame (the panel starts).
    UIEntrancePanel* Open()
    {
        Engine::GameObject* city =
            Windows().LoadWindowByName("MainCityUI", UICameraObject()->GetComponent<Engine::Camera>());
        if (!city)
            return nullptr;
        RunFrames(1);
        m_Panel = city->GetComponentInChildren<UIEntrancePanel>(true);
        return m_Panel;
    }
    Engine::GameObject& Button(const char* name) const
    {
        Engine::GameObject* button = m_Panel->FindButton(name);
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }
    std::set<std::string> Visible() const
    {
        std::set<std::string> names;
        for (int i = 0; i < UIEntrancePanel::c_ButtonNumber; ++i)
            if (Engine::GameObject* button = m_Panel->Button(i); button && button->ActiveSelf())
                names.insert(button->Name());
        return names;
    }
    static std::set<std::string> With(std::initializer_list<const char*> more)
    {
        std::set<std::string> names = c_AlwaysShown;
        names.insert(more.begin(), more.end());
        return names;
    }
    Vector3 At(const char* name) const { return Button(name).GetTransform().LocalPosition(); }
    Engine::Transform& Container(Ui::WidgetRef<Engine::Transform> UIEntrancePanel::*ref) const
    {
        return *(m_Panel->*ref).Resolve(*m_Panel);
    }
    int Popups() const
    {
        int count = 0;
        for (Engine::Transform* child : m_Panel->GetTransform().Children())
            count += child->GetGameObject().GetComponent<GetNewThings>() != nullptr;
        return count;
    }
    std::vector<std::string> FunctionEffects() const
    {
        std::vector<std::string> names;
        for (const RecordedEvent* event :
             const_cast<EntrancePanelTest*>(this)->Recorder().Of(GfxTopics::GetNewFunctionEffect))
            names.push_back(event->Arg<std::string>(0));
        return names;
    }
    std::vector<bool> WaitHints()
    {
        std::vector<bool> hints;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeWaitHint))
            hints.push_back(event->Arg<bool>(0));
        return hints;
    }
    static void Publish(auto... args) { GfxSystem::Instance().EventChannelForGfx().Publish(args...); }
    // A finger's tap on the button (two frames).
    static void Click(Engine::GameObject& button) { EXPECT_TRUE(Tap(button)) << button.Name(); }

    FreshDataTables m_Tables;
    StoryQueue m_Queue;
    UIEntrancePanel* m_Panel = nullptr;
};

TEST_F(EntrancePanelTest, TheTemplateHoldsEveryPathThePanelAndItsNeighboursLookUp)
{
    EXPECT_EQ(CheckWindowTemplate<UIEntrancePanel>("UI/MainCity/MainCityUI", c_PanelPath), std::vector<std::string>{});
    Role(0);
    ASSERT_NE(Open(), nullptr);
    // Every slot holds a button with its red dot as a direct child; the
    // trial carries its matching indicator, and the window its top bar and keeper.
    for (int i = 0; i < UIEntrancePanel::c_ButtonNumber; ++i) {
        Engine::GameObject* button = m_Panel->Button(i);
        ASSERT_NE(button, nullptr) << "slot " << i;
        EXPECT_NE(button->GetComponent<Ui::UIButton>(), nullptr) << button->Name();
        bool mark = false;
        for (Engine::Transform* child : button->GetTransform().Children())
            mark = mark || child->GetGameObject().Name() == UIEntrancePanel::c_NewMark;
        EXPECT_TRUE(mark) << button->Name();
    }
    EXPECT_NE(Button("Entrance-Trial").GetComponent<MatchStateChange>(), nullptr);
    Engine::GameObject* city = Windows().GetWindowGoByName("MainCityUI");
    EXPECT_NE(city->GetComponentInChildren<MainCityTopTween>(true), nullptr);
    EXPECT_NE(city->GetComponentInChildren<UISystemTip>(true), nullptr);
    EXPECT_NE(city->GetComponent<UIGuideScript>(), nullptr) << "a main-city guide keeps its hand on the window";
    EXPECT_NE(m_Panel->pointingParent.Resolve(*m_Panel), nullptr);
}

TEST_F(EntrancePanelTest, TheLayoutPlacesTheUnlockedRowsOfTheRolesLevel)
{
    Role(0);
    ASSERT_NE(Open(), nullptr);
    // A role below every row: only the seven always-shown buttons, the right column at the origin.
    EXPECT_EQ(Visible(), c_AlwaysShown);
    EXPECT_EQ(Container(&UIEntrancePanel::RightBtn).LocalPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(m_Panel->RightButtonList().empty());
    EXPECT_TRUE(m_Panel->BottomButtonList().empty());
    EXPECT_TRUE(m_Panel->BottomButtonList02().empty());

    struct Case {
        int Level;
        std::set<std::string> Shown;
        std::vector<std::pair<const char*, Vector3>> Places;
        Vector3 Right, Bottom, Bottom02;
    };
    const Case cases[] = {
        {5,
         With({"Entrance-Equipment", "Entrance-Skill", "Entrance-Partner", "Entrance-Pve"}),
         {{"Entrance-Equipment", {405, -290, 0}},
          {"Entrance-Skill", {405, -385, 0}},
          {"Entrance-Partner", {405, -480, 0}},
          {"Entrance-Pve", {-60, 54, 0}}},
         {0, 300, 0},
         {-100, 0, 0},
         {0, -120, 0}},
        // Sorted by order when built: the trial before the adventure.
        {10,
         With({"Entrance-Equipment", "Entrance-Skill", "Entrance-Partner", "Entrance-Pve", "Entrance-Trial"}),
         {{"Entrance-Trial", {-60, 54, 0}}, {"Entrance-Pve", {40, 54, 0}}},
         {0, 300, 0},
         {-200, 0, 0},
         {0, -120, 0}},
        {20,
         With({"Entrance-Equipment", "Entrance-Skill", "Entrance-Partner", "Entrance-Pve", "Entrance-Trial",
               "Entrance-Corps"}),
         {{"Entrance-Corps", {-60, 54, 0}}},
         {0, 300, 0},
         {-200, 0, 0},
         {0, -120, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        m_Panel->InitLevelLock(c.Level);
        EXPECT_EQ(Visible(), c.Shown);
        for (const auto& [name, place] : c.Places)
            EXPECT_EQ(At(name), place) << name;
        EXPECT_EQ(Container(&UIEntrancePanel::RightBtn).LocalPosition(), c.Right);
        EXPECT_EQ(Container(&UIEntrancePanel::BottomBtn).LocalPosition(), c.Bottom);
        EXPECT_EQ(Container(&UIEntrancePanel::BottomBtn02).LocalPosition(), c.Bottom02);
    }
    auto* tween02 = Container(&UIEntrancePanel::BottomBtn02).GetGameObject().GetComponent<Ui::TweenPosition>();
    EXPECT_FLOAT_EQ(tween02->To().x, -100.0f);
    auto* tween = Container(&UIEntrancePanel::BottomBtn).GetGameObject().GetComponent<Ui::TweenPosition>();
    EXPECT_FLOAT_EQ(tween->From().x, -200.0f);
}

TEST_F(EntrancePanelTest, TwoRightUnlocksSlideAndAreRevealedByTheirAnnouncementsOneSecondApart)
{
    Role(1);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Visible(), With({"Entrance-Equipment", "Entrance-Pve"}));
    Recorder().Clear();
    Publish(GfxTopics::AfterLevelup, std::int32_t{5});
    // Both new buttons hidden; the column slides for 2 x 2 s to its new extent.
    EXPECT_EQ(Visible(), With({"Entrance-Equipment", "Entrance-Pve"}));
    auto* slide = Container(&UIEntrancePanel::RightBtn).GetGameObject().GetComponent<Ui::TweenPosition>();
    ASSERT_NE(slide, nullptr);
    EXPECT_FLOAT_EQ(slide->Duration(), 4.0f);
    EXPECT_EQ(slide->To(), Vector3(0, 300, 0));
    EXPECT_EQ(At("Entrance-Partner"), Vector3(405, -480, 0));
    // The first announcement at once; its pop-up reveals the skill entrance
    // when it ends, and the second comes a second after the first.
    EXPECT_EQ(Popups(), 1);
    EXPECT_EQ(m_Panel->NewThingsList().size(), 1u);
    RunFrames(5, 0.1f);
    EXPECT_EQ(FunctionEffects(), (std::vector<std::string>{"Entrance-Skill"}));
    EXPECT_EQ(Visible(), With({"Entrance-Equipment", "Entrance-Pve", "Entrance-Skill"}));
    EXPECT_EQ(Popups(), 0);
    RunFrames(6, 0.1f);
    EXPECT_EQ(Popups(), 1);
    EXPECT_FALSE(Button("Entrance-Partner").ActiveSelf());
    RunFrames(5, 0.1f);
    EXPECT_EQ(FunctionEffects(), (std::vector<std::string>{"Entrance-Skill", "Entrance-Partner"}));
    EXPECT_EQ(Visible(), With({"Entrance-Equipment", "Entrance-Pve", "Entrance-Skill", "Entrance-Partner"}));
    EXPECT_TRUE(m_Panel->NewThingsList().empty());
    RunFrames(20, 0.1f);
    EXPECT_EQ(Container(&UIEntrancePanel::RightBtn).LocalPosition(), Vector3(0, 300, 0));
}

TEST_F(EntrancePanelTest, AnAchievementOpensItsWindowAndASkillItsPopUpEachInItsTurn)
{
    UseRows(MainCityRows() + "40\tGetNewAchievement\tUI/Common/GetNewAchievement\t\t\t\t\t\ttrue\t\t-1\t\t\n");
    Role(1);
    ASSERT_NE(Open(), nullptr);
    Publish(GfxTopics::GeUpdateAchievementState, std::int32_t{7});
    Publish(GfxTopics::GeHasNewSkill, std::int32_t{9});
    ASSERT_EQ(m_Panel->NewThingsList().size(), 2u);
    EXPECT_EQ(m_Panel->NewThingsList().front().type, GetNewThingsType::T_Achievement);
    EXPECT_EQ(m_Panel->NewThingsList().back().type, GetNewThingsType::T_Skill);
    EXPECT_FALSE(Windows().IsWindowVisible("GetNewAchievement"));
    // The achievement first: its own window, loaded and shown (its pop-up
    // fills itself from the achievement's row).
    RunFrames(11, 0.1f);
    ASSERT_TRUE(Windows().IsWindowVisible("GetNewAchievement"));
    EXPECT_NE(Windows().GetWindowGoByName("GetNewAchievement")->GetComponent<GetNewAchievement>(), nullptr);
    EXPECT_EQ(Popups(), 0);
    // A second later the skill's pop-up, the shared template under the panel.
    RunFrames(11, 0.1f);
    EXPECT_EQ(Popups(), 1);
    EXPECT_TRUE(m_Panel->NewThingsList().empty());
}

TEST_F(EntrancePanelTest, RowTwoUnlocksStayHiddenUntilTheirAnnouncementsAndAppendedRowsKeepTheirPlace)
{
    LoadLocks("1\tEntrance-Pve\t2\t1\t1\t2\tAdventure\t1\n"
              "2\tEntrance-Trial\t1\t1\t10\t2\tTrials\t1\n"
              "3\tEntrance-Corps\t1\t1\t10\t2\tCorps\t2\n"
              "4\tEntrance-Partner\t2\t1\t10\t2\tPartners\t2\n");
    Role(1);
    ASSERT_NE(Open(), nullptr);
    Engine::GameObject& row2 = Container(&UIEntrancePanel::BottomBtn02).GetGameObject();
    Publish(GfxTopics::AfterLevelup, std::int32_t{10});
    // Every new button hidden until its pop-up ends, but the first new one of row 2.
    EXPECT_EQ(Visible(), With({"Entrance-Pve", "Entrance-Corps"}));
    // Row 2 slides with a temporary tween beside its own, for 2 x (0 + 2) s.
    const auto tweens = row2.GetComponents<Ui::TweenPosition>();
    ASSERT_EQ(tweens.size(), 2u);
    EXPECT_FLOAT_EQ(tweens[1]->Duration(), 4.0f);
    EXPECT_TRUE(tweens[1]->DestroyOnFinish());
    EXPECT_FLOAT_EQ(tweens[0]->To().x, -200.0f);
    // Appended after the sorted rows: the trial follows the adventure.
    EXPECT_EQ(At("Entrance-Pve"), Vector3(-60, 54, 0));
    EXPECT_EQ(At("Entrance-Trial"), Vector3(40, 54, 0));
    RunFrames(45, 0.1f);
    EXPECT_EQ(FunctionEffects(), (std::vector<std::string>{"Entrance-Trial", "Entrance-Corps", "Entrance-Partner"}));
    EXPECT_EQ(Visible(), With({"Entrance-Pve", "Entrance-Trial", "Entrance-Corps", "Entrance-Partner"}));
    EXPECT_EQ(row2.GetComponents<Ui::TweenPosition>().size(), 1u) << "the temporary slide is gone";
    // Built again, the order applies.
    m_Panel->InitLevelLock(10);
    EXPECT_EQ(At("Entrance-Trial"), Vector3(-60, 54, 0));
}

// A level-up from 5 to 6 that unlocks nothing: placed tells whether the
// containers are placed for their lists and the alphas set.
void LevelUpThatUnlocksNothing(EntrancePanelTest& test, UIEntrancePanel* panel, bool placed)
{
    ASSERT_NE(panel, nullptr);
    Engine::Transform& right = test.Container(&UIEntrancePanel::RightBtn);
    Engine::Transform& row2 = test.Container(&UIEntrancePanel::BottomBtn02);
    const Vector3 rightHome = right.LocalPosition();
    right.GetGameObject().GetComponent<Ui::UIWidget>()->SetAlpha(0.5f);
    row2.GetGameObject().GetComponent<Ui::UIWidget>()->SetAlpha(0.5f);
    right.SetLocalPosition({7, 8, 0});
    const std::set<std::string> before = test.Visible();
    EntrancePanelTest::Publish(GfxTopics::AfterLevelup, std::int32_t{6});
    EXPECT_EQ(right.LocalPosition(), placed ? rightHome : Vector3(7, 8, 0));
    EXPECT_FLOAT_EQ(right.GetGameObject().GetComponent<Ui::UIWidget>()->Alpha(), placed ? 1.0f : 0.5f);
    EXPECT_FLOAT_EQ(row2.GetGameObject().GetComponent<Ui::UIWidget>()->Alpha(), placed ? 0.0f : 0.5f);
    EXPECT_EQ(right.GetGameObject().GetComponent<Ui::TweenPosition>(), nullptr);
    EXPECT_EQ(test.Visible(), before);
    EXPECT_TRUE(panel->NewThingsList().empty());
    EXPECT_EQ(test.Popups(), 0);
}

TEST_F(EntrancePanelTest, ALevelUpThatUnlocksNothingWithOnlyRightRowsMovesNoContainerAndChangesNoAlpha)
{
    LoadLocks("1\tEntrance-Equipment\t1\t1\t1\t1\tEquipment\t0\n"
              "2\tEntrance-Skill\t2\t1\t5\t1\tSkills\t0\n");
    Role(5);
    LevelUpThatUnlocksNothing(*this, Open(), false);
}

TEST_F(EntrancePanelTest, OnceABottomButtonIsUnlockedEveryLevelUpPlacesTheContainersAndSetsTheAlphas)
{
    // An unlocked bottom row is never in the right column's list.
    Role(5);
    LevelUpThatUnlocksNothing(*this, Open(), true);
}

TEST_F(EntrancePanelTest, ALevelUpUnderTheSweepRewardWaitsUntilThePanelIsShownAgainAndAPendingPartnerIsAnnouncedOnce)
{
    std::istringstream partners("Id\tName\tLinkId\tStageUpItemId\n7\tVega\t20001\t0\n");
    PartnerConfigProvider::Instance().Load(&partners);
    std::istringstream npcs("Id\tName\tPortrait\n20001\tVega\tvega_head\n");
    NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
    RoleInfo& role = Role(1);
    role.m_PartnerStateInfo.AddPartner(7, 1, 0);
    ASSERT_NE(Open(), nullptr);
    // The partner button is hidden: the partner waits.
    Publish(GfxTopics::GeAddPartner, std::int32_t{7});
    EXPECT_EQ(m_Panel->PendingPartnerId(), 7);
    EXPECT_TRUE(m_Panel->NewThingsList().empty());

    Windows().ShowWindowByName("WipeoutAward");
    Publish(GfxTopics::AfterLevelup, std::int32_t{5});
    EXPECT_TRUE(m_Panel->WipeLevelUp());
    EXPECT_EQ(Visible(), With({"Entrance-Equipment", "Entrance-Pve"}));
    EXPECT_EQ(Popups(), 0);

    {
        auto lock = LobbyClient::Instance().LockForWrite();
        role.m_Level = 5;
    }
    Windows().HideWindowByName("WipeoutAward");
    Windows().HideWindowByName("MainCityUI");
    Windows().ShowWindowByName("MainCityUI");
    EXPECT_FALSE(m_Panel->WipeLevelUp());
    EXPECT_EQ(Popups(), 1) << "the first announcement at once";
    // Two functions and the partner, once.
    ASSERT_EQ(m_Panel->NewThingsList().size(), 2u);
    EXPECT_EQ(m_Panel->NewThingsList().back().type, GetNewThingsType::T_Partner);
    EXPECT_EQ(m_Panel->NewThingsList().back().id, 20001);
    EXPECT_EQ(m_Panel->PendingPartnerId(), 0);
    RunFrames(40, 0.1f);
    EXPECT_EQ(FunctionEffects(), (std::vector<std::string>{"Entrance-Skill", "Entrance-Partner", ""}));
    EXPECT_TRUE(m_Panel->NewThingsList().empty());
}

TEST_F(EntrancePanelTest, TheCorpsEntryOpensTheCorpsMapOrTheJoinWindowAndItsHintAlwaysEnds)
{
    LoadLocks("1\tEntrance-Corps\t1\t1\t1\t2\tCorps\t2\n");
    struct Case {
        const char* Name;
        std::optional<std::uint64_t> Corps;  // none: the lobby stays silent
        std::vector<bool> Hints;
        bool Map, Join;
    };
    const Case cases[] = {
        {"with a corps", 77, {true, false}, true, false},
        {"without a corps", 0, {true, false}, false, true},
        {"silent for 10 s", std::nullopt, {true, false}, false, false},
    };
    RoleInfo& role = Role(1);
    ASSERT_NE(Open(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            auto lock = LobbyClient::Instance().LockForWrite();
            role.Social().m_Corps.Guid = c.Corps.value_or(0);
        }
        Windows().ShowWindowByName("NewJoinCorpsUI");
        Windows().ShowWindowByName("NewCorpsMapUI");
        Recorder().Clear();
        Click(Button("Entrance-Corps"));
        RunFrames(25);
        EXPECT_EQ(WaitHints(), std::vector<bool>{true});
        EXPECT_EQ(Recorder().Of(LogicTopics::GeQueryCorpsInfo).size(), 1u);
        if (c.Corps)
            Publish(GfxTopics::GeSyncMyCorpsInfo, CorpsInfo{});
        else
            RunFrames(110, 0.1f);
        EXPECT_EQ(WaitHints(), c.Hints);
        EXPECT_EQ(Windows().IsWindowVisible("NewCorpsMapUI"), c.Map || !c.Corps);
        EXPECT_EQ(Windows().IsWindowVisible("NewJoinCorpsUI"), c.Join || !c.Corps);
        EXPECT_FALSE(m_Panel->IsWaitingForCorps());
    }
}

TEST_F(EntrancePanelTest, AClickRaisesTheTopBarAndALaterClickReplacesThePendingOpening)
{
    Role(5);
    ASSERT_NE(Open(), nullptr);
    Engine::GameObject* city = Windows().GetWindowGoByName("MainCityUI");
    MainCityTopTween* bar = city->GetComponentInChildren<MainCityTopTween>(true);
    ASSERT_EQ(bar->OpenTweenCount(), 1u);
    Engine::Transform* barObject = bar->GetTransform().Find("Bar");
    const Vector3 shown = barObject->LocalPosition();

    Click(Button("Entrance-Equipment"));
    EXPECT_EQ(m_Panel->DelayBtnName(), "Entrance-Equipment");
    RunFrames(12);  // 0.2 s: the bar rises, nothing opened yet
    EXPECT_GT(barObject->LocalPosition().y, shown.y);
    EXPECT_FALSE(Windows().IsWindowVisible("GamePokey"));
    Click(Button("Entrance-Equipment"));
    RunFrames(40);
    // One opening, for the later click: the bag is open, not opened and closed.
    EXPECT_TRUE(Windows().IsWindowVisible("GamePokey"));
    RunFrames(40);
    EXPECT_EQ(barObject->LocalPosition(), shown) << "the bar is down again";

    // The mission entrance always switches the joystick off.
    Click(Button("Entrance-Mission"));
    RunFrames(25);
    EXPECT_TRUE(Windows().IsWindowVisible("GameTask"));
    EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable());
    JoyStickInputProvider::SetJoyStickEnable(true);
    Click(Button("Entrance-Mission"));
    RunFrames(25);
    EXPECT_FALSE(Windows().IsWindowVisible("GameTask"));
    EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable());
}

TEST_F(EntrancePanelTest, EachSampleEntranceIsPlacedAndATapOpensItsWindow)
{
    // The sample level locks and window names, as the client has them.
    ResetAllDataTables();
    std::ifstream locks(ClientSourcePath("/data/sample/Public/LevelLock.txt"));
    ASSERT_TRUE(locks.good());
    LevelLockProvider::Instance().Load(&locks);
    std::string rows = MainCityRows();
    int id = 200;
    for (const char* name : {"Option", "GodEquipUI", "Forge", "cangbaotu", "AchievementUI", "RankingList", "Friend"})
        rows += std::to_string(id++) + "\t" + name + "\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n";
    UseRows(rows);
    Role(30);
    ASSERT_NE(Open(), nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"Entrance-Mail", "Mail"},           {"Entrance-Option", "Option"},
        {"Entrance-GodEquip", "GodEquipUI"}, {"Entrance-XHun", "Forge"},
        {"Entrance-Treasure", "cangbaotu"},  {"Entrance-Achievement", "AchievementUI"},
        {"Entrance-Award", "RankingList"},   {"Entrance-Friend", "Friend"},
    };
    for (const auto& [button, window] : cases) {
        SCOPED_TRACE(button);
        Engine::GameObject* found = m_Panel->FindButton(button);
        ASSERT_NE(found, nullptr) << "the city has no such button";
        EXPECT_TRUE(found->ActiveInHierarchy()) << "the layout hides it";
        Click(*found);
        RunFrames(40);  // the top bar's wait
        EXPECT_TRUE(Windows().IsWindowVisible(window)) << window;
    }
}

TEST_F(EntrancePanelTest, TheStoryEntrancesSendTheirMoveAndOpenNothing)
{
    Role(10);
    ASSERT_NE(Open(), nullptr);
    MainCityTopTween* bar = Windows().GetWindowGoByName("MainCityUI")->GetComponentInChildren<MainCityTopTween>(true);
    Engine::Transform* barObject = bar->GetTransform().Find("Bar");
    const Vector3 shown = barObject->LocalPosition();
    const std::vector<std::string> before = Windows().VisibleNames();
    Click(Button("Entrance-Pve"));
    Click(Button("Entrance-Trial"));
    RunFrames(30);
    EXPECT_EQ(m_Queue.Stories, (std::vector<std::string>{"cityplayermove 1", "cityplayermove 3"}));
    EXPECT_EQ(m_Panel->DelayBtnName(), "");
    EXPECT_EQ(barObject->LocalPosition(), shown);
    EXPECT_EQ(Windows().VisibleNames(), before);
}

class RecordingStoreSwitch final : public IStoreSwitch {
public:
    bool ChangeStore(Engine::GameObject& storeWindow, std::int32_t currencyId, const std::string& spriteName) override
    {
        const bool isStore = &storeWindow == UIManager::Instance().GetWindowGoByName("Store");
        Calls.push_back(std::string(isStore ? "store " : "another window ") + std::to_string(currencyId) + " " +
                        spriteName + " " + (storeWindow.ActiveSelf() ? "shown" : "hidden"));
        return true;
    }
    std::vector<std::string> Calls;
};

// The shop entrance opens the store on the storekeeper's currency (a store
// shown without one lists nothing); a second click closes it and switches
// nothing.
TEST_F(EntrancePanelTest, TheShopEntranceOpensTheStoreOnTheStorekeepersCurrency)
{
    RecordingStoreSwitch store;
    Environment::Instance().StoreSwitch.Wire(&store);
    struct Unwire {
        ~Unwire()
        {
            Environment::Instance().StoreSwitch.Unwire();
            ClickNpcManager::Instance().Reset();
        }
    } unwire;
    ASSERT_TRUE(ClickNpcManager::Instance().LoadTable("LinkId\tStoryId\tUIName\tCurrency\tCurrencySprite\n"
                                                      "8001\t1001\t\t0\t\n"
                                                      "8002\t0\tStore\t101\tcoin\n"
                                                      "8003\t0\tStore\t102\tdiamond\n"));
    UseRows(MainCityRows() + "3000\tStore\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n");
    Role(5);
    ASSERT_NE(Open(), nullptr);
    Click(Button("Entrance-Shop"));
    RunFrames(40);
    EXPECT_TRUE(Windows().IsWindowVisible("Store"));
    EXPECT_EQ(store.Calls, std::vector<std::string>{"store 101 coin hidden"});
    Click(Button("Entrance-Shop"));
    RunFrames(40);
    EXPECT_FALSE(Windows().IsWindowVisible("Store"));
    EXPECT_EQ(store.Calls.size(), 1u);
}

// At level 30 the team panel stands beside the entrances of the bottom
// rows: each of its buttons and each shown entrance is hit where it is
// shown, and a tap on the team hall button opens the team hall, not the
// PvP entrance.
TEST_F(EntrancePanelTest, TheTeamPanelAndTheEntrancesAreEachHitWhereTheyAreShown)
{
    RegisterSocialComponents();
    LoadLocks(std::string(c_Locks) + "7\tEntrance-Match\t3\t1\t14\t2\tPvP\t1\n");
    UseRows(MainCityRows() + "3203\tMainCityTeamUI\tUI/Team/MainCityTeamUI\t\t\t\t\t\t\t\t1\t1\t\n"
                             "3204\tTeamHallUI\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                             "3101\tPvPEntrance\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n");
    Role(30);
    ASSERT_NE(Open(), nullptr);
    Engine::GameObject* team = Windows().TryGetWindowGameObject("MainCityTeamUI");
    ASSERT_NE(team, nullptr);
    Windows().ShowWindowByName("MainCityTeamUI");
    RunFrames(60);
    ASSERT_TRUE(Button("Entrance-Match").ActiveInHierarchy());

    std::vector<Engine::GameObject*> targets;
    for (const char* path : {"Tabs/Task", "NoTeam/CreateTeam", "NoTeam/TeamHall"}) {
        Engine::Transform* found = team->GetTransform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        targets.push_back(&found->GetGameObject());
    }
    for (const std::string& name : Visible())
        targets.push_back(&Button(name.c_str()));
    const Engine::Camera* camera = UICameraObject()->GetComponent<Engine::Camera>();
    for (Engine::GameObject* target : targets) {
        SCOPED_TRACE(DriverPath(*target));
        const Vector3 screen = camera->WorldToScreenPoint(target->GetTransform().Position());
        const std::optional<Ui::UIHit> hit = Ui::UICamera::HitTest({screen.x, screen.y});
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->Object, target) << (hit->Object ? DriverPath(*hit->Object) : std::string("nothing"));
    }

    Click(*targets[2]);
    RunFrames(60);
    EXPECT_TRUE(Windows().IsWindowVisible("TeamHallUI"));
    EXPECT_FALSE(Windows().IsWindowVisible("PvPEntrance"));
}

TEST_F(EntrancePanelTest, RedDotsMarkTheirButtonsAndTheMatchingIndicatorShowsOnTheTrial)
{
    Role(20);
    ASSERT_NE(Open(), nullptr);
    struct Case {
        SystemNewTipType Type;
        bool Show;
        std::set<std::string> Marked;
    };
    const Case cases[] = {
        {SystemNewTipType::Activity, true, {"Entrance-Trial"}},
        // Kinds without a button of their own: nothing changes.
        {SystemNewTipType::Equip_Upgrade, true, {"Entrance-Trial"}},
        {SystemNewTipType::Equip_Tip, true, {"Entrance-Trial"}},
        {SystemNewTipType::Corps, true, {"Entrance-Trial", "Entrance-Corps"}},
        {SystemNewTipType::Partner, true, {"Entrance-Trial", "Entrance-Corps", "Entrance-Partner"}},
        {SystemNewTipType::Activity, false, {"Entrance-Corps", "Entrance-Partner"}},
        {SystemNewTipType::Mail, true, {"Entrance-Corps", "Entrance-Mail", "Entrance-Partner"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        Publish(GfxTopics::GeSystemNewTipStateChange, c.Type, c.Show);
        std::set<std::string> marked;
        for (int i = 0; i < UIEntrancePanel::c_ButtonNumber; ++i)
            for (Engine::Transform* child : m_Panel->Button(i)->GetTransform().Children())
                if (child->GetGameObject().Name() == UIEntrancePanel::c_NewMark && child->GetGameObject().ActiveSelf())
                    marked.insert(m_Panel->Button(i)->Name());
        EXPECT_EQ(marked, c.Marked);
    }
    Engine::Transform* matching = Button("Entrance-Trial").GetTransform().Find("Matching");
    ASSERT_NE(matching, nullptr);
    Publish(GfxTopics::GeMatchStateChange, MatchingType::Trial, true);
    EXPECT_TRUE(matching->GetGameObject().ActiveSelf());
    Publish(GfxTopics::GeMatchStateChange, MatchingType::PVP, false);
    EXPECT_TRUE(matching->GetGameObject().ActiveSelf()) << "the match entrance is not in this panel";
    Publish(GfxTopics::GeMatchStateChange, MatchingType::Trial, false);
    EXPECT_FALSE(matching->GetGameObject().ActiveSelf());
}

TEST_F(EntrancePanelTest, TheCoinWatchPublishesOnlyWhenTheCoinsChange)
{
    RoleInfo& role = Role(1);
    role.m_Money = 100;
    ASSERT_NE(Open(), nullptr);
    Recorder().Clear();
    RunFrames(5);
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeEntranceGoldChange).empty());
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        role.m_Money = 250;
    }
    RunFrames(5);
    EXPECT_EQ(Recorder().Of(GfxTopics::GeEntranceGoldChange).size(), 1u);
}

// The layout's slides, turn and fade, sent by name as an animation sends
// them: each tween runs its duration times the factor on the template's
// curve and ends on its target; a call that does not fit is logged and
// tweens nothing.
TEST_F(EntrancePanelTest, TheLayoutsTweensRunTheirDurationsOnTheirCurvesAndBadCallsAreRefused)
{
    Role(1);
    ASSERT_NE(Open(), nullptr);
    ASSERT_GT(m_Panel->CurveBack.Length(), 0) << "the template gives the curves";
    ASSERT_GT(m_Panel->CurveOut.Length(), 0);
    ASSERT_GT(m_Panel->CurveAlpha.Length(), 0);
    enum class Kind { Position, Rotation, Alpha };
    struct Case {
        const char* Method;
        const char* Container;
        std::any Target;
        float Factor;
        float Duration;
        const Engine::AnimationCurve* Curve;
        Kind Tween;
    };
    const UIEntrancePanel& panel = *m_Panel;
    const Case cases[] = {
        {"TweenOutBtns", "RightBtn", Vector3(0.0f, 60.0f, 0.0f), 0.5f, panel.DurationOut * 0.5f, &panel.CurveOut,
         Kind::Position},
        {"TweenRightBackBtns", "RightBtn", Vector3(0.0f, 10.0f, 0.0f), 0.25f, panel.DurationBack * 0.25f,
         &panel.CurveBack, Kind::Position},
        {"TweenBottonBackBtns", "BottomBtn", Vector3(-40.0f, 0.0f, 0.0f), 0.5f, panel.DurationBack * 0.5f,
         &panel.CurveBack, Kind::Position},
        {"TweenButtonRotation", "BottomBtn02", 90.0f, 0.5f, panel.DurationBack * 0.5f, &panel.CurveBack,
         Kind::Rotation},
        {"TweenButtonAlpha", "BottomBtn02", 0.25f, 0.25f, panel.DurationBack * 0.25f, &panel.CurveAlpha, Kind::Alpha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Method);
        Engine::Transform* container = m_Panel->GetTransform().Find(c.Container);
        ASSERT_NE(container, nullptr);
        ASSERT_TRUE(
            m_Panel->GetGameObject().SendMessage(c.Method, ObjectArray{std::string(c.Container), c.Target, c.Factor}));
        Ui::UITweener* tween = nullptr;
        if (c.Tween == Kind::Position)
            tween = container->GetGameObject().GetComponent<Ui::TweenPosition>();
        else if (c.Tween == Kind::Rotation)
            tween = container->GetGameObject().GetComponent<Ui::TweenRotation>();
        else
            tween = container->GetGameObject().GetComponent<Ui::TweenAlpha>();
        ASSERT_NE(tween, nullptr);
        EXPECT_FLOAT_EQ(tween->Duration(), c.Duration);
        for (float t : {0.25f, 0.7f, 1.0f})
            EXPECT_FLOAT_EQ(tween->Curve().Evaluate(t), c.Curve->Evaluate(t)) << t;
        RunFrames(static_cast<int>(c.Duration / 0.016f) + 5);
        if (c.Tween == Kind::Position)
            EXPECT_EQ(container->LocalPosition(), std::any_cast<Vector3>(c.Target));
        else if (c.Tween == Kind::Rotation)
            EXPECT_NEAR(container->LocalEulerAngles().z, 90.0f, 0.01f);
        else
            EXPECT_FLOAT_EQ(static_cast<Ui::TweenAlpha*>(tween)->CurrentValue(), 0.25f);
    }
    // The container may also come as a transform; an unknown path, a missing
    // factor or a target of the wrong kind is one error line and no tween.
    Engine::Transform* bottom = m_Panel->GetTransform().Find("BottomBtn");
    ASSERT_TRUE(
        m_Panel->GetGameObject().SendMessage("TweenOutBtns", ObjectArray{bottom, Vector3(-10.0f, 0.0f, 0.0f), 0.0f}));
    EXPECT_EQ(bottom->LocalPosition(), Vector3(-10.0f, 0.0f, 0.0f)) << "no time: the end at once";
    const struct {
        const char* Method;
        ObjectArray Args;
        const char* Line;
    } refused[] = {
        {"TweenOutBtns", {std::string("NoSuchRow"), Vector3(), 1.0f}, "no container 'NoSuchRow'"},
        {"TweenRightBackBtns", {std::string("RightBtn"), Vector3()}, "wants (container, target vector, time factor)"},
        {"TweenButtonAlpha", {std::string("RightBtn"), Vector3(), 1.0f}, "wants (container, number, time factor)"},
        {"TweenButtonRotation", {3, 90.0f, 1.0f}, "a child path, a transform or an object"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.Method);
        ClearLog();
        const Vector3 before = m_Panel->GetTransform().Find("RightBtn")->LocalPosition();
        m_Panel->GetGameObject().SendMessage(r.Method, r.Args);
        RunFrames(2);
        EXPECT_EQ(LogLinesWith(r.Line).size(), 1u);
        EXPECT_EQ(m_Panel->GetTransform().Find("RightBtn")->LocalPosition(), before);
    }
}

// With no exclusion window up, the panel hides the main city's group, the
// loaded screen with it, as one exclusion step that ShowAllWindows undoes.
TEST_F(EntrancePanelTest, ClosingTheUiAfterANewThingHidesTheCitysGroupUntilAllWindowsShowAgain)
{
    UseRows(MainCityRows() + "52\tMainCityTavernUI\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t-1\t\t\n" +
            "53\tExclusionUp\tUI/Fixture/PlainToolkitWindow\t\t\t\t\ttrue\ttrue\t\t-1\t\t\n");
    Role(1);
    ASSERT_NE(Open(), nullptr);
    Windows().ShowWindowByName("GamePokey");
    ASSERT_TRUE(Windows().IsWindowVisible("MainCityUI"));
    ASSERT_TRUE(Windows().IsWindowVisible("GamePokey"));
    const std::size_t steps = Windows().ExclusionStack().size();
    ASSERT_TRUE(m_Panel->GetGameObject().SendMessage("CloseUiAfterGetNewThing"));
    EXPECT_FALSE(Windows().IsWindowVisible("MainCityUI")) << "the loaded screen goes with its group";
    EXPECT_FALSE(Windows().IsWindowVisible("GamePokey"));
    ASSERT_EQ(Windows().ExclusionStack().size(), steps + 1);
    EXPECT_EQ(Windows().ExclusionStack().back().Owner, "MainCityTavernUI");
    m_Panel->ShowAllWindows();
    EXPECT_TRUE(Windows().IsWindowVisible("MainCityUI"));
    EXPECT_TRUE(Windows().IsWindowVisible("GamePokey"));
    EXPECT_EQ(Windows().ExclusionStack().size(), steps);

    // With an exclusion window up the call leaves every window as it is.
    Windows().ShowWindowByName("ExclusionUp");
    ASSERT_TRUE(Windows().IsAnyExclusionWindowVisble());
    const std::size_t up = Windows().ExclusionStack().size();
    const bool city = Windows().IsWindowVisible("MainCityUI");
    ASSERT_TRUE(m_Panel->GetGameObject().SendMessage("CloseUiAfterGetNewThing"));
    EXPECT_EQ(Windows().ExclusionStack().size(), up);
    EXPECT_EQ(Windows().IsWindowVisible("MainCityUI"), city);
    EXPECT_TRUE(Windows().IsWindowVisible("ExclusionUp"));
}

TEST_F(EntrancePanelTest, TwentyOpenCloseCyclesLeaveWhatOneLeaves)
{
    Role(20);
    ASSERT_NE(Open(), nullptr);
    MainCityTopTween* bar = Windows().GetWindowGoByName("MainCityUI")->GetComponentInChildren<MainCityTopTween>(true);
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    // What a cycle could leave behind: objects, subscriptions, the bar's
    // tweens and the listeners on an entrance.
    auto state = [&] {
        return std::vector<std::size_t>{
            Engine::SceneObjectCount(),
            static_cast<std::size_t>(channel.SubscriberCount(GfxTopics::GeSystemNewTipStateChange)),
            static_cast<std::size_t>(channel.SubscriberCount(GfxTopics::GeMatchStateChange)),
            static_cast<std::size_t>(channel.SubscriberCount(GfxTopics::AfterLevelup)),
            bar->OpenTweenCount(),
            Button("Entrance-Equipment").GetComponent<Ui::UIButton>()->onClick.Count()};
    };
    const struct {
        const char* Name;
        std::function<void()> Cycle;
    } cases[] = {
        {"the main city hidden and shown again",
         [&] {
             Windows().HideWindowByName("MainCityUI");
             RunFrames(1);
             Windows().ShowWindowByName("MainCityUI");
             RunFrames(1);
         }},
        {"the bag opened from its entrance and closed",
         [&] {
             Click(Button("Entrance-Equipment"));
             RunFrames(30);
             EXPECT_TRUE(Windows().IsWindowVisible("GamePokey"));
             Windows().HideWindowByName("GamePokey");
             RunFrames(30);
         }},
        {"a red dot raised and dropped",
         [&] {
             Publish(GfxTopics::GeSystemNewTipStateChange, SystemNewTipType::Partner, true);
             Publish(GfxTopics::GeSystemNewTipStateChange, SystemNewTipType::Partner, false);
             RunFrames(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Cycle();
        RunFrames(2);
        const std::vector<std::size_t> once = state();
        for (int i = 1; i < 20; ++i)
            c.Cycle();
        RunFrames(2);
        EXPECT_EQ(state(), once);
    }
}

}
}
