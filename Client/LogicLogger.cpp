/*
 * Collects log lines from its callers in memory and has a separate thread write them to a file, so
 * logging does not wait for the disk. A line goes from m_LogQueue to m_HandedQueue when a flush is
 * requested, by line count or by Tick, and the log thread takes it from there; written strings
 * return to m_KeptLines for reuse. m_LogQueueLock guards these three lists and m_WriteLock the
 * stream, and the stream is written without holding the queue lock. Init starts the thread, and
 * Release stops it and closes the file.
 */
#include "Client/LogicLogger.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "Common/Foundation/DeferredStackTraces.h"
#include "Common/Foundation/TimeUtility.h"

namespace {
struct LocalNow {
    std::tm Tm{};
    int Millis = 0;
};

LocalNow GetLocalNow()
{
    using namespace std::chrono;
    // Both parts come from this one reading, so the seconds and the milliseconds belong together.
    // An epoch time of 1234567 ms gives 567 for Millis.
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    LocalNow result;
    localtime_r(&seconds, &result.Tm);
    result.Millis = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return result;
}

std::string FormatTm(const std::tm& tm, const char* pattern)
{
    char buffer[128];
    // strftime returns 0 when the text does not fit the buffer, which gives an empty string here.
    std::size_t n = std::strftime(buffer, sizeof buffer, pattern, &tm);
    return std::string(buffer, n);
}

// "HH-mm-ss-fff:" into buffer; its length.
std::size_t WriteTimePrefix(char (&buffer)[32])
{
    LocalNow now = GetLocalNow();
    const int n = std::snprintf(buffer, sizeof buffer, "%02d-%02d-%02d-%03d:", now.Tm.tm_hour, now.Tm.tm_min,
                                now.Tm.tm_sec, now.Millis);
    // snprintf returns the length the full text would have, so it is capped at the 31 characters
    // the buffer can hold, and an error counts as no prefix. 9:05:07 and 42 ms gives
    // "09-05-07-042:", 13 characters.
    return n > 0 ? std::min(std::size_t(n), sizeof buffer - 1) : 0;
}
}

LogicLogger::LogicLogger()
    : m_Clock([] { return TimeUtility::GetLocalMilliseconds(); })
{
    // Bound once and handed to the thread again at each flush request.
    m_FlushAction = MyAction<>::Bind(this, &LogicLogger::FlushToFile, "FlushToFile");
}

LogicLogger::~LogicLogger() { Release(); }

std::string LogicLogger::TimePrefix()
{
    char buffer[32];
    return std::string(buffer, WriteTimePrefix(buffer));
}

std::string LogicLogger::DateText() { return FormatTm(GetLocalNow().Tm, "%Y-%m-%d"); }

bool LogicLogger::Init(const std::string& logPath)
{
    // An existing thread means Init has already run; a second call just reports whether the file
    // is open.
    if (m_Thread)
        return m_IsOpen.load();
    // The date is read once, so a run that passes midnight stays in the same file. The file is
    // opened for appending, so several runs on one day share it.
    m_FilePath = StringFormat("{0}/Game_{1}.log", logPath, DateText());
    {
        std::lock_guard<std::mutex> guard(m_WriteLock);
        std::error_code ignored;
        // The error code keeps this from throwing; a folder that could not be made shows up as a
        // failed open below.
        std::filesystem::create_directories(logPath, ignored);
        m_LogStream.open(m_FilePath, std::ios::out | std::ios::app | std::ios::binary);
        m_IsOpen.store(m_LogStream.is_open());
    }
    if (!m_IsOpen.load())
        std::cerr << "LogicLogger: cannot open " << m_FilePath << "\n";
    KeepTextsAhead();
    m_Thread = std::make_unique<MyClientThread>();
    // Set before Start, so the quit hook is in place by the time the thread runs.
    m_Thread->OnQuitEvent = MyAction<>::Bind(this, &LogicLogger::OnThreadQuit, "OnThreadQuit");
    m_Thread->Start();
    LocalNow now = GetLocalNow();
    Log("======GameLog Start ({0}, {1})======", FormatTm(now.Tm, "%A, %B %-d, %Y"), FormatTm(now.Tm, "%-I:%M:%S %p"));
    return m_IsOpen.load();
}

void LogicLogger::AppendLine(std::string_view message)
{
    if (m_IsReleased.load(std::memory_order_relaxed))
        return;
    char prefix[32];
    const std::size_t prefixLength = WriteTimePrefix(prefix);
    std::size_t length;
    {
        std::lock_guard<std::mutex> guard(m_LogQueueLock);
        std::string line;
        if (!m_KeptLines.empty()) {
            line = std::move(m_KeptLines.back());
            m_KeptLines.pop_back();
        } else {
            // Made with the room a kept text has, so that keeping it once
            // written does not make it again.
            line.reserve(std::max(c_KeptLineRoom, prefixLength + message.size()));
        }
        // assign and append reuse the string's memory, so a line that fits the kept room needs no
        // allocation.
        line.assign(prefix, prefixLength).append(message);
        m_LogQueue.push_back(std::move(line));
        length = m_LogQueue.size();
    }
    // Runs after the queue lock is released, because RequestFlush takes the same non-recursive
    // mutex. The flag keeps other appending threads from asking again while one request is under
    // way, and the new flush time restarts Tick's interval.
    if (length >= c_FlushLineCount && !m_IsInRequestFlush.load()) {
        m_LastFlushTime.store(Now());
        RequestFlush();
    }
}

void LogicLogger::Tick()
{
    std::int64_t now = Now();
    // The interval must be exceeded, not just reached: if it were 1000 ms and the last flush at
    // 5000, 6000 would not flush and 6001 would.
    if (m_LastFlushTime.load() + c_FlushIntervalMs < now) {
        m_LastFlushTime.store(now);
        RequestFlush();
    }
}

void LogicLogger::RequestFlush()
{
    // Clears the flag on each way out, the early return and exceptions included; a flag left set
    // would stop AppendLine from requesting flushes.
    struct ClearFlag {
        std::atomic<bool>& Flag;
        ~ClearFlag() { Flag.store(false); }
    };
    m_IsInRequestFlush.store(true);
    ClearFlag clear{m_IsInRequestFlush};
    std::lock_guard<std::mutex> guard(m_LogQueueLock);
    // Before Init the lines simply stay in m_LogQueue until a request finds the thread.
    if (!m_Thread || m_IsReleased.load())
        return;
    // Queued before the lines move, so if this throws they are still in m_LogQueue. The log thread
    // cannot run ahead of the move, since FlushToFile needs the lock held here.
    m_Thread->QueueAction(m_FlushAction);
    // Lines go behind what an earlier request handed over and the log thread
    // has not taken yet, so the file keeps the order of appending.
    if (m_HandedQueue.empty()) {
        m_HandedQueue.swap(m_LogQueue);
    } else {
        // With a and b still waiting and c new, the list becomes a, b, c. The moved-from strings
        // left in m_LogQueue are then cleared. The flush action of the earlier request takes all
        // three, and the later one may find nothing.
        m_HandedQueue.insert(m_HandedQueue.end(), std::make_move_iterator(m_LogQueue.begin()),
                             std::make_move_iterator(m_LogQueue.end()));
        m_LogQueue.clear();
    }
}

void LogicLogger::RunOnLogThread(MyAction<> action)
{
    {
        std::lock_guard<std::mutex> guard(m_LogQueueLock);
        if (m_Thread && !m_IsReleased.load()) {
            m_Thread->QueueAction(std::move(action));
            return;
        }
    }
    // Without a running log thread the action runs on the caller's thread, outside the lock, so it
    // may itself log.
    action();
}

void LogicLogger::FlushToFile()
{
    std::vector<std::string> batch;
    {
        std::lock_guard<std::mutex> guard(m_LogQueueLock);
        batch.swap(m_HandedQueue);
    }
    // Written with the queue lock released, so other threads can keep appending during the disk
    // write.
    WriteLines(batch);
    std::lock_guard<std::mutex> guard(m_LogQueueLock);
    KeepWritten(batch);
}

void LogicLogger::KeepTextsAhead()
{
    std::lock_guard<std::mutex> guard(m_LogQueueLock);
    m_KeptLines.reserve(c_KeptLineCount);
    while (m_KeptLines.size() < c_KeptLineCount) {
        std::string text;
        text.reserve(c_KeptLineRoom);
        m_KeptLines.push_back(std::move(text));
    }
}

// The caller holds m_LogQueueLock, as m_KeptLines and m_HandedQueue are changed here.
void LogicLogger::KeepWritten(std::vector<std::string>& batch)
{
    if (m_KeptLines.capacity() == 0)
        m_KeptLines.reserve(c_KeptLineCount);
    for (std::string& line : batch) {
        if (m_KeptLines.size() >= c_KeptLineCount)
            break;
        // A text that grew past this limit is let go, so one very long line does not hold its
        // memory for good.
        if (line.capacity() > c_KeptLineBytes)
            continue;
        line.clear();
        line.reserve(c_KeptLineRoom);
        m_KeptLines.push_back(std::move(line));
    }
    // Frees the strings that were not kept, but leaves the vector its capacity, which the swap
    // below passes on.
    batch.clear();
    // The list goes back as the next hand-over's, unless one came meanwhile.
    if (m_HandedQueue.empty() && m_HandedQueue.capacity() < batch.capacity())
        m_HandedQueue.swap(batch);
}

std::size_t LogicLogger::KeptLineCount() const
{
    std::lock_guard<std::mutex> guard(m_LogQueueLock);
    return m_KeptLines.size();
}

void LogicLogger::OnThreadQuit()
{
    std::vector<std::string> batch;
    {
        std::lock_guard<std::mutex> guard(m_LogQueueLock);
        // Handed-over lines are older than the queued ones, so they go first to keep the file in
        // order.
        batch.swap(m_HandedQueue);
        batch.insert(batch.end(), std::make_move_iterator(m_LogQueue.begin()),
                     std::make_move_iterator(m_LogQueue.end()));
        m_LogQueue.clear();
    }
    WriteLines(batch);
}

void LogicLogger::WriteLines(const std::vector<std::string>& lines)
{
    std::lock_guard<std::mutex> guard(m_WriteLock);
    if (!m_LogStream.is_open())
        return;
    for (const std::string& line : lines) {
        // Stack traces held in a line are resolved here, at writing time, so the thread that
        // logged them does not pay for it.
        if (DeferredStackTraces::Holds(line)) {
            const std::string resolved = DeferredStackTraces::Resolve(line);
            m_LogStream.write(resolved.data(), std::streamsize(resolved.size()));
        } else {
            m_LogStream.write(line.data(), std::streamsize(line.size()));
        }
        m_LogStream.put('\n');
    }
    m_LogStream.flush();
    // A stream's error state stays set once a write fails, so this single check after the flush
    // covers the whole batch.
    if (!m_LogStream)
        throw IOException("LogicLogger: writing " + m_FilePath + " failed");
}

void LogicLogger::Release()
{
    // The exchange lets one caller through, so the destructor may follow an explicit Release.
    // Setting the flag before Stop also keeps new lines and flush requests away from a thread that
    // is ending.
    if (m_IsReleased.exchange(true))
        return;
    if (m_Thread) {
        // The quit hook writes what is left.
        m_Thread->Stop();
    }
    // Taken only after Stop, because the quit hook writes through WriteLines, which needs the same
    // lock and an open stream.
    std::lock_guard<std::mutex> guard(m_WriteLock);
    if (m_LogStream.is_open())
        m_LogStream.close();
    m_IsOpen.store(false);
}

std::size_t LogicLogger::PendingLineCount() const
{
    std::lock_guard<std::mutex> guard(m_LogQueueLock);
    // Lines the log thread has already taken but not yet written are not counted.
    return m_LogQueue.size() + m_HandedQueue.size();
}

// Replaces the clock that times the flushes; the time stamps in the lines still come from the
// system clock. An empty function brings back the default, since calling an empty std::function
// throws.
void LogicLogger::SetClock(std::function<std::int64_t()> clock)
{
    m_Clock =
        clock ? std::move(clock) : std::function<std::int64_t()>([] { return TimeUtility::GetLocalMilliseconds(); });
}

std::int64_t LogicLogger::Now() const { return m_Clock(); }
