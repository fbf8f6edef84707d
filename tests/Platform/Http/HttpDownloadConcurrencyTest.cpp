// The download worker thread hands its body to the frame loop; these run under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "Platform/Engine/Engine.h"
#include "Platform/Http/HttpDownload.h"
#include "Platform/Support/FileMaker.h"
#include "Platform/Support/LocalHttpServer.h"

namespace fs = std::filesystem;

namespace {
struct HttpDownloadConcurrency : ::testing::Test {
    HttpDownloadConcurrency()
    {
        // Process id and test name keep the folders of test processes running side by side apart.
        folder = fs::temp_directory_path() / ("http-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leftovers under the same name are cleared first; a
        // stray file could be served as if the test had written it.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Engine::Reset();
    }
    ~HttpDownloadConcurrency() override { fs::remove_all(folder); }

    // Steps frames until the download is done.  The worker takes wall time,
    // not a number of frames: a hang fails the test after a generous minute.
    static void Finish(const std::shared_ptr<Http::HttpDownload>& download)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!download->IsDone() && std::chrono::steady_clock::now() < until) {
            // The body reaches the download through the frame loop, so frames must go on running
            // while the worker is waited for.
            Engine::RunFrame(0.016f);
            if (!download->IsDone())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // ASSERT_TRUE leaves Finish only, not the test that called it, whose own checks still run
        // after a timeout.
        ASSERT_TRUE(download->IsDone()) << "not done within a minute: " << download->Url();
    }
    fs::path folder;
};
}

TEST_F(HttpDownloadConcurrency, FetchesAServedFileAndReportsErrorsClearly)
{
    // The single 'b' makes a body put together at the wrong offset differ from the right one,
    // which a run of equal letters would not show.
    std::string body(300000, 'a');
    body[1234] = 'b';
    EngineTests::WriteFile(folder / "dir/file.bin", body);
    EngineTests::WriteFile(folder / "cut.bin", std::string(100000, 'c'));
    EngineTests::WriteFile(folder / "cut.bin.truncate", "");
    EngineTests::LocalHttpServer server(folder.string());
    ASSERT_TRUE(server.Running());

    // The query is no part of the file name: dir/file.bin must be found in spite of ?time=1.
    auto ok = Http::HttpDownload::Start(server.Root() + "dir/file.bin?time=1");
    Finish(ok);
    EXPECT_FALSE(ok->HasError()) << ok->Error();
    EXPECT_EQ(ok->Bytes(), body);
    EXPECT_EQ(ok->StatusCode(), 200);

    auto missing = Http::HttpDownload::Start(server.Root() + "nothing.bin");
    Finish(missing);
    EXPECT_TRUE(missing->HasError());
    EXPECT_NE(missing->Error().find("HTTP 404"), std::string::npos) << missing->Error();
    // An error leaves no bytes, neither the text of a 404 answer nor, further down, the part of
    // cut.bin that arrived.
    EXPECT_TRUE(missing->Bytes().empty());

    auto cut = Http::HttpDownload::Start(server.Root() + "cut.bin");
    Finish(cut);
    EXPECT_TRUE(cut->HasError());
    EXPECT_NE(cut->Error().find("cut short"), std::string::npos) << cut->Error();
    EXPECT_TRUE(cut->Bytes().empty());

    auto big = Http::HttpDownload::Start(server.Root() + "dir/file.bin", 1000);
    Finish(big);
    EXPECT_TRUE(big->HasError());
    EXPECT_NE(big->Error().find("over the limit"), std::string::npos) << big->Error();
}

TEST_F(HttpDownloadConcurrency, ReadsPathsAndFileAddressesAndFailsOnAClosedPort)
{
    EngineTests::WriteFile(folder / "local.txt", "local");
    for (const std::string& url : {(folder / "local.txt").string(), "file://" + (folder / "local.txt").string()}) {
        auto local = Http::HttpDownload::Start(url);
        Finish(local);
        EXPECT_FALSE(local->HasError()) << local->Error();
        EXPECT_EQ(local->Bytes(), "local");
    }
    auto gone = Http::HttpDownload::Start((folder / "gone.txt").string());
    Finish(gone);
    EXPECT_TRUE(gone->HasError());
    int port = 0;
    {
        // The server lives for this block alone. Its port outlasts it as a number on which nothing
        // of this test listens any more.
        EngineTests::LocalHttpServer server(folder.string());
        port = server.Port();
    }
    auto closed = Http::HttpDownload::Start("http://127.0.0.1:" + std::to_string(port) + "/local.txt");
    Finish(closed);
    EXPECT_TRUE(closed->HasError());
}

TEST_F(HttpDownloadConcurrency, DroppingADownloadUnderWayStopsIt)
{
    EngineTests::WriteFile(folder / "f.bin", std::string(1000, 'x'));
    EngineTests::LocalHttpServer server(folder.string());
    auto download = Http::HttpDownload::Start(server.Root() + "f.bin");
    Engine::RunFrame(0.016f);
    // One frame has run by now, so the worker may be anywhere between connecting and done; that is
    // why both outcomes are accepted below.
    download->Abort();
    Finish(download);
    // Either it finished before the abort was seen, or it failed as aborted; never a hang.
    if (download->HasError()) {
        EXPECT_NE(download->Error().find("aborted"), std::string::npos) << download->Error();
    }
}

TEST_F(HttpDownloadConcurrency, AnAnswerWithoutContentHasNoBodyAndAnEmptyFileHasAnEmptyOne)
{
    EngineTests::WriteFile(folder / "empty.bin", "");
    // A .status file beside a name sets the code the server answers with for it, here 204 for
    // none.bin, which has no file of its own, and 503 for refused.bin.
    EngineTests::WriteFile(folder / "none.bin.status", "204");
    EngineTests::WriteFile(folder / "refused.bin", "kept back");
    EngineTests::WriteFile(folder / "refused.bin.status", "503");
    EngineTests::LocalHttpServer server(folder.string());
    ASSERT_TRUE(server.Running());
    struct Case {
        std::string Url;
        bool Error;
        // What HasBody must say, which is not whether there are bytes: an empty file has a body of
        // length 0, a 204 answer has none.
        bool Body;
    };
    const std::vector<Case> cases = {
        {server.Root() + "empty.bin", false, true},
        {(folder / "empty.bin").string(), false, true},
        {server.Root() + "none.bin", false, false},
        {server.Root() + "refused.bin", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Url);
        auto download = Http::HttpDownload::Start(c.Url);
        // No frame has run since Start, so this holds even if the worker has already read the
        // small file.
        EXPECT_FALSE(download->HasBody()) << "not before it is done";
        Finish(download);
        EXPECT_EQ(download->HasError(), c.Error) << download->Error();
        EXPECT_EQ(download->HasBody(), c.Body);
        EXPECT_TRUE(download->Bytes().empty());
    }
}
