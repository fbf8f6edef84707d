// The world's walks to mission targets (the path's end, the arrival, the
// story dialog's end), its obstacle reports to the room, and its GM and
// debug hooks (the room's GM commands, the story state, the obstacle
// overlay).

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AiSystem/AiLogicData.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Interfaces/IWorldRoomClient.h"
#include "Client/World/GameObjectIdManager.h"
#include "ClientProtoBuf/RoomMessages.h"
#include "Common/DataTable/Action/CameraConfigProvider.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/GlobalVariables.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "SpatialSystem/CellManager.h"
#include "WorldFixture.h"

using namespace WorldTests;

namespace {

namespace Msg = MerrowgateMessage;

// What the world sends to the room, one line a message.
class RecordingRoomClient : public NullWorldRoomClient {
public:
    bool SendMessage(const IExtensible& msg) override
    {
        if (const auto* m = dynamic_cast<const Msg::Msg_CRC_MoveMeetObstacle*>(&msg)) {
            sent.push_back(
                StringFormat("obstacle {0} {1} {2} {3}", m->cur_pos_x(), m->cur_pos_z(), m->send_time(), m->role_id()));
        } else if (const auto* gm = dynamic_cast<const Msg::Msg_CR_GmCommand*>(&msg)) {
            // A content left as it was made reads "-".
            const std::string content = gm->content().value_or("");
            sent.push_back(StringFormat("gm {0} {1}", gm->type(), content.empty() ? "-" : content));
        } else if (const auto* debug = dynamic_cast<const Msg::Msg_CR_SwitchDebug*>(&msg)) {
            sent.push_back(StringFormat("debug {0}", debug->is_debug() ? 1 : 0));
        } else {
            sent.push_back("other");
        }
        return true;
    }
    std::vector<std::string> Take() { return std::exchange(sent, {}); }
    std::vector<std::string> sent;
};

// The graphics root object: the story triggers and camera settings it is sent.
class RootRecorder final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        methods.Add("TriggerStory", &RootRecorder::TriggerStory);
        methods.Add("CameraDistance", &RootRecorder::CameraDistance);
    }
    void TriggerStory(const std::any& id)
    {
        Calls().push_back("TriggerStory " + std::to_string(std::any_cast<int>(id)));
    }
    void CameraDistance(const std::any&) { Calls().push_back("camera"); }
    static std::vector<std::string>& Calls()
    {
        static std::vector<std::string> s_Calls;
        return s_Calls;
    }
};

// A role whose completed mission 5 reads "2/3".
class RoleLobby : public NullLobbyClient {
public:
    bool HasCurrentRole() const override { return true; }
    bool CompletedMissionProgress(int missionId, std::string& progress) const override
    {
        if (missionId != 5)
            return false;
        progress = "2/3";
        return true;
    }
};

// The story calls of the world, GM stories included.
class GmRecordingStories : public RecordingStories {
public:
    void GmReset() override { calls.push_back("gmreset"); }
    void GmLoadStory(const std::string&) override { calls.push_back("gmload"); }
    void GmLoadStoryText(const std::string&) override { calls.push_back("gmtext"); }
    void GmStartStory(int id) override { calls.push_back("gmstart:" + std::to_string(id)); }
};

class WorldMissionsTest : public WorldFixture {
protected:
    static constexpr int c_Mission = 5;
    static constexpr int c_NpcLink = 9;
    static constexpr int c_MonsterLink = 8;
    static constexpr int c_Story = 7;

    void SetUp() override
    {
        WorldFixture::SetUp();
        GfxSystem::SetLogicInvoker(&m_Logic);
        Environment::Instance().WorldRoomClient.Wire(&m_Room);
        Environment::Instance().StoryCommands.Wire(&m_GmStories);
        m_Root = Engine::CreateGameObject("GfxGameRoot");
        m_Root->AddComponent<RootRecorder>();
        RootRecorder::Calls().clear();
        GfxSystem::EventChannelForLogic().Subscribe(
            LogicTopics::GeReceiveMission,
            MyAction<std::int32_t>([this](std::int32_t id) { m_Heard.push_back("receive " + std::to_string(id)); }));
        GfxSystem::Instance().EventChannelForGfx().Subscribe(
            GfxTopics::GeAboutTask,
            MyAction<std::int32_t, MissionOperationType, std::string>(
                [this](std::int32_t id, MissionOperationType op, const std::string& text) {
                    m_Heard.push_back(StringFormat("about {0} {1} {2}", id, static_cast<int>(op), text));
                }));
    }
    void TearDown() override
    {
        GlobalVariables::Instance().SetIsDebug(false);
        Engine::DestroyNow(m_Root);  // not at a frame's end: the next test makes its own root
        WorldFixture::TearDown();
        GfxSystem::SetLogicInvoker(nullptr);
    }

    // A city scene with the NPC (link 9) and the monster (link 8), a map open
    // everywhere and the player's mecha where the graphics side shows it.
    MechaInfo* ReadyPlayer(int sceneId = c_City)
    {
        if (LoadScene(sceneId, "Id\tLinkId\tPos\n1\t0\t1,0,1\n2\t9\t4,0,4\n3\t8\t6,0,6\n") == nullptr)
            return nullptr;
        World().Scenes().SetCurSceneId(sceneId);
        World().GetSpatialSystem().Init("no-such-map.map", nullptr);
        MechaInfo* player = World().Characters().CreatePlayerSelf(1, 0);
        if (player == nullptr)
            return nullptr;
        auto shown = std::make_shared<SharedGameObjectInfo>();
        shown->X = player->GetMovementStateInfo().PositionX();
        GfxSystem::Instance().Objects().RememberGameObject(player->GetId(), Engine::CreateGameObject("Player"), shown);
        GfxSystem::Instance().Objects().MarkPlayerSelf(player->GetId());
        RunGfx();
        return player;
    }
    // What was heard since the last call: the logic channel's receive
    // requests, then the graphics side's task notices and root messages in
    // the order they were posted.
    std::vector<std::string> Heard()
    {
        m_Logic.HandleActions(1000);
        RunGfx();
        for (std::string& call : std::exchange(RootRecorder::Calls(), {}))
            m_Heard.push_back(std::move(call));
        return std::exchange(m_Heard, {});
    }

    ClientAsyncActionProcessor m_Logic;
    RecordingRoomClient m_Room;
    GmRecordingStories m_GmStories;
    RoleLobby m_Lobby;
    Engine::GameObject* m_Root = nullptr;
    std::vector<std::string> m_Heard;
};

// ---- the path's end ----

TEST_F(WorldMissionsTest, ThePathEndsShortOfTheTargetOnItsLastLongEnoughSegment)
{
    using V = ScriptRuntime::Vector3;
    struct Case {
        const char* name;
        std::vector<V> path;
        std::vector<V> ended;
    };
    const Case cases[] = {
        {"a last segment of 4 ends 1.5 short", {{0, 0, 0}, {0, 0, 2}, {0, 0, 6}}, {{0, 0, 0}, {0, 0, 2}, {0, 0, 4.5f}}},
        {"the short cut follows the segment",
         {{0, 0, 0}, {1, 0, 1}, {4, 0, 5}},
         {{0, 0, 0}, {1, 0, 1}, {3.1f, 0, 3.8f}}},
        {"a last segment of 1 is dropped, the one before ends 1.4 short",
         {{0, 0, 0}, {0, 0, 5}, {0, 0, 6}},
         {{0, 0, 0}, {0, 0, 3.6f}}},
        {"two points are walked onto", {{0, 0, 0}, {0, 0, 6}}, {{0, 0, 0}, {0, 0, 6}}},
        {"a higher target: its height neither counts nor stays",
         {{0, 0, 0}, {0, 0, 2}, {0, 3, 6}},
         {{0, 0, 0}, {0, 0, 2}, {0, 0, 4.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<V> path = c.path;
        World().Missions().CalculatePathEnding(path);
        ASSERT_EQ(path.size(), c.ended.size());
        for (std::size_t i = 0; i < path.size(); ++i) {
            EXPECT_NEAR(path[i].X, c.ended[i].X, 1e-4f) << i;
            EXPECT_NEAR(path[i].Y, c.ended[i].Y, 1e-4f) << i;
            EXPECT_NEAR(path[i].Z, c.ended[i].Z, 1e-4f) << i;
        }
    }
}

// ---- the arrival and the dialog's end ----

// What a walk leads to on arrival, and then when the story dialog (story 7)
// ends. A walk that waits for its dialog still hears it; one that ended on
// arrival ignores it.
TEST_F(WorldMissionsTest, TheArrivalAndTheDialogsEndLeadToTheMissionsNextStep)
{
    Environment::Instance().LobbyClient.Wire(&m_Lobby);
    MechaInfo* player = ReadyPlayer();
    ASSERT_NE(player, nullptr);
    struct Case {
        const char* name;
        int npc;
        int monster;
        int story;
        int state;  // 0 not taken, 1 taken, 2 completed
        bool autoFinish;
        int arrivalId;  // 0: the player's
        std::vector<std::string> onArrival;
        std::vector<std::string> onDialogEnd;
    };
    const Case cases[] = {
        // Asked for on arrival and again when the dialog ends; the lobby's grant is keyed by the mission.
        {"an NPC with a story, not taken",
         c_NpcLink,
         0,
         c_Story,
         0,
         false,
         0,
         {"receive 5", "TriggerStory 7"},
         {"receive 5"}},
        {"an NPC with a story, completed, finished on the way",
         c_NpcLink,
         0,
         c_Story,
         2,
         true,
         0,
         {"TriggerStory 7"},
         {"about 5 1 2/3", "about 5 1 已完成"}},
        {"an NPC without a story, not taken, finished on the way",
         c_NpcLink,
         0,
         0,
         0,
         true,
         0,
         {"receive 5", "about 5 1 已完成", "autofight"},
         {}},
        {"an NPC without a story, completed", c_NpcLink, 0, 0, 2, false, 0, {"about 5 1 2/3"}, {}},
        {"an NPC without a story, taken", c_NpcLink, 0, 0, 1, false, 0, {}, {}},
        {"a monster", 0, c_MonsterLink, 0, 0, false, 0, {"autofight"}, {}},
        {"another mecha arrives", c_NpcLink, 0, c_Story, 0, false, 99, {}, {"receive 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->GetAiStateInfo().SetAiLogic(0);
        World().Missions().StartMissionFindPath(c_Mission, c_City, c.npc, c.monster, c.story, c.state, c.autoFinish, 0);
        World().Missions().MissionPathFindingTick();
        Heard();
        World().Missions().MissionPathfindingArrived(c.arrivalId == 0 ? player->GetId() : c.arrivalId);
        std::vector<std::string> arrival = Heard();
        if (player->GetAiStateInfo().AiLogic() == 10002)
            arrival.push_back("autofight");
        EXPECT_EQ(arrival, c.onArrival);
        World().Missions().MissionDlgOver(c_Story);
        EXPECT_EQ(Heard(), c.onDialogEnd);
        // The walk is over either way: nothing more is heard of it.
        World().Missions().MissionPathfindingArrived(player->GetId());
        World().Missions().MissionDlgOver(c_Story);
        EXPECT_TRUE(Heard().empty());
    }
}

// The end of another story's dialog ends the walk without a step; a dialog
// that ends before the walk has begun is not the walk's.
TEST_F(WorldMissionsTest, OnlyTheWalksOwnDialogLeadsOnAndOnlyOnceTheWalkHasBegun)
{
    ASSERT_NE(ReadyPlayer(), nullptr);
    World().Missions().StartMissionFindPath(c_Mission, c_City, c_NpcLink, 0, c_Story, 0, false, 0);
    World().Missions().MissionDlgOver(c_Story);
    EXPECT_TRUE(Heard().empty());
    World().Missions().MissionPathFindingTick();
    World().Missions().MissionDlgOver(c_Story + 1);
    World().Missions().MissionDlgOver(c_Story);
    EXPECT_TRUE(Heard().empty());
}

// ---- obstacle reports ----

TEST_F(WorldMissionsTest, AnUnforcedObstacleReportGoesOutOnceAndForcedOnesAlways)
{
    World().Missions().NotifyMoveMeetObstacle(true);
    EXPECT_TRUE(m_Room.Take().empty()) << "no player mecha";
    MechaInfo* player = ReadyPlayer();
    ASSERT_NE(player, nullptr);
    player->GetMovementStateInfo().SetPosition(3.5f, 1, 4.25f);
    const std::string report = StringFormat("obstacle 3.5 4.25 {0} 0", TimeUtility::GetServerMilliseconds());
    World().Missions().NotifyMoveMeetObstacle(false);
    AdvanceMs(60'000);
    World().Missions().NotifyMoveMeetObstacle(false);
    EXPECT_EQ(m_Room.Take(), std::vector<std::string>{report});
    World().Missions().NotifyMoveMeetObstacle(true);
    World().Missions().NotifyMoveMeetObstacle(true);
    EXPECT_EQ(m_Room.Take().size(), 2u);
}

TEST_F(WorldMissionsTest, ABlockedPlayerReportsAtMostEvery100Ms)
{
    MechaInfo* player = ReadyPlayer();
    ASSERT_NE(player, nullptr);
    MovementStateInfo& move = player->GetMovementStateInfo();
    struct Step {
        const char* name;
        std::int64_t advance;
        bool moving;
        bool blocked;
        bool reported;
    };
    const Step steps[] = {
        {"standing against it", 0, false, true, false},
        {"moving freely", 0, true, false, false},
        {"the first block", 0, true, true, true},
        {"50 ms later", 50, true, true, false},
        {"100 ms after the report", 50, true, true, true},
        {"99 ms after", 99, true, true, false},
        {"100 ms after", 1, true, true, true},
        {"no longer moving", 500, false, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        AdvanceMs(step.advance);
        move.SetIsMoving(step.moving);
        move.SetIsMoveMeetObstacle(step.blocked);
        World().Missions().TickMoveMeetObstacle();
        EXPECT_EQ(m_Room.Take().size(), step.reported ? 1u : 0u);
    }
}

// ---- GM hooks and the story state ----

// In a PvP scene the script hooks only ask the room, the command also runs
// here; a server-selection scene asks nothing, a city runs all three here.
TEST_F(WorldMissionsTest, TheGmHooksRunHereOrAskTheRoomByTheSceneKind)
{
    struct Case {
        const char* name;
        int scene;
        std::vector<std::string> sent;
        std::vector<std::string> ranHere;
    };
    const std::vector<std::string> command = {"gmreset", "gmtext", "gmstart:1"};
    std::vector<std::string> city = {"reset"};
    for (int id = 1; id <= 9; ++id)
        city.push_back("preload:" + std::to_string(id));
    city.insert(city.end(), {"start:1", "gmreset", "gmload", "gmstart:1"});
    city.insert(city.end(), command.begin(), command.end());
    const Case cases[] = {
        {"PvP", c_Arena, {"gm 0 -", "gm 1 a.dsl", "gm 2 @@x = 1"}, command},
        {"server selection", c_ServerSelect, {}, command},
        {"city", c_City, {}, city},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(LoadScene(c.scene), nullptr);
        m_GmStories.Take();
        World().Missions().ResetDsl();
        World().Missions().ExecScript("a.dsl");
        World().Missions().ExecCommand("@@x = 1");
        EXPECT_EQ(m_Room.Take(), c.sent);
        EXPECT_EQ(m_GmStories.Take(), c.ranHere);
    }
}

TEST_F(WorldMissionsTest, TheStoryStateHoldsTheCameraAndPausesTheMusicOfAPlainStage)
{
    // A second stage of sub-type 1 beside the fixture's scenes.
    SceneConfigProvider::Instance().Reset();
    std::istringstream scenes("Id\tName\tType\tSubType\tClientSceneFile\n"
                              "1\tCity\t0\t0\tcity\n"
                              "2001\tStage\t1\t0\tstage\n"
                              "2002\tElite\t1\t1\telite\n"
                              "3001\tArena\t3\t0\tarena\n");
    SceneConfigProvider::Instance().Load(&scenes);
    std::vector<std::string> music;
    GfxSystem::Instance().EventChannelForGfx().Subscribe(
        GfxTopics::GePauseOrResumeBackgroudMusic,
        MyAction<std::int32_t, std::int32_t>([&music](std::int32_t a, std::int32_t b) {
            music.push_back(std::to_string(a) + " " + std::to_string(b));
        }));
    struct Case {
        int scene;
        int state;
        std::vector<std::string> music;
    };
    const Case cases[] = {
        {2001, 1, {"1 1"}}, {2001, 0, {"0 1"}}, {2001, -1, {"0 1"}}, {2002, 1, {}}, {c_City, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + std::to_string(c.state));
        ASSERT_NE(LoadScene(c.scene), nullptr);
        World().Missions().SetStoryState(c.state);
        RunGfx();
        EXPECT_EQ(std::exchange(music, {}), c.music);
    }

    // In a PvP scene the camera moves only when told to: a story in progress
    // holds it, the story's end sets it once.
    std::istringstream cameras("Id\tIsActive\tDisInIdle\n0\t1\t9\n");
    CameraConfigProvider::Instance().Load(&cameras);
    ASSERT_NE(ReadyPlayer(c_Arena), nullptr);
    World().Missions().SetStoryState(1);
    World().Services().UpdateCamera();
    EXPECT_TRUE(Heard().empty());
    World().Missions().SetStoryState(0);
    World().Services().UpdateCamera();
    World().Services().UpdateCamera();
    EXPECT_EQ(Heard(), std::vector<std::string>{"camera"});
}

// ---- the debug switch and the obstacle overlay ----

class WorldObstacleOverlayTest : public WorldMissionsTest {
protected:
    void SetUp() override
    {
        WorldMissionsTest::SetUp();
        m_OldRoot = Engine::Resources::Root();
        m_Folder = std::filesystem::temp_directory_path() / ("world-overlay-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Folder);
        std::ofstream(m_Folder / "Obstacle.mat") << R"({"shader":"Unlit/Texture"})";
        Engine::Resources::SetRoot(m_Folder.string());
        ResourceManager::Instance().CleanupResourcePool();
    }
    void TearDown() override
    {
        ResourceManager::Instance().CleanupResourcePool();
        Engine::Resources::SetRoot(m_OldRoot);
        std::filesystem::remove_all(m_Folder);
        WorldMissionsTest::TearDown();
    }
    // A grid of 101 x 101 cells of width 1, the first `blocked` of them blocked, row by row.
    CellManager& BlockCells(int blocked)
    {
        CellManager& cells = World().GetSpatialSystem().GetCellManager();
        EXPECT_TRUE(cells.Init(100, 100, 1));
        EXPECT_EQ(cells.GetMaxCol(), 101);
        for (int i = 0; i < blocked; ++i)
            cells.SetCellStatus(i / cells.GetMaxCol(), i % cells.GetMaxCol(), 1);
        return cells;
    }
    // The overlay meshes made since the id `after`, in order.
    std::vector<Engine::GameObject*> Overlay(int after)
    {
        RunGfx();
        std::vector<Engine::GameObject*> meshes;
        for (int id = after + 1; Engine::GameObject* obj = GfxSystem::Instance().Objects().GetGameObject(id); ++id)
            meshes.push_back(obj);
        return meshes;
    }
    static std::shared_ptr<Engine::Mesh> MeshOf(Engine::GameObject* obj)
    {
        auto* filter = obj->GetComponent<Engine::MeshFilter>();
        return filter ? filter->SharedMesh() : nullptr;
    }
    static bool Shown(Engine::GameObject* obj) { return obj->GetComponent<Engine::MeshRenderer>()->Enabled(); }

    std::string m_OldRoot;
    std::filesystem::path m_Folder;
};

// A mesh takes quads until 30,000 coordinates are reached before one, so
// it holds at most 2,501 quads (10,004 vertices); each quad covers its cell.
TEST_F(WorldObstacleOverlayTest, TheOverlayIsCutIntoMeshesOfAtMost2501Quads)
{
    ASSERT_NE(ReadyPlayer(), nullptr);
    struct Case {
        int blocked;
        std::vector<std::size_t> vertices;
    };
    const Case cases[] = {{1, {4}}, {2501, {10004}}, {2502, {10004, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        CellManager& cells = BlockCells(c.blocked);
        World().Missions().DestroyObstacleObjects();
        const int before = GameObjectIdManager::Instance().GenNextId();
        World().Missions().ShowObstacle(true);
        const std::vector<Engine::GameObject*> meshes = Overlay(before);
        std::vector<std::size_t> counts;
        for (Engine::GameObject* obj : meshes) {
            ASSERT_NE(MeshOf(obj), nullptr);
            counts.push_back(MeshOf(obj)->Vertices().size());
            // Each mesh numbers its own vertices from 0.
            const std::vector<int>& t = MeshOf(obj)->Triangles();
            ASSERT_GE(t.size(), 6u);
            EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 6), (std::vector<int>{0, 2, 1, 1, 2, 3}));
        }
        EXPECT_EQ(counts, c.vertices);
        // The first quad spans the first cell around its centre.
        const ScriptRuntime::Vector3 centre = cells.GetCellCenter(0, 0);
        const std::vector<Engine::Vector3>& v = MeshOf(meshes.at(0))->Vertices();
        EXPECT_FLOAT_EQ(v[0].x, centre.X - 0.5f);
        EXPECT_FLOAT_EQ(v[0].z, centre.Z - 0.5f);
        EXPECT_FLOAT_EQ(v[3].x, centre.X + 0.5f);
        EXPECT_FLOAT_EQ(v[3].z, centre.Z + 0.5f);
    }
}

// The overlay is built once, whatever the first call asks, and later calls
// only show or hide it; an empty one stays empty; without a player nothing
// is built yet.
TEST_F(WorldObstacleOverlayTest, TheFirstCallBuildsTheOverlayAndLaterOnesToggleIt)
{
    BlockCells(3);
    int before = GameObjectIdManager::Instance().GenNextId();
    World().Missions().ShowObstacle(true);
    EXPECT_TRUE(Overlay(before).empty()) << "no player mecha";

    ASSERT_NE(ReadyPlayer(), nullptr);
    BlockCells(3);
    World().Missions().ShowObstacle(false);
    const std::vector<Engine::GameObject*> meshes = Overlay(before);
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_TRUE(Shown(meshes[0])) << "built by a hiding call, and left shown";
    World().Missions().ShowObstacle(false);
    RunGfx();
    EXPECT_FALSE(Shown(meshes[0]));
    World().Missions().ShowObstacle(true);
    RunGfx();
    EXPECT_TRUE(Shown(meshes[0]));

    World().Missions().DestroyObstacleObjects();
    BlockCells(0);
    before = GameObjectIdManager::Instance().GenNextId();
    World().Missions().ShowObstacle(true);
    BlockCells(3);
    World().Missions().ShowObstacle(true);
    EXPECT_TRUE(Overlay(before).empty()) << "an empty overlay counts as built";
}

// The debug switch flips the flag, tells a PvP room, and shows or hides the overlay.
TEST_F(WorldObstacleOverlayTest, TheDebugSwitchTellsAPvpRoomAndShowsTheOverlayWhileOn)
{
    struct Case {
        const char* name;
        int scene;
        std::vector<std::string> sent;
    };
    const Case cases[] = {{"PvP", c_Arena, {"debug 1", "debug 0"}}, {"city", c_City, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(ReadyPlayer(c.scene), nullptr);
        BlockCells(1);
        World().Missions().DestroyObstacleObjects();
        const int before = GameObjectIdManager::Instance().GenNextId();
        World().Missions().SwitchDebug();
        EXPECT_TRUE(GlobalVariables::Instance().IsDebug());
        const std::vector<Engine::GameObject*> meshes = Overlay(before);
        ASSERT_EQ(meshes.size(), 1u);
        EXPECT_TRUE(Shown(meshes[0]));
        World().Missions().SwitchDebug();
        EXPECT_FALSE(GlobalVariables::Instance().IsDebug());
        RunGfx();
        EXPECT_FALSE(Shown(meshes[0]));
        EXPECT_EQ(m_Room.Take(), c.sent);
    }
}

}  // namespace
