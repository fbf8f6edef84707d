// The scene-logic control commands against a scene with a time-out, an area
// detector and a user-entry logic: each line's effect on the logic it names,
// and the stories that hear the logics and rearm them.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "../../Common/Support/LogCapture.h"
#include "Client/Views/SceneLogicViewManager.h"
#include "Common/Foundation/ClientException.h"
#include "GameObjects/Scene/AreaDetectLogicInfo.h"
#include "GameObjects/Scene/TimeoutLogicInfo.h"
#include "GameObjects/Scene/UserEnterAreaLogicInfo.h"
#include "StoryFixture.h"

namespace {

using namespace StoryTests;

// Config ids of the scene's logics.
constexpr int c_Timer = 7;
constexpr int c_Detector = 8;
constexpr int c_Entry = 9;
constexpr int c_LateTimer = 10;  // paused before its first call: no record

// Tab-separated rows under a header, where ParamNum says how many of the parameter columns a row
// fills. Rows 7 and 10 share a logic id and so are the same kind of logic with different times. An
// area is a list of x z pairs: "-5 -5 5 -5 5 5 -5 5" is a square with four corners.
const char* const c_LogicRows = "Id\tLogicId\tIsClient\tIsServer\tParamNum\tParam0\tParam1\tParam2\n"
                                "7\t10003\tTrue\tFalse\t1\t0\n"
                                "8\t10004\tTrue\tFalse\t3\t-5 -5 5 -5 5 5 -5 5\t0\t0\n"
                                "9\t10001\tTrue\tFalse\t2\t-5 -5 5 -5 5 5 -5 5\t1\n"
                                "10\t10003\tFalse\tTrue\t1\t100\n";

// Loads a scene from in-memory tables so that a test can choose its logics as well as its stories.
// Reports travel from a logic through m_Views to the story handlers, which count them in globals;
// commands travel the other way, from a story or from RunLine to the logic's data record. Tests
// therefore check either the record or the counters.
class SceneLogicCommands : public StoryFixture {
protected:
    void SetUp() override
    {
        StoryFixture::SetUp();
        m_Views.Init();  // forwards the logics' messages to the stories
    }

    // The city (a pure client scene) with the logic rows above and the stories.
    bool StartSceneWithLogics(const std::string& stories, const std::string& logicRows = c_LogicRows)
    {
        if (!World().Scenes().ChangeScene(c_City, true))
            return false;
        // The stories are in place before the load is reported as ended, so they are there to
        // start with the scene and to hear the logics' first reports.
        StoryConfigManager::Instance().LoadStoryText(stories, c_City);
        std::istringstream units("Id\tPos\n1\t1,0,1\n");
        std::istringstream logics(logicRows);
        const MapDataProvider* map =
            SceneConfigProvider::Instance().LoadSceneConfig(c_City, nullptr, &units, &logics, nullptr);
        // The test loads the config itself, so it also has to make the call that tells the game
        // the load has ended.
        if (!SceneLoader::LoadEndedCallback.IsEmpty())
            SceneLoader::LoadEndedCallback(map);
        // Cleared after its one call, so that a later load can't run the handler of this one.
        SceneLoader::LoadEndedCallback = {};
        World().Scenes().GetCurScene()->OnLoadFinish();
        TickWorld(1);
        return World().Scenes().GetCurScene() != nullptr;
    }
    // Looks the logic up by the config id of its table row. The result is null once the logic has
    // been removed, so it is fetched anew for each check.
    SceneLogicInfo* Info(int configId) { return World().SceneLogicInfoManager().GetSceneLogicInfoByConfigId(configId); }
    // Runs one script line through the GM runner, which shares the commands.
    void RunLine(const std::string& line)
    {
        World().Missions().ExecCommand(line);
        TickWorld(1);
    }
    // Gives -1 for a global that is unset or not an int, so a counter that never started can't
    // pass for one that stands at 0.
    int GlobalInt(const std::string& name)
    {
        const StoryObject value = Global(name);
        return value.IsInt() ? value.AsInt() : -1;
    }

    // A member, so that it goes on forwarding messages for as long as the test runs.
    SceneLogicViewManager m_Views;
};

// Counts the logics' reports in globals.
const char* const c_CountingStory = R"(
story(1)
{
  onmessage("start") { @@timeouts = 0; @@detections = 0; @@entries = 0; };
  onmessage("timeout", 7) { inc(@@timeouts); @@lastTimeout = $0; };
  onmessage("areadetect", 8) { inc(@@detections); };
  onmessage("alluserenterarea", 9) { inc(@@entries); };
};
)";

TEST_F(SceneLogicCommands, EachLineChangesTheLogicItNamesOrLogsWhyNot)
{
    ASSERT_TRUE(StartSceneWithLogics(c_CountingStory));
    // Has to happen before the ticks below: the data record is made on the logic's first working
    // pass, and this timer must still be without one when the commands reach it.
    Info(c_LateTimer)->SetIsLogicPaused(true);
    TickWorld(5);  // every logic but the paused one has had its first working pass
    ASSERT_NE(Info(c_Timer)->LogicDatas().GetData<TimeoutLogicInfo>(), nullptr);
    ASSERT_NE(Info(c_Detector)->LogicDatas().GetData<AreaDetectLogicInfo>(), nullptr);
    ASSERT_NE(Info(c_Entry)->LogicDatas().GetData<UserEnterAreaLogicInfo>(), nullptr);
    ASSERT_EQ(Info(c_LateTimer)->LogicDatas().GetData<TimeoutLogicInfo>(), nullptr);

    // These fetch the record at each call, so the effects below judge what is there after the line
    // and not an earlier pointer.
    auto timer = [&] { return Info(c_Timer)->LogicDatas().GetData<TimeoutLogicInfo>(); };
    auto detector = [&] { return Info(c_Detector)->LogicDatas().GetData<AreaDetectLogicInfo>(); };
    auto entry = [&] { return Info(c_Entry)->LogicDatas().GetData<UserEnterAreaLogicInfo>(); };
    struct Case {
        std::string line;
        std::function<bool()> effect;  // holds right after the line ran
        std::string logLine;           // one line containing it, or none
    };
    // The rows share one scene and build on each other, so their order counts. pausescenelogic(8)
    // finds the detector still paused from the row before, and restarttimeout(7) keeps the 5000
    // set just before it. "True" is not the exact "true" and so resumes the timer. A logic of
    // another kind, such as 7 for restartareadetect, has no fitting record and gets the same
    // message as one that hasn't started.
    const Case cases[] = {
        {"pausescenelogic(7, \"true\");", [&] { return Info(c_Timer)->IsLogicPaused(); }, ""},
        {"pausescenelogic(7, \"True\");", [&] { return !Info(c_Timer)->IsLogicPaused(); }, ""},
        {"pausescenelogic(8, \"true\");", [&] { return Info(c_Detector)->IsLogicPaused(); }, ""},
        {"pausescenelogic(8);", [&] { return Info(c_Detector)->IsLogicPaused(); },
         "pausescenelogic can't find scenelogic 0"},
        {"pausescenelogic(8, \"false\");", [&] { return !Info(c_Detector)->IsLogicPaused(); }, ""},
        {"pausescenelogic(99, \"true\");", [] { return true; }, "pausescenelogic can't find scenelogic 99"},
        {"restarttimeout(7, 5000);",
         [&] { return !timer()->m_IsTriggered && timer()->m_Timeout == 5000 && timer()->m_CurTime < 1000; }, ""},
        {"restarttimeout(7);", [&] { return !timer()->m_IsTriggered && timer()->m_Timeout == 5000; }, ""},
        {"restarttimeout(10, 50);", [] { return true; },
         "restarttimeout scenelogic 10 dosen't start, add wait command !"},
        {"restarttimeout();", [] { return true; }, "restarttimeout can't find scenelogic 0"},
        {"restartareadetect(8, 2000);",
         [&] { return !detector()->m_IsTriggered && detector()->m_Timeout == 2000 && detector()->m_Area.size() == 4; },
         ""},
        {"restartareadetect(8);", [&] { return detector()->m_Timeout == 2000; }, ""},
        {"restartareadetect(7);", [] { return true; },
         "restartareadetect scenelogic 7 dosen't start, add wait command !"},
        {"restartareamonitor(7);", [] { return true; },
         "restartareamonitor scenelogic 7 dosen't start, add wait command !"},
        {"restartareamonitor(9);",
         [&] { return entry()->m_TriggerType == UserEnterAreaLogicInfo::TiggerTypeEnum::All; }, ""},
        {"restartareamonitor(42);", [] { return true; }, "restartareamonitor can't find scenelogic 42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new capture for each row, so the counts cover this line alone.
        LogCapture log;
        RunLine(c.line);
        EXPECT_TRUE(c.effect());
        if (!c.logLine.empty()) {
            EXPECT_EQ(log.CountContaining(c.logLine), 1u);
        }
        // Counts both kinds of complaint together, so a row also fails when its line logs a
        // complaint that the table doesn't expect.
        EXPECT_EQ(log.CountContaining("can't find scenelogic") + log.CountContaining("dosen't start"),
                  c.logLine.empty() ? 0u : 1u);
    }
}

TEST_F(SceneLogicCommands, AStoryThatHeardATimeOutRearmsItAndHearsItAgain)
{
    // The handler rearms the timer only while the count is below 2. Without that condition it
    // would report and restart for as long as the scene runs.
    const std::string story = R"(
story(1)
{
  onmessage("start") { @@timeouts = 0; };
  onmessage("timeout", 7)
  {
    inc(@@timeouts);
    @@lastTimeout = $0;
    if (@@timeouts < 2) { restarttimeout(7, 1500); };
  };
};
)";
    ASSERT_TRUE(StartSceneWithLogics(story));
    TickWorld(3);
    EXPECT_EQ(GlobalInt("@@timeouts"), 1) << "a time-out of 0 reports at the logic's first call";
    // 1500 ms anew, counted in passes of more than a second: the second
    // report comes on the second such pass after the restart.
    TickWorld(1500 / 40 + 20);
    // The wait is 37 + 20 = 57 ticks of 40 ms, or 2280 ms, enough for two passes of just over a
    // second.
    EXPECT_EQ(GlobalInt("@@timeouts"), 2);
    const StoryObject last = Global("@@lastTimeout");
    // The report carries the time-out as a Long, and its value is the 1500 given at the restart,
    // not the 0 of the table row.
    ASSERT_EQ(last.Kind(), StoryObjectKind::Long);
    EXPECT_EQ(last.AsLong(), 1500);
    // 100 ticks are 4 s, well past another 1500 ms, so a timer that was still armed would have
    // reported.
    TickWorld(100);
    EXPECT_EQ(GlobalInt("@@timeouts"), 2) << "not rearmed again: it stays quiet";
}

TEST_F(SceneLogicCommands, APausedTimeOutResumesWhereItStopped)
{
    ASSERT_TRUE(StartSceneWithLogics(c_CountingStory));
    TickWorld(3);
    ASSERT_EQ(GlobalInt("@@timeouts"), 1);
    // The restart comes first, so the timer is armed with 3000 ms and then held almost at its
    // start.
    RunLine("restarttimeout(7, 3000); pausescenelogic(7, \"true\");");
    TickWorld(200);  // 8 s paused
    EXPECT_EQ(GlobalInt("@@timeouts"), 1);
    EXPECT_LT(Info(c_Timer)->LogicDatas().GetData<TimeoutLogicInfo>()->m_CurTime, 3000);
    RunLine("pausescenelogic(7, \"false\");");
    // 120 ticks are 4.8 s, more than the whole 3000 ms, so the report is due even if hardly any
    // time had been counted before the pause.
    TickWorld(120);
    EXPECT_EQ(GlobalInt("@@timeouts"), 2);
}

TEST_F(SceneLogicCommands, EachReportReachesTheStoriesOnceAndARestartedMonitorReportsAgain)
{
    ASSERT_TRUE(StartSceneWithLogics(c_CountingStory));
    // The entry logic waits for all users to stand in the area. With none in the scene that holds
    // at once, so it reports without a character having to walk in.
    ASSERT_EQ(World().MechaManager().Mechas().Count(), 0) << "all of no users stand in the area";
    TickWorld(50);
    EXPECT_EQ(GlobalInt("@@timeouts"), 1);
    EXPECT_EQ(GlobalInt("@@detections"), 1);
    EXPECT_EQ(GlobalInt("@@entries"), 1);
    // Two of the three logics are restarted. The timer is left alone, and its count below must
    // stay at 1.
    RunLine("restartareamonitor(9); restartareadetect(8, 0);");
    TickWorld(10);
    EXPECT_EQ(GlobalInt("@@entries"), 2);
    EXPECT_EQ(GlobalInt("@@detections"), 2);
    EXPECT_EQ(GlobalInt("@@timeouts"), 1);
}

// A logic that breaks on its every pass.
class ThrowingLogic final : public ISceneLogic {
public:
    // Has to match the logic id in the row that the test appends to the table.
    static constexpr int c_LogicId = 990777;
    void Execute(SceneLogicInfo&, std::int64_t) override { throw ClientException("a broken logic"); }
};

TEST_F(SceneLogicCommands, AThrowingLogicStopsAloneTheWorldAndTheStoriesGoOn)
{
    // The manager is a singleton that outlives the test, so a static makes sure that the logic is
    // registered once per process even if the test is repeated.
    static const bool s_Registered =
        SceneLogicManager::Instance().Register(ThrowingLogic::c_LogicId, std::make_unique<ThrowingLogic>());
    (void)s_Registered;
    // Starts before the scene, because the start already ticks the world once and the logic may
    // throw in that very tick.
    LogCapture log;
    ASSERT_TRUE(StartSceneWithLogics(c_CountingStory, std::string(c_LogicRows) + "11\t990777\tTrue\tFalse\t0\n"));
    const std::int64_t ticks = World().TickCount();
    TickWorld(40);
    // All 40 ticks are counted, so the exception did not cut a tick short.
    EXPECT_EQ(World().TickCount(), ticks + 40);
    EXPECT_EQ(Info(11), nullptr) << "the broken logic's info is finished and removed";
    // One message for 40 ticks: the logic is removed after its first throw and isn't called again.
    EXPECT_EQ(log.CountContaining("scene logic 11 (logic id 990777) threw"), 1u);
    // The timer and the detector share the scene with the broken logic and still report as usual.
    EXPECT_EQ(GlobalInt("@@timeouts"), 1);
    EXPECT_EQ(GlobalInt("@@detections"), 1);
}

}  // namespace
