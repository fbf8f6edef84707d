// The client executable run as a user runs it, from a test: a fixture that
// starts it in its own folders with a deterministic frame delta and reads back
// its output, status and logic log. Scripted user flows live one file per
// window family under flows/, beside the launch and battle runs.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../Client/Lobby/LobbyPeerProcess.h"
#include "app/ClientOptions.h"
#include "TestPaths.h"

namespace clientrun {

namespace fs = std::filesystem;

inline std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct ClientRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

class ClientRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Folder = fs::temp_directory_path() / ("client-run-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    std::string Log() const { return (m_Folder / "log").string(); }
    std::string Persistent() const { return (m_Folder / "persistent").string(); }

    // Runs the client in `workingFolder` with its own persistent and log
    // folders (unless the arguments name others) and a deterministic frame delta.
    ClientRun Run(std::vector<std::string> args, const fs::path& workingFolder = ClientSourceDir())
    {
        return Wait(Start(std::move(args), workingFolder));
    }
    // Run in two halves, for a test that acts while the client runs.
    pid_t Start(std::vector<std::string> args, const fs::path& workingFolder = ClientSourceDir())
    {
        return StartIn(m_Folder, std::move(args), workingFolder);
    }
    ClientRun Wait(pid_t pid) { return WaitIn(m_Folder, pid); }
    // The same for one of several clients run side by side, each with its own
    // `folder` (made here) for its persistent data, log and output.
    pid_t StartIn(const fs::path& folder, std::vector<std::string> args,
                  const fs::path& workingFolder = ClientSourceDir())
    {
        fs::create_directories(folder);
        std::vector<std::string> all = {"client",       "--quiet",
                                        "--fixed-dt",   "16",
                                        "--persistent", (folder / "persistent").string(),
                                        "--log",        (folder / "log").string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const fs::path out = folder / "stdout.txt", err = folder / "stderr.txt";
        // The child's freopen would write out what this process has not yet.
        std::fflush(nullptr);
        pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(workingFolder.c_str()) != 0 || !std::freopen(out.c_str(), "w", stdout) ||
                !std::freopen(err.c_str(), "w", stderr))
                ::_exit(126);
            ::execv(CLIENT_EXECUTABLE, argv.data());
            ::_exit(127);
        }
        return pid;
    }
    ClientRun WaitIn(const fs::path& folder, pid_t pid)
    {
        const fs::path out = folder / "stdout.txt", err = folder / "stderr.txt";
        ClientRun run;
        int status = 0;
        if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.Status = WEXITSTATUS(status);
        run.Out = ReadText(out);
        run.Err = ReadText(err);
        return run;
    }

    // A copy of the packaged application the build made, to damage.
    fs::path CopyOfPackage()
    {
        fs::path copy = m_Folder / "package";
        fs::copy(CLIENT_PACKAGED_APP_DIR, copy, fs::copy_options::recursive);
        return copy;
    }

    // Every line of the day's logic log.
    std::string LogicLog() const
    {
        std::string text;
        for (const auto& file : fs::directory_iterator(Log()))
            text += ReadText(file.path());
        return text;
    }

    fs::path m_Folder;
};


// The toolkit login's flows talk to the lobby of the server picked in the
// list: the test peer listens on sample server 2's ("Foundry") port, which
// one test at a time holds (CTest runs the cases of this program side by side).
inline constexpr const char* c_FoundryPort = "9002";

class FoundryPortLock {
public:
    // The lock is in /tmp itself, not in a run's scratch folder (TMPDIR): the
    // port is the machine's, shared by every run.
    FoundryPortLock()
        : m_Fd(::open("/tmp/client-run-foundry-port.lock", O_RDWR | O_CREAT, 0644))
    {
        if (m_Fd >= 0)
            ::flock(m_Fd, LOCK_EX);
    }
    ~FoundryPortLock()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    FoundryPortLock(const FoundryPortLock&) = delete;
    FoundryPortLock& operator=(const FoundryPortLock&) = delete;

private:
    int m_Fd;
};


}  // namespace clientrun
