// The world's robots, weapons, heroes and towers: the roster's death rule,
// the weapons' per-tick signals and reach, the capture points' colours, the
// hero change and the removal of characters.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/MechaTestRows.h"
#include "GameObjects/NpcTestRows.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "WorldFixture.h"
#include "WorldTestDoubles.h"

using namespace WorldTests;
namespace Msg = MerrowgateMessage;

namespace {

// Runs the world's mecha calls against two doubles and checks three kinds of result: the state
// left in the world, the calls the view double recorded, and the events published to the graphics
// side. Events reach a test only through RunGfx(), so a test acts first, then runs it and compares
// the returned lines. The derived fixtures call this SetUp before adding their own robot and
// weapons, tower prefab or hero table, and those with a TearDown undo their own work before
// calling the base one. Tests that loop over cases share one fixture, so each round has to reset
// what the last one left.
class WorldMechasTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Environment::Instance().WorldViews.Wire(&m_Views);
        Environment::Instance().WorldRoomClient.Wire(&m_Room);
    }
    // Records each publication of that graphic event with its arguments, as
    // "name arg arg".
    template <class... A>
    void WatchWithArgs(const GfxTopic<A...>& topic)
    {
        // The name is copied into the handler, which runs long after this call has returned.
        const std::string name = topic.NameText();
        GfxSystem::Instance().EventChannelForGfx().Subscribe(topic, MyAction<A...>([this, name](A... args) {
                                                                 std::ostringstream text;
                                                                 // The fold puts a blank before each argument, so a
                                                                 // topic without arguments gives the bare name and
                                                                 // one with the argument 0 gives "ge_showSelectRobot
                                                                 // 0".
                                                                 text << name;
                                                                 ((text << ' ' << args), ...);
                                                                 m_GfxEvents.push_back(text.str());
                                                             }));
    }

    RecordingViews m_Views;
    FakeRoomClient m_Room;
};

// --- the roster's death rule ---------------------------------------------------------

Msg::Msg_RC_MechaInfo RosterEntry(int index, int mechaId, int hp)
{
    Msg::Msg_RC_MechaInfo entry;
    // The three ids differ on purpose: the index is the place in the roster, the config id follows
    // from it (index 2 gives 1002), and the mecha id is what the player's own id is matched with.
    entry.set_mecha_index(index);
    entry.set_mecha_config_id(1000 + index);
    entry.set_mecha_id(mechaId);
    entry.set_hp(hp);
    return entry;
}

// The player is 11 in each case. SetCurMechaDead sets that entry's hit points to 0 and then looks
// for a survivor: with 12 at 0, 11 at 100 and 13 at 80 the roster becomes 0, 0, 80, and 13 leads
// back to the robot choice. With nobody left the observer window opens instead. A player missing
// from the roster changes no entry, but the windows still follow the others.
TEST_F(WorldMechasTest, ThePlayersRobotDiesInTheRosterAndTheWindowsFollowWhatIsLeft)
{
    // All four topics are watched in each case, so an event that belongs to the other outcome
    // would show up as a mismatch too.
    WatchWithArgs(GfxTopics::GeCurMechaDead);
    WatchWithArgs(GfxTopics::GeShowObserverUI);
    WatchWithArgs(GfxTopics::GeHidenOperationUI);
    WatchWithArgs(GfxTopics::GeShowSelectRobot);
    const std::vector<std::string> observe = {"ge_CurMechaDead", "ge_ShowObserverUI"};
    const std::vector<std::string> chooseAgain = {"ge_CurMechaDead", "ge_hidenOperationUI", "ge_showSelectRobot 0"};
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> roster;  // robot id, hit points
        std::vector<std::string> events;
        std::vector<int> hpAfter;
    };
    const std::vector<Case> cases = {
        {"the two others are dead", {{11, 100}, {12, 0}, {13, 0}}, observe, {0, 0, 0}},
        {"one other is alive", {{12, 0}, {11, 100}, {13, 80}}, chooseAgain, {0, 0, 80}},
        {"the player's robot had hit points left but is dead now", {{13, 0}, {11, 1}}, observe, {0, 0}},
        {"the player's robot is not in the roster, all dead", {{12, 0}, {13, 0}}, observe, {0, 0}},
        {"the player's robot is not in the roster, one alive", {{12, 0}, {13, 5}}, chooseAgain, {0, 5}},
        {"the player's robot was the only one", {{11, 100}}, observe, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Msg::Msg_RC_MechaInfo> roster;
        // The size is read before the push, so the indexes run 0, 1, 2 and agree with the
        // positions read back at the end of the round.
        for (const auto& [id, hp] : c.roster)
            roster.push_back(RosterEntry(static_cast<int>(roster.size()), id, hp));
        World().Mechas().SetMechas(roster, -1);
        World().Characters().SetPlayerSelfId(11);
        // Runs whatever the setup has queued, so the next result holds the events of the death
        // alone.
        RunGfx();
        World().Mechas().SetCurMechaDead();
        // The case where 11 still has 1 hit point proves the order inside the call: if survivors
        // were counted before the robot's own hit points are cleared, it would count itself and
        // the robot choice would open.
        EXPECT_EQ(RunGfx(), c.events);
        std::vector<int> hpAfter;
        for (std::size_t i = 0; i < c.roster.size(); ++i)
            hpAfter.push_back(World().Mechas().GetSelectMechaInfo(static_cast<int>(i))->hp());
        EXPECT_EQ(hpAfter, c.hpAfter);
    }
}

// --- weapons per tick ------------------------------------------------------------------

class WorldWeaponTickTest : public WorldMechasTest {
protected:
    static constexpr int c_RobotId = 10;
    static constexpr int c_TargetId = 20;
    static constexpr int c_RifleId = 201;
    static constexpr int c_PodId = 203;
    static constexpr int c_RifleActor = 5001;

    void SetUp() override
    {
        WorldMechasTest::SetUp();
        using namespace MechaTestRows;
        // The tables come before the robot, because its message names its rows by id: 1001 for the
        // robot, 3001 and 3003 for the weapons.
        LoadRobots(
            Table({"Id\tName\tAddHpMax\tSlotPos\tUiPos\tModel", "1001\tVanguard\t50000\t4,5,6\t3,1,2\tRobot/V"}));
        LoadTwoWeapons();
        // A rifle in slot 1, a weapon the manager refuses (its id is taken)
        // and a pod in slot 3.
        Msg::Msg_MechaInfo robot;
        robot.set_mecha_id(c_RobotId);
        robot.set_mecha_config_id(1001);
        robot.set_level(1);
        // The second weapon repeats the rifle's id 201 and is refused, yet it keeps its place in
        // the list as a null. Each tick in these tests therefore also has to step over a gap
        // between two real weapons.
        for (auto [id, config, slot] :
             {std::tuple{c_RifleId, 3001, 1}, std::tuple{c_RifleId, 3003, 2}, std::tuple{c_PodId, 3003, 3}}) {
            Msg::Msg_EquipInfo equip;
            equip.set_equip_id(id);
            equip.set_equip_config_id(config);
            equip.set_slot_num(slot);
            robot.equips().push_back(equip);
        }
        m_Robot = World().Mechas().CreateBattleRobotInfo(robot, 1, false);
        ASSERT_NE(m_Robot, nullptr);
        ASSERT_EQ(m_Robot->EquipCount(), 3);
        ASSERT_EQ(m_Robot->GetEquipByIndex(1), nullptr);
        // The index is the position in the message's list, not the slot number: the rifle of slot
        // 1 is at index 0 and the pod of slot 3 at index 2.
        m_Rifle = m_Robot->GetEquipByIndex(0);
        m_Pod = m_Robot->GetEquipByIndex(2);
        ASSERT_NE(m_Rifle, nullptr);
        ASSERT_NE(m_Pod, nullptr);
        // The reach is compared with squared distances, so 10 is stored as 100 and the pod's 7 as
        // 49. Both are whole numbers that a float holds exactly, so a plain equality is enough.
        ASSERT_EQ(m_Rifle->FixedAtkRange(), 100.0f) << "a reach of 10, kept squared";
        ASSERT_EQ(m_Pod->FixedAtkRange(), 49.0f);
        m_Target = World().Characters().CreateUser(c_TargetId, 0);
        ASSERT_NE(m_Target, nullptr);
        // The rifle's view, with a reload clip.
        m_Views.equipActors[c_RifleId] = c_RifleActor;
        // The way from weapon to animation has three links: equip id 201 gives actor 5001 in the
        // view double, 5001 gives this object, and the object carries the clip "Reload". The pod
        // gets no actor, which the test of missing views relies on.
        m_RifleObject = Engine::CreateGameObject("Rifle");
        m_RifleAnimation = m_RifleObject->AddComponent<Engine::Animation>();
        m_RifleAnimation->AddClip(std::make_shared<Engine::AnimationClip>("Reload"), "Reload");
        GfxSystem::Instance().Objects().RememberGameObject(c_RifleActor, m_RifleObject);
    }
    void TearDown() override
    {
        // The registration goes before the object does, so the actor id never leads to a destroyed
        // object.
        GfxSystem::Instance().Objects().ForgetGameObject(c_RifleActor, m_RifleObject);
        Engine::DestroyNow(m_RifleObject);
        WorldMechasTest::TearDown();
    }
    // The target at that offset from the robot.
    void PlaceTarget(float x, float y, float z)
    {
        // The robot stands away from the origin, so a distance wrongly measured from the origin
        // would not match the expected results.
        m_Robot->GetMovementStateInfo().SetPosition(ScriptRuntime::Vector3(1, 2, 3));
        m_Target->GetMovementStateInfo().SetPosition(ScriptRuntime::Vector3(1 + x, 2 + y, 3 + z));
    }

    MechaInfo* m_Robot = nullptr;
    MechaInfo* m_Target = nullptr;
    EquipmentInfo* m_Rifle = nullptr;
    EquipmentInfo* m_Pod = nullptr;
    Engine::GameObject* m_RifleObject = nullptr;
    Engine::Animation* m_RifleAnimation = nullptr;
};

// The limit itself is in reach: the offset 6, 0, 8 gives 36 + 64 = 100, equal to the rifle's 100
// and beyond the pod's 49. Half a unit of height makes it 100.25 and out of reach, so height
// counts.
TEST_F(WorldWeaponTickTest, AWeaponReachesATargetUpToItsSquaredRangeAndKeepsItsFlagWithoutOne)
{
    // Unlike -1, this looks like a real target id, but no character has it, so the lookup itself
    // has to come back empty.
    constexpr int c_NoUser = 999;
    struct Case {
        const char* name;
        int targetId;
        float x, y, z;  // the target's offset
        bool before;
        bool rifleAfter;  // squared reach 100
        bool podAfter;    // squared reach 49
    };
    const std::vector<Case> cases = {
        {"squared distance 100, out of reach before", c_TargetId, 6, 0, 8, false, true, false},
        {"squared distance 100, in reach before", c_TargetId, 6, 0, 8, true, true, false},
        {"squared distance 100.25 with the height", c_TargetId, 6, 0.5f, 8, true, false, false},
        {"squared distance 100.25, out of reach before", c_TargetId, 6, 0.5f, 8, false, false, false},
        {"squared distance 49", c_TargetId, 0, 7, 0, false, true, true},
        {"no target keeps the flags", -1, 0, 0, 0, true, true, true},
        {"no target keeps the flags off", -1, 0, 0, 0, false, false, false},
        {"a target that is no user keeps the flags", c_NoUser, 0, 0, 0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceTarget(c.x, c.y, c.z);
        m_Robot->SetTargetId(c.targetId);
        // Both weapons start from the same known flag. The cases without a usable target run from
        // true and from false, because one start value alone could not tell a kept flag from a
        // rewritten one.
        m_Rifle->SetCanTarget(c.before);
        m_Pod->SetCanTarget(c.before);
        World().Mechas().TickEquipment(*m_Robot);
        EXPECT_EQ(m_Rifle->CanTarget(), c.rifleAfter);
        EXPECT_EQ(m_Pod->CanTarget(), c.podAfter);
    }
}

// The signals come in a fixed order, bullets set, bullet added, reload, whatever order the flags
// are combined in. The reload-over flag gives no signal but is cleared like the others. The first
// number in each line is the slot, and "ge_setBullet 1 3" adds the bullets in the magazine.
TEST_F(WorldWeaponTickTest, EachFlagGivesItsSignalInOrderAndIsCleared)
{
    WatchWithArgs(GfxTopics::GeSetBullet);
    WatchWithArgs(GfxTopics::GeAdBullet);
    WatchWithArgs(GfxTopics::GeReload);
    using E = EquipmentInfo;
    struct Case {
        int flags;
        std::vector<std::string> events;
    };
    // The rifle sits in slot 1 with its full magazine of 3.
    const std::vector<Case> cases = {
        {E::Equip_Flag_SetBullet | E::Equip_Flag_Reload, {"ge_setBullet 1 3", "ge_reload 1"}},
        {E::Equip_Flag_AddBullet, {"ge_adBullet 1"}},
        {E::Equip_Flag_Reload, {"ge_reload 1"}},
        {E::Equip_Flag_ReloadOver, {}},
        {E::Equip_Flag_Reload | E::Equip_Flag_AddBullet | E::Equip_Flag_SetBullet | E::Equip_Flag_ReloadOver,
         {"ge_setBullet 1 3", "ge_adBullet 1", "ge_reload 1"}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("flags " + std::to_string(c.flags));
        // A clip started in an earlier round could still be playing: the first case starts
        // "Reload", and the second expects it not to play.
        m_RifleAnimation->Stop();
        m_Rifle->SetFlag(c.flags);
        World().Mechas().TickEquipment(*m_Robot);
        EXPECT_EQ(RunGfx(), c.events);
        // All four flags are checked, not just those set, so a flag left over here would fail this
        // round instead of disturbing the next.
        for (int flag :
             {E::Equip_Flag_Reload, E::Equip_Flag_AddBullet, E::Equip_Flag_SetBullet, E::Equip_Flag_ReloadOver})
            EXPECT_FALSE(m_Rifle->HasFlag(flag)) << flag;
        EXPECT_EQ(m_RifleAnimation->IsPlaying("Reload"), (c.flags & E::Equip_Flag_Reload) != 0);
    }
}

// A weapon the view side does not know and a null weapon both answer -1, so callers have one value
// to test for.
TEST_F(WorldWeaponTickTest, AWeaponWithoutAViewHasNoActor)
{
    EXPECT_EQ(World().Mechas().GetEquipActorID(m_Rifle), c_RifleActor);
    EXPECT_EQ(World().Mechas().GetEquipActorID(m_Pod), -1);
    EXPECT_EQ(World().Mechas().GetEquipActorID(nullptr), -1);
}

// --- tower colours ------------------------------------------------------------------

class WorldTowerColoursTest : public WorldMechasTest {
protected:
    void SetUp() override
    {
        WorldMechasTest::SetUp();
        // The old root has to be read before SetRoot replaces it, as TearDown puts it back for the
        // tests that follow.
        m_OldRoot = Engine::Resources::Root();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep runs at the same time out of each other's
        // folder.
        m_Root = std::filesystem::temp_directory_path() /
                 ("towers_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Root / "Common");
        // The stream is a temporary that closes at the end of this statement, so the prefab is
        // completely written before anything loads it.
        std::ofstream(m_Root / "Common/CapturePoint.prefab")
            << R"({"name": "CapturePoint", "children": [{"name": "CaptureVFX", "components": [{"type": "MeshRenderer"}]}]})";
        Engine::Resources::SetRoot(m_Root.string());
    }
    void TearDown() override
    {
        // The towers are cleared and the queue is run while their objects still exist, so no
        // waiting action meets a destroyed one.
        World().Mechas().ClearAllTowers();
        RunGfx();
        // Towers() returns its own list, so destroying scene roots here does not disturb the loop.
        for (Engine::GameObject* tower : Towers())
            Engine::DestroyNow(tower);
        // Empties the pool so that a prefab loaded from this folder is not handed to a later test.
        ResourceManager::Instance().CleanupResourcePool();
        Engine::Resources::SetRoot(m_OldRoot);
        std::error_code ignored;
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::filesystem::remove_all(m_Root, ignored);
        WorldMechasTest::TearDown();
    }
    static std::vector<Engine::GameObject*> Towers()
    {
        std::vector<Engine::GameObject*> towers;
        // The name only has to begin with "CapturePoint", so copies with a suffix are found as
        // well.
        for (Engine::GameObject* root : Engine::SceneRoots())
            if (root->Name().rfind("CapturePoint", 0) == 0)
                towers.push_back(root);
        return towers;
    }
    // The capture effect's colour of the tower at x, "none" before any.
    static std::string ColourAt(float x)
    {
        for (Engine::GameObject* tower : Towers()) {
            // Exact comparison works because the towers stand at whole numbers, 1 and 3.
            if (tower->GetTransform().Position().x != x)
                continue;
            Engine::Transform* vfx = tower->GetTransform().Find("CaptureVFX");
            if (vfx == nullptr)
                return "no effect";
            const auto* renderer = vfx->GetGameObject().GetComponent<Engine::MeshRenderer>();
            // A missing property block means the tower was never coloured. That differs from
            // white, which is the colour of a tower that has lost its holder.
            if (renderer == nullptr || !renderer->HasPropertyBlock())
                return "none";
            const Engine::Color c = renderer->GetPropertyBlock().GetColor("_Color");
            char text[64];
            // Two decimals let colours be compared as text without depending on the last bits of a
            // float.
            std::snprintf(text, sizeof text, "%.2f %.2f %.2f %.2f", c.r, c.g, c.b, c.a);
            return text;
        }
        return "no tower";
    }
    // Colours a tower behind the world's back: if the black is still there after a call, that call
    // did not recolour it. The tower and its effect must exist, as the lookups are not checked.
    static void Paint(float x, const Engine::Color& colour)
    {
        for (Engine::GameObject* tower : Towers()) {
            if (tower->GetTransform().Position().x != x)
                continue;
            auto* renderer =
                tower->GetTransform().Find("CaptureVFX")->GetGameObject().GetComponent<Engine::MeshRenderer>();
            Engine::MaterialPropertyBlock block;
            block.SetColor("_Color", colour);
            renderer->SetPropertyBlock(block);
        }
    }

    std::string m_OldRoot;
    std::filesystem::path m_Root;
};

// State 0 makes the given camp the holder and state 1 means no holder, whatever the camp. The
// colour is sent only when the holder changes, and it is picked at that moment. When the player
// moves to camp 5, which already holds the second tower, that tower stays as it was; it takes the
// player's colour only after camp 7 held it and 5 took it back.
TEST_F(WorldTowerColoursTest, ATowerTakesTheColourOfItsHolderWhenTheHolderChanges)
{
    const std::string white = "1.00 1.00 1.00 1.00";
    const std::string mine = "0.23 0.77 1.00 1.00";
    const std::string theirs = "1.00 0.21 0.21 1.00";
    const std::string black = "0.00 0.00 0.00 1.00";
    // No tower yet: nothing to hold.
    World().Mechas().SetTowerCampId(0, 2, 0);
    AddTowerLogic("1 2 3 4");
    World().Mechas().CreateTowers();
    RunGfx();
    ASSERT_EQ(Towers().size(), 2u);
    struct Step {
        const char* name;
        int myCamp;
        int index, campId, campState;
        bool paintBlackBefore;  // so that a step that changes nothing shows it
        std::string tower0, tower1;
    };
    const std::vector<Step> steps = {
        {"camp 2 but neutral: the holder stays none", 2, 0, 2, 1, false, "none", "none"},
        {"camp 2 takes it, the player's camp", 2, 0, 2, 0, false, mine, "none"},
        {"the same call again queues nothing", 2, 0, 2, 0, true, black, "none"},
        {"neutral again, whatever the camp", 2, 0, 7, 1, false, white, "none"},
        {"another camp takes the second tower", 2, 1, 5, 0, false, white, theirs},
        {"the same holder after the player's camp changed: nothing", 5, 1, 5, 0, true, white, black},
        {"a third camp", 5, 1, 7, 0, false, white, theirs},
        {"the player's new camp", 5, 1, 5, 0, false, white, mine},
        {"an index past the towers", 5, 2, 7, 0, false, white, mine},
        {"a negative index", 5, -1, 7, 0, false, white, mine},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Index 0 is the tower at x = 1 and index 1 the one at x = 3.
        if (step.paintBlackBefore)
            Paint(step.index == 0 ? 1.0f : 3.0f, Engine::Color(0, 0, 0, 1));
        World().Mechas().myCampId = step.myCamp;
        World().Mechas().SetTowerCampId(step.index, step.campId, step.campState);
        RunGfx();
        EXPECT_EQ(ColourAt(1), step.tower0);
        EXPECT_EQ(ColourAt(3), step.tower1);
    }
    // Cleared towers take no camp any more.
    World().Mechas().ClearAllTowers();
    // The result is white, not "no tower": clearing makes the world forget the towers but leaves
    // their objects in the scene, which is why TearDown destroys them itself.
    World().Mechas().SetTowerCampId(0, 5, 0);
    RunGfx();
    EXPECT_EQ(ColourAt(1), white);
}

// --- the hero change ------------------------------------------------------------------

class WorldHeroChangeTest : public WorldMechasTest {
protected:
    // Differs from 1, the id the new hero gets, so the old and the new character can be told
    // apart.
    static constexpr int c_OldId = 9;

    void SetUp() override
    {
        WorldMechasTest::SetUp();
        MechaTestRows::LoadPlayers(MechaTestRows::Table({
            "Id\tName\tAddHpMax\tAddRageMax",
            "1\tOne\t100000\t10000",
            "2\tTwo\t100000\t10000",
            "3\tThree\t100000\t10000",
            "4\tFour\t100000\t10000",
        }));
        m_Room.campId = 2;
    }
    // The player's hero of that id, somewhere, hurt and enraged.
    MechaInfo* OldHero(int heroId)
    {
        // Each call starts from an empty world, so a test can use it once per case.
        World().ResetForTests();
        m_Room.heroId = heroId;
        // A room hero of 0 means none chosen yet; the character still needs a table row, so it is
        // made as hero 1 while the room keeps 0.
        MechaInfo* old = World().Characters().CreatePlayerSelf(c_OldId, heroId == 0 ? 1 : heroId);
        // A fatal assertion needs a function returning void, so this one only records the failure
        // and the callers assert on the null.
        EXPECT_NE(old, nullptr);
        if (old == nullptr)
            return nullptr;
        old->GetMovementStateInfo().SetPosition(ScriptRuntime::Vector3(3, 1, 4));
        old->GetMovementStateInfo().SetFaceDir(1.5f);
        old->Vitals().SetHp(OT_Absolute, 250);
        old->Vitals().SetRage(OT_Absolute, 30);
        // Shows that the value was taken over unclipped; otherwise the later comparison with 30
        // would blame the hero change.
        EXPECT_EQ(old->Vitals().Rage(), 30);
        // Drops the view calls made so far, so the next list begins with the change itself.
        m_Views.Take();
        return old;
    }
};

// Without an argument the hero goes up by one and wraps from 4 to 1; from 0 it goes to 1. With an
// argument that hero is taken, and 0 gives hero 1. Asking for the current hero, 4 to 4, still
// replaces the character.
TEST_F(WorldHeroChangeTest, TheNewHeroTakesThePlaceOfTheOld)
{
    // Marks a case for the overload without an argument; the value itself is never passed on.
    constexpr int c_Next = -1;
    struct Case {
        int heroBefore;
        int called;  // c_Next for the next hero
        int heroAfter;
    };
    const std::vector<Case> cases = {
        {4, c_Next, 1}, {2, c_Next, 3}, {0, c_Next, 1}, {1, c_Next, 2}, {3, c_Next, 4}, {2, 0, 1}, {1, 3, 3}, {4, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hero " + std::to_string(c.heroBefore) + ", called with " + std::to_string(c.called));
        ASSERT_NE(OldHero(c.heroBefore), nullptr);
        if (c.called == c_Next) {
            World().Mechas().ChangeHero();
        } else {
            World().Mechas().ChangeHero(c.called);
        }
        EXPECT_EQ(m_Room.heroId, c.heroAfter);
        EXPECT_EQ(World().MechaManager().GetMechaInfo(c_OldId), nullptr);
        MechaInfo* hero = World().Characters().GetPlayerSelf();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->GetId(), 1);
        EXPECT_EQ(World().Characters().PlayerSelfId(), 1);
        EXPECT_EQ(hero->GetLinkId(), c.heroAfter);
        EXPECT_EQ(hero->GetCampId(), 2);
        const ScriptRuntime::Vector3 pos = hero->GetMovementStateInfo().GetPosition3D();
        EXPECT_EQ(pos.X, 3.0f);
        EXPECT_EQ(pos.Y, 1.0f);
        EXPECT_EQ(pos.Z, 4.0f);
        EXPECT_EQ(hero->GetMovementStateInfo().GetFaceDir(), 1.5f);
        EXPECT_EQ(hero->Vitals().Hp(), 250);
        EXPECT_EQ(hero->Vitals().Rage(), 30);
        // The order counts: the old view goes before the new one is made and shown.
        EXPECT_EQ(m_Views.Take(), (std::vector<std::string>{"destroy:9:quiet", "create:1", "visible:1:on"}));
    }
}

TEST_F(WorldHeroChangeTest, TheGraphicsSidesRequestCyclesTheHeroToo)
{
    ASSERT_NE(OldHero(4), nullptr);
    World().Mechas().ChangeHeroFromGfx();
    EXPECT_EQ(m_Room.heroId, 1);
    ASSERT_NE(World().Characters().GetPlayerSelf(), nullptr);
    EXPECT_EQ(World().Characters().GetPlayerSelf()->GetLinkId(), 1);
}

TEST_F(WorldHeroChangeTest, WithoutThePlayersCharacterNothingChanges)
{
    ASSERT_NE(OldHero(2), nullptr);
    // The character with id 9 stays registered with the manager; only the link to it as the player
    // is cut. The check below that it still exists proves that nothing was torn down before the
    // missing player was noticed.
    World().Characters().SetPlayerSelf(nullptr);
    World().Mechas().ChangeHero();
    World().Mechas().ChangeHero(3);
    EXPECT_EQ(m_Room.heroId, 2);
    EXPECT_NE(World().MechaManager().GetMechaInfo(c_OldId), nullptr);
    EXPECT_EQ(m_Views.Take(), std::vector<std::string>{});
}

TEST_F(WorldHeroChangeTest, AFailureIsLoggedAsAnErrorAndGoesNoFurther)
{
    LogCapture log;
    // Creating the character in OldHero still works with this switch on; it is the view made
    // during the hero change that throws.
    m_Views.throwOnCreate = true;
    ASSERT_NE(OldHero(2), nullptr);
    EXPECT_NO_THROW(World().Mechas().ChangeHero(3));
    // A failed change may leave the world half changed, so each of the three entry points gets a
    // fresh one.
    ASSERT_NE(OldHero(2), nullptr);
    EXPECT_NO_THROW(World().Mechas().ChangeHero());
    ASSERT_NE(OldHero(2), nullptr);
    EXPECT_NO_THROW(World().Mechas().ChangeHeroFromGfx());
    std::size_t caught = 0;
    // Counts only lines that begin with this exception's text, so other errors in the log do not
    // matter. Three calls have to give exactly three.
    for (const std::string& line : log.Texts(Log_Type::LT_Error))
        caught += line.rfind("[Error]:Exception:no view for the player\n", 0) == 0 ? 1 : 0;
    EXPECT_EQ(caught, 3u);
}

// --- removing characters ------------------------------------------------------------------

TEST_F(WorldMechasTest, ACharacterOfAnyKindIsRemovedWithoutTouchingItsView)
{
    MechaTestRows::LoadTwoWeapons();
    NpcTestRows::LoadPlainNpc(500, NpcInfo::c_TypeCombat);
    enum Kind { Player, OtherUser, Robot, Npc, Unknown };
    struct Case {
        const char* name;
        Kind removed;
    };
    for (Case c : {Case{"the player's own", Player}, Case{"another user", OtherUser}, Case{"a robot", Robot},
                   Case{"an NPC", Npc}, Case{"an id of nobody", Unknown}}) {
        SCOPED_TRACE(c.name);
        // Each round rebuilds the same four characters, player 1, user 5, robot 10 and an NPC,
        // then removes one of them or nobody.
        World().ResetForTests();
        ASSERT_NE(World().Characters().CreatePlayerSelf(1, 0), nullptr);
        ASSERT_NE(World().Characters().CreateUser(5, 0), nullptr);
        Msg::Msg_MechaInfo robot;
        robot.set_mecha_id(10);
        Msg::Msg_EquipInfo rifle;
        rifle.set_equip_id(201);
        rifle.set_equip_config_id(3001);
        rifle.set_slot_num(1);
        robot.equips().push_back(rifle);
        ASSERT_NE(World().Mechas().CreateBattleRobotInfo(robot, 1, false), nullptr);
        NpcInfo* npc = World().NpcManager().AddNpc(NpcTestRows::MakeUnit(1, 500));
        ASSERT_NE(npc, nullptr);
        // The id is kept apart because the NPC's pointer must not be used once it has been
        // removed.
        const int npcId = npc->GetId();
        // The spatial system is ticked before each count, here and after the removal, so both
        // numbers describe a settled state.
        World().GetSpatialSystem().Tick();
        const int inSpace = World().GetSpatialSystem().GetObjectCount();
        m_Views.Take();

        const int id = c.removed == Player      ? 1
                       : c.removed == OtherUser ? 5
                       : c.removed == Robot     ? 10
                       : c.removed == Npc       ? npcId
                                                : 777;
        World().Mechas().DestroyCharacterById(id);
        World().GetSpatialSystem().Tick();

        // Each line compares "is gone" with "was the one removed", so every round also proves that
        // the other characters survived.
        EXPECT_EQ(World().Characters().GetPlayerSelf() == nullptr, c.removed == Player);
        EXPECT_EQ(World().Characters().PlayerSelfId(), 1) << "the id stays";
        EXPECT_EQ(World().MechaManager().GetMechaInfo(1) == nullptr, c.removed == Player);
        EXPECT_EQ(World().MechaManager().GetMechaInfo(5) == nullptr, c.removed == OtherUser);
        EXPECT_EQ(World().MechaManager().GetMechaInfo(10) == nullptr, c.removed == Robot);
        EXPECT_EQ(World().EquipmentManager().GetEquipmentInfo(201) == nullptr, c.removed == Robot)
            << "a robot's weapons go with it";
        EXPECT_EQ(World().NpcManager().GetNpcInfo(npcId) == nullptr, c.removed == Npc);
        // One object fewer for a character; the weapon that goes with the robot is not counted
        // apart. An unknown id leaves the count as it was.
        EXPECT_EQ(World().GetSpatialSystem().GetObjectCount(), inSpace - (c.removed == Unknown ? 0 : 1));
        EXPECT_EQ(m_Views.Take(), std::vector<std::string>{});
    }
}

}  // namespace
