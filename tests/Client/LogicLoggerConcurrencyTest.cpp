#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "Client/LogicLogger.h"

namespace {

namespace fs = std::filesystem;

class LogicLoggerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Dir = fs::temp_directory_path() / ("logic-logger-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Dir);
        m_Logger.SetClock([this] { return m_Now.load(); });
    }
    void TearDown() override
    {
        m_Logger.Release();
        fs::remove_all(m_Dir);
    }

    std::vector<std::string> FileLines() const
    {
        std::vector<std::string> lines;
        std::ifstream file(m_Logger.FilePath());
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }
    // Waits (bounded) until the file holds at least `count` lines.
    bool WaitForLines(std::size_t count) const
    {
        for (int i = 0; i < 500; ++i) {
            if (FileLines().size() >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    fs::path m_Dir;
    std::atomic<std::int64_t> m_Now{0};
    LogicLogger m_Logger;
};

TEST_F(LogicLoggerTest, FileIsNamedByDateAndLinesCarryTheTimePrefixAfterTheBanner)
{
    ASSERT_TRUE(m_Logger.Init(m_Dir.string()));
    m_Logger.Log("value {0} and {1}", 7, "text");
    m_Logger.Release();

    EXPECT_EQ(m_Logger.FilePath(), (m_Dir / ("Game_" + LogicLogger::DateText() + ".log")).string());
    EXPECT_TRUE(std::regex_match(LogicLogger::DateText(), std::regex(R"(\d{4}-\d{2}-\d{2})")));
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(
        std::regex_match(lines[0], std::regex(R"(\d{2}-\d{2}-\d{2}-\d{3}:======GameLog Start \(.+, .+\)======)")))
        << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(\d{2}-\d{2}-\d{2}-\d{3}:value 7 and text)"))) << lines[1];
}

TEST_F(LogicLoggerTest, ThreeProducersLoseNoLineAndKeepEachThreadsOrder)
{
    constexpr int c_Threads = 3;
    constexpr int c_Lines = 10000;
    ASSERT_TRUE(m_Logger.Init(m_Dir.string()));
    std::vector<std::thread> producers;
    for (int t = 0; t < c_Threads; ++t)
        producers.emplace_back([this, t] {
            for (int i = 0; i < c_Lines; ++i)
                m_Logger.Log("T{0} {1}", t, i);
        });
    // The logic thread's timed flush runs meanwhile.
    std::thread ticker([this] {
        for (int i = 0; i < 50; ++i) {
            m_Now += 10001;
            m_Logger.Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    for (auto& p : producers)
        p.join();
    ticker.join();
    m_Logger.Release();

    std::vector<int> next(c_Threads, 0);
    std::regex pattern(R"(\d{2}-\d{2}-\d{2}-\d{3}:T(\d) (\d+))");
    int total = 0;
    for (const std::string& line : FileLines()) {
        std::smatch m;
        if (!std::regex_match(line, m, pattern))
            continue;
        int t = std::stoi(m[1]);
        int i = std::stoi(m[2]);
        ASSERT_EQ(i, next[t]) << "thread " << t << " out of order";
        ++next[t];
        ++total;
    }
    EXPECT_EQ(total, c_Threads * c_Lines);
}

TEST_F(LogicLoggerTest, FlushesWhenTheQueueReaches4096Lines)
{
    ASSERT_TRUE(m_Logger.Init(m_Dir.string()));  // the banner is line 1
    for (int i = 0; i < 4094; ++i)
        m_Logger.Log("line {0}", i);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(FileLines().empty());
    EXPECT_EQ(m_Logger.PendingLineCount(), 4095u);

    m_Logger.Log("line {0}", 4094);
    ASSERT_TRUE(WaitForLines(4096));
    EXPECT_EQ(FileLines().size(), 4096u);
    EXPECT_EQ(m_Logger.PendingLineCount(), 0u);
}

TEST_F(LogicLoggerTest, TickFlushesOnlyAfterMoreThanTenSecondsOfClock)
{
    ASSERT_TRUE(m_Logger.Init(m_Dir.string()));
    m_Logger.Log("early");
    m_Now = 10000;
    m_Logger.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(FileLines().empty());

    m_Now = 10001;
    m_Logger.Tick();
    ASSERT_TRUE(WaitForLines(2));

    // The next one is measured from that request.
    m_Logger.Log("later");
    m_Now = 20001;
    m_Logger.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(FileLines().size(), 2u);
    m_Now = 20002;
    m_Logger.Tick();
    ASSERT_TRUE(WaitForLines(3));
}

TEST_F(LogicLoggerTest, ReleaseWritesWhatIsLeftAndDropsLaterLines)
{
    ASSERT_TRUE(m_Logger.Init(m_Dir.string()));
    m_Logger.Log("kept");
    m_Logger.Release();
    m_Logger.Log("dropped");
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("kept"), std::string::npos);
}

TEST_F(LogicLoggerTest, TwoRunsOnOneDayAppendToTheSameFile)
{
    ASSERT_TRUE(m_Logger.Init(m_Dir.string()));
    m_Logger.Log("first run");
    m_Logger.Release();
    LogicLogger second;
    ASSERT_TRUE(second.Init(m_Dir.string()));
    second.Log("second run");
    second.Release();
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[1].find("first run"), std::string::npos);
    EXPECT_NE(lines[2].find("GameLog Start"), std::string::npos);
    EXPECT_NE(lines[3].find("second run"), std::string::npos);
}

TEST_F(LogicLoggerTest, AnUnopenableFolderIsReportedAndLoggingStaysSafe)
{
    fs::create_directories(m_Dir);
    std::ofstream(m_Dir / "blocker") << "a file, not a folder";
    EXPECT_FALSE(m_Logger.Init((m_Dir / "blocker").string()));
    for (int i = 0; i < 5000; ++i)
        m_Logger.Log("line {0}", i);
    m_Logger.Release();
    EXPECT_FALSE(m_Logger.IsOpen());
}

TEST_F(LogicLoggerTest, WorkHandedToTheLogThreadRunsThereAndInlineWithoutIt)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id before;
    m_Logger.RunOnLogThread(MyAction<>([&before] { before = std::this_thread::get_id(); }));
    EXPECT_EQ(before, caller) << "before Init there is no log thread";

    ASSERT_TRUE(m_Logger.Init(m_Dir.string()));
    std::promise<std::thread::id> ran;
    m_Logger.RunOnLogThread(MyAction<>([&ran] { ran.set_value(std::this_thread::get_id()); }));
    std::future<std::thread::id> where = ran.get_future();
    ASSERT_EQ(where.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_NE(where.get(), caller);

    m_Logger.Release();
    std::thread::id after;
    m_Logger.RunOnLogThread(MyAction<>([&after] { after = std::this_thread::get_id(); }));
    EXPECT_EQ(after, caller) << "after Release the log thread is gone";
}

// The logger starts with its store of emptied texts full; written lines
// hand their texts back, and later lines are built in them: each later line
// reads as its own text, with nothing left of the longer line whose text it
// took; a text too long to keep is not kept.
TEST_F(LogicLoggerTest, LaterLinesAreBuiltInTheWrittenLinesTextsAndReadAsTheirOwn)
{
    ASSERT_TRUE(m_Logger.Init(m_Dir.string()));  // the banner is line 1
    EXPECT_EQ(m_Logger.KeptLineCount(), LogicLogger::c_KeptLineCount - 1) << "the banner took one of the texts";
    const std::string tooLong(LogicLogger::c_KeptLineBytes + 1, 'x');
    std::vector<std::string> expected;
    m_Logger.LogText(tooLong);
    expected.push_back(tooLong);
    for (int i = 1; i < int(LogicLogger::c_FlushLineCount) - 1; ++i) {
        expected.push_back("a first line, longer than the later ones: " + std::to_string(i));
        m_Logger.LogText(expected.back());
    }
    // The queue is full: it went to the log thread, which runs this after it.
    std::promise<void> written;
    m_Logger.RunOnLogThread(MyAction<>([&written] { written.set_value(); }));
    std::future<void> done = written.get_future();
    ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(m_Logger.KeptLineCount(), LogicLogger::c_KeptLineCount - 1) << "all but the too long one came back";

    for (int i = 0; i < 5; ++i) {
        expected.push_back("later " + std::to_string(i));
        m_Logger.Log("later {0}", i);
    }
    EXPECT_EQ(m_Logger.KeptLineCount(), LogicLogger::c_KeptLineCount - 6);
    m_Logger.Release();

    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string& line = lines[i + 1];
        ASSERT_TRUE(line.size() > 13 && line[12] == ':') << line;
        EXPECT_EQ(line.substr(13), expected[i]);
    }
}

}
