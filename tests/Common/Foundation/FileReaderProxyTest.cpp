/*
 * Tests reading files through a handler registered with FileReaderProxy, as raw bytes and as a
 * seekable stream over those bytes. The fixture captures the log, so the ways of getting no data
 * are told apart by the lines they leave: no handler, a handler that gives none and one that
 * throws. The registration is static state that outlives a test, so the fixture removes the
 * handler after each one. The existence check goes to the file system and needs no handler.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Support/LogCapture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class FileReaderProxyTest : public ::testing::Test {
protected:
    // A handler left registered would answer reads in later tests, and one of them captures a
    // local vector by reference that is gone once its test body returns.
    void TearDown() override { FileReaderProxy::RegisterReadFileHandler({}); }

    LogCapture m_Log;
};

// Takes what is left from the current position straight from the stream's buffer, so whitespace is
// kept and the stream's state flags do not change.
std::string ReadAll(std::istream& stream)
{
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

TEST_F(FileReaderProxyTest, WithoutHandlerReadsLogAndGiveNone)
{
    EXPECT_EQ(FileReaderProxy::ReadFileAsArray("a/b.txt"), std::nullopt);
    EXPECT_EQ(m_Log.Texts(Log_Type::LT_Error),
              std::vector<std::string>{"[Error]:ReadFileByEngine handler have not register: a/b.txt"});

    // The stream read meets the same missing handler, so it leaves that error first and then one
    // of its own.
    m_Log.Clear();
    EXPECT_EQ(FileReaderProxy::ReadFileAsMemoryStream("c.txt"), nullptr);
    EXPECT_EQ(m_Log.Texts(Log_Type::LT_Error),
              (std::vector<std::string>{"[Error]:ReadFileByEngine handler have not register: c.txt",
                                        "[Error]:Err ReadFileAsMemoryStream failed:c.txt\n"}));
}

TEST_F(FileReaderProxyTest, HandlerGetsThePathAndItsBytesComeBack)
{
    std::vector<std::string> asked;
    FileReaderProxy::RegisterReadFileHandler(delegate_ReadFile([&asked](std::string path) -> std::optional<Bytes> {
        asked.push_back(path);
        return Bytes{'h', 'e', 'l', 'l', 'o'};
    }));
    EXPECT_EQ(FileReaderProxy::ReadFileAsArray("x/{0}.txt"), (Bytes{'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(asked, std::vector<std::string>{"x/{0}.txt"});
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(FileReaderProxyTest, MemoryStreamStartsAtTheBeginningAndSeeks)
{
    FileReaderProxy::RegisterReadFileHandler(
        delegate_ReadFile([](std::string) -> std::optional<Bytes> { return Bytes{'0', '1', '2', '3', '4', '5'}; }));
    std::unique_ptr<std::istream> stream = FileReaderProxy::ReadFileAsMemoryStream("any");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->tellg(), 0);
    EXPECT_EQ(stream->get(), '0');
    stream->seekg(3);
    EXPECT_EQ(ReadAll(*stream), "345");
    stream->clear();
    // Two back from the end of six bytes is position 4, which leaves "45".
    stream->seekg(-2, std::ios::end);
    EXPECT_EQ(stream->tellg(), 4);
    EXPECT_EQ(ReadAll(*stream), "45");
    stream->clear();
    // Position 6 would be the end of the six bytes; 7 lies beyond it, so the seek fails.
    stream->seekg(7);
    EXPECT_TRUE(stream->fail());
}

// An empty vector is a value and so differs from nullopt: the caller gets a stream that is at its
// end at once, with no error logged.
TEST_F(FileReaderProxyTest, EmptyFileGivesAnEmptyStreamNotNone)
{
    FileReaderProxy::RegisterReadFileHandler(
        delegate_ReadFile([](std::string) -> std::optional<Bytes> { return Bytes{}; }));
    std::unique_ptr<std::istream> stream = FileReaderProxy::ReadFileAsMemoryStream("empty");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->get(), std::char_traits<char>::eof());
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(FileReaderProxyTest, HandlerGivingNoneMakesNoStream)
{
    FileReaderProxy::RegisterReadFileHandler(
        delegate_ReadFile([](std::string) -> std::optional<Bytes> { return std::nullopt; }));
    EXPECT_EQ(FileReaderProxy::ReadFileAsArray("gone"), std::nullopt);
    // A handler that gives none is no error to the array read; only the stream read reports it.
    EXPECT_TRUE(m_Log.Lines().empty());
    EXPECT_EQ(FileReaderProxy::ReadFileAsMemoryStream("gone"), nullptr);
    EXPECT_EQ(m_Log.Texts(Log_Type::LT_Error),
              std::vector<std::string>{"[Error]:Err ReadFileAsMemoryStream failed:gone\n"});
}

TEST_F(FileReaderProxyTest, FailingHandlerIsLoggedWithTheStackAndNeverRaises)
{
    const std::vector<std::pair<std::string, delegate_ReadFile>> handlers = {
        {"own exception",
         delegate_ReadFile([](std::string) -> std::optional<Bytes> { throw IOException("disk {0} gone"); })},
        {"std exception",
         delegate_ReadFile([](std::string) -> std::optional<Bytes> { throw std::runtime_error("disk {0} gone"); })},
    };
    for (const auto& [name, handler] : handlers) {
        SCOPED_TRACE(name);
        m_Log.Clear();
        FileReaderProxy::RegisterReadFileHandler(handler);
        std::unique_ptr<std::istream> stream;
        EXPECT_NO_THROW(stream = FileReaderProxy::ReadFileAsMemoryStream("p"));
        EXPECT_EQ(stream, nullptr);
        const std::vector<std::string> errors = m_Log.Texts(Log_Type::LT_Error);
        // The message, the call stack and the stream's own failure, in this order. Only the
        // heading of the stack is compared, by an rfind that may match at position 0 alone.
        ASSERT_EQ(errors.size(), 3u);
        EXPECT_EQ(errors[0], "[Error]:Exception:disk {0} gone\n");
        EXPECT_EQ(errors[1].rfind("[Error]:LogCallStack:\n", 0), 0u);
        EXPECT_EQ(errors[2], "[Error]:Err ReadFileAsMemoryStream failed:p\n");
    }
}

TEST_F(FileReaderProxyTest, RegisteringReplacesAndAnEmptyHandlerRemoves)
{
    FileReaderProxy::RegisterReadFileHandler(
        delegate_ReadFile([](std::string) -> std::optional<Bytes> { return Bytes{1}; }));
    FileReaderProxy::RegisterReadFileHandler(
        delegate_ReadFile([](std::string) -> std::optional<Bytes> { return Bytes{2}; }));
    EXPECT_EQ(FileReaderProxy::ReadFileAsArray("p"), Bytes{2});
    FileReaderProxy::RegisterReadFileHandler({});
    EXPECT_EQ(FileReaderProxy::ReadFileAsArray("p"), std::nullopt);
    EXPECT_EQ(m_Log.Texts(Log_Type::LT_Error).size(), 1u);
}

TEST_F(FileReaderProxyTest, ExistsAsksTheFileSystemAndOnlyForFiles)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("FileReaderProxyTest-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "present.txt";
    std::ofstream(file) << "x";

    EXPECT_TRUE(FileReaderProxy::Exists(file.string()));
    EXPECT_FALSE(FileReaderProxy::Exists((dir / "absent.txt").string()));
    EXPECT_FALSE(FileReaderProxy::Exists(dir.string()));
    EXPECT_FALSE(FileReaderProxy::Exists(""));
    // Asked directly: no handler is needed and nothing is logged.
    EXPECT_TRUE(m_Log.Lines().empty());
    std::filesystem::remove_all(dir);
}

}
