#pragma once
// Starts a test peer program on a free loopback port ("--port 0"; its first
// line on standard output ends in ":<port>") for one test, talks to its
// control connection ("/control", one text command, one text answer) and
// stops it at destruction.  A peer started in its TLS mode ("--tls-cert")
// gives its clients wss:// URLs; its control connection stays plain.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Net/WebSocketClient.h"
#include "TestPaths.h"

extern char** environ;

class PeerProcess {
public:
    // `name` names the peer in errors; `args` go after "--port 0".
    PeerProcess(const std::string& path, std::string name, std::vector<std::string> args)
        : m_Name(std::move(name))
        , m_Tls(std::find(args.begin(), args.end(), "--tls-cert") != args.end())
    {
        std::vector<std::string> argv{path, "--port", "0"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> raw;
        for (auto& a : argv)
            raw.push_back(a.data());
        raw.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0)
            throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        int rc = posix_spawn(&m_Pid, raw[0], &actions, nullptr, raw.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (rc != 0) {
            close(out[0]);
            m_Pid = -1;
            throw std::runtime_error("cannot start " + argv[0]);
        }
        m_Out = fdopen(out[0], "r");
        char line[256] = {};
        if (!m_Out || !std::fgets(line, sizeof line, m_Out)) {
            Stop();
            throw std::runtime_error(m_Name + " said nothing");
        }
        std::string text(line);
        auto colon = text.rfind(':');
        m_Port = colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
        if (m_Port <= 0) {
            Stop();
            throw std::runtime_error(m_Name + " did not give its port: " + text);
        }
    }
    ~PeerProcess() { Stop(); }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    int Port() const { return m_Port; }
    // The clients' URL.
    std::string Url(const std::string& path = "/") const
    {
        return (m_Tls ? "wss://127.0.0.1:" : "ws://127.0.0.1:") + std::to_string(m_Port) + path;
    }

    // Sends one control command and returns the peer's answer.  One command
    // at a time: the answers carry nothing that matches them to their command.
    std::string Command(const std::string& line)
    {
        std::lock_guard<std::mutex> one(m_CommandLock);
        if (!m_Control)
            OpenControl();
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Answer.reset();
        lock.unlock();
        m_Control->SendText(line);
        lock.lock();
        if (!m_Answered.wait_for(lock, std::chrono::seconds(10), [&] { return m_Answer != nullptr; }))
            throw std::runtime_error(m_Name + " did not answer " + line);
        return *m_Answer;
    }

    // Polls a command until its answer is `expected`.
    bool WaitForAnswer(const std::string& line, const std::string& expected,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            if (Command(line) == expected)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

protected:
    // Ends the peer (and the control connection) now; idempotent.
    void Stop()
    {
        m_Control.reset();
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            int status = 0;
            waitpid(m_Pid, &status, 0);
            m_Pid = -1;
        }
        if (m_Out) {
            std::fclose(m_Out);
            m_Out = nullptr;
        }
    }
    const std::string& Name() const { return m_Name; }

private:
    void OpenControl()
    {
        m_Control = std::make_unique<Net::WebSocketClient>("ws://127.0.0.1:" + std::to_string(m_Port) + "/control");
        m_Control->OnMessage([this](const std::string& text) {
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Answer = std::make_unique<std::string>(text);
            m_Answered.notify_all();
        });
        m_Control->Open();
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!m_Control->IsOpen()) {
            if (std::chrono::steady_clock::now() > until)
                throw std::runtime_error(m_Name + " control did not open");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::string m_Name;
    bool m_Tls = false;
    pid_t m_Pid = -1;
    FILE* m_Out = nullptr;
    int m_Port = 0;
    std::unique_ptr<Net::WebSocketClient> m_Control;
    std::mutex m_CommandLock;
    std::mutex m_Lock;
    std::condition_variable m_Answered;
    std::unique_ptr<std::string> m_Answer;
};
