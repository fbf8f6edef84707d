// Users and NPCs of the world: the player's target indicator, the clean-up
// after another user dies, name plates, NPCs made from map units, and the
// move-mode and combat-state requests.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Client/Interfaces/IWorldViews.h"
#include "Client/Views/WorldViews.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "WorldFixture.h"

using namespace WorldTests;

namespace {

// Ids 1 and 2 are users, while 3 and 4 are camps. The values don't overlap, so a camp id in an
// expected string cannot be mistaken for a user id.
constexpr int c_PlayerId = 1;
constexpr int c_OtherUser = 2;
constexpr int c_Blue = 3;
constexpr int c_Red = 4;

// Views whose actors the test gives; what the world asks of them is recorded.
class CharacterViews final : public NullWorldViews {
public:
    // An empty answer stands for "this character has no view". Tests switch between the two paths
    // by adding an id to the actor maps or leaving it out.
    std::optional<int> UserViewActor(std::int32_t id) override { return Find(userActors, id); }
    std::optional<int> NpcViewActor(std::int32_t id) override { return Find(npcActors, id); }
    std::optional<int> CharacterViewActor(std::int32_t id) override
    {
        // The user map is searched first, so a user's actor wins if an NPC were given the same id.
        if (auto actor = Find(userActors, id))
            return actor;
        return Find(npcActors, id);
    }
    // Calls are appended rather than overwritten, so the size of the list also shows how often the
    // indicator was set.
    void SetUserIndicator(std::int32_t id, bool visible, float dir, int targetType) override
    {
        indicators.push_back({id, visible, dir, targetType});
    }
    void EnterCombatState(std::int32_t id) override { calls.push_back("combat:" + std::to_string(id)); }
    void CreateNpcView(std::int32_t id) override { calls.push_back("npcview:" + std::to_string(id)); }
    void SetNpcIdleAnim(std::int32_t id, const std::vector<int>& anims) override
    {
        calls.push_back("idle:" + std::to_string(id) + ":" + std::to_string(anims.size()));
    }
    void DestroyNpcView(std::int32_t id) override { calls.push_back("destroynpc:" + std::to_string(id)); }
    // Skill controllers come from the real WorldViews, so the characters made here work with real
    // ones. These requests are not recorded and never show up in Take().
    std::unique_ptr<ISkillController> NewSkillController(CharacterInfo& character) override
    {
        return WorldViews::Instance().NewSkillController(character);
    }
    std::unique_ptr<ISkillController> NewEquipSkillController(CharacterInfo& weapon, bool isSelf) override
    {
        return WorldViews::Instance().NewEquipSkillController(weapon, isSelf);
    }

    struct Indicator {
        int id;
        bool visible;
        float dir;
        int type;
    };
    // Hands over the recorded calls and leaves the list empty, so the next check sees just what
    // came after. The indicators are a separate list, which this does not clear.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::map<int, int> userActors, npcActors;
    std::vector<Indicator> indicators;
    std::vector<std::string> calls;

private:
    static std::optional<int> Find(const std::map<int, int>& actors, int id)
    {
        auto found = actors.find(id);
        return found == actors.end() ? std::nullopt : std::optional<int>(found->second);
    }
};

// Units 1 to 9 stand anywhere; unit 20 has a segment, unit 21 an end that
// differs from the zero vector only in height.
const std::string c_Units = "Id\tPos\tPos2\tIdleAnimSet\n"
                            "1\t0,0,0\t0,0,0\t\n2\t0,0,0\t0,0,0\t\n3\t0,0,0\t0,0,0\t\n4\t0,0,0\t0,0,0\t\n"
                            "5\t0,0,0\t0,0,0\t\n"
                            "20\t0,0,0\t8,0,4\t14,15\n"
                            "21\t3,0,3\t0,5,0\t14\n";

// Builds a small world for each case and lets CharacterViews stand in for the real views. A test
// starts with Scene(), adds enemies or summons with Npc(), triggers the world's character code and
// then reads what m_Views recorded.
class WorldCharactersTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // The views get a pointer to a member of this fixture. GoogleTest makes a new fixture
        // object for each test, so the pointer has to be wired anew every time.
        Environment::Instance().WorldViews.Wire(&m_Views);
    }
    // A scene of that kind with its units and the player's mecha at the
    // origin in the blue camp, with a view.
    MechaInfo* Scene(int sceneId)
    {
        // The reset lets one test call Scene() once per table row and reuse the same ids, because
        // no character of the previous row is left.
        World().ResetForTests();
        if (!World().Scenes().ChangeScene(sceneId, true))
            return nullptr;
        // The units have to be there before Npc() runs, since CreateNpc looks up its map unit and
        // returns null for one the map lacks.
        DeliverUnits(sceneId, c_Units);
        MechaInfo* player = World().Characters().CreatePlayerSelf(c_PlayerId, 0);
        if (player == nullptr)
            return nullptr;
        player->SetCampId(c_Blue);
        player->GetMovementStateInfo().SetPosition(0, 0, 0);
        // Actor ids here are 100 plus the user id and 200-odd for NPCs, so an expected value shows
        // whether the actor or the character id was passed on.
        m_Views.userActors = {{c_PlayerId, 101}};
        // NPCs start without a view; a test that needs one adds it. Clearing the records last
        // drops what the set-up itself caused.
        m_Views.npcActors.clear();
        m_Views.indicators.clear();
        m_Views.Take();
        return player;
    }
    // Makes an NPC from map unit 1 and then overrides its place and camp, so the unit's own data
    // does not matter to the test. It returns null when the creation fails, which callers check.
    NpcInfo* Npc(int id, int camp, float x, float z)
    {
        NpcInfo* npc = World().Characters().CreateNpc(id, 1);
        if (npc != nullptr) {
            npc->SetCampId(camp);
            npc->GetMovementStateInfo().SetPosition(x, 0, z);
            // With hit points above zero the NPC does not count as dead, so a test that wants it
            // out of the fight has to say so explicitly.
            npc->Vitals().SetHp(OT_Absolute, 10);
        }
        return npc;
    }

    CharacterViews m_Views;
};

// Each row gives the enemies around the player at the origin and the one indicator call expected
// from a tick. Three outcomes are told apart: hidden is (false, 0, 1), visible with no enemy
// counted is (true, 0, 0), and visible with one to three far enemies is (true, angle, 1).
TEST_F(WorldCharactersTest, TheTargetIndicatorPointsAtTheNearestOfOneToThreeFarEnemies)
{
    struct Enemy {
        int camp;
        float x, z;
        bool emptied;
    };
    struct Case {
        const char* name;
        int scene;
        std::vector<Enemy> npcs;
        bool visible;
        float dir;
        int type;
    };
    // The direction is atan2(x, z) from the player, so zero looks along positive z. An enemy at
    // (20, 0) gives about 1.571, and one at (-12, 0) gives about -1.571.
    const float right = std::atan2(20.0f, 0.0f);
    const float left = std::atan2(-12.0f, 0.0f);
    // The enemy at (3, 4) is 5 away, which is near enough to hide the indicator. In the row of
    // three the distances are 30, 12 and 40, so the second one sets the direction although it is
    // not listed first.
    const Case cases[] = {
        {"a city hides it", c_City, {{c_Red, 20, 0, false}}, false, 0, 1},
        {"no enemy left", c_Stage, {}, true, 0, 0},
        {"only a friend", c_Stage, {{c_Blue, 20, 0, false}}, true, 0, 0},
        {"an emptied enemy counts for nothing", c_Stage, {{c_Red, 20, 0, true}}, true, 0, 0},
        {"one enemy within the indicator distance", c_Stage, {{c_Red, 3, 4, false}}, false, 0, 1},
        {"one far enemy", c_Stage, {{c_Red, 20, 0, false}}, true, right, 1},
        {"the nearest of three",
         c_Stage,
         {{c_Red, 0, 30, false}, {c_Red, -12, 0, false}, {c_Red, 0, -40, false}},
         true,
         left,
         1},
        {"four enemies hide it",
         c_Stage,
         {{c_Red, 20, 0, false}, {c_Red, 30, 0, false}, {c_Red, 40, 0, false}, {c_Red, 50, 0, false}},
         false,
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Scene(c.scene), nullptr);
        int id = 20101;
        for (const Enemy& e : c.npcs) {
            NpcInfo* npc = Npc(id++, e.camp, e.x, e.z);
            ASSERT_NE(npc, nullptr);
            // The NPC keeps its 10 hit points, so this row shows that the empty-blood time alone
            // takes it out of the count.
            if (e.emptied)
                npc->Vitals().SetEmptyBloodTime(5);
        }
        World().Characters().TickUsers();
        // Exactly one call per tick is expected, even for a hidden indicator: hiding is sent to
        // the views as well, not skipped.
        ASSERT_EQ(m_Views.indicators.size(), 1u);
        const CharacterViews::Indicator& shown = m_Views.indicators[0];
        EXPECT_EQ(shown.id, c_PlayerId);
        EXPECT_EQ(shown.visible, c.visible);
        EXPECT_FLOAT_EQ(shown.dir, c.dir);
        EXPECT_EQ(shown.type, c.type);
    }
    // Without a view the indicator is left as it was.
    ASSERT_NE(Scene(c_Stage), nullptr);
    // This must follow Scene(), which gives the player actor 101 again.
    m_Views.userActors.clear();
    World().Characters().TickUsers();
    EXPECT_TRUE(m_Views.indicators.empty());
}

// The distance comes back through the last argument, as a square measured on x and z. With nobody
// found the result is null and the distance is set to 99999.
TEST_F(WorldCharactersTest, TheNearestNpcIsACombatNpcInTheRelationOnTheGround)
{
    MechaInfo* player = Scene(c_Stage);
    ASSERT_NE(player, nullptr);
    float dist = 0;
    EXPECT_EQ(World().Characters().GetNearestNpc(*player, RELATION_ENEMY, dist), nullptr);
    EXPECT_EQ(dist, 99999.0f);
    NpcInfo* far = Npc(20101, c_Red, 0, 9);
    NpcInfo* near = Npc(20102, c_Red, 3, 0);
    // This friend is 1 away, nearer than both enemies, so a search that ignored the relation would
    // return it.
    ASSERT_NE(Npc(20103, c_Blue, 1, 0), nullptr);
    ASSERT_NE(far, nullptr);
    ASSERT_NE(near, nullptr);
    // If height counted, this NPC would be at 9 + 10000 = 10009 squared, and the other one, at 81,
    // would win.
    near->GetMovementStateInfo().SetPosition(3, 100, 0);  // height is not measured
    EXPECT_EQ(World().Characters().GetNearestNpc(*player, RELATION_ENEMY, dist), near);
    // Three units away gives 3 * 3 = 9, not 3.
    EXPECT_EQ(dist, 9.0f);
    EXPECT_EQ(World().Characters().GetBattleNpcCount(*player, RELATION_ENEMY), 2);
    EXPECT_EQ(World().Characters().GetBattleNpcCount(*player, RELATION_FRIEND), 1);
}

// Two users die in the same tick, one of them the player. The other user's death stamps its dead
// time, removes the summons that follow their summoner and marks its partner for deletion; the
// second half shows that none of this runs again.
TEST_F(WorldCharactersTest, AnotherUsersDeathIsHandledOnceAndThePlayersNever)
{
    MechaInfo* player = Scene(c_Stage);
    ASSERT_NE(player, nullptr);
    MechaInfo* other = World().Characters().CreateUser(c_OtherUser, 0);
    ASSERT_NE(other, nullptr);
    NpcInfo* follower = Npc(20101, c_Red, 5, 5);
    NpcInfo* stayer = Npc(20102, c_Red, 6, 6);
    NpcInfo* partner = Npc(20103, c_Red, 7, 7);
    NpcInfo* playersFollower = Npc(20104, c_Blue, 8, 8);
    ASSERT_TRUE(follower && stayer && partner && playersFollower);
    // The flag decides which summons go. The follower and the stayer differ in it, while the
    // player's follower has it set but must stay, because its summoner is the player.
    follower->SetFollowSummonerDead(true);
    stayer->SetFollowSummonerDead(false);
    playersFollower->SetFollowSummonerDead(true);
    other->GetSkillStateInfo().AddSummonObject(follower);
    other->GetSkillStateInfo().AddSummonObject(stayer);
    other->SetPartnerId(partner->GetId());
    player->GetSkillStateInfo().AddSummonObject(playersFollower);

    other->Vitals().SetHp(OT_Absolute, 0);
    player->Vitals().SetHp(OT_Absolute, 0);
    ASSERT_TRUE(other->Vitals().IsDead());
    ASSERT_TRUE(player->Vitals().IsDead());
    // The clock moves on before the tick, so that a stamped dead time is distinguishable from the
    // initial zero.
    AdvanceMs(40);
    World().Characters().TickUsers();
    EXPECT_GT(other->Vitals().DeadTime(), 0);
    EXPECT_EQ(player->Vitals().DeadTime(), 0) << "the player's own death is not handled here";
    EXPECT_EQ(World().NpcManager().GetNpcInfo(20101), nullptr) << "the follower dies with its summoner";
    EXPECT_NE(World().NpcManager().GetNpcInfo(20102), nullptr);
    EXPECT_NE(World().NpcManager().GetNpcInfo(20104), nullptr);
    // The partner is only marked here, whereas the follower is already gone from the manager. That
    // is why the views are asked to destroy a single NPC.
    EXPECT_TRUE(partner->NeedDelete());
    EXPECT_EQ(m_Views.Take(), std::vector<std::string>{"destroynpc:20101"});

    // A second pass sees the death handled.
    partner->SetNeedDelete(false);
    // Everything the first pass did is armed again: the partner's mark is cleared and the stayer
    // now follows its summoner. If the death were handled twice, the time would move by 40 ms, the
    // mark would return and the stayer would vanish.
    const std::int64_t deadTime = other->Vitals().DeadTime();
    other->GetSkillStateInfo().AddSummonObject(stayer);
    stayer->SetFollowSummonerDead(true);
    AdvanceMs(40);
    World().Characters().TickUsers();
    EXPECT_EQ(other->Vitals().DeadTime(), deadTime);
    EXPECT_FALSE(partner->NeedDelete());
    EXPECT_NE(World().NpcManager().GetNpcInfo(20102), nullptr);
    EXPECT_TRUE(m_Views.Take().empty());
}

// Plates are sent for characters that exist and have a view, and never for the player. A user's
// plate carries 1 for an ally and 0 for an enemy, while an NPC's events carry its camp id as it
// is.
TEST_F(WorldCharactersTest, NamePlatesOfOtherUsersAndOfNpcs)
{
    MechaInfo* player = Scene(c_Arena);
    ASSERT_NE(player, nullptr);
    std::vector<GfxUserInfo> plates;
    std::vector<std::string> npcEvents;
    GfxEventChannel& gfx = GfxSystem::Instance().EventChannelForGfx();
    gfx.Subscribe(GfxTopics::GeShowNamePlate, MyAction<GfxUserInfo>([&](GfxUserInfo info) { plates.push_back(info); }));
    gfx.Subscribe(GfxTopics::GeShowNpcNamePlate, MyAction<GfxUserInfo>([&](GfxUserInfo info) {
                      npcEvents.push_back(StringFormat("plate:{0}:{1}:{2}:{3}", info.m_ActorId, info.m_CampId,
                                                       info.m_Nick, info.m_HeroId));
                  }));
    gfx.Subscribe(GfxTopics::GeShowNpcHpbar, MyAction<GfxUserInfo>([&](GfxUserInfo info) {
                      npcEvents.push_back(StringFormat("hpbar:{0}:{1}", info.m_ActorId, info.m_CampId));
                  }));
    World().Mechas().myCampId = c_Blue;
    MechaInfo* ally = World().Characters().CreateUser(2, 0);
    MechaInfo* enemy = World().Characters().CreateUser(3, 0);
    MechaInfo* unseen = World().Characters().CreateUser(4, 0);
    ASSERT_TRUE(ally && enemy && unseen);
    ally->SetCampId(c_Blue);
    enemy->SetCampId(c_Red);
    // User 4 is left out on purpose, so it exists without a view. Of the five ids synced below, 1
    // is the player, 4 has no actor and 99 is nobody, which leaves two plates.
    m_Views.userActors = {{c_PlayerId, 101}, {2, 102}, {3, 103}};
    for (int id : {c_PlayerId, 2, 3, 4, 99})
        World().Characters().SyncGfxMechaInfo(id);
    RunGfx();
    ASSERT_EQ(plates.size(), 2u) << "not the player's own, not one without a view, not one that is not there";
    EXPECT_EQ(plates[0].m_ActorId, 102);
    EXPECT_EQ(plates[0].m_CampId, 1);
    EXPECT_EQ(plates[1].m_ActorId, 103);
    EXPECT_EQ(plates[1].m_CampId, 0);

    NpcInfo* npc = Npc(20101, c_Red, 1, 1);
    ASSERT_NE(npc, nullptr);
    World().Characters().SyncGfxNpcInfo(20101);
    RunGfx();
    EXPECT_TRUE(npcEvents.empty()) << "no view yet";
    m_Views.npcActors = {{20101, 201}};
    World().Characters().SyncGfxNpcInfo(20101);
    // No NPC has this id, so the expected list still holds just the two events of NPC 20101.
    World().Characters().SyncGfxNpcInfo(20999);
    RunGfx();
    // The plate comes before the hit-point bar. The empty field between the two colons is the
    // nickname, which this NPC does not have.
    EXPECT_EQ(npcEvents, (std::vector<std::string>{StringFormat("plate:201:4::{0}", npc->GetLinkId()), "hpbar:201:4"}));
}

// Each creator from a map unit: where the NPC stands, whether it gets a view
// and its unit's idle animations, and what it answers.
TEST_F(WorldCharactersTest, NpcsFromMapUnitsStandWhereTheirCreatorSays)
{
    struct Case {
        const char* name;
        // The creation is deferred because the table is built before Scene() sets up the world in
        // which the row has to run.
        std::function<int()> create;
        ScriptRuntime::Vector3 pos;
        std::vector<std::string> views;  // with the id for "#"
    };
    // Unit 20 runs from (0,0,0) to (8,0,4), so 0.25 gives (2,0,1), and 2.0 gives (16,0,8) because
    // the fraction is not clamped. Unit 21 has an end at zero on the ground, so its NPC stands at
    // its own position instead of halfway. The idle count is the length of the unit's animation
    // list; the creator with a given place sends none.
    const Case cases[] = {
        {"a quarter along the segment",
         [this] { return World().Characters().CreateNpcEntity(20, 0.25f); },
         {2, 0, 1},
         {"npcview:#", "idle:#:2"}},
        {"an end differing only in height is no segment",
         [this] { return World().Characters().CreateNpcEntity(21, 0.5f); },
         {3, 0, 3},
         {"npcview:#", "idle:#:1"}},
        {"beyond the end",
         [this] { return World().Characters().CreateNpcEntity(20, 2.0f); },
         {16, 0, 8},
         {"npcview:#", "idle:#:2"}},
        {"at a given place",
         [this] { return World().Characters().CreateNpcEntityWithPos(20, 5, 6, 7, 1.25f); },
         {5, 6, 7},
         {"npcview:#"}},
        {"with a level",
         [this] { return World().Characters().CreateNpcAndAddAttr(21, 99, 12); },
         {3, 0, 3},
         {"npcview:#", "idle:#:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Scene(c_Stage), nullptr);
        const int id = c.create();
        // Zero is the creators' answer for failure, so it can never be a valid NPC id here.
        ASSERT_NE(id, 0);
        const NpcInfo* npc = World().NpcManager().GetNpcInfo(id);
        ASSERT_NE(npc, nullptr);
        EXPECT_TRUE(npc->GetMovementStateInfo().GetPosition3D() == c.pos)
            << npc->GetMovementStateInfo().GetPosition3D().ToString();
        std::vector<std::string> views;
        // The id is known only after the creation, so it is filled in for the placeholder now. The
        // comparison also fixes the order: the view first, then its idle animations.
        for (std::string call : c.views)
            views.push_back(call.replace(call.find('#'), 1, std::to_string(id)));
        EXPECT_EQ(m_Views.Take(), views);
        // These extra checks are tied to the row by its name, so a renamed row needs the same
        // change here.
        if (std::string(c.name) == "at a given place") {
            EXPECT_EQ(npc->GetMovementStateInfo().GetFaceDir(), 1.25f);
        }
        if (std::string(c.name) == "with a level") {
            EXPECT_EQ(npc->GetLevel(), 12);
        }
    }
    // A unit the map does not have, or no scene at all: nothing is made.
    ASSERT_NE(Scene(c_Stage), nullptr);
    // Creators that answer with an id return 0, and CreateNpc returns null. No view may be
    // requested on the way to the failure.
    EXPECT_EQ(World().Characters().CreateNpcEntity(77), 0);
    EXPECT_EQ(World().Characters().CreateNpcEntity(77, 0.5f), 0);
    EXPECT_EQ(World().Characters().CreateNpcEntityWithPos(77, 1, 2, 3, 0), 0);
    EXPECT_EQ(World().Characters().CreateNpcAndAddAttr(77, 1, 1), 0);
    EXPECT_EQ(World().Characters().CreateNpc(20201, 77), nullptr);
    EXPECT_TRUE(m_Views.Take().empty());
}

TEST_F(WorldCharactersTest, MoveModesAndCombatStateRequests)
{
    MechaInfo* player = Scene(c_Stage);
    ASSERT_NE(player, nullptr);
    NpcInfo* npc = Npc(20101, c_Red, 1, 1);
    ASSERT_NE(npc, nullptr);
    for (CharacterInfo* character : {static_cast<CharacterInfo*>(player), static_cast<CharacterInfo*>(npc)}) {
        // Walk, run and current speed all differ, so the resulting move speed shows which base
        // value was copied, if any.
        character->Attributes().GetBaseProperty().SetWalkSpeed(OT_Absolute, 2.5f);
        character->Attributes().GetBaseProperty().SetRunSpeed(OT_Absolute, 7.5f);
        character->Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, 1.0f);
    }
    struct Case {
        const char* name;
        std::function<void()> request;
        CharacterInfo* character;
        float speed;
        MovementMode mode;
    };
    // Mode 1 copies the walk speed and sets LowSpeed, and mode 2 copies the run speed and sets
    // Normal. Mode 3 leaves both the speed of 1.0 and the mode as they were.
    const Case cases[] = {
        {"the player walks", [&] { World().Characters().ChangePlayerMoveMode(1); }, player, 2.5f,
         MovementMode::LowSpeed},
        {"the player runs", [&] { World().Characters().ChangePlayerMoveMode(2); }, player, 7.5f, MovementMode::Normal},
        {"another mode changes nothing", [&] { World().Characters().ChangePlayerMoveMode(3); }, player, 1.0f,
         MovementMode::HighSpeed},
        {"an NPC walks", [&] { World().Characters().ChangeNpcMoveMode(20101, 1); }, npc, 2.5f, MovementMode::LowSpeed},
        {"an NPC runs", [&] { World().Characters().ChangeNpcMoveMode(20101, 2); }, npc, 7.5f, MovementMode::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from values that neither request produces, so a result left by the row
        // before cannot pass for a new one.
        c.character->Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, 1.0f);
        c.character->GetMovementStateInfo().SetMovementMode(MovementMode::HighSpeed);
        c.request();
        EXPECT_EQ(c.character->Attributes().GetActualProperty().MoveSpeed(), c.speed);
        EXPECT_EQ(c.character->GetMovementStateInfo().GetMovementMode(), c.mode);
    }
    World().Characters().ChangeNpcMoveMode(20999, 1);  // nobody: nothing

    // Below 1 the coefficient is set without a view; from 1 on only with one,
    // and the view enters the combat state.
    npc->Appearance().SetCombat2IdleCoefficient(5);
    // NPC 20101 has no actor yet, so the 2 is dropped and the earlier 5 stays; the 0 that follows
    // does get through.
    World().Characters().SwitchCombatState(20101, 2);
    EXPECT_EQ(npc->Appearance().Combat2IdleCoefficient(), 5.0f);
    World().Characters().SwitchCombatState(20101, 0);
    EXPECT_EQ(npc->Appearance().Combat2IdleCoefficient(), 0.0f);
    EXPECT_TRUE(m_Views.Take().empty());
    m_Views.npcActors = {{20101, 201}};
    World().Characters().SwitchCombatState(20101, 2);
    EXPECT_EQ(npc->Appearance().Combat2IdleCoefficient(), 2.0f);
    EXPECT_EQ(m_Views.Take(), std::vector<std::string>{"combat:20101"});
    World().Characters().SwitchCombatState(20999, 2);
    EXPECT_TRUE(m_Views.Take().empty());
}

}  // namespace
