#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../../Common/Support/LogCapture.h"
#include "Client/World/GameObjectIdManager.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/Helper.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "Platform/Engine/Engine.h"
#include "WorldFixture.h"

using namespace WorldTests;

namespace {

class WorldSystemTest : public WorldFixture { };

TEST_F(WorldSystemTest, TicksAtMostEvery40MsAndWithoutASceneOnlyRunsQueuedActions)
{
    int ran = 0;
    World().QueueAction(MyAction<>([&] { ++ran; }));
    World().Tick();
    EXPECT_EQ(ran, 1);

    World().QueueAction(MyAction<>([&] { ++ran; }));
    AdvanceMs(39);
    World().Tick();
    EXPECT_EQ(ran, 1) << "39 ms after the last tick: nothing runs";
    AdvanceMs(1);
    World().Tick();
    EXPECT_EQ(ran, 2);
}

TEST_F(WorldSystemTest, AtMostAThousandQueuedActionsRunPerTick)
{
    int ran = 0;
    for (int i = 0; i < 1500; ++i)
        World().QueueAction(MyAction<>([&] { ++ran; }));
    World().Tick();
    EXPECT_EQ(ran, 1000);
    AdvanceMs(40);
    World().Tick();
    EXPECT_EQ(ran, 1500);
}

TEST_F(WorldSystemTest, SceneKindsWithoutASceneAndIdsFromOne)
{
    EXPECT_TRUE(World().Scenes().IsPureClientScene());
    EXPECT_TRUE(World().Scenes().IsServerSelectScene());
    EXPECT_FALSE(World().Scenes().IsPveScene());
    EXPECT_FALSE(World().Scenes().IsPvpScene());
    EXPECT_FALSE(World().Scenes().IsMultiPveScene());
    EXPECT_FALSE(World().Scenes().IsFieldScene());
    EXPECT_FALSE(World().Scenes().IsCorpsScene());
    EXPECT_EQ(World().Scenes().GetCurSceneId(), 0);
    float x = 1, y = 1, z = 1;
    EXPECT_FALSE(World().Scenes().GetLookAt(x, y, z));
    EXPECT_EQ(x + y + z, 0.0f);
    EXPECT_FALSE(World().Scenes().IsLoadedPureClientScene());

    const int first = GameObjectIdManager::Instance().GenNextId();
    EXPECT_GE(first, 1);
    EXPECT_EQ(GameObjectIdManager::Instance().GenNextId(), first + 1);
}

TEST_F(WorldSystemTest, ASceneWithoutATableRowIsRefusedBeforeAnythingIsReset)
{
    LogCapture log;
    EXPECT_TRUE(World().Scenes().ChangeScene(c_Stage));
    SceneResource* stage = World().Scenes().GetCurScene();
    ASSERT_NE(stage, nullptr);
    stage->OnLoadFinish();

    EXPECT_FALSE(World().Scenes().ChangeScene(999999, true));
    EXPECT_EQ(World().Scenes().GetCurScene(), stage) << "the current scene stays";
    EXPECT_EQ(log.CountContaining("ChangeScene 999999 refused"), 1u);
}

TEST_F(WorldSystemTest, ChangeSceneRefusalsFollowTheSceneState)
{
    LogCapture log;
    ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage));
    SceneResource* stage = World().Scenes().GetCurScene();
    // The level is still loading: refused, forced or not.
    EXPECT_FALSE(World().Scenes().ChangeScene(c_Arena));
    EXPECT_FALSE(World().Scenes().ChangeScene(c_Arena, true));
    EXPECT_EQ(log.CountContaining("changeScene return false because wait scene load"), 1u);
    // Loaded but not entered: refused unless forced.
    stage->OnLoadFinish();
    EXPECT_FALSE(World().Scenes().ChangeScene(c_Arena));
    EXPECT_EQ(log.CountContaining("changeScene return false"), 3u);
    // Entered, same scene: nothing happens.
    stage->NotifyUserEnter();
    EXPECT_TRUE(World().Scenes().ChangeScene(c_Stage));
    EXPECT_EQ(World().Scenes().GetCurScene(), stage);
    EXPECT_EQ(log.CountContaining("changeScene return true"), 1u);
    // Forced to the same scene: a new resource.
    EXPECT_TRUE(World().Scenes().ChangeScene(c_Stage, true));
    EXPECT_NE(World().Scenes().GetCurScene(), nullptr);
    EXPECT_EQ(World().Scenes().GetLastSceneId(), c_Stage);
}

// A change into a city asks the lobby for the player's place there, also
// when the player is in that city already and the change itself does
// nothing; a change into a stage asks nothing.
TEST_F(WorldSystemTest, AChangeIntoACityAsksTheLobbyForThePlaceEvenWhenAlreadyThere)
{
    std::vector<std::pair<int, int>> asked;
    ClientAsyncActionProcessor logic;
    LogicEventChannel& channel = GfxSystem::EventChannelForLogic();
    // The logic channel's publications run on this queue while the test lasts.
    struct Listening {
        LogicEventChannel& m_Channel;
        decltype(m_Channel.Subscribe(LogicTopics::GeRequestPos, MyAction<int, int>())) m_Receipt;
        ~Listening()
        {
            m_Channel.Unsubscribe(m_Receipt);
            GfxSystem::SetLogicInvoker(nullptr);
        }
    } listening{channel, channel.Subscribe(LogicTopics::GeRequestPos, MyAction<int, int>([&](int id, int type) {
                                               asked.emplace_back(id, type);
                                           }))};
    GfxSystem::SetLogicInvoker(&logic);
    auto settle = [&] {
        AdvanceMs(40);
        World().Tick();
        logic.HandleActions(1000);
    };
    ASSERT_TRUE(World().Scenes().ChangeScene(c_City));
    SceneResource* city = World().Scenes().GetCurScene();
    ASSERT_NE(city, nullptr);
    city->OnLoadFinish();
    city->NotifyUserEnter();
    settle();
    EXPECT_TRUE(World().Scenes().ChangeScene(c_City));
    EXPECT_EQ(World().Scenes().GetCurScene(), city) << "the same city: nothing reset";
    settle();
    EXPECT_TRUE(World().Scenes().ChangeScene(c_Stage));
    settle();
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{c_City, 0}, {c_City, 0}}));
}

TEST_F(WorldSystemTest, SceneKindsFollowTheTableType)
{
    struct Case {
        int scene;
        bool pureClient, pve, pvp, serverSelect;
    };
    for (Case c : {Case{c_City, true, false, false, false}, Case{c_Stage, false, true, false, false},
                   Case{c_Arena, false, false, true, false}, Case{c_ServerSelect, false, false, false, true}}) {
        World().ResetForTests();
        ASSERT_TRUE(World().Scenes().ChangeScene(c.scene)) << c.scene;
        EXPECT_EQ(World().Scenes().IsPureClientScene(), c.pureClient) << c.scene;
        EXPECT_EQ(World().Scenes().IsPveScene(), c.pve) << c.scene;
        EXPECT_EQ(World().Scenes().IsPvpScene(), c.pvp) << c.scene;
        EXPECT_EQ(World().Scenes().IsServerSelectScene(), c.serverSelect) << c.scene;
        EXPECT_FALSE(World().Scenes().IsCorpsScene());
        EXPECT_FALSE(World().Scenes().IsMobaScene());
    }
}

TEST_F(WorldSystemTest, QueuedActionsWaitWhileTheSceneIsNotEntered)
{
    ASSERT_TRUE(World().Scenes().ChangeScene(c_Arena));  // PvP: waits for the room
    World().Scenes().GetCurScene()->OnLoadFinish();
    // The action is still queued when the test ends, and runs at the reset.
    auto ran = std::make_shared<int>(0);
    World().QueueAction(MyAction<>([ran] { ++*ran; }));
    AdvanceMs(40);
    World().Tick();
    EXPECT_EQ(*ran, 0);
    EXPECT_TRUE(World().Scenes().GetCurScene()->IsWaitRoomServerConnect())
        << "no first entry while the room cannot send";
}

TEST_F(WorldSystemTest, ProfilerTextListsEveryStretch)
{
    const std::string text = World().Profiler().GenerateLogString(30001);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    EXPECT_EQ(text.rfind("WorldSystem.Tick consume 30001\n", 0), 0u);
    EXPECT_NE(text.find("=>spatialSystemTickTime:0\n"), std::string::npos);
    EXPECT_NE(text.find("=>combatSystemTickTime:0\n"), std::string::npos);
}

TEST_F(WorldSystemTest, AreaClearPublishesItsEventsAndAdvancesTheBattleStage)
{
    Watch(GfxTopics::PveAreaClear);
    Watch(GfxTopics::GePveFightinfo);
    const int stage = World().GetAiSystem().CurBattleStage();
    World().Services().OnAreaClear(2);
    EXPECT_EQ(World().GetAiSystem().CurBattleStage(), stage + 1);
    const std::vector<std::string> events = RunGfx();
    EXPECT_EQ(events, (std::vector<std::string>{"pve_area_clear/ui_effect", "ge_pve_fightinfo/ui"}));
}

TEST_F(WorldSystemTest, CharactersRegenerateOnlyWhenMoreThanFiveSecondsHavePassed)
{
    MechaInfo* mecha = World().Characters().CreateUser(5, 0);
    ASSERT_NE(mecha, nullptr);
    mecha->Attributes().GetActualProperty().SetHpMax(OT_Absolute, 1000);
    mecha->Attributes().GetActualProperty().SetHpRecover(OT_Absolute, 10.0f);
    mecha->Vitals().SetHp(OT_Absolute, 100);
    struct Step {
        std::int64_t advanceMs;
        int hp;
    };
    // The first pass comes at once; each later one more than 5000 ms after the last.
    const std::vector<Step> steps = {{0, 110}, {4999, 110}, {1, 110}, {1, 120}, {5000, 120}, {7000, 130}};
    for (const Step& step : steps) {
        AdvanceMs(step.advanceMs);
        World().Services().TickRecover();
        EXPECT_EQ(mecha->Vitals().Hp(), step.hp) << "after " << step.advanceMs << " ms more";
    }
}

// The towers of a scene left are cleared on the logic thread at once, not
// when the main thread has put their objects away: by then the next scene
// has made its own towers, and their count stays.
TEST_F(WorldSystemTest, TheNextScenesTowerCountStaysAfterTheMainThreadPutsTheOldTowersAway)
{
    AddTowerLogic("1 2 3 4 5 6");
    World().Mechas().CreateTowers();
    EXPECT_EQ(World().Mechas().TowerCount(), 3);
    World().Mechas().ClearAllTowers();
    EXPECT_EQ(World().Mechas().TowerCount(), 0);
    World().Mechas().CreateTowers();
    RunGfx();
    EXPECT_EQ(World().Mechas().TowerCount(), 3);
}

}  // namespace

namespace {

// A walk to a mission's NPC that finishes the mission on arrival tells the
// task windows, which listen on the graphics channel.
TEST_F(WorldSystemTest, AMissionFinishedOnArrivalIsToldToTheTaskWindows)
{
    ASSERT_NE(LoadScene(1, "Id\tLinkId\tPos\n1\t0\t1,0,1\n2\t9\t4,0,4\n"), nullptr);
    World().Scenes().SetCurSceneId(1);
    // A map open everywhere (the fixture's scenes name no map file).
    World().GetSpatialSystem().Init("no-such-map.map", nullptr);
    MechaInfo* player = World().Characters().CreatePlayerSelf(1, 0);
    ASSERT_NE(player, nullptr);
    // The walk starts from where the graphics side has the player.
    auto shown = std::make_shared<SharedGameObjectInfo>();
    shown->X = player->GetMovementStateInfo().PositionX();
    GfxSystem::Instance().Objects().RememberGameObject(player->GetId(), Engine::CreateGameObject("Player"), shown);
    GfxSystem::Instance().Objects().MarkPlayerSelf(player->GetId());
    RunGfx();
    ASSERT_NE(GfxSystem::Instance().Objects().PlayerSelfInfo(), nullptr);
    std::vector<std::string> told;
    GfxSystem::Instance().EventChannelForGfx().Subscribe(
        GfxTopics::GeAboutTask,
        MyAction<std::int32_t, MissionOperationType, std::string>(
            [&](std::int32_t id, MissionOperationType operation, const std::string& progress) {
                told.push_back(std::to_string(id) + " " + std::to_string(static_cast<int>(operation)) + " " + progress);
            }));
    // Mission 5, taken already (state 1), ends when its NPC (link 9) is reached.
    World().Missions().StartMissionFindPath(5, 1, 9, 0, 0, 1, true, 0);
    World().Missions().MissionPathFindingTick();
    World().Missions().MissionPathfindingArrived(player->GetId());
    RunGfx();
    EXPECT_EQ(told, std::vector<std::string>{"5 1 已完成"});
}

// The scene context's prompt callback, set when the world is made: the
// dictionary's text with the arguments, published on the graphics channel;
// the user id is not read.
TEST_F(WorldSystemTest, TheSceneContextsPromptCallbackShowsTheDictionaryTextForAnyUser)
{
    FreshDataTables tables;
    std::istringstream texts("Id\tString\n7\tWave {0} of {1}\n");
    StrDictionaryProvider::Instance().Load(&texts);
    std::vector<std::string> prompts;
    GfxSystem::Instance().EventChannelForGfx().Subscribe(
        GfxTopics::GeHighlightPrompt, MyAction<std::string>([&prompts](std::string text) { prompts.push_back(text); }));
    const HighlightPromptDelegation& prompt = World().SceneContext().OnHighlightPrompt;
    ASSERT_FALSE(prompt.IsEmpty());
    prompt(1, 7, MakeArgs(2, 5));
    prompt(9999, 7, MakeArgs(3, 5));
    RunGfx();
    EXPECT_EQ(prompts, (std::vector<std::string>{"Wave 2 of 5", "Wave 3 of 5"}));
}

// Init subscribes the world's seventeen logic events in group "game" and
// installs the managers' damage and money callbacks; the handlers take the
// events' arguments.
TEST_F(WorldSystemTest, InitSubscribesTheWorldsLogicEventsAndTheManagersCallbacks)
{
    const char* const events[] = {
        "ge_change_hero",
        "ge_change_player_movemode",
        "ge_change_npc_movemode",
        "ge_change_scene",
        "ge_resetdsl",
        "ge_execscript",
        "ge_execcommand",
        "ge_switch_actorid",
        "ge_switch_combatstate",
        "ge_set_story_state",
        "ge_area_clear",
        "ge_lock_frame",
        "ge_auto_fight",
        "ge_stop_auto_fight",
        "ge_mission_pathfinding_arrived",
        "ge_mission_dlg_over",
        "ge_select_mecha",
    };
    LogicEventChannel& channel = GfxSystem::EventChannelForLogic();
    for (const char* name : events)
        ASSERT_LE(channel.SubscriberCount(name, "game"), 0) << name;
    World().Init();
    struct Uninstall {
        ~Uninstall()
        {
            WorldSystem::Instance().NpcManager().OnDamage = {};
            WorldSystem::Instance().MechaManager().OnDamage = {};
            WorldSystem::Instance().MechaManager().OnGainMoney = {};
            ResUpdateHandler::HandleGetPlayerCurSkillInfo = {};
        }
    } uninstall;
    for (const char* name : events)
        EXPECT_EQ(channel.SubscriberCount(name, "game"), 1) << name;
    EXPECT_FALSE(World().NpcManager().OnDamage.IsEmpty());
    EXPECT_FALSE(World().MechaManager().OnDamage.IsEmpty());
    EXPECT_FALSE(World().MechaManager().OnGainMoney.IsEmpty());
    EXPECT_FALSE(ResUpdateHandler::HandleGetPlayerCurSkillInfo.IsEmpty());
    EXPECT_EQ(World().Scenes().GetCurScene(), nullptr);

    // The handlers get the events' arguments: an NPC's combat coefficient,
    // the player's move mode.
    ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage, true));
    DeliverUnits(c_Stage, "Id\tPos\n1\t1,0,1\n");
    NpcInfo* npc = World().Characters().CreateNpc(20101, 1);
    MechaInfo* player = World().Characters().CreatePlayerSelf(1, 0);
    ASSERT_TRUE(npc && player);
    npc->Appearance().SetCombat2IdleCoefficient(5);
    channel.Publish(LogicTopics::GeSwitchCombatstate, 20101, 0);
    player->GetMovementStateInfo().SetMovementMode(MovementMode::Normal);
    channel.Publish(LogicTopics::GeChangePlayerMovemode, 1);
    EXPECT_EQ(npc->Appearance().Combat2IdleCoefficient(), 0.0f);
    EXPECT_EQ(player->GetMovementStateInfo().GetMovementMode(), MovementMode::LowSpeed);
    World().Characters().SetPlayerSelf(nullptr);
}

}  // namespace
