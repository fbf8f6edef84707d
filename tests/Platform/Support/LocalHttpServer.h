/*
 * The constructor forks a python3 child with its standard output on a pipe and blocks until the
 * child's first line names its port or the pipe ends. The destructor terminates and reaps that
 * child. A failure to start leaves the port at 0 and throws nothing, so a test checks Running()
 * before it uses Port() or Root().
 */
#pragma once
// Starts the resource server test peer (tools/resserver/resserver.py) on a
// free loopback port, serving a folder, for the life of the object.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include "TestPaths.h"

namespace EngineTests {

class LocalHttpServer {
public:
    explicit LocalHttpServer(const std::string& folder)
    {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            return;
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::dup2(pipeFds[1], STDOUT_FILENO);
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            std::string script = std::string(ClientSourceDir()) + "/tools/resserver/resserver.py";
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
    ~LocalHttpServer()
    {
        // A failed pipe or fork leaves m_Pid at -1, and kill(-1) would signal every process this
        // user may signal.
        if (m_Pid > 0) {
            ::kill(m_Pid, SIGTERM);
            ::waitpid(m_Pid, nullptr, 0);
        }
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool Running() const { return m_Port > 0; }
    int Port() const { return m_Port; }
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }

private:
    pid_t m_Pid = -1;
    int m_Port = 0;
};

}
