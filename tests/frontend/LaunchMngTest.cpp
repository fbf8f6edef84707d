/*
 * The launch manager is driven frame by frame over a chain of fake sections, and the tests check
 * the order, the progress, the failure handling and the end of the launch. Each test fills the
 * journal's chain and then calls Start, which makes the manager and subscribes the fixture to its
 * events. The manager gets the first section from a factory set in SetUp and each later one from
 * its predecessor's NextSection. The sections write their steps and frame numbers back into the
 * same journal, which is what the tests compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/Support/LogCapture.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "frontend/LaunchMng.h"

namespace {

// RoutineFrames is how many frames ProcessSection waits before it finishes or, with Throws set,
// fails.
struct SectionSpec {
    std::string Name;
    std::int32_t Share;
    int RoutineFrames = 1;
    bool Throws = false;
    bool Critical = false;
};

// Chain is the test's input and the rest is recorded by the sections. StartFrames and EndFrames
// are filled separately, so equal indexes mean the same section only if every section up to there
// both started and ended.
struct Journal {
    std::vector<SectionSpec> Chain;
    std::vector<std::string> Events;  // "<name>.<step>@<frame>"
    std::vector<int> StartFrames;
    std::vector<int> EndFrames;
};

// A section is just an index into the journal's chain, so the journal has to outlive the manager
// that owns the sections.
class FakeSection : public ILaunchState {
public:
    FakeSection(Journal& journal, std::size_t index)
        : m_Journal(journal)
        , m_Index(index)
    { }

    void StartSection() override
    {
        m_Journal.StartFrames.push_back(Engine::Time::FrameCount());
        Note("Start");
    }
    Engine::Routine ProcessSection() override
    {
        // This reference is held across the waits, so a test must not resize the chain while a
        // section runs.
        const SectionSpec& spec = m_Journal.Chain[m_Index];
        for (int i = 0; i < spec.RoutineFrames; ++i)
            co_await Engine::Wait::NextFrame{};
        // The throw comes after the waits, so with the default of one frame the manager meets the
        // failure in a resumed routine and not in the call that started it. A failing section
        // leaves no "Process" event.
        if (spec.Throws)
            throw std::runtime_error(spec.Name + " broke");
        Note("Process");
    }
    void EndSection() override
    {
        m_Journal.EndFrames.push_back(Engine::Time::FrameCount());
        Note("End");
    }
    std::unique_ptr<ILaunchState> NextSection() override
    {
        // Null ends the chain; an index past the end is never handed out.
        if (m_Index + 1 >= m_Journal.Chain.size())
            return nullptr;
        return std::make_unique<FakeSection>(m_Journal, m_Index + 1);
    }
    std::int32_t SectionPercent() const override { return m_Journal.Chain[m_Index].Share; }
    std::string Name() const override { return m_Journal.Chain[m_Index].Name; }
    bool IsCritical() const override { return m_Journal.Chain[m_Index].Critical; }

private:
    void Note(const char* step)
    {
        m_Journal.Events.push_back(Name() + "." + step + "@" + std::to_string(Engine::Time::FrameCount()));
    }
    Journal& m_Journal;
    std::size_t m_Index;
};

// The shares add up to 123, or 118 without the first, so the percentages go past 100 by the last
// section.
std::vector<SectionSpec> LaunchChain()
{
    return {{"StartLaunch", 5},  {"LoadLocalConfig", 3}, {"InitNativeSDK", 10},
            {"InitData", 30},    {"InitSkillDSL", 20},   {"InitServerInfo", 10},
            {"NativeLogin", 15}, {"InitModule", 10},     {"LoadHallScene", 20}};
}

class LaunchMngTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Reset();
        LaunchMng::ResetLaunched();
        // The first section is built only when the manager asks for it, so a test can still set up
        // the chain after SetUp.
        LaunchMng::SetFirstSectionFactory([this] { return std::make_unique<FakeSection>(m_Journal, 0); });
    }
    void TearDown() override
    {
        // The factory captures the fixture, so it is removed before the fixture is destroyed. The
        // launched flag is static as well and would make the next test's manager refuse to run.
        LaunchMng::SetFirstSectionFactory({});
        LaunchMng::ResetLaunched();
        Engine::Reset();
    }

    // To be called before the first frame, so that no progress or completion event is missed. The
    // handlers capture the fixture.
    LaunchMng& Start()
    {
        LaunchMng& launch = LaunchMng::Instance();
        launch.LaunchedPercent += MyAction<std::int32_t>([this](std::int32_t p) {
            m_Shown.push_back(p);
            m_ShownFrames.push_back(Engine::Time::FrameCount());
        });
        launch.GameLaunchedComplete += MyAction<>([this] { ++m_Completed; });
        launch.LaunchFailed += MyAction<std::string>([this](std::string name) { m_FailedSection = name; });
        return launch;
    }
    // Runs frames until the manager is gone (bounded).
    int RunUntilDone()
    {
        int frames = 0;
        // A launch that hangs ends the loop at 2000 frames, and a test can tell this from the
        // returned count.
        while (LaunchMng::Exists() && frames < 2000) {
            Engine::RunFrame(0.016f);
            ++frames;
        }
        return frames;
    }

    Journal m_Journal;
    std::vector<std::int32_t> m_Shown;
    std::vector<int> m_ShownFrames;
    int m_Completed = 0;
    std::string m_FailedSection;
};

TEST_F(LaunchMngTest, SectionsRunInOrderEachStartingAfterThePreviousEnded)
{
    m_Journal.Chain = LaunchChain();
    Start();
    RunUntilDone();

    ASSERT_EQ(m_Journal.StartFrames.size(), 9u);
    ASSERT_EQ(m_Journal.EndFrames.size(), 9u);
    std::vector<std::string> order;
    // "InitData.Start@12" gives "InitData", so this collects the section names in the order they
    // started.
    for (const std::string& e : m_Journal.Events)
        if (e.find(".Start@") != std::string::npos)
            order.push_back(e.substr(0, e.find('.')));
    std::vector<std::string> expected;
    for (const auto& s : LaunchChain())
        expected.push_back(s.Name);
    EXPECT_EQ(order, expected);
    // Both comparisons are strict: a section's one waiting frame puts its end in a later frame
    // than its start, and the next section starts in a later frame than that end.
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_GT(m_Journal.EndFrames[i], m_Journal.StartFrames[i]) << expected[i];
        if (i > 0) {
            EXPECT_GT(m_Journal.StartFrames[i], m_Journal.EndFrames[i - 1]) << expected[i] << " overlaps";
        }
    }
    EXPECT_TRUE(LaunchMng::Launched());
    EXPECT_EQ(m_Completed, 1);
    EXPECT_EQ(LaunchMng::SectionsRun(), 9);
    EXPECT_TRUE(LaunchMng::Problems().empty());
}

TEST_F(LaunchMngTest, SharesAddUpWhenSectionsBecomeCurrentAndTheFirstNeverCounts)
{
    m_Journal.Chain = LaunchChain();
    LaunchMng& launch = Start();
    std::vector<std::pair<std::string, std::int32_t>> reached;
    std::string last;
    while (LaunchMng::Exists()) {
        Engine::RunFrame(0.016f);
        // The frame just run may have destroyed the manager, so Exists is asked again before the
        // reference is used.
        if (LaunchMng::Exists() && launch.CurrentSection() && launch.CurrentSection()->Name() != last) {
            last = launch.CurrentSection()->Name();
            reached.emplace_back(last, launch.sectionPercent);
        }
    }
    // A section's own share is added as it becomes current: LoadLocalConfig brings 3,
    // InitNativeSDK 10 more for 13, and so on up to 118. StartLaunch's 5 is never added.
    std::vector<std::pair<std::string, std::int32_t>> expected = {
        {"StartLaunch", 0},  {"LoadLocalConfig", 3}, {"InitNativeSDK", 13},
        {"InitData", 43},    {"InitSkillDSL", 63},   {"InitServerInfo", 73},
        {"NativeLogin", 88}, {"InitModule", 98},     {"LoadHallScene", 118}};
    EXPECT_EQ(reached, expected);
}

TEST_F(LaunchMngTest, ShownProgressClimbsOnePointPerFrameAndCapsAt100)
{
    m_Journal.Chain = LaunchChain();
    m_Journal.Chain[4].RoutineFrames = 120;  // a long section, so the points catch up and go past 67
    Start();
    RunUntilDone();

    // More than 67 points are needed to see the cap work: point 67 gives 100.5, cut to 100 anyway,
    // while point 68 would give 102.
    ASSERT_GT(m_Shown.size(), 67u);
    for (std::size_t i = 0; i < m_Shown.size(); ++i) {
        int points = int(i) + 1;
        // Each point is worth 1.5, cut to a whole number, so the shown values go 1, 3, 4, 6 and
        // reach 99 at point 66.
        EXPECT_EQ(m_Shown[i], std::min(100, int(points * 1.5f))) << "point " << points;
        if (i > 0) {
            EXPECT_GT(m_ShownFrames[i], m_ShownFrames[i - 1]) << "raised twice in one frame";
        }
    }
    EXPECT_EQ(m_Shown[66], 100);
    EXPECT_EQ(m_Shown[65], 99);
}

TEST_F(LaunchMngTest, AFailingSectionIsReportedByNameAndTheChainGoesOn)
{
    m_Journal.Chain = LaunchChain();
    m_Journal.Chain[3].Throws = true;  // InitData
    // The console is emptied so that the error line looked for below can only come from this
    // launch.
    Engine::Console::Clear();
    Start();
    RunUntilDone();

    EXPECT_EQ(m_Completed, 1);
    EXPECT_TRUE(LaunchMng::Launched());
    ASSERT_EQ(LaunchMng::Problems().size(), 1u);
    EXPECT_EQ(LaunchMng::Problems()[0].Section, "InitData");
    EXPECT_NE(LaunchMng::Problems()[0].Text.find("InitData broke"), std::string::npos);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "LaunchMng section InitData failed"));
    // The section after it still ran.
    EXPECT_NE(std::find_if(m_Journal.Events.begin(), m_Journal.Events.end(),
                           [](const std::string& e) { return e.rfind("InitSkillDSL.End", 0) == 0; }),
              m_Journal.Events.end());
}

TEST_F(LaunchMngTest, EveryProblemOfTheLaunchAlsoGoesToTheLog)
{
    // The log hook carries LogSystem's lines into the logic log.
    LogCapture log;
    m_Journal.Chain = LaunchChain();
    m_Journal.Chain[4].Throws = true;  // InitSkillDSL
    Start();
    Engine::RunFrame(0.016f);  // the manager's first frame forgets earlier problems
    LaunchMng::ReportProblem("InitData", "Table Does Not has TextAset: CorpsLevelConfig");
    RunUntilDone();

    // One problem is the line reported by hand and the other is the exception of InitSkillDSL.
    // Each must be in the log exactly once.
    ASSERT_EQ(LaunchMng::Problems().size(), 2u);
    for (const LaunchMng::Problem& problem : LaunchMng::Problems()) {
        SCOPED_TRACE(problem.Text);
        EXPECT_EQ(log.CountContaining("LaunchMng problem in " + problem.Section + ": " + problem.Text), 1u);
    }
}

TEST_F(LaunchMngTest, AFailingCriticalSectionStopsTheLaunchWithoutCompleting)
{
    m_Journal.Chain = LaunchChain();
    m_Journal.Chain[7].Throws = true;  // InitModule
    m_Journal.Chain[7].Critical = true;
    Start();
    int frames = RunUntilDone();

    EXPECT_LT(frames, 2000) << "the launch hung";
    EXPECT_EQ(m_Completed, 0);
    EXPECT_FALSE(LaunchMng::Launched());
    EXPECT_TRUE(LaunchMng::IsFailed());
    EXPECT_EQ(m_FailedSection, "InitModule");
    // The failing section counts as run: indexes 0 to 7 make 8, and LoadHallScene never starts.
    EXPECT_EQ(LaunchMng::SectionsRun(), 8);
}

// The bridge shows loading from the manager's first frame until the chain
// has ended; a chain that ends before the points have caught up leaves the
// shown progress where it was, and nothing is raised after the manager is gone.
TEST_F(LaunchMngTest, TheChainRunsInsideTheBridgesLoadingAndAnEarlyEndStopsTheProgress)
{
    m_Journal.Chain = {{"First", 5}, {"Heavy", 100}};
    GfxSceneLoading& loading = GfxSystem::Instance().Loading();
    // The loading state belongs to a singleton that earlier launches in the process also use, so
    // it is brought to idle first.
    loading.EndLoading();
    LaunchMng& launch = Start();
    std::vector<std::pair<bool, float>> atCompletion;
    launch.GameLaunchedComplete +=
        MyAction<>([&] { atCompletion.emplace_back(loading.IsLoading(), loading.GetLoadingProgress()); });
    EXPECT_FALSE(loading.IsLoading());
    Engine::RunFrame(0.016f);
    EXPECT_TRUE(loading.IsLoading());
    EXPECT_EQ(loading.GetLoadingProgress(), 0.0f);
    RunUntilDone();

    // Completion is announced once, after loading has ended: the handler already sees loading off
    // and the progress at 1.
    EXPECT_EQ(atCompletion, (std::vector<std::pair<bool, float>>{{false, 1.0f}}));
    ASSERT_FALSE(m_Shown.empty());
    const std::size_t shown = m_Shown.size();
    EXPECT_LT(m_Shown.back(), 100);
    // The cap is left out of this formula because the last shown value is below 100.
    for (std::size_t i = 0; i < shown; ++i)
        EXPECT_EQ(m_Shown[i], int(float(i + 1) * 1.5f)) << "point " << i + 1;
    Engine::RunFrame(0.016f);
    Engine::RunFrame(0.016f);
    EXPECT_EQ(m_Shown.size(), shown);
    EXPECT_EQ(m_Completed, 1);
}

TEST_F(LaunchMngTest, AManagerMadeAfterTheLaunchRefusesToRun)
{
    m_Journal.Chain = {{"Only", 5}};
    Start();
    RunUntilDone();
    ASSERT_TRUE(LaunchMng::Launched());
    // Emptied after the first launch, so any event found below would come from the second manager.
    m_Journal.Events.clear();
    Engine::Console::Clear();

    // The launched flag outlives the first manager, so Instance makes a new one whose first frame
    // logs an error and starts no section.
    LaunchMng::Instance();
    Engine::RunFrame(0.016f);
    EXPECT_TRUE(m_Journal.Events.empty());
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error,
                                          "Game Has Launched!! Please use \"LaunchMng.Instance\" correctly."));
    LaunchMng::Instance().Release();
}

}
