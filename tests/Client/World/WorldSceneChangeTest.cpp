// What a scene change tells the lobby, the room client and the graphics side
// on the way: the combat-data sync when scene 1001 is left, the player's
// place when one city is left for another, the city scene of the scene data,
// the scene logics it makes, the time-out prompt and what confirming it
// does, the return to the login; and what the scene resource sets up when
// the map data arrive and the level has loaded.

#include <gtest/gtest.h>

#include <any>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Interfaces/IWorldRoomClient.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Engine.h"
#include "WorldFixture.h"

using namespace WorldTests;

namespace {

// Also the answer of SceneLobby::CitySceneId, so a confirmed time-out prompt ends in this city and
// not in c_City.
constexpr int c_OtherCity = 2;
constexpr int c_SyncScene = 1001;

// Writes the lobby calls that a scene change makes as text lines, in call order, so a test can
// compare name, arguments and order in one step.
class SceneLobby final : public NullLobbyClient {
public:
    void SendUpdatePosition(float x, float z, float faceDir) override
    {
        calls.push_back(StringFormat("position:{0},{1},{2}", x, z, faceDir));
    }
    void ChangeCityScene(int sceneId) override { calls.push_back("city:" + std::to_string(sceneId)); }
    void QuitRoom(bool isQuitRoom) override { calls.push_back(isQuitRoom ? "quitroom:true" : "quitroom:false"); }
    int CitySceneId() const override { return c_OtherCity; }
    // Hands over the calls and leaves the list empty, so what a test takes next holds just the
    // calls made since. Tests call it with the result unused to drop the noise of their
    // preparation.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

// Stands in for the room client: it records the calls that leave a battle or connection, and
// answers waitStart and campId with whatever the test has set.
class SceneRoom final : public NullWorldRoomClient {
public:
    bool IsWaitStart() override { return waitStart; }
    void QuitBattle(bool isForce) override { calls.push_back(isForce ? "quitbattle:true" : "quitbattle:false"); }
    void WaitDisconnect() override { calls.push_back("waitdisconnect"); }
    std::int32_t CampId() override { return campId; }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
    bool waitStart = false;
    std::int32_t campId = 0;
};

// Records the engine messages an object receives.
class MessageRecorder final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        // The argument is stored as the std::any it came in, so the test can check the payload's
        // type as well as its value.
        methods.Add<MessageRecorder>("CameraLookatImmediately",
                                     std::function<void(MessageRecorder&, const std::any&)>(
                                         [](MessageRecorder&, const std::any& arg) { Log().push_back(arg); }));
    }
    // One log serves all recorder components and lives as long as the process, so a test has to
    // clear it before it counts messages.
    static std::vector<std::any>& Log()
    {
        static std::vector<std::any> s_Log;
        return s_Log;
    }
};

class WorldSceneChangeTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Environment::Instance().LobbyClient.Wire(&m_Lobby);
        Environment::Instance().WorldRoomClient.Wire(&m_Room);
        // The scene table is a shared singleton, so it is emptied before the rows used here are
        // loaded. The third column is the scene type: 0 for both cities, 1 for the stages, 3 for
        // the arena, 4 for the select scene.
        SceneConfigProvider::Instance().Reset();
        std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n"
                                  "1\tCity\t0\tcity\t0\n"
                                  "2\tOtherCity\t0\tcity2\t0\n"
                                  "1001\tSyncStage\t1\tsync\t0\n"
                                  "2001\tStage\t1\tstage\t0\n"
                                  "3001\tArena\t3\tarena\t0\n"
                                  "4001\tSelect\t4\tselect\t0\n");
        SceneConfigProvider::Instance().Load(&scenes);
        // Rows 4, 10 and 11 are the button, arena and stage texts that the time-out test expects
        // to find in the dialog.
        std::istringstream texts("Id\tString\n4\tOK\n10\tThe arena did not start\n11\tThe stage did not start\n");
        StrDictionaryProvider::Instance().Load(&texts);
    }
    void TearDown() override
    {
        // The sync test sets a processor that is a local of its body and is gone by now. Clearing
        // the pointer here also covers a test that an ASSERT ends early.
        GfxSystem::SetLogicInvoker(nullptr);
        WorldFixture::TearDown();
    }
    // An entered scene of that id.
    SceneResource* EnteredScene(int sceneId, const std::string& units = "Id\tPos\n1\t1,0,1\n")
    {
        // Returns null when the scene could not be loaded, which is why callers assert on the
        // result. The recorded calls and queued graphics work of loading and entering are dropped,
        // so a test sees just what its own change causes.
        SceneResource* scene = LoadScene(sceneId, units);
        if (scene != nullptr)
            scene->NotifyUserEnter();
        m_Lobby.Take();
        m_Room.Take();
        RunGfx();
        return scene;
    }

    SceneLobby m_Lobby;
    SceneRoom m_Room;
};

// The lobby's logic events a change publishes, in order.
TEST_F(WorldSceneChangeTest, LeavingScene1001AsksForTheCombatDataSyncBeforeAnythingElse)
{
    ClientAsyncActionProcessor logic;
    GfxSystem::SetLogicInvoker(&logic);
    std::vector<std::string> heard;
    LogicEventChannel& channel = GfxSystem::EventChannelForLogic();
    auto sync = channel.Subscribe(LogicTopics::GeSyncCombatdata, MyAction<>([&] { heard.push_back("sync"); }));
    // The handler writes both arguments into the line, so "pos:1:0" in the cases below stands for
    // id 1 and type 0.
    auto pos = channel.Subscribe(LogicTopics::GeRequestPos, MyAction<int, int>([&](int id, int type) {
                                     heard.push_back(StringFormat("pos:{0}:{1}", id, type));
                                 }));
    struct Case {
        int from;
        std::vector<std::string> heard;
    };
    for (const Case& c :
         {Case{c_SyncScene, {"sync", "pos:1:0"}}, Case{c_Stage, {"pos:1:0"}}, Case{c_City, {"pos:1:0"}}}) {
        SCOPED_TRACE(c.from);
        World().ResetForTests();
        ASSERT_NE(EnteredScene(c.from), nullptr);
        // Events left over from entering the scene are run and then forgotten, so heard holds just
        // what the change below publishes. Clearing without running them first would let them
        // arrive with the second HandleActions.
        logic.HandleActions(1000);
        heard.clear();
        ASSERT_TRUE(World().Scenes().ChangeScene(c_City, true));
        logic.HandleActions(1000);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(World().Scenes().GetLastSceneId(), c.from);
    }
    // Both handlers capture the local vector by reference, so they must be off the channel before
    // it goes out of scope.
    channel.Unsubscribe(sync);
    channel.Unsubscribe(pos);
}

// The player's place goes to the lobby only when a city is left while its
// level is the one loaded and the player's mecha is there.
TEST_F(WorldSceneChangeTest, LeavingACityReportsThePlayersPlaceOnce)
{
    // One way of leaving a scene: loaded is the level id set as current, independent of the scene
    // entered, and reports is the number of position calls expected.
    struct Case {
        const char* name;
        int from;
        int loaded;
        bool mecha;
        int to;
        std::size_t reports;
    };
    const Case cases[] = {
        {"city to city", c_City, c_City, true, c_OtherCity, 1},
        {"city to stage", c_City, c_City, true, c_Stage, 1},
        {"city, its level not yet shown", c_City, 0, true, c_OtherCity, 0},
        {"city, a stage's level shown", c_City, c_Stage, true, c_OtherCity, 0},
        {"city without the mecha", c_City, c_City, false, c_OtherCity, 0},
        {"stage to city", c_Stage, c_City, true, c_City, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World().ResetForTests();
        // The player is removed before each case, so a mecha made for an earlier one cannot turn
        // "city without the mecha" into a report.
        World().Characters().SetPlayerSelf(nullptr);
        ASSERT_NE(EnteredScene(c.from), nullptr);
        World().Scenes().SetCurSceneId(c.loaded);
        if (c.mecha) {
            MechaInfo* player = World().Characters().CreatePlayerSelf(1, 0);
            ASSERT_NE(player, nullptr);
            // The three coordinates and the facing all differ, so the expected
            // "position:12.5,-7.25,1.5" proves that x, z and facing are sent in that order and
            // that the height 3 is left out.
            player->GetMovementStateInfo().SetPosition(12.5f, 3, -7.25f);
            player->GetMovementStateInfo().SetFaceDir(1.5f);
        }
        ASSERT_TRUE(World().Scenes().ChangeScene(c.to, true));
        std::vector<std::string> reports;
        // Counts just the calls that begin with "position:"; other calls the change makes to the
        // lobby do not matter here.
        for (const std::string& call : m_Lobby.Take())
            if (call.rfind("position:", 0) == 0)
                reports.push_back(call);
        ASSERT_EQ(reports.size(), c.reports);
        if (c.reports == 1) {
            EXPECT_EQ(reports[0], "position:12.5,-7.25,1.5");
        }
    }
    World().Characters().SetPlayerSelf(nullptr);
}

// The scene data of a city tell the lobby the new city scene and the windows
// that a city is entered; those of other scenes tell nothing.
TEST_F(WorldSceneChangeTest, TheSceneDataOfACityNameItToTheLobbyAndTheWindows)
{
    Watch(GfxTopics::GeEnterCity);
    for (int scene : {c_OtherCity, c_Stage, c_Arena}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(World().Scenes().ChangeScene(scene, true));
        RunGfx();
        // The calls made by the change itself are dropped, so the city call expected below can
        // come only from delivering the scene data.
        m_Lobby.Take();
        DeliverUnits(scene, "Id\tPos\n1\t1,0,1\n");
        const bool city = scene == c_OtherCity;
        EXPECT_EQ(m_Lobby.Take(), city ? std::vector<std::string>{"city:2"} : std::vector<std::string>{});
        EXPECT_EQ(RunGfx().size(), city ? 1u : 0u);
        // Finishes the load and enters the scene, so the next pass starts its change from an
        // entered scene.
        World().Scenes().GetCurScene()->OnLoadFinish();
        World().Scenes().GetCurScene()->NotifyUserEnter();
    }
}

// "ge_change_scene" while the current scene is not entered is dropped,
// except towards a server-select scene, which goes on to the change itself.
TEST_F(WorldSceneChangeTest, AChangeFromTheWindowsWaitsForTheEntryUnlessItGoesToServerSelect)
{
    // The watched topic marks that a change has begun. Together with the log line "changeScene
    // return false" it tells a request dropped early (no event, no line) from one that began and
    // was refused (one event, one line).
    Watch(GfxTopics::GeChangeSceneIdUi);
    ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage, true));
    SceneResource* stage = World().Scenes().GetCurScene();
    // The level is loaded but NotifyUserEnter has not been called yet, which is the state in which
    // requests from the windows are held back.
    stage->OnLoadFinish();
    RunGfx();
    LogCapture log;
    World().Scenes().ChangeSceneFromGfx(c_Arena);
    EXPECT_TRUE(RunGfx().empty()) << "dropped before the change begins";
    EXPECT_EQ(log.CountContaining("changeScene return"), 0u);
    World().Scenes().ChangeSceneFromGfx(c_ServerSelect);
    EXPECT_EQ(RunGfx().size(), 1u) << "the change begins";
    EXPECT_EQ(log.CountContaining("changeScene return false"), 1u) << "and is refused: the stage is not entered";
    // Once the stage is entered, the same request for the arena that was dropped above goes
    // through.
    stage->NotifyUserEnter();
    World().Scenes().ChangeSceneFromGfx(c_Arena);
    ASSERT_NE(World().Scenes().GetCurScene(), nullptr);
    EXPECT_EQ(World().Scenes().GetCurScene()->ResId(), c_Arena);
}

// The time-out prompt: its text per scene kind, and its confirmation, which
// leaves room and battle and goes to the role's city within the next ten
// seconds of ticks although the scene is not entered.
TEST_F(WorldSceneChangeTest, TheTimeOutPromptShowsItsTextAndItsConfirmationGoesToTheCity)
{
    // Keeps the arguments of one dialog. The confirm action is stored too, so the test can press
    // the button itself later.
    struct Shown {
        std::string text, button;
        bool hasButton1, hasButton2, isLogic;
        MyAction<std::int32_t> confirm;
    };
    std::vector<Shown> shown;
    GfxSystem::Instance().EventChannelForGfx().Subscribe(
        GfxTopics::GeShowDialog,
        MyAction<std::string, std::string, std::any, std::any, MyAction<std::int32_t>, bool>(
            [&](std::string text, std::string button, std::any b1, std::any b2, MyAction<std::int32_t> confirm,
                bool isLogic) {
                shown.push_back({text, button, b1.has_value(), b2.has_value(), isLogic, confirm});
            }));
    struct Case {
        int scene;
        bool waitStart;
        const char* text;
    };
    // A stage prompts whether or not the room waits for the start, an arena prompts just when it
    // does not wait, and the city and the select scene show nothing. A null text stands for no
    // dialog.
    for (const Case& c :
         {Case{c_Stage, false, "The stage did not start"}, Case{c_Stage, true, "The stage did not start"},
          Case{c_Arena, false, "The arena did not start"}, Case{c_Arena, true, nullptr}, Case{c_City, false, nullptr},
          Case{c_ServerSelect, false, nullptr}}) {
        SCOPED_TRACE(testing::Message() << c.scene << (c.waitStart ? " waiting for the start" : ""));
        World().ResetForTests();
        shown.clear();
        m_Room.waitStart = c.waitStart;
        ASSERT_TRUE(World().Scenes().ChangeScene(c.scene, true));
        World().Scenes().PromptExceptionAndGotoMainCity();
        RunGfx();
        if (c.text == nullptr) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].button, "OK");
        EXPECT_FALSE(shown[0].hasButton1);
        EXPECT_FALSE(shown[0].hasButton2);
        EXPECT_TRUE(shown[0].isLogic);
    }

    // Confirmed on a stage that never loads: the queued change is forced.
    World().ResetForTests();
    shown.clear();
    m_Room.waitStart = false;
    ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage, true));
    // The load is finished but the user never enters, so the change to the city has to go through
    // from a scene that is not entered.
    World().Scenes().GetCurScene()->OnLoadFinish();
    World().Scenes().PromptExceptionAndGotoMainCity();
    RunGfx();
    ASSERT_EQ(shown.size(), 1u);
    // Drops what the change to the stage told the lobby and the room, so the two checks after
    // confirm see the confirmation's calls alone.
    m_Lobby.Take();
    m_Room.Take();
    shown[0].confirm(0);
    EXPECT_EQ(m_Lobby.Take(), std::vector<std::string>{"quitroom:false"});
    EXPECT_EQ(m_Room.Take(), std::vector<std::string>{"quitbattle:false"});
    EXPECT_TRUE(World().Scenes().IsPveScene()) << "the change is queued, not made at once";
    // Nine seconds lie inside the ten-second span, so a single tick is enough to carry out the
    // queued change. The target is scene 2, the id SceneLobby gives as the city.
    AdvanceMs(9'000);
    World().Tick();
    ASSERT_NE(World().Scenes().GetCurScene(), nullptr);
    EXPECT_EQ(World().Scenes().GetCurScene()->ResId(), c_OtherCity);
}

// Scene logics are made for the rows of the map data marked for the client
// or the server, under the row's id.
TEST_F(WorldSceneChangeTest, SceneLogicsAreMadeForClientAndServerRowsOnly)
{
    ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage, true));
    std::istringstream units("Id\tPos\n1\t1,0,1\n");
    // The four rows cover each combination of the two flags: client only, server only, neither and
    // both. Only row 13, with neither, must get no logic.
    std::istringstream logics("Id\tLogicId\tIsClient\tIsServer\n"
                              "11\t5\ttrue\tfalse\n"
                              "12\t5\tfalse\ttrue\n"
                              "13\t5\tfalse\tfalse\n"
                              "14\t5\ttrue\ttrue\n");
    const MapDataProvider* map =
        SceneConfigProvider::Instance().LoadSceneConfig(c_Stage, nullptr, &units, &logics, nullptr);
    ASSERT_NE(map, nullptr);
    // The config was loaded directly here to bring in the logics table, so the end of the load is
    // reported by hand. The callback is then cleared so that it does not stay set for a later
    // load.
    SceneLoader::LoadEndedCallback(map);
    SceneLoader::LoadEndedCallback = {};
    World().Scenes().CreateSceneLogics();
    for (int id : {11, 12, 14})
        EXPECT_NE(World().SceneLogicInfoManager().GetSceneLogicInfo(id), nullptr) << id;
    EXPECT_EQ(World().SceneLogicInfoManager().GetSceneLogicInfo(13), nullptr);
}

TEST_F(WorldSceneChangeTest, ReturningToTheLoginQuitsTheBattleOrWaitsForTheConnectionToClose)
{
    Watch(GfxTopics::GeReturnLogin);
    // With true the room is told to quit the battle, with false to wait for the disconnect. The
    // return to the login is published once either way.
    World().Scenes().ReturnToLogin(true);
    EXPECT_EQ(m_Room.Take(), std::vector<std::string>{"quitbattle:false"});
    EXPECT_EQ(RunGfx().size(), 1u);
    World().Scenes().ReturnToLogin(false);
    EXPECT_EQ(m_Room.Take(), std::vector<std::string>{"waitdisconnect"});
    EXPECT_EQ(RunGfx().size(), 1u);
}

// The map data set up the scene context and the camera's first point (the
// birth unit of the player's camp); the end of the level load sends that
// point to the root object.
TEST_F(WorldSceneChangeTest, TheMapDataSetTheContextAndTheCameraLooksAtTheCampsBirthUnit)
{
    Engine::Reset();
    MessageRecorder::Log().clear();
    Engine::GameObject* root = Engine::CreateGameObject("GfxGameRoot");
    root->AddComponent<MessageRecorder>();
    // The root is made once for all cases, so it has to survive the scene changes between them to
    // receive the camera message in each.
    Engine::KeepAcrossSceneLoads(*root);
    // Camp 3 is expected to look at unit 20001 and camp 4 at unit 20002. The arena case runs with
    // camp 0 and also expects unit 20002.
    const std::string units = "Id\tPos\n1\t1,0,1\n20001\t3,4,5\n20002\t6,7,8\n";
    // One scene and camp with the expected result. A null units field means the shared table
    // above; the city case brings its own table without a birth unit.
    struct Case {
        int scene;
        int camp;
        const char* units;
        bool withRoomServer;
        std::vector<float> lookAt;  // empty: no unit, no camera message
    };
    const Case cases[] = {
        {c_Stage, 3, nullptr, false, {3, 4, 5}},
        {c_Stage, 4, nullptr, false, {6, 7, 8}},
        {c_Arena, 0, nullptr, true, {6, 7, 8}},
        {c_City, 3, "Id\tPos\n1\t1,0,1\n", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " camp " << c.camp);
        World().ResetForTests();
        MessageRecorder::Log().clear();
        m_Room.campId = c.camp;
        // The context is first set to values that differ from the expected ones, scene id 0 and
        // the opposite room server flag, so the checks pass only if the change or its map data
        // wrote them.
        World().SceneContext().SetSceneResId(0);
        World().SceneContext().SetIsRunWithRoomServer(!c.withRoomServer);
        ASSERT_TRUE(World().Scenes().ChangeScene(c.scene, true));
        DeliverUnits(c.scene, c.units != nullptr ? c.units : units);
        EXPECT_EQ(World().SceneContext().SceneResId(), c.scene);
        EXPECT_EQ(World().SceneContext().IsRunWithRoomServer(), c.withRoomServer);
        // Starts from -1 so that a GetLookAt that left its outputs untouched would fail. Without a
        // birth unit the call still succeeds and gives 0, 0, 0.
        float x = -1, y = -1, z = -1;
        ASSERT_TRUE(World().Scenes().GetLookAt(x, y, z));
        const std::vector<float> lookAt = c.lookAt.empty() ? std::vector<float>{0, 0, 0} : c.lookAt;
        EXPECT_EQ((std::vector<float>{x, y, z}), lookAt);
        World().Scenes().GetCurScene()->OnLoadFinish();
        EXPECT_FALSE(World().Scenes().GetCurScene()->IsWaitSceneLoad());
        RunGfx();
        // The log is read only after the queued graphics work and one engine frame have run. The
        // frame has zero length, so no game time passes.
        Engine::RunFrame(0.0f);
        if (c.lookAt.empty()) {
            EXPECT_TRUE(MessageRecorder::Log().empty());
            continue;
        }
        ASSERT_EQ(MessageRecorder::Log().size(), 1u);
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
        // payload other than a vector of floats fails the assertion below.
        const auto* point = std::any_cast<std::vector<float>>(&MessageRecorder::Log()[0]);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(*point, c.lookAt);
    }
    // The message log is static and the root was kept across loads, so both are cleared here
    // rather than left for the next test.
    MessageRecorder::Log().clear();
    Engine::Reset();
}

}  // namespace
