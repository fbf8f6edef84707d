// The other players of a city: made from the lobby's user list, moved,
// turned and removed by its position answers, and the once-a-second cycle
// that reports the player's place and asks for one city user's.

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Interfaces/IWorldViews.h"
#include "Client/Views/WorldViews.h"
#include "Common/Foundation/Helper.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "WorldFixture.h"

using namespace WorldTests;

namespace {

// Records what the city cycle sends to the lobby: reports of the player's place and questions for
// a user's. Setting ready to false holds the cycles back.
class CityLobby final : public NullLobbyClient {
public:
    bool IsReadyForCityUsers() const override { return ready; }
    void SendUpdatePosition(float x, float z, float faceDir) override
    {
        calls.push_back(StringFormat("position:{0},{1},{2}", x, z, faceDir));
    }
    void RequestUserPosition(unsigned long long guid) override { calls.push_back("ask:" + std::to_string(guid)); }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
    bool ready = true;
};

// Keeps its own actor table, unlike a list filled by the test: creating a view assigns actor 500
// plus the character id, and destroying it takes the actor away. User 2 is therefore actor 502
// until it leaves.
class CityViews final : public NullWorldViews {
public:
    void CreateMechaView(std::int32_t id) override
    {
        calls.push_back("view:" + std::to_string(id));
        actors[id] = 500 + id;
    }
    void DestroyUserView(std::int32_t id, bool showDestroy) override
    {
        calls.push_back("destroy:" + std::to_string(id) + (showDestroy ? ":shown" : ":quiet"));
        // From here on the actor can no longer be looked up, so code that needs it for an event
        // must ask before destroying the view.
        actors.erase(id);
    }
    std::optional<int> UserViewActor(std::int32_t id) override
    {
        auto found = actors.find(id);
        return found == actors.end() ? std::nullopt : std::optional<int>(found->second);
    }
    std::unique_ptr<ISkillController> NewSkillController(CharacterInfo& character) override
    {
        return WorldViews::Instance().NewSkillController(character);
    }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
    std::map<int, int> actors;
};

// "cityusermove" with its arguments; other story messages by id.
class CityStories final : public NullClientStoryCommands {
public:
    void SendStoryMessage(const std::string& msgId, const ObjectArray& args) override
    {
        // The arguments must be exactly int, float, float, since any_cast throws on another type.
        // A message with a different number of arguments is recorded by its name alone.
        if (msgId == "cityusermove" && args.size() == 3)
            calls.push_back(StringFormat("move:{0}:{1}:{2}", std::any_cast<int>(args[0]), std::any_cast<float>(args[1]),
                                         std::any_cast<float>(args[2])));
        else
            calls.push_back(msgId);
    }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

// Wires a recording lobby, views and stories into the world. Tests list users through Missions()
// and look them up by character id: the player is 1 and listed users get 2, 3 and so on in the
// order they are added.
class WorldCityUsersTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Environment::Instance().LobbyClient.Wire(&m_Lobby);
        Environment::Instance().WorldViews.Wire(&m_Views);
        Environment::Instance().StoryCommands.Wire(&m_CityStories);
    }
    // A city with the player's mecha at (20, 0, 30).
    MechaInfo* City(bool withPlayer = true)
    {
        World().ResetForTests();
        if (!World().Scenes().ChangeScene(c_City, true))
            return nullptr;
        DeliverUnits(c_City, "Id\tPos\n1\t20,0,30\n");
        // Null here is the expected result, not a failure. A test that asks for a city without a
        // player has to check the scene by other means.
        if (!withPlayer)
            return nullptr;
        MechaInfo* player = World().Characters().CreatePlayerSelf(1, 0);
        if (player != nullptr)
            player->GetMovementStateInfo().SetPosition(20, 0, 30);
        // Drops what creating the player recorded, so tests start from empty lists.
        m_Views.Take();
        m_Lobby.Take();
        m_CityStories.Take();
        return player;
    }
    WorldMissions& Missions() { return World().Missions(); }
    MechaInfo* Mecha(int id) { return World().Characters().GetMechaInfoById(id); }
    // One cycle: a second and a bit of the server clock, then the city tick.
    std::vector<std::string> Cycle()
    {
        // A cycle needs more than 1000 ms since the last one, hence the extra millisecond.
        AdvanceMs(1001);
        Missions().TickCityUsers();
        return m_Lobby.Take();
    }

    CityLobby m_Lobby;
    CityViews m_Views;
    CityStories m_CityStories;
};

// A user listed at x = 5 is not put there but at a whole x from 15 to 24, that is 5 below to 4
// above the player's 20. One listed at (40, 41) stands exactly there.
TEST_F(WorldCityUsersTest, AListedUserNearTheOriginStandsNearThePlayer)
{
    ASSERT_NE(City(), nullptr);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // Twenty seeds vary the drawn x, so the range is tested over many draws and a failure can
        // be repeated.
        Helper::Random::Seed(seed);
        const std::uint64_t guid = 9000 + seed;
        Missions().AddCityUser(guid, 1, "n", 5, 40, 1.5f, "corps", 3);
        // The player has id 1, so the user added with seed 1 is 2 and the one with seed 20 is 21.
        // The far user below is then 22.
        MechaInfo* user = Mecha(static_cast<int>(seed) + 1);
        ASSERT_NE(user, nullptr) << seed;
        const ScriptRuntime::Vector3 pos = user->GetMovementStateInfo().GetPosition3D();
        EXPECT_GE(pos.X, 15.0f);
        EXPECT_LE(pos.X, 24.0f);
        EXPECT_EQ(pos.X, std::floor(pos.X));
        EXPECT_EQ(pos.Z, 40.0f);
    }
    Missions().AddCityUser(8000, 1, "far", 40, 41, 1.5f, "Iron", 3);
    MechaInfo* far = Mecha(22);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->GetMovementStateInfo().GetPosition3D(), (ScriptRuntime::Vector3{40, 0, 41}));
    EXPECT_EQ(far->GetMovementStateInfo().GetFaceDir(), 1.5f);
    EXPECT_EQ(far->GetCampId(), 3);
    EXPECT_EQ(far->GetNickName(), "far");
    EXPECT_EQ(far->GetCorpsName(), "Iron");
    EXPECT_EQ(far->GetCorpsIconIndex(), 3);
    EXPECT_EQ(far->GetLinkId(), 1);
    EXPECT_EQ(m_Views.Take().back(), "view:22");
}

// The first row is accepted, and each later row changes one thing about it: a coordinate, the
// player or the scene. A rejection can thus be put down to that one condition.
TEST_F(WorldCityUsersTest, UsersAreListedOnlyInACityWithThePlayerAndPositiveCoordinates)
{
    struct Case {
        const char* name;
        int scene;
        bool player;
        float x, z;
        bool made;
    };
    for (const Case& c :
         {Case{"a city", c_City, true, 30, 30, true}, Case{"a negative x", c_City, true, -1, 30, false},
          Case{"a negative z", c_City, true, 30, -1, false}, Case{"no player", c_City, false, 30, 30, false},
          Case{"a stage", c_Stage, true, 30, 30, false}}) {
        SCOPED_TRACE(c.name);
        // The world is set up by hand because City() cannot make a stage.
        World().ResetForTests();
        ASSERT_TRUE(World().Scenes().ChangeScene(c.scene, true));
        DeliverUnits(c.scene, "Id\tPos\n1\t20,0,30\n");
        if (c.player) {
            ASSERT_NE(World().Characters().CreatePlayerSelf(1, 0), nullptr);
        }
        Missions().AddCityUser(7, 1, "n", c.x, c.z, 0, "", 0);
        EXPECT_EQ(Mecha(2) != nullptr, c.made);
    }
}

// Listing guid 7 again makes no second character. The new direction is only wanted, not applied
// yet, and the move is left to the stories, so the position stays until they act.
TEST_F(WorldCityUsersTest, ListingAPresentUserTurnsItAndAsksTheStoriesToMoveIt)
{
    ASSERT_NE(City(), nullptr);
    Missions().AddCityUser(7, 1, "n", 30, 30, 0.5f, "", 0);
    MechaInfo* user = Mecha(2);
    ASSERT_NE(user, nullptr);
    m_Views.Take();
    Missions().AddCityUser(7, 1, "n", 50, 60, 2.5f, "", 0);
    EXPECT_EQ(user->GetMovementStateInfo().GetPosition3D(), (ScriptRuntime::Vector3{30, 0, 30})) << "not moved";
    EXPECT_EQ(user->GetMovementStateInfo().GetWantFaceDir(), 2.5f);
    EXPECT_EQ(user->GetMovementStateInfo().GetFaceDir(), 0.5f);
    EXPECT_EQ(m_CityStories.Take(), std::vector<std::string>{"move:2:50:60"});
    EXPECT_TRUE(m_Views.Take().empty());
    EXPECT_EQ(Mecha(3), nullptr);
}

// Thirty users keep the hero's own link id 5, and further ones get 5 + 200 = 205. Character ids
// are not reused, so guid 32 becomes mecha 33 even though mecha 32 is gone.
TEST_F(WorldCityUsersTest, TheThirtyFirstUserWithAModelTakesTheHeroIdPlus200UntilOneLeaves)
{
    ASSERT_NE(City(), nullptr);
    for (std::uint64_t guid = 1; guid <= 30; ++guid)
        Missions().AddCityUser(guid, 5, "n", 30, 30, 0, "", 0);
    Missions().AddCityUser(31, 5, "n", 30, 30, 0, "", 0);
    ASSERT_NE(Mecha(32), nullptr);
    // Mecha 31 is guid 30, the last within the limit, and mecha 32 is guid 31, the first beyond
    // it.
    EXPECT_EQ(Mecha(31)->GetLinkId(), 5);
    EXPECT_EQ(Mecha(32)->GetLinkId(), 205);
    // One without a model leaves: no model is freed.
    Missions().RemoveCityUser(31);
    EXPECT_EQ(Mecha(32), nullptr);
    Missions().AddCityUser(32, 5, "n", 30, 30, 0, "", 0);
    ASSERT_NE(Mecha(33), nullptr);
    EXPECT_EQ(Mecha(33)->GetLinkId(), 205);
    // One with a model leaves: the next has its own model again.
    Missions().RemoveCityUser(1);
    // Guid 1 left a place free, so 29 users with their own model become 30 again, and the one
    // after that is back at 205.
    Missions().AddCityUser(33, 5, "n", 30, 30, 0, "", 0);
    ASSERT_NE(Mecha(34), nullptr);
    EXPECT_EQ(Mecha(34)->GetLinkId(), 5);
    Missions().AddCityUser(34, 5, "n", 30, 30, 0, "", 0);
    ASSERT_NE(Mecha(35), nullptr);
    EXPECT_EQ(Mecha(35)->GetLinkId(), 205);
}

// The limit between near and far is a distance of 2, which itself counts as far. From (30, 30), an
// x of 31.9 is 1.9 away and turns the user at once; 32 is exactly 2 away and, like 27.5 in z, asks
// the stories for a move.
TEST_F(WorldCityUsersTest, APositionAnswerMovesAFarUserAndTurnsANearOne)
{
    ASSERT_NE(City(), nullptr);
    Watch(GfxTopics::GeShowNamePlate);
    Missions().AddCityUser(7, 1, "n", 30, 30, 0, "Old", 1);
    MechaInfo* user = Mecha(2);
    ASSERT_NE(user, nullptr);
    // Takes whatever the listing published, so that each answer below is checked for its own
    // single name plate event.
    RunGfx();
    struct Case {
        float x, z;
        std::vector<std::string> stories;
        float face;  // right after the answer
    };
    for (const Case& c :
         {Case{31.9f, 30, {}, 1.0f}, Case{32, 30, {"move:2:32:30"}, 1.0f}, Case{30, 27.5f, {"move:2:30:27.5"}, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.z);
        // The starting direction differs from the answer's 3.0, so the check shows whether the
        // user was turned at once or only given a wanted direction.
        user->GetMovementStateInfo().SetFaceDir(c.face);
        Missions().UpdateCityUser(7, c.x, c.z, 3.0f, "New", 4);
        EXPECT_EQ(m_CityStories.Take(), c.stories);
        EXPECT_EQ(user->GetMovementStateInfo().GetWantFaceDir(), 3.0f);
        EXPECT_EQ(user->GetMovementStateInfo().GetFaceDir(), c.stories.empty() ? 3.0f : c.face);
        // CityStories records the move without carrying it out, so every row measures its distance
        // from the same place.
        EXPECT_EQ(user->GetMovementStateInfo().GetPosition3D(), (ScriptRuntime::Vector3{30, 0, 30}));
        EXPECT_EQ(user->GetCorpsName(), "New");
        EXPECT_EQ(user->GetCorpsIconIndex(), 4);
        EXPECT_EQ(RunGfx(), std::vector<std::string>{"ge_show_name_plate/ui"});
    }
    Missions().UpdateCityUser(8, 50, 50, 0, "", 0);  // not a city user
    EXPECT_TRUE(m_CityStories.Take().empty());
}

TEST_F(WorldCityUsersTest, AUserThatLeftIsHiddenAndRemoved)
{
    ASSERT_NE(City(), nullptr);
    Missions().AddCityUser(7, 1, "n", 30, 30, 0, "", 0);
    ASSERT_NE(Mecha(2), nullptr);
    m_Views.Take();
    for (const auto* topic : {&GfxTopics::GeHideNamePlate, &GfxTopics::GeHidePvpHpbar, &GfxTopics::GeUiPvpmapHideplayer,
                              &GfxTopics::GeHidePlayerCorpsInfo})
        Watch(*topic);
    std::vector<int> hidden;
    // Watch shows only that the event came; this second subscriber reads its argument. It must be
    // actor 502 and not character id 2, so the actor has to be found before the view is destroyed.
    GfxSystem::Instance().EventChannelForGfx().Subscribe(
        GfxTopics::GeHideNamePlate, MyAction<std::int32_t>([&](std::int32_t actor) { hidden.push_back(actor); }));
    Missions().RemoveCityUser(8);  // unknown: nothing
    Missions().RemoveCityUser(7);
    EXPECT_EQ(RunGfx(), (std::vector<std::string>{"ge_hide_name_plate/ui", "ge_hide_pvp_hpbar/ui",
                                                  "ge_ui_pvpmap_hideplayer/ui", "ge_hide_player_corps_info/ui"}));
    EXPECT_EQ(hidden, std::vector<int>{502});
    // The view goes quietly: leaving the city is not shown as a destruction.
    EXPECT_EQ(m_Views.Take(), std::vector<std::string>{"destroy:2:quiet"});
    EXPECT_EQ(Mecha(2), nullptr);
    Missions().UpdateCityUser(7, 50, 50, 0, "", 0);
    EXPECT_TRUE(m_CityStories.Take().empty()) << "forgotten";
}

// A counter runs from 0 to 29 and picks both the user to ask for and the cycles that report the
// player. Thirty-one cycles are just enough to see it wrap.
TEST_F(WorldCityUsersTest, EachCycleAsksForTheNextUserAndEveryTenthReportsThePlayer)
{
    ASSERT_NE(City(), nullptr);
    for (std::uint64_t guid : {71, 72, 73, 74})
        Missions().AddCityUser(guid, 1, "n", 30, 30, 0, "", 0);
    std::vector<std::string> asked;
    std::size_t reports = 0;
    std::vector<std::size_t> reportCycles;
    for (int cycle = 0; cycle < 31; ++cycle) {
        for (const std::string& call : Cycle()) {
            // A search that starts at position 0 and must match there is a prefix test; the
            // remaining calls are position reports.
            if (call.rfind("ask:", 0) == 0) {
                asked.push_back(call);
            } else {
                ++reports;
                reportCycles.push_back(static_cast<std::size_t>(cycle));
                EXPECT_EQ(call, "position:20,30,0");
            }
        }
    }
    ASSERT_EQ(asked.size(), 31u);
    // The first four questions are compared as a set, because the order of the users is not
    // promised, only that none is left out or repeated.
    EXPECT_EQ((std::set<std::string>(asked.begin(), asked.begin() + 4)),
              (std::set<std::string>{"ask:71", "ask:72", "ask:73", "ask:74"}));
    // Four users give a period of four, whatever their order.
    for (std::size_t i = 4; i < 30; ++i)
        EXPECT_EQ(asked[i], asked[i - 4]) << i;
    // Counter 29 picks index 29 % 4 = 1. Then the wrap to 0 picks index 0, where an unwrapped 30
    // would pick index 2.
    EXPECT_EQ(asked[29], asked[1]);
    EXPECT_EQ(asked[30], asked[0]) << "the counter wraps from 29 to 0";
    EXPECT_EQ(reportCycles, (std::vector<std::size_t>{0, 10, 20, 30}));
    EXPECT_EQ(reports, 4u);
}

// Follows the counter through a missing player, a wait that is too short and a lobby that is not
// ready. Reports fall on multiples of ten, so each one proves how many cycles were counted before
// it.
TEST_F(WorldCityUsersTest, CyclesWaitASecondAndForTheLobby)
{
    City(/*withPlayer=*/false);
    ASSERT_TRUE(World().Scenes().IsPureClientScene());
    // The first tick runs without any wait and counts as cycle 0, although nothing is sent. The
    // nine that follow are 1 to 9, so the next one is due to report.
    Missions().TickCityUsers();
    EXPECT_TRUE(m_Lobby.Take().empty()) << "no player: no report";
    // Without the player the counter still goes round: ten cycles later the
    // player, now there, is reported.
    for (int i = 0; i < 9; ++i)
        Cycle();
    ASSERT_NE(World().Characters().CreatePlayerSelf(1, 0), nullptr);
    World().Characters().GetPlayerSelf()->GetMovementStateInfo().SetPosition(1, 0, 2);
    EXPECT_EQ(Cycle(), std::vector<std::string>{"position:1,2,0"});
    // Less than a second later: nothing.
    for (int i = 0; i < 9; ++i)
        Cycle();
    // The counter now stands at 20, a reporting cycle. Had this tick run, it would have sent a
    // position, so the empty list is a real check.
    AdvanceMs(1000);
    Missions().TickCityUsers();
    EXPECT_TRUE(m_Lobby.Take().empty()) << "exactly a second after the last cycle";
    // While the lobby is not ready no cycle runs, and none is counted.
    m_Lobby.ready = false;
    // Five seconds would be ample for a cycle, so only the lobby can be holding it back.
    AdvanceMs(5000);
    Missions().TickCityUsers();
    EXPECT_TRUE(m_Lobby.Take().empty());
    m_Lobby.ready = true;
    // Ten milliseconds are enough because the held-back tick did not restart the wait. It did not
    // count either: at 21 there would be no report.
    AdvanceMs(10);
    Missions().TickCityUsers();
    EXPECT_EQ(m_Lobby.Take(), std::vector<std::string>{"position:1,2,0"}) << "the tenth cycle after the last report";
}

}  // namespace
