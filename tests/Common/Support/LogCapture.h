/*
 * Installs an output handler in LogSystem that stores each message with its level under a mutex,
 * and lets a test query copies of what was stored.
 */
#pragma once
// Captures LogSystem output for the duration of a test.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Common/Foundation/LogSystem.h"

class LogCapture {
public:
    LogCapture()
    {
        // The handler keeps this object's address, so the object must stay in place while
        // installed; that is why copying is deleted.
        LogSystem::SetOnOutput(LogSystemOutputDelegation([this](Log_Type type, std::string text) {
            std::lock_guard lock(m_Mutex);
            m_Lines.emplace_back(type, std::move(text));
        }));
    }
    // Sets an empty handler, not the one that was installed before.
    ~LogCapture() { LogSystem::SetOnOutput({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::pair<Log_Type, std::string>> Lines() const
    {
        // Returning a copy lets callers loop without holding the lock.
        std::lock_guard lock(m_Mutex);
        return m_Lines;
    }
    // Lines of one level.
    std::vector<std::string> Texts(Log_Type type) const
    {
        std::vector<std::string> result;
        for (auto& [t, text] : Lines())
            if (t == type)
                result.push_back(text);
        return result;
    }
    // Number of lines that contain the fragment.
    std::size_t CountContaining(const std::string& fragment) const
    {
        // Counts lines, not occurrences: a line holding the fragment twice adds 1.
        std::size_t n = 0;
        for (auto& line : Lines())
            n += line.second.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    void Clear()
    {
        std::lock_guard lock(m_Mutex);
        m_Lines.clear();
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex m_Mutex;
    std::vector<std::pair<Log_Type, std::string>> m_Lines;
};
