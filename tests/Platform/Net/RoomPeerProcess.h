#pragma once
// Starts the room server test peer on a free loopback port for one test and
// talks to its control connection.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Net/WebSocketClient.h"

extern char** environ;

class RoomPeerProcess {
public:
    explicit RoomPeerProcess(std::vector<std::string> args = {})
    {
        std::vector<std::string> argv{CLIENT_ROOMPEER_PATH, "--port", "0"};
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
            throw std::runtime_error("cannot start " + argv[0]);
        }
        m_Out = fdopen(out[0], "r");
        char line[256] = {};
        if (!m_Out || !std::fgets(line, sizeof line, m_Out))
            throw std::runtime_error("roompeer said nothing");
        std::string text(line);
        auto colon = text.rfind(':');
        m_Port = std::stoi(text.substr(colon + 1));
    }

    ~RoomPeerProcess()
    {
        m_Control.reset();
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            int status = 0;
            waitpid(m_Pid, &status, 0);
        }
        if (m_Out)
            std::fclose(m_Out);
    }
    RoomPeerProcess(const RoomPeerProcess&) = delete;
    RoomPeerProcess& operator=(const RoomPeerProcess&) = delete;

    int Port() const { return m_Port; }
    std::string Url(const std::string& path = "/") const { return "ws://127.0.0.1:" + std::to_string(m_Port) + path; }

    // Sends one control command and returns the peer's answer.
    std::string Command(const std::string& line)
    {
        if (!m_Control)
            OpenControl();
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Answer.reset();
        lock.unlock();
        m_Control->SendText(line);
        lock.lock();
        if (!m_Answered.wait_for(lock, std::chrono::seconds(10), [&] { return m_Answer != nullptr; }))
            throw std::runtime_error("roompeer did not answer " + line);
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

private:
    void OpenControl()
    {
        m_Control = std::make_unique<Net::WebSocketClient>(Url("/control"));
        m_Control->OnMessage([this](const std::string& text) {
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Answer = std::make_unique<std::string>(text);
            m_Answered.notify_all();
        });
        m_Control->Open();
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!m_Control->IsOpen()) {
            if (std::chrono::steady_clock::now() > until)
                throw std::runtime_error("roompeer control did not open");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    pid_t m_Pid = -1;
    FILE* m_Out = nullptr;
    int m_Port = 0;
    std::unique_ptr<Net::WebSocketClient> m_Control;
    std::mutex m_Lock;
    std::condition_variable m_Answered;
    std::unique_ptr<std::string> m_Answer;
};

// Waits until the condition holds; false after the time-out.
template <class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    auto until = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
