// The main city's NPC clicks: within reach a character's row plays its
// story (the windows hidden until that story ends, then its window opens;
// given back when the story cannot play or stops without its end) or opens
// its window; farther away the player walks, and the frame's Tick
// runs the action on arrival.  The task guide and the store switch are
// reached through their interfaces.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/DataRoot.h"
#include "../../GfxLogicBridge/Support/BridgeFixture.h"
#include "../hud/StoryDlgPanelFixture.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Activity/MissionConfig.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/Interfaces/IStoreSwitch.h"
#include "frontend/Interfaces/ITaskGuide.h"
#include "frontend/hud/StoryDlgManager.h"
#include "frontend/hud/StoryDlgPanel.h"
#include "frontend/maincity/ClickNpcManager.h"

namespace FrontendTests {
namespace {

// The logic thread's queue: each story message as "NAME x y z".
class StoryMessages final : public IActionQueue {
public:
    using IActionQueue::QueueActionWithDelegation;
    // Nothing queued here is run: a story message is only written down, so no test sees the player
    // walk by itself. args[0] holds the message name and args[1] a nested ObjectArray with its
    // values; other delegates are dropped.
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override
    {
        if (!action || action->MethodText().find("OnGfxSendStoryMessage") == std::string::npos || args.size() < 2)
            return;
        // This any_cast, like the one for args[1], throws std::bad_any_cast on another type, so a
        // changed message layout fails the test. The pointer form used for the values yields null
        // instead, and a value that is not a float is left out of the line.
        std::string line = std::any_cast<std::string>(args[0]);
        for (const std::any& value : std::any_cast<const ObjectArray&>(args[1]))
            if (const float* number = std::any_cast<float>(&value)) {
                // To a thousandth: the walk's sines leave traces on the axis.
                double rounded = std::round(static_cast<double>(*number) * 1000.0) / 1000.0;
                // Negative zero compares equal to 0.0 and is replaced here; otherwise %g would
                // print it as "-0" and the expected lines would not match.
                if (rounded == 0.0)
                    rounded = 0.0;
                char text[32];
                // %g drops trailing zeros, so 4.0 becomes " 4" and a whole walk reads
                // "playermovetopos 4 0 0".
                std::snprintf(text, sizeof text, " %g", rounded);
                line += text;
            }
        Lines.push_back(line);
    }
    void QueueAction(MyAction<> action) override { (void)action; }
    std::vector<std::string> Lines;
};

// Stands in for the task guide: it notes which mission it was offered and answers whatever the
// test has set.
class RecordingTaskGuide final : public ITaskGuide {
public:
    bool GotoTargetUI(const MissionConfig& mission) override
    {
        Missions.push_back(mission.Id);
        return Answer;
    }
    std::vector<int> Missions;
    // False lets the manager walk the player itself; true means the guide has taken the tap over.
    bool Answer = false;
};

class RecordingStoreSwitch final : public IStoreSwitch {
public:
    bool ChangeStore(Engine::GameObject& storeWindow, std::int32_t currencyId, const std::string& spriteName) override
    {
        // One call becomes "window currency sprite", so a test can check all three arguments in a
        // single string.
        Calls.push_back(storeWindow.Name() + " " + std::to_string(currencyId) + " " + spriteName);
        return true;
    }
    std::vector<std::string> Calls;
};

// Below the 101 and up that MakeNpc gives out, so the player's id never meets a character's.
constexpr int c_PlayerId = 7;
// Both scene ids need a row in the scene table that SetUp loads; the city's row has Type 0, the
// stage's Type 1.
constexpr int c_CitySceneId = 1;
constexpr int c_BattleSceneId = 1001;

// Window NPC 8001, store NPC 8002 (coins, its row repeated), story NPC 8003
// (the sample's small story 1001, then its window), a row
// without a window 8004, a story NPC whose story has no dialog row 8005.
constexpr const char* c_ClickTable = "LinkId\tStoryId\tUIName\tCurrency\tCurrencySprite\n"
                                     "8001\t0\tNpcWindow\t0\t\n"
                                     "8002\t0\tShop\t102\tdiamond\n"
                                     "8002\t0\tNpcWindow\t0\t\n"
                                     "8003\t1001\tNpcWindow\t0\t\n"
                                     "8004\t0\t\t0\t\n"
                                     "8005\t4242\tNpcWindow\t0\t\n";

// Holds the recorders and the sample data for each test. The managers are singletons that outlive
// a test, which is why both SetUp and TearDown reset them.
class ClickNpcManagerTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        ClickNpcManager::Instance().Reset();
        StoryDlgManager::Instance().Reset();
        // From here on the logic thread's messages land in m_Queue, where the tests read the
        // walks.
        GfxSystem::SetLogicInvoker(&m_Queue);
        GfxSystem::SetGameLogicNotification(&m_Notification);
        Environment::Instance().TaskGuide.Wire(&m_TaskGuide);
        Environment::Instance().StoreSwitch.Wire(&m_Store);
        std::istringstream scenes("Id\tName\tType\tSubType\n1\tCity\t0\t\n1001\tStage\t1\t\n");
        SceneConfigProvider::Instance().Load(&scenes);
        WorldSystem::Instance().Scenes().SetCurSceneId(c_CitySceneId);
        // Both windows use the same prefab path, so they differ only by name. The rows must be in
        // place before LoadAllWindows reads the window table.
        UseRows(std::string("1\tNpcWindow\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                            "2\tShop\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n") +
                c_StoryWindowRows);
        Windows().LoadAllWindows(UISceneType::PveScene, UICameraObject()->GetComponent<Engine::Camera>());
        // The sample's dialogs.
        StoryDlgManager::Instance().Init(std::nullopt);
        ASSERT_TRUE(StoryDlgManager::Instance().ExistStory(1001));
        // Init listens for story ends (the fixture has no table file).
        ClickNpcManager::Instance().Init();
        // The second call is deliberate: entering the city twice must not register a second
        // listener, so the count below stays at 1.
        ClickNpcManager::Instance().Init();
        EXPECT_EQ(StoryDlgManager::Instance().StoryEndListenerCount(), 1u);
        ASSERT_TRUE(ClickNpcManager::Instance().LoadTable(c_ClickTable));
        // A story character needs an object of this name in the scene; one test destroys it to
        // show that the tap then does nothing.
        m_Root = Engine::CreateGameObject("GfxGameRoot");
        Engine::GameObject* player = Engine::CreateGameObject("Player");
        m_Player = std::make_shared<SharedGameObjectInfo>();
        m_Player->m_ActorId = c_PlayerId;
        GfxSystem::Instance().Objects().RememberGameObject(c_PlayerId, player, m_Player);
        // The player has to be registered under this id first. MovePlayer relies on the mark,
        // since it reaches the player's object through LogicSystem::PlayerSelf.
        GfxSystem::Instance().Objects().MarkPlayerSelf(c_PlayerId);
        GfxSystem::Tick();
    }
    void TearDown() override
    {
        // The environment and GfxSystem were given the addresses of fixture members, so these are
        // taken out before the members are destroyed.
        Environment::Instance().TaskGuide.Unwire();
        Environment::Instance().StoreSwitch.Unwire();
        GfxSystem::SetGameLogicNotification(nullptr);
        // Goes back to the base fixture's recorder rather than to null, before the base TearDown
        // runs.
        GfxSystem::SetLogicInvoker(&Recorder());
        WorldSystem::Instance().Scenes().SetCurSceneId(0);
        StoryDlgManager::Instance().Reset();
        ClickNpcManager::Instance().Reset();
        LobbyClient::Instance().Reset();
        ToolkitFixture::TearDown();
    }
    // A character of that link id standing at (x, 0, z); its actor id is
    // 100 + its number.
    int MakeNpc(int number, int linkId, float x, float z)
    {
        const int actorId = 100 + number;
        Engine::GameObject* object = Engine::CreateGameObject("Npc" + std::to_string(number));
        // The position is set twice, on the scene object and in the shared info below, so that
        // both sides agree on the distance.
        object->GetTransform().SetPosition({x, 0.0f, z});
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->m_ActorId = actorId;
        info->LinkId = linkId;
        info->X = x;
        info->Z = z;
        GfxSystem::Instance().Objects().RememberGameObject(actorId, object, info);
        return actorId;
    }
    // The player at (x, 0, z), as the logic and the scene know it.
    void MovePlayer(float x, float z)
    {
        m_Player->X = x;
        m_Player->Z = z;
        LogicSystem::PlayerSelf()->GetTransform().SetPosition({x, 0.0f, z});
    }
    StoryDlgPanel* SmallPanel()
    {
        // The window is looked up afresh on each call, so the result is null when it is absent and
        // callers never keep a stale panel.
        Engine::GameObject* window = Windows().GetWindowGoByName(StoryDlgPanel::c_SmallWindow);
        return window ? window->GetComponent<StoryDlgPanel>() : nullptr;
    }
    // Looks only at the two windows of the click table, in this fixed order whichever opened
    // first; the story dialog is never listed.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const char* name : {"NpcWindow", "Shop"})
            if (UIManager::Instance().IsWindowVisible(name))
                shown.emplace_back(name);
        return shown;
    }

    FreshDataTables m_Tables;
    DataRoot m_Data{DataRoot::Sample()};
    StoryMessages m_Queue;
    BridgeTests::RecordingNotification m_Notification;
    RecordingTaskGuide m_TaskGuide;
    RecordingStoreSwitch m_Store;
    // The same record that was registered with GfxSystem, so writing X and Z through it moves the
    // player there too.
    std::shared_ptr<SharedGameObjectInfo> m_Player;
    Engine::GameObject* m_Root = nullptr;
};

// The cases place reach between 4 units, which still acts, and 6, which walks. The walk's target
// lies on the line to the character, 2 units before it: 6 - 2 = 4 and 10 - 2 = 8.
TEST_F(ClickNpcManagerTest, ATapWithinReachActsAndAFartherOneWalksTwoUnitsShort)
{
    struct Case {
        const char* Name;
        int LinkId;
        // Measured along the x axis, with the player at the origin.
        float Distance;
        std::vector<std::string> Shown;
        std::vector<std::string> Walks;
    };
    const Case cases[] = {
        {"4 units: the window opens", 8001, 4.0f, {"NpcWindow"}, {}},
        {"6 units: a walk to 2 units short", 8001, 6.0f, {}, {"playermovetopos 4 0 0"}},
        {"1 unit: within reach too", 8001, 1.0f, {"NpcWindow"}, {}},
        {"no row within reach: nothing", 9999, 4.0f, {}, {}},
        {"no row farther away: a walk", 9999, 10.0f, {}, {"playermovetopos 8 0 0"}},
        {"a row without a window: nothing", 8004, 4.0f, {}, {}},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MovePlayer(0.0f, 0.0f);
        // Each case gets a new actor id, because the characters of earlier cases stay in the
        // scene.
        const int actor = MakeNpc(++number, c.LinkId, c.Distance, 0.0f);
        m_Queue.Lines.clear();
        ClickNpcManager::Instance().Execute(actor);
        EXPECT_EQ(Shown(), c.Shown);
        EXPECT_EQ(m_Queue.Lines, c.Walks);
        // A pending actor goes together with a walk: the second case leaves 102 here, while a tap
        // that acts or finds nothing to do leaves 0.
        EXPECT_EQ(ClickNpcManager::Instance().CurNpcActorId(), c.Walks.empty() ? 0 : actor);
        UIManager::Instance().HideWindowByName("NpcWindow");
        // Drops the walk a case may have left pending, so that it cannot reach into the next one;
        // the table is then loaded again.
        ClickNpcManager::Instance().Reset();
        ASSERT_TRUE(ClickNpcManager::Instance().LoadTable(c_ClickTable));
    }
    // Outside the main city a tap does nothing.
    WorldSystem::Instance().Scenes().SetCurSceneId(c_BattleSceneId);
    // The same link id and distance as the first case, which opened the window, so only the scene
    // makes the difference.
    ClickNpcManager::Instance().Execute(MakeNpc(++number, 8001, 4.0f, 0.0f));
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

TEST_F(ClickNpcManagerTest, AWalkEndsWithTheActionOnceTickFindsThePlayerArrived)
{
    MovePlayer(0.0f, 0.0f);
    const int actor = MakeNpc(1, 8001, 0.0f, 10.0f);
    ClickNpcManager::Instance().Execute(actor);
    EXPECT_EQ(m_Queue.Lines, std::vector<std::string>{"playermovetopos 0 0 8"});
    ClickNpcManager::Instance().Tick();
    EXPECT_EQ(Shown(), std::vector<std::string>{}) << "still far away";
    // The move is made by hand, as the queue only records the walk. The distance is now 10 - 7.5 =
    // 2.5, within reach.
    MovePlayer(0.0f, 7.5f);
    ClickNpcManager::Instance().Tick();
    EXPECT_EQ(Shown(), std::vector<std::string>{"NpcWindow"});
    // The cleared id is what keeps later Ticks from running the action again.
    EXPECT_EQ(ClickNpcManager::Instance().CurNpcActorId(), 0);
    // Once only.
    UIManager::Instance().HideWindowByName("NpcWindow");
    // The player still stands 2.5 units away, so a window showing now would mean that arrival was
    // handled twice.
    ClickNpcManager::Instance().Tick();
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

// Follows one story from tap to end: the link id marks it as pending, and only the end of that
// character's own story clears the mark, restores touch and opens the window.
TEST_F(ClickNpcManagerTest, AStoryNpcHidesTheWindowsUntilItsOwnStoryEnds)
{
    MovePlayer(0.0f, 0.0f);
    ClickNpcManager::Instance().Execute(MakeNpc(1, 8003, 3.0f, 0.0f));
    EXPECT_EQ(ClickNpcManager::Instance().LastTriggerNpcLinkId(), 8003);
    // Touch is an optional, so this also fails if the switch was never used.
    EXPECT_EQ(Switches().Touch, false) << "the windows are hidden and touch is off";
    ASSERT_NE(SmallPanel(), nullptr);
    EXPECT_TRUE(SmallPanel()->IsStoryDlgActive());
    EXPECT_EQ(SmallPanel()->StoryId(), 1001);
    // Another story's end leaves the character's story pending.
    StoryDlgManager::Instance().FireStoryEndMsg(2002);
    // Story 1001 is still on the panel, so this Tick must neither finish it nor take it for
    // stopped.
    ClickNpcManager::Instance().Tick();
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_EQ(Switches().Touch, false);
    // Through its steps: the end brings the windows back and opens the character's.
    SmallPanel()->OnNextBtnClicked();
    ClickNpcManager::Instance().Tick();
    EXPECT_EQ(Switches().Touch, false) << "still playing";
    // The bound of 10 keeps a story that never ends from hanging the test; the checks below then
    // fail instead.
    for (int step = 0; step < 10 && SmallPanel()->IsStoryDlgActive(); ++step)
        SmallPanel()->OnNextBtnClicked();
    // No Tick runs between the last step and this check: the story's end itself opens the window.
    EXPECT_EQ(Shown(), std::vector<std::string>{"NpcWindow"});
    EXPECT_EQ(Switches().Touch, true);
    EXPECT_EQ(ClickNpcManager::Instance().LastTriggerNpcLinkId(), 0);

    // Without the root object a story NPC does nothing.
    UIManager::Instance().HideWindowByName("NpcWindow");
    // m_Root dangles after this, so nothing later in the test may use it.
    Engine::DestroyNow(m_Root);
    // Clears the true left by the story's end, so that an empty value below proves the tap did not
    // switch touch at all.
    Switches().Touch.reset();
    ClickNpcManager::Instance().Execute(MakeNpc(2, 8003, 3.0f, 0.0f));
    EXPECT_EQ(ClickNpcManager::Instance().LastTriggerNpcLinkId(), 0);
    EXPECT_FALSE(Switches().Touch.has_value());
}

// A story can stop without firing its end. Tick then has to notice this, give touch back and
// forget the character, but must not open the character's window, since the story was not played
// through.
TEST_F(ClickNpcManagerTest, AStoryThatCannotPlayOrStopsWithoutItsEndGivesTheWindowsBack)
{
    struct Case {
        const char* Name;
        int LinkId;
        // After the tap, before the next frame's Tick.
        std::function<void()> Then;
        // Touch as the tap left it (none: never switched).
        std::optional<bool> TouchAfterTap;
        std::vector<std::string> Shown;
    };
    // The lambdas look the panel up when Then runs, after the tap has started the story, so it
    // need not exist while this list is built.
    const std::vector<Case> cases = {
        {"a story without a dialog row hides nothing; its window opens", 8005, [] {},
         std::nullopt, {"NpcWindow"}},
        {"a silent stop (ge_stop_story)", 8003,
         [] { LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeStopStory); }, false, {}},
        {"a silent kill of the panel", 8003,
         [this] { SmallPanel()->KillStoryDlgWithoutOverEvent(); }, false, {}},
        {"the city entered again", 8003, [] { ClickNpcManager::Instance().Init(); }, false,
         {}},
        // Last: the window does not come back.
        {"the dialog window destroyed", 8003,
         [this] { Engine::DestroyNow(&SmallPanel()->GetGameObject()); }, false, {}},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MovePlayer(0.0f, 0.0f);
        ASSERT_TRUE(ClickNpcManager::Instance().LoadTable(c_ClickTable));
        Switches().Touch.reset();
        ClickNpcManager::Instance().Execute(MakeNpc(++number, c.LinkId, 3.0f, 0.0f));
        // An empty optional equals only another empty one, so the first case proves that touch was
        // never switched off.
        EXPECT_EQ(Switches().Touch, c.TouchAfterTap);
        c.Then();
        ClickNpcManager::Instance().Tick();
        // Accepts both true and empty: the first case never switches touch, the others must have
        // turned it on again.
        EXPECT_NE(Switches().Touch, std::optional<bool>(false)) << "touch is back";
        EXPECT_EQ(ClickNpcManager::Instance().LastTriggerNpcLinkId(), 0) << "nothing pending";
        EXPECT_EQ(Shown(), c.Shown);
        UIManager::Instance().HideWindowByName("NpcWindow");
    }
}

TEST_F(ClickNpcManagerTest, TheStoreIsSwitchedOnlyWhenLoadedAndTheFirstRowOfALinkIdWins)
{
    MovePlayer(0.0f, 0.0f);
    // Not loaded yet: opened without a switch.
    ClickNpcManager::Instance().Execute(MakeNpc(1, 8002, 2.5f, 0.0f));
    // The first tap finds the shop not loaded, so the switch is left out although the row names
    // currency 102.
    EXPECT_EQ(m_Store.Calls, std::vector<std::string>{});
    EXPECT_EQ(Shown(), std::vector<std::string>{"Shop"});
    // Loaded (a dynamic window is while it shows): switched, then shown.
    ClickNpcManager::Instance().Execute(MakeNpc(2, 8002, 2.5f, 0.0f));
    ASSERT_EQ(m_Store.Calls.size(), 1u);
    // Only the tail is compared, as the line starts with the window object's own name, which this
    // test does not fix.
    EXPECT_NE(m_Store.Calls[0].find(" 102 diamond"), std::string::npos) << m_Store.Calls[0];
    EXPECT_EQ(Shown(), std::vector<std::string>{"Shop"});
    const ClickNpcInfo* row = ClickNpcManager::Instance().Find(8002);
    ASSERT_NE(row, nullptr);
    // 8002 has two rows, Shop and then NpcWindow; the later one is ignored.
    EXPECT_EQ(row->UIName, "Shop");
    // The table has six rows, and the repeated 8002 counts once: 8001 to 8005 make 5.
    EXPECT_EQ(ClickNpcManager::Instance().RowCount(), 5u);
}

TEST_F(ClickNpcManagerTest, AFarMissionNpcGoesToTheTaskGuideWhichWalksUnlessItTakesOver)
{
    MissionConfig accept;
    accept.Id = 31;
    accept.Condition = 10;
    accept.Args0 = c_CitySceneId;
    accept.Args1 = 8001;
    // A copy with the same link id that differs only in its id and scene, so the lookup has to
    // compare the scene to tell them apart.
    MissionConfig elsewhere = accept;
    elsewhere.Id = 32;
    elsewhere.Args0 = c_BattleSceneId;
    auto role = std::make_unique<RoleInfo>();
    // Mission 32 is entered before 31, so taking the first one entered for this link id would give
    // the wrong mission.
    role->Progress().GetMissionStateInfo()->UnCompletedMissions.Set(32, MissionInfo{32, {}, {}, &elsewhere});
    role->Progress().GetMissionStateInfo()->UnCompletedMissions.Set(31, MissionInfo{31, {}, {}, &accept});
    LobbyClient::Instance().SetCurrentRole(std::move(role));
    // Compares addresses: the lookup hands back the very config the mission info points to, not a
    // copy.
    EXPECT_EQ(ClickNpcManager::Instance().FindClickNpcMission(8001), &accept);
    EXPECT_EQ(ClickNpcManager::Instance().FindClickNpcMission(8003), nullptr);

    MovePlayer(0.0f, 0.0f);
    // The guide answers false (as its null implementation does): a walk.
    ClickNpcManager::Instance().Execute(MakeNpc(1, 8001, 10.0f, 0.0f));
    // The guide is asked once, with the city's mission 31, before the walk that follows its
    // refusal.
    EXPECT_EQ(m_TaskGuide.Missions, std::vector<int>{31});
    EXPECT_EQ(m_Queue.Lines.size(), 1u);
    // A guide that takes over: no walk.
    m_TaskGuide.Answer = true;
    // Removes the first tap's walk, so that any line found below comes from the second tap.
    m_Queue.Lines.clear();
    ClickNpcManager::Instance().Execute(MakeNpc(2, 8001, 10.0f, 0.0f));
    EXPECT_EQ(m_Queue.Lines, std::vector<std::string>{});
    // 101 is the first character, 100 + 1. The second, 102, was left to the guide and so does not
    // replace it as the pending one.
    EXPECT_EQ(ClickNpcManager::Instance().CurNpcActorId(), 101) << "the earlier walk is still on";
}

}
}
