// The updater's transfers against libcurl and libzip used directly, in the
// same process, on the same files: downloads from the local resource server
// (tools/resserver) against one reused libcurl handle writing each body to
// its file, and unpacking an archive against a plain libzip loop.  Both
// sides write the same files into a fresh folder each pass (the
// durable-store row adds what only the client does); the client pays for
// its frame loop.  The rows "BesideDurable..." are the limits beside the
// durable store: the same references storing every file as durably (a
// temporary file flushed to the disk and renamed), which the plain ones do
// not.  The sides alternate which goes first from pass to pass.
// The vs_reference counter is the ratio of the times (above 1: the client
// is faster).
#include <benchmark/benchmark.h>

#include <curl/curl.h>
#include <zip.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Http/HttpDownload.h"
#include "bench/Support/BenchMain.h"
#include "frontend/resupdate/ResFileStore.h"
#include "frontend/resupdate/ZipHelper.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t c_LargeBytes = 32u * 1024 * 1024;
constexpr int c_BundleCount = 100;
constexpr std::size_t c_BundleBytes = 64u * 1024;

std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xff);
    return bytes;
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs a program with its arguments and waits; true on exit status 0.
bool Run(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The served folder and the resource server on a free loopback port, for
// the whole program.
class ServedFiles {
public:
    static ServedFiles& Instance()
    {
        static ServedFiles s_Files;
        return s_Files;
    }
    ~ServedFiles()
    {
        if (m_Pid > 0) {
            ::kill(m_Pid, SIGTERM);
            ::waitpid(m_Pid, nullptr, 0);
        }
        std::error_code ignored;
        fs::remove_all(m_Root, ignored);
    }
    bool Running() const { return m_Port > 0; }
    std::string Url(const std::string& name) const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/" + name; }
    const fs::path& Root() const { return m_Root; }
    const std::vector<std::string>& Bundles() const { return m_Bundles; }

private:
    ServedFiles()
        : m_Root(fs::temp_directory_path() / ("resource-transfer-bench-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_Root);
        WriteFile(m_Root / "served/large.bin", RandomBytes(c_LargeBytes, 1));
        for (int i = 0; i < c_BundleCount; ++i) {
            std::string name = "bundles/b" + std::to_string(i) + ".ab";
            WriteFile(m_Root / "served" / name, RandomBytes(c_BundleBytes, 100 + static_cast<unsigned>(i)));
            m_Bundles.push_back(name);
        }
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            return;
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::dup2(pipeFds[1], STDOUT_FILENO);
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            std::string script = std::string(CLIENT_SOURCE_DIR) + "/tools/resserver/resserver.py";
            std::string folder = (m_Root / "served").string();
            ::execlp("python3", "python3", "-u", script.c_str(), folder.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        FILE* out = ::fdopen(pipeFds[0], "r");
        char line[64] = {};
        if (out && std::fgets(line, sizeof line, out))
            std::sscanf(line, "port %d", &m_Port);
        if (out)
            std::fclose(out);
    }

    fs::path m_Root;
    std::vector<std::string> m_Bundles;
    pid_t m_Pid = -1;
    int m_Port = 0;
};

fs::path FreshFolder(const std::string& name)
{
    fs::path folder = ServedFiles::Instance().Root() / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// What the durable store does to one file, plainly: the bytes written to a
// temporary file beside it, flushed to the disk, renamed into place.  The
// limit rows' references store so, as the simplest code doing the client's
// work.
bool StoreDurably(const fs::path& target, const char* data, std::size_t size)
{
    const std::string temporary = target.string() + ".part";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    while (ok && size > 0) {
        const ssize_t written = ::write(fd, data, size);
        ok = written > 0;
        if (ok)
            data += written, size -= static_cast<std::size_t>(written);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok && ::rename(temporary.c_str(), target.c_str()) == 0;
}

// The client's side: one download after the other, the frame loop stepped
// until it is done, each body written under its name: plainly, as curl
// does, or as the updater stores it (temporary file, flushed to the disk,
// renamed into place).
bool ClientDownloads(const std::vector<std::string>& names, const fs::path& out, bool atomic)
{
    for (const std::string& name : names) {
        auto download = Http::HttpDownload::Start(ServedFiles::Instance().Url(name));
        while (!download->IsDone()) {
            Engine::RunFrame(0.0f);
            if (!download->IsDone())
                std::this_thread::yield();
        }
        if (download->HasError())
            return false;
        fs::path target = out / name;
        fs::create_directories(target.parent_path());
        if (atomic) {
            std::string error;
            if (!ResFileStore::WriteAtomically(target.string(), download->Bytes(), error))
                return false;
        } else {
            std::ofstream file(target, std::ios::binary);
            file.write(download->Bytes().data(), static_cast<std::streamsize>(download->Bytes().size()));
            if (!file)
                return false;
        }
    }
    return true;
}

// The reference: one libcurl handle, its connection kept, fetching every
// name into its file as the curl tool with --create-dirs -f would; durably,
// each body gathered in one reused buffer and stored as the durable store
// does.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

bool CurlDownloadsDurably(const std::vector<std::string>& names, const fs::path& out)
{
    static const bool s_Initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!s_Initialised)
        return false;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return false;
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    for (const std::string& name : names) {
        const fs::path target = out / name;
        fs::create_directories(target.parent_path());
        body.clear();
        const std::string url = ServedFiles::Instance().Url(name);
        curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
        if (curl_easy_perform(curl.get()) != CURLE_OK || !StoreDurably(target, body.data(), body.size()))
            return false;
    }
    return true;
}

bool CurlDownloads(const std::vector<std::string>& names, const fs::path& out)
{
    static const bool s_Initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!s_Initialised)
        return false;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return false;
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    for (const std::string& name : names) {
        const fs::path target = out / name;
        fs::create_directories(target.parent_path());
        std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(target.c_str(), "wb"), std::fclose);
        if (!file)
            return false;
        const std::string url = ServedFiles::Instance().Url(name);
        curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
        if (curl_easy_perform(curl.get()) != CURLE_OK)
            return false;
        if (std::fclose(file.release()) != 0)
            return false;
    }
    return true;
}

// One pass of each side into a fresh folder, in the order the pass number
// gives; the time of each side is added to its total.
template <class Own, class Reference>
bool AlternatingPass(benchmark::State& state, long pass, Own own, Reference reference, Clock::duration& ownTime,
                     Clock::duration& referenceTime)
{
    auto timeOwn = [&] {
        const auto start = Clock::now();
        const bool ok = own();
        ownTime += Clock::now() - start;
        return ok;
    };
    auto timeReference = [&] {
        state.PauseTiming();
        const auto start = Clock::now();
        const bool ok = reference();
        referenceTime += Clock::now() - start;
        state.ResumeTiming();
        return ok;
    };
    if (pass % 2 == 0) {
        const bool ok = timeOwn();
        return timeReference() && ok;
    }
    const bool ok = timeReference();
    return timeOwn() && ok;
}

void DownloadPasses(benchmark::State& state, const std::vector<std::string>& names, std::size_t bytes,
                    bool atomic = false, bool durableReference = false)
{
    if (!ServedFiles::Instance().Running()) {
        state.SkipWithError("the resource server did not start");
        return;
    }
    Engine::Reset();
    Clock::duration own{}, reference{};
    long pass = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path ownOut = FreshFolder("client");
        const fs::path curlOut = FreshFolder("curl");
        state.ResumeTiming();
        if (!AlternatingPass(
                state, pass++, [&] { return ClientDownloads(names, ownOut, atomic); },
                [&] { return durableReference ? CurlDownloadsDurably(names, curlOut) : CurlDownloads(names, curlOut); },
                own, reference)) {
            state.SkipWithError("a download failed");
            break;
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
    state.counters["vs_reference"] = own.count() > 0 ? double(reference.count()) / double(own.count()) : 0.0;
}

void BM_Download_OneLargeFile(benchmark::State& state) { DownloadPasses(state, {"large.bin"}, c_LargeBytes); }
BENCHMARK(BM_Download_OneLargeFile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8)
    ->Apply(BenchSupport::OneIterationWhenBrief);

void BM_Download_ManyBundles(benchmark::State& state)
{
    DownloadPasses(state, ServedFiles::Instance().Bundles(), c_BundleBytes * c_BundleCount);
}
BENCHMARK(BM_Download_ManyBundles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8)
    ->Apply(BenchSupport::OneIterationWhenBrief);

// The same with the updater's durable store, which curl does not do: the
// price of never trusting a half-written bundle after a crash.
void BM_Download_ManyBundles_DurableStore(benchmark::State& state)
{
    DownloadPasses(state, ServedFiles::Instance().Bundles(), c_BundleBytes * c_BundleCount, true);
}
BENCHMARK(BM_Download_ManyBundles_DurableStore)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8)
    ->Apply(BenchSupport::OneIterationWhenBrief);

// Its limit: the same durable store beside curl storing each body so too,
// which leaves the client's own price (its worker per download, the frame
// loop) from the flushes both pay.
void BM_Download_ManyBundles_DurableStore_BesideDurableCurl(benchmark::State& state)
{
    DownloadPasses(state, ServedFiles::Instance().Bundles(), c_BundleBytes * c_BundleCount, true, true);
}
BENCHMARK(BM_Download_ManyBundles_DurableStore_BesideDurableCurl)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8)
    ->Apply(BenchSupport::OneIterationWhenBrief);

// An archive of the bundles and the large file, made once with the zip tool.
const fs::path& Archive()
{
    static const fs::path s_Archive = [] {
        fs::path archive = ServedFiles::Instance().Root() / "bundles.zip";
        fs::path cwd = fs::current_path();
        fs::current_path(ServedFiles::Instance().Root() / "served");
        const bool ok = Run({"zip", "-q", "-r", archive.string(), "bundles", "large.bin"});
        fs::current_path(cwd);
        return ok ? archive : fs::path();
    }();
    return s_Archive;
}

// The reference: every entry of the archive written under the folder by a
// plain libzip loop.  The client stores each entry durably (a temporary
// file, flushed to the disk, renamed into place), which this loop does not:
// most of the difference on a disk that flushes slowly.
bool LibzipUnzip(const fs::path& archivePath, const fs::path& out, bool durable = false)
{
    int error = 0;
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &error), zip_discard);
    if (!archive)
        return false;
    std::vector<char> buffer(1 << 16);
    std::vector<char> whole;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const std::string name = zip_get_name(archive.get(), zip_uint64_t(i), 0);
        const fs::path target = out / name;
        if (name.ends_with('/')) {
            fs::create_directories(target);
            continue;
        }
        fs::create_directories(target.parent_path());
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive.get(), zip_uint64_t(i), 0),
                                                                zip_fclose);
        if (durable) {
            // The whole entry into the reused buffer, then stored as the client stores it.
            zip_stat_t stat;
            if (!entry || zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0)
                return false;
            whole.resize(static_cast<std::size_t>(stat.size));
            std::size_t filled = 0;
            zip_int64_t read = 0;
            while (filled < whole.size() &&
                   (read = zip_fread(entry.get(), whole.data() + filled, whole.size() - filled)) > 0)
                filled += static_cast<std::size_t>(read);
            if (read < 0 || filled != whole.size() || !StoreDurably(target, whole.data(), whole.size()))
                return false;
            continue;
        }
        std::ofstream file(target, std::ios::binary);
        if (!entry || !file)
            return false;
        zip_int64_t read = 0;
        while ((read = zip_fread(entry.get(), buffer.data(), buffer.size())) > 0)
            file.write(buffer.data(), static_cast<std::streamsize>(read));
        if (read < 0 || !file)
            return false;
    }
    return true;
}

void UnzipPasses(benchmark::State& state, bool durableReference)
{
    if (Archive().empty()) {
        state.SkipWithError("the archive could not be made");
        return;
    }
    Clock::duration own{}, reference{};
    long pass = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path ownOut = FreshFolder("unzip-client");
        const fs::path toolOut = FreshFolder("unzip-libzip");
        state.ResumeTiming();
        if (!AlternatingPass(
                state, pass++, [&] { return ZipHelper::UnzipArchiveFile(Archive().string(), ownOut.string()); },
                [&] { return LibzipUnzip(Archive(), toolOut, durableReference); }, own, reference)) {
            state.SkipWithError("an unzip failed");
            break;
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(c_LargeBytes + c_BundleBytes * c_BundleCount));
    state.counters["vs_reference"] = own.count() > 0 ? double(reference.count()) / double(own.count()) : 0.0;
}

void BM_Unzip_Archive(benchmark::State& state) { UnzipPasses(state, false); }
BENCHMARK(BM_Unzip_Archive)->Unit(benchmark::kMillisecond)->Iterations(8)->Apply(BenchSupport::OneIterationWhenBrief);

// Its limit: the plain loop storing every entry as durably as the client
// (its whole bytes in one reused buffer, then a temporary file flushed and
// renamed), the work the client cannot leave out.
void BM_Unzip_Archive_BesideDurableLoop(benchmark::State& state) { UnzipPasses(state, true); }
BENCHMARK(BM_Unzip_Archive_BesideDurableLoop)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8)
    ->Apply(BenchSupport::OneIterationWhenBrief);

}
