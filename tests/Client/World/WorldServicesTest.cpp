// The world's per-tick services: the follow camera between combat and idle,
// the timed notices, and switching the player's auto fight on and off.
#include <gtest/gtest.h>

#include <ctime>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/DataTable/Action/CameraConfigProvider.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/DataTable/Scene/ScrollMessageConfig.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/NpcTestRows.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Engine.h"
#include "WorldFixture.h"
#include "WorldTestDoubles.h"

using namespace WorldTests;

namespace {

// The camera root's three messages, each as "Name value value".
class CameraMessageRecorder final : public Engine::Component {
public:
    // The table ties each message name to its handler. Every handler takes the message's values as
    // one list of floats, so a message arriving with its numbers reaches Record unchanged and in
    // order.
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        methods.Add("CameraDistance", &CameraMessageRecorder::OnDistance);
        methods.Add("CameraHeight", &CameraMessageRecorder::OnHeight);
        methods.Add("CameraInit", &CameraMessageRecorder::OnCameraInit);
    }
    void OnDistance(std::vector<float> values) { Record("CameraDistance", values); }
    void OnHeight(std::vector<float> values) { Record("CameraHeight", values); }
    void OnCameraInit(std::vector<float> values) { Record("CameraInit", values); }
    // Default stream formatting prints a whole float without a decimal part, so {10, 300} for
    // "CameraDistance" is kept as "CameraDistance 10 300". The expected constants below depend on
    // that spelling and on the order in which the messages arrive.
    void Record(const char* name, const std::vector<float>& values)
    {
        std::ostringstream text;
        text << name;
        for (float value : values)
            text << ' ' << value;
        messages.push_back(text.str());
    }
    std::vector<std::string> messages;
};

using Messages = std::vector<std::string>;

// Hero 2's camera: combat 10 away and 9 high, reached in 300 ms; idle 8 and
// 7, in 700 ms; the city's 6 and 5.  Hero 3's row is not active, hero 4 has
// none.
const Messages c_Combat = {"CameraDistance 10 300", "CameraHeight 9 300", "CameraInit 10 9"};
const Messages c_Idle = {"CameraDistance 8 700", "CameraHeight 7 700", "CameraInit 8 7"};
// The rooms take the idle distance and height but the city's pair for CameraInit, so the two kinds
// of values differ within one flip. The 10 stands where the stage messages carry the row's 300 or
// 700, so neither of the row's times is used here.
const Messages c_RoomFlip = {"CameraDistance 8 10", "CameraHeight 7 10", "CameraInit 6 5"};
const Messages c_CityFlip = {"CameraDistance 6 10", "CameraHeight 5 10", "CameraInit 6 5"};
constexpr int c_Hero = 2;
constexpr int c_InactiveHero = 3;
// Hero 4 gets a row only in the test that loads one later; until then a lookup for it finds
// nothing.
constexpr int c_UnlistedHero = 4;
constexpr int c_CombatNpcRow = 500;
constexpr int c_HarmlessNpcRow = 600;

// The NPC a camera step puts in the scene: none, a combat NPC alive or dead,
// or a living NPC that does not fight.
enum class Npc { None, Alive, Dead, Harmless };

// Runs the camera update against a recorder on the camera root. A test calls Enter for a fresh
// world, then sets the situation through SetNpc, m_Views.inCombat and the services, and reads the
// result of one Update. Within one Enter the steps build on each other, because the services
// remember the last camera setting, a pending force and a pending area clear.
class WorldServicesTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Environment::Instance().WorldViews.Wire(&m_Views);
        // In each pair of columns the height comes before the distance, the reverse of the message
        // order. The row's 9 and 10 therefore come out as distance 10 and height 9, and CameraInit
        // reads "10 9". Hero 3 has the same numbers as hero 2, so IsActive alone makes the
        // difference between them.
        LoadCameraRows("Id\tIsActive\tEnterBattleTime\tLeaveBattleTime\tHeightInMainCity\tDisInMainCity\t"
                       "HeightInIdle\tDisInIdle\tHeightInCombat\tDisInCombat\n"
                       "2\t1\t300\t700\t5\t6\t7\t8\t9\t10\n"
                       "3\t0\t300\t700\t5\t6\t7\t8\t9\t10\n");
        NpcTestRows::LoadPlainNpc(c_CombatNpcRow, NpcInfo::c_TypeCombat);
        NpcTestRows::LoadPlainNpc(c_HarmlessNpcRow, NpcInfo::c_TypeOpenable);
        m_CameraRoot = Engine::CreateGameObject("GfxGameRoot");
        m_Camera = m_CameraRoot->AddComponent<CameraMessageRecorder>();
    }
    void TearDown() override
    {
        // SetUp makes a root of the same name for each test, so this one has to be gone before the
        // next test starts.
        Engine::DestroyNow(m_CameraRoot);
        WorldFixture::TearDown();
    }
    static void LoadCameraRows(const std::string& text)
    {
        std::istringstream rows(text);
        CameraConfigProvider::Instance().Load(&rows);
    }
    // A fresh world in that scene, the player's mecha of that hero just
    // entered, and no camera message yet.
    MechaInfo* Enter(int sceneId, int hero)
    {
        // The reset comes first and m_NpcId is zeroed with it, since the id belonged to the old
        // world and SetNpc would otherwise try to remove it from the new one. The function returns
        // a pointer, where gtest's ASSERT macros cannot be used, so callers check the result for
        // null themselves.
        World().ResetForTests();
        m_NpcId = 0;
        m_Views.inCombat.clear();
        EXPECT_TRUE(World().Scenes().ChangeScene(sceneId));
        MechaInfo* player = World().Characters().CreatePlayerSelf(1, hero);
        // Entering arms two things the tests rely on: a forced camera update, spent by the first
        // update that is not held by a story, and an area clear, which lasts until the camera goes
        // idle.
        World().Services().OnSceneEntered();
        RunGfx();
        // Whatever the entry itself sent is delivered by RunGfx and then dropped, so the first
        // Update reports its own messages alone.
        m_Camera->messages.clear();
        return player;
    }
    // The one NPC of the scene, replaced by one of that kind.
    void SetNpc(Npc npc)
    {
        // The old NPC is removed even when the same kind is asked for again, so two Alive steps in
        // a row involve two different NPCs. The camera must not react to that exchange.
        if (m_NpcId != 0)
            World().NpcManager().RemoveNpc(m_NpcId);
        m_NpcId = 0;
        if (npc == Npc::None)
            return;
        Data_Unit unit = NpcTestRows::MakeUnit(1, npc == Npc::Harmless ? c_HarmlessNpcRow : c_CombatNpcRow);
        NpcInfo* added = World().NpcManager().AddNpc(unit);
        ASSERT_NE(added, nullptr);
        // A dead NPC is one with 0 hit points that the manager still holds. That keeps Dead
        // distinct from None: the stage asks for a living combat NPC, while the city asks whether
        // a combat NPC is held at all.
        added->Vitals().SetHp(OT_Absolute, npc == Npc::Dead ? 0 : 100);
        m_NpcId = added->GetId();
    }
    // One camera update, and the messages the camera root got from it.
    Messages Update()
    {
        // The update hands its messages to the graphics side, so the recorder has them only after
        // RunGfx. The exchange empties the recorder, and the next call starts from nothing.
        World().Services().UpdateCamera();
        RunGfx();
        return std::exchange(m_Camera->messages, {});
    }

    // The world reads the player's combat state from here: inCombat holds the ids of characters
    // that are fighting.
    RecordingViews m_Views;
    Engine::GameObject* m_CameraRoot = nullptr;
    CameraMessageRecorder* m_Camera = nullptr;
    int m_NpcId = 0;
};

// One camera update in the situation the step sets up.
struct CameraStep {
    bool playerInCombat;
    Npc npc;
    // True reports an area clear just before the update. False does not take back an earlier clear
    // that is still pending, whereas story is set anew at every step.
    bool areaClearBefore;
    bool story;
    Messages sent;
};

TEST_F(WorldServicesTest, TheCameraFollowsTheSceneKindAndTheFight)
{
    using N = Npc;
    struct Case {
        const char* name;
        int scene;
        std::vector<CameraStep> steps;
    };
    // The second and third cases differ in when the entry's clear is used up. In the second the
    // first update goes straight to combat, the clear is still pending, and the NPC's death brings
    // c_Idle at once. In the third the first update goes idle and spends it, so the death sends
    // nothing until step 5 reports a new clear.
    const std::vector<Case> cases = {
        {"stage: idle at the first update without a living combat NPC, combat once a fight starts",
         c_Stage,
         {{false, N::None, false, false, c_Idle},
          {true, N::Alive, false, false, c_Combat},
          {true, N::Alive, false, false, {}}}},
        {"stage: a fight at the first update is applied at once; its end goes idle while the entry's clear holds",
         c_Stage,
         {{true, N::Alive, false, false, c_Combat},
          {true, N::Dead, false, false, c_Idle},
          {false, N::None, false, false, {}}}},
        {"stage: the last combat NPC dying keeps the combat camera until the area is cleared",
         c_Stage,
         {{false, N::None, false, false, c_Idle},
          {true, N::Alive, false, false, c_Combat},
          {true, N::Dead, false, false, {}},
          {false, N::Dead, false, false, {}},
          {false, N::Dead, true, false, c_Idle},
          {false, N::Dead, false, false, {}}}},
        {"stage: combat needs both the player's combat state and a living combat NPC",
         c_Stage,
         {{false, N::None, false, false, c_Idle},
          {true, N::None, false, false, {}},
          {false, N::Alive, false, false, {}},
          {true, N::Harmless, false, false, {}},
          {true, N::Alive, false, false, c_Combat}}},
        {"stage: a story holds the camera, even the entry's forced update",
         c_Stage,
         {{true, N::Alive, false, true, {}},
          {false, N::None, true, true, {}},
          {true, N::Alive, false, false, c_Combat}}},
        {"arena: the entry flips the camera to its idle values once",
         c_Arena,
         {{false, N::None, false, false, c_RoomFlip},
          {true, N::Alive, false, false, {}},
          {false, N::None, true, false, {}}}},
        {"server select: the entry flips the camera to its idle values once",
         c_ServerSelect,
         {{true, N::Alive, false, false, c_RoomFlip}, {false, N::None, false, false, {}}}},
        {"city: the camera flips whenever the manager starts or stops holding a combat NPC, dead or alive",
         c_City,
         {{false, N::None, false, false, c_CityFlip},
          {true, N::None, false, false, {}},
          {false, N::Alive, false, false, c_CityFlip},
          {false, N::Dead, false, false, {}},
          {false, N::Harmless, false, false, c_CityFlip},
          {false, N::None, false, false, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Enter(c.scene, c_Hero), nullptr);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const CameraStep& step = c.steps[i];
            SetNpc(step.npc);
            m_Views.inCombat.clear();
            // 1 is the id Enter gives the player's mecha.
            if (step.playerInCombat)
                m_Views.inCombat.insert(1);
            if (step.areaClearBefore)
                World().Services().OnAreaClear(1);
            World().Services().SetStoryProceed(step.story);
            EXPECT_EQ(Update(), step.sent) << "step " << i + 1;
        }
    }
}

TEST_F(WorldServicesTest, ARoomSceneFlipsAgainEachTimeTheCameraIsForced)
{
    ASSERT_NE(Enter(c_Arena, c_Hero), nullptr);
    EXPECT_EQ(Update(), c_RoomFlip);
    EXPECT_EQ(Update(), Messages{});
    // The force is good for one update: the next one flips again with unchanged surroundings, and
    // the one after is silent.
    World().Services().ForceCameraUpdate();
    EXPECT_EQ(Update(), c_RoomFlip);
    EXPECT_EQ(Update(), Messages{});
}

// Without an active camera row nothing is sent, but the stage's setting has
// changed: once the row is there, the same situation sends nothing more.
TEST_F(WorldServicesTest, WithoutAnActiveRowTheStageCameraSettingStillChanges)
{
    // A row that is not active and a row that does not exist must behave alike, both for the
    // entry's idle and for the change to combat.
    for (int hero : {c_InactiveHero, c_UnlistedHero}) {
        ASSERT_NE(Enter(c_Stage, hero), nullptr);
        EXPECT_EQ(Update(), Messages{}) << hero;
        SetNpc(Npc::Alive);
        m_Views.inCombat.insert(1);
        EXPECT_EQ(Update(), Messages{}) << hero;
    }
    ASSERT_NE(Enter(c_Stage, c_UnlistedHero), nullptr);
    EXPECT_EQ(Update(), Messages{}) << "idle, silently";
    LoadCameraRows("Id\tIsActive\tEnterBattleTime\tLeaveBattleTime\tHeightInMainCity\tDisInMainCity\t"
                   "HeightInIdle\tDisInIdle\tHeightInCombat\tDisInCombat\n"
                   "4\t1\t300\t700\t5\t6\t7\t8\t9\t10\n");
    // Had the setting been stored only when messages went out, this update would send c_Idle now
    // that the row exists.
    EXPECT_EQ(Update(), Messages{}) << "already idle, and the entry's force is spent";
    SetNpc(Npc::Alive);
    m_Views.inCombat.insert(1);
    // The combat messages show that the new row is in use, so the silence just before came from
    // the unchanged setting and not from a lookup that still failed.
    EXPECT_EQ(Update(), c_Combat);
}

TEST_F(WorldServicesTest, NoPlayerMechaNoCameraMessage)
{
    for (int scene : {c_Stage, c_Arena, c_City}) {
        ASSERT_NE(Enter(scene, c_Hero), nullptr);
        // The player is taken away after the entry, so the forced update is still pending and must
        // send nothing in any of these three scenes.
        World().Characters().SetPlayerSelf(nullptr);
        EXPECT_EQ(Update(), Messages{}) << scene;
    }
}

// --- regeneration ---------------------------------------------------------------------

TEST_F(WorldServicesTest, ARegenerationPassAddsWholePointsUpToTheMaximumAndSkipsTheDead)
{
    // The stage doubles hit points and halves energy for users; NPCs always take 1.
    SceneConfigProvider::Instance().Reset();
    // The earlier scene rows were dropped, so these coefficients are the ones in force. The row's
    // id has to be that of c_Stage, because ChangeScene refuses a scene that has no row.
    std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\tRecoverHpCoefficient\tRecoverMpCoefficient\n"
                              "2001\tStage\t1\tstage\t0\t2\t0.5\n");
    SceneConfigProvider::Instance().Load(&scenes);
    struct Case {
        const char* name;
        int scene;  // 0: no scene
        bool npc;
        float recover;
        int before;
        int after;
    };
    // The gain is multiplied first and cut to whole points afterwards: on the stage 12.7 * 2 =
    // 25.4 gives 25, so 50 becomes 75, where cutting first would give 74. Near the maximum, 95 +
    // 12 = 107 ends at 100.
    const std::vector<Case> cases = {
        {"12 more would not stay below the maximum", 0, false, 12.7f, 95, 100},
        {"12 more", 0, false, 12.7f, 80, 92},
        {"less than one point adds nothing", 0, false, 0.5f, 80, 80},
        {"a gain not above 0.0001 adds nothing", 0, false, 0.0001f, 80, 80},
        {"the dead stay dead", 0, false, 12.7f, 0, 0},
        {"the stage's coefficients", c_Stage, false, 12.7f, 50, 75},
        {"an NPC on the stage takes 1", c_Stage, true, 12.7f, 50, 62},
        {"a dead NPC", c_Stage, true, 12.7f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World().ResetForTests();
        if (c.scene != 0) {
            ASSERT_TRUE(World().Scenes().ChangeScene(c.scene));
        }
        CharacterInfo* character = nullptr;
        if (c.npc) {
            character = World().NpcManager().AddNpc(NpcTestRows::MakeUnit(1, c_CombatNpcRow));
        } else {
            character = World().Characters().CreateUser(5, 0);
        }
        ASSERT_NE(character, nullptr);
        CharacterProperty& actual = character->Attributes().GetActualProperty();
        actual.SetHpMax(OT_Absolute, 100);
        actual.SetHpRecover(OT_Absolute, c.recover);
        actual.SetEnergyMax(OT_Absolute, 100);
        actual.SetEnergyRecover(OT_Absolute, 9.0f);
        character->Vitals().SetHp(OT_Absolute, c.before);
        character->Vitals().SetEnergy(OT_Absolute, 10);
        // A pass needs more than 5000 ms since the last one, so this makes one due whatever time
        // the previous case left behind.
        AdvanceMs(5001);
        World().Services().TickRecover();
        EXPECT_EQ(character->Vitals().Hp(), c.after);
        // Energy follows its own rate of 9, even in the cases where hit points gain nothing: 10 +
        // 9 = 19. For a user on the stage 9 * 0.5 = 4.5 is cut to 4, giving 14, and the dead keep
        // their 10.
        const int energy = c.before == 0 ? 10 : c.scene != 0 && !c.npc ? 14 : 19;
        EXPECT_EQ(character->Vitals().Energy(), energy);
    }
}

// --- the timed notices --------------------------------------------------------------

ScrollMessageConfig Notice(int id, int week, int startHour, int startMinute, int endHour, int endMinute,
                           int intervalSeconds, std::string message, int scrollCount)
{
    ScrollMessageConfig row;
    row.m_Id = id;
    // Days count from Sunday as 0, so 3 is Wednesday, and -1 stands for every day.
    row.m_Week = week;
    row.m_StartHour = startHour;
    row.m_StartMinute = startMinute;
    row.m_EndHour = endHour;
    row.m_EndMinute = endMinute;
    // The interval is in seconds while the server clock runs in milliseconds: 300 means more than
    // 300'000 ms between two showings. With 0 the notice shows at every pass inside its window.
    row.m_Interval = intervalSeconds;
    row.m_Message = std::move(message);
    row.m_ScrollCount = scrollCount;
    return row;
}

// Seconds since the epoch of that local date and time in January 2024
// (the 3rd is a Wednesday).
std::int64_t LocalJanuary2024(int day, int hour, int minute, int second = 0)
{
    std::tm parts{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 are January 2024.
    parts.tm_year = 124;
    parts.tm_mon = 0;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // A negative value lets mktime find out whether daylight saving applies, so the given hour is
    // the wall clock hour in whichever time zone the test runs.
    parts.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&parts));
}

// Notices depend on two separate clocks. The server clock decides whether a pass is due and
// whether a notice's interval is over; the local time decides the day and the window. Pass sets
// both before the tick, so a step can move one without the other.
class WorldNoticesTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        GfxSystem::Instance().EventChannelForGfx().Subscribe(
            GfxTopics::GeNotice, MyAction<std::string, std::int32_t>([this](std::string text, std::int32_t count) {
                m_Shown.push_back(text + " " + std::to_string(count));
            }));
    }
    // One notice pass that much later on the server clock, at that local time.
    std::vector<std::string> Pass(std::int64_t advanceMs, std::int64_t localSeconds)
    {
        AdvanceMs(advanceMs);
        World().Services().SetLocalDateTimeForTest(localSeconds);
        World().Services().TickScrollMessage();
        RunGfx();
        return std::exchange(m_Shown, {});
    }
    std::vector<std::string> m_Shown;
};

TEST_F(WorldNoticesTest, ANoticeShowsOnItsDayInsideItsWindowAtMostOncePerInterval)
{
    const ScrollMessageConfig wednesday = Notice(1, 3, 20, 0, 21, 0, 300, "Wednesday news", 2);
    const ScrollMessageConfig overnight = Notice(2, -1, 23, 0, 1, 0, 0, "Overnight", 1);
    const ScrollMessageConfig daily = Notice(3, -1, 0, 0, 23, 59, 0, "Daily", 3);
    const ScrollMessageConfig sunday = Notice(4, 0, 0, 0, 23, 59, 0, "Sunday", 1);
    // Loaded in two calls: the second appends.
    World().Services().InitScrollMessageInfos({&wednesday, &overnight});
    // Notices due in the same pass come out in the order they were loaded, which is why the
    // expected lists have w before d and d before s.
    World().Services().InitScrollMessageInfos({&daily, &sunday});

    struct Step {
        std::int64_t advanceMs;
        std::int64_t local;
        std::vector<std::string> shown;
    };
    const std::string w = "Wednesday news 2";
    const std::string d = "Daily 3";
    const std::string s = "Sunday 1";
    // On the server clock the Wednesday notice first shows at 60'001 ms. Step 5 is at 360'001,
    // exactly 300'000 later, and is too early; step 6 at 420'002 shows it again. Step 2 at 60'000
    // is skipped without counting as a pass, or step 3, 1 ms later, would be skipped too. From
    // step 7 on each advance exceeds both limits, leaving day and window to decide.
    const std::vector<Step> steps = {
        {0, LocalJanuary2024(3, 19, 59, 59), {d}},           // before the window
        {60'000, LocalJanuary2024(3, 20, 0), {}},            // not more than a minute since the last pass
        {1, LocalJanuary2024(3, 20, 0), {w, d}},             // the window opens
        {60'001, LocalJanuary2024(3, 20, 1), {d}},           // its interval has not passed
        {239'999, LocalJanuary2024(3, 20, 5), {d}},          // exactly its interval: not yet
        {60'001, LocalJanuary2024(3, 20, 6), {w, d}},        // more than its interval
        {360'000, LocalJanuary2024(3, 20, 59, 59), {w, d}},  // the window's last second
        {360'000, LocalJanuary2024(3, 21, 0), {d}},          // its end is excluded
        {360'000, LocalJanuary2024(4, 20, 30), {d}},         // Thursday
        {360'000, LocalJanuary2024(10, 20, 30), {w, d}},     // the next Wednesday
        {360'000, LocalJanuary2024(10, 23, 30), {d}},        // a window ending before its start never opens
        {360'000, LocalJanuary2024(11, 0, 30), {d}},
        {360'000, LocalJanuary2024(7, 12, 0), {d, s}},  // Sunday is day 0
        {360'000, LocalJanuary2024(7, 23, 59), {}},     // the daily one's end is excluded too
    };
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(Pass(steps[i].advanceMs, steps[i].local), steps[i].shown) << "step " << i + 1;
}

TEST_F(WorldNoticesTest, LoadingFailsAtARowWithoutATimeOfDayAndKeepsTheRowsBefore)
{
    struct Case {
        int startHour, startMinute, endHour, endMinute;
    };
    // Each case breaks one bound and keeps the other values valid. The latest time a row can name
    // is 23:59, and since a window's end is excluded, a notice cannot cover the day's last minute.
    for (Case c : {Case{24, 0, 21, 0}, Case{-1, 0, 21, 0}, Case{20, 60, 21, 0}, Case{20, -1, 21, 0}, Case{20, 0, 24, 0},
                   Case{20, 0, 21, 60}}) {
        SCOPED_TRACE(std::to_string(c.startHour) + ":" + std::to_string(c.startMinute) + " to " +
                     std::to_string(c.endHour) + ":" + std::to_string(c.endMinute));
        // Loading appends, so without this reset the "Before" row of the previous case would still
        // be there and show as well.
        World().Services().ResetForTests();
        const ScrollMessageConfig before = Notice(1, -1, 0, 0, 23, 59, 0, "Before", 1);
        const ScrollMessageConfig bad = Notice(2, -1, c.startHour, c.startMinute, c.endHour, c.endMinute, 0, "Bad", 1);
        const ScrollMessageConfig after = Notice(3, -1, 0, 0, 23, 59, 0, "After", 1);
        // The rows are taken in order: the first is kept, the second throws, and the third is not
        // reached, so a failed load leaves the services with part of the list.
        EXPECT_THROW(World().Services().InitScrollMessageInfos({&before, &bad, &after}), std::exception);
        EXPECT_EQ(Pass(60'001, LocalJanuary2024(3, 12, 0)), std::vector<std::string>{"Before 1"});
    }
}

// --- auto fight ---------------------------------------------------------------------

constexpr int c_Manual = 10001;
constexpr int c_AutoFight = 10002;

// Counts its recycling, as a queued AI command the reset drops.
class CountedCommand final : public IAiCommand {
public:
    explicit CountedCommand(int& recycled)
        : m_Recycled(recycled)
    { }
    bool Execute(std::int64_t) override { return true; }
    // Counts and frees nothing, because the fixture owns the command and the queue holds a bare
    // pointer to it.
    void Recycle() override { ++m_Recycled; }

private:
    int& m_Recycled;
};

// Player gives the mecha a state, a queued command and movement flags that differ from what the
// calls should leave behind, so a reset that did nothing would be noticed.
class WorldAutoFightTest : public WorldFixture {
protected:
    // The player's mecha in that scene (none for 0) with that AI logic and
    // switch, a state on its stack, a queued command and an obstacle met
    // while moving.
    MechaInfo* Player(int logic, bool aiEnabled, int sceneId = 0)
    {
        // The old world goes first, while the previous command still exists, because its queue may
        // hold a pointer to that command. Only then may m_Command be replaced.
        World().ResetForTests();
        if (sceneId != 0) {
            EXPECT_TRUE(World().Scenes().ChangeScene(sceneId));
        }
        m_Command = std::make_unique<CountedCommand>(m_Recycled);
        // Zeroed after the reset, so that a recycling of the previous command does not count for
        // this case.
        m_Recycled = 0;
        MechaInfo* player = World().Characters().CreatePlayerSelf(1, 0);
        EXPECT_NE(player, nullptr);
        if (player == nullptr)
            return nullptr;
        player->GetAiStateInfo().SetAiLogic(logic);
        player->Behaviour().SetAIEnable(aiEnabled);
        player->GetAiStateInfo().ChangeToState(7);
        player->GetAiStateInfo().CommandQueue().push_back(m_Command.get());
        player->GetMovementStateInfo().SetIsMoving(true);
        player->GetMovementStateInfo().SetIsMoveMeetObstacle(true);
        return player;
    }
    // The queued command must be recycled exactly once, which tells a proper drop from a queue
    // that was merely emptied.
    void ExpectAiReset(MechaInfo& player)
    {
        EXPECT_EQ(player.GetAiStateInfo().CurState(), 0);
        EXPECT_TRUE(player.GetAiStateInfo().CommandQueue().empty());
        EXPECT_EQ(m_Recycled, 1);
    }
    std::unique_ptr<CountedCommand> m_Command;
    int m_Recycled = 0;
};

TEST_F(WorldAutoFightTest, AutoFightTogglesBetweenTheManualAndTheAutoFightLogic)
{
    struct Case {
        int logic;
        bool aiEnabled;
        bool wasOn;
        int logicAfter;
        bool movingAfter;
    };
    // Auto fight counts as on only when the logic is c_AutoFight and the AI switch is on. The
    // third case has the logic but not the switch, so the call turns auto fight on instead of
    // going manual: the logic stays and the switch is set. Only turning it off stops the movement.
    for (Case c :
         {Case{c_Manual, true, false, c_AutoFight, true}, Case{c_Manual, false, false, c_AutoFight, true},
          Case{c_AutoFight, false, false, c_AutoFight, true}, Case{c_AutoFight, true, true, c_Manual, false}}) {
        SCOPED_TRACE("logic " + std::to_string(c.logic) + (c.aiEnabled ? ", AI on" : ", AI off"));
        MechaInfo* player = Player(c.logic, c.aiEnabled, c_Stage);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(World().Services().IsPlayAutoFight(), c.wasOn);
        World().Services().OnAutoFight();
        ExpectAiReset(*player);
        EXPECT_EQ(player->GetAiStateInfo().AiLogic(), c.logicAfter);
        EXPECT_TRUE(player->Behaviour().GetAIEnable()) << "switched on, or left on when switched off";
        EXPECT_EQ(player->GetMovementStateInfo().IsMoving(), c.movingAfter);
        EXPECT_EQ(World().Services().IsPlayAutoFight(), !c.wasOn);
        if (!c.wasOn) {
            EXPECT_EQ(player->GetAiStateInfo().SceneId(), c_Stage);
        }
    }
}

TEST_F(WorldAutoFightTest, AutoFightTwiceSwitchesOnThenOffAndTheSceneIdIsZeroWithoutAScene)
{
    MechaInfo* player = Player(c_Manual, false);
    ASSERT_NE(player, nullptr);
    // A leftover id that switching on must overwrite: with no scene loaded it becomes 0 and does
    // not stay 99.
    player->GetAiStateInfo().SetSceneId(99);
    World().Services().OnAutoFight();
    EXPECT_EQ(player->GetAiStateInfo().AiLogic(), c_AutoFight);
    EXPECT_EQ(player->GetAiStateInfo().SceneId(), 0);
    EXPECT_TRUE(World().Services().IsPlayAutoFight());
    World().Services().OnAutoFight();
    EXPECT_EQ(player->GetAiStateInfo().AiLogic(), c_Manual);
    EXPECT_FALSE(player->GetMovementStateInfo().IsMoving());
    EXPECT_FALSE(World().Services().IsPlayAutoFight());
}

// Unlike the toggle, stopping ends in the same place whatever the start, and it leaves the mecha
// moving with the AI switch as it was. Calling it when auto fight is already off still resets the
// AI.
TEST_F(WorldAutoFightTest, StopAutoFightGoesManualAndMovingFromAnyState)
{
    struct Case {
        int logic;
        bool aiEnabled;
    };
    for (Case c : {Case{c_AutoFight, true}, Case{c_AutoFight, false}, Case{c_Manual, true}, Case{c_Manual, false}}) {
        SCOPED_TRACE("logic " + std::to_string(c.logic) + (c.aiEnabled ? ", AI on" : ", AI off"));
        MechaInfo* player = Player(c.logic, c.aiEnabled);
        ASSERT_NE(player, nullptr);
        // Player left the mecha moving, so this is cleared to prove that the stop itself sets it
        // again.
        player->GetMovementStateInfo().SetIsMoving(false);
        player->GetMovementStateInfo().SetIsMoveMeetObstacle(true);
        World().Services().OnStopAutoFight();
        ExpectAiReset(*player);
        EXPECT_EQ(player->GetAiStateInfo().AiLogic(), c_Manual);
        EXPECT_TRUE(player->GetMovementStateInfo().IsMoving());
        EXPECT_FALSE(player->GetMovementStateInfo().IsMoveMeetObstacle());
        EXPECT_EQ(player->Behaviour().GetAIEnable(), c.aiEnabled);
        EXPECT_FALSE(World().Services().IsPlayAutoFight());
    }
}

TEST_F(WorldAutoFightTest, WithoutThePlayersMechaAutoFightDoesNothing)
{
    MechaInfo* player = Player(c_Manual, false);
    ASSERT_NE(player, nullptr);
    // This clears who the player is but leaves the mecha in existence, so its untouched state can
    // still be read through the pointer below.
    World().Characters().SetPlayerSelf(nullptr);
    World().Services().OnAutoFight();
    World().Services().OnStopAutoFight();
    EXPECT_FALSE(World().Services().IsPlayAutoFight());
    EXPECT_EQ(player->GetAiStateInfo().AiLogic(), c_Manual);
    EXPECT_FALSE(player->Behaviour().GetAIEnable());
    EXPECT_EQ(player->GetAiStateInfo().CurState(), 7);
    // Nothing reset the AI here, so the command is still queued. The pointer is taken out before
    // the fixture destroys the command it points to.
    player->GetAiStateInfo().CommandQueue().clear();
}

}  // namespace
