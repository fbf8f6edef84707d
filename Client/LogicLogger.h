#pragma once
// The logic log: the client's own daily text log, "<logPath>/Game_yyyy-MM-dd.log".
// Any thread appends lines (time-stamped "HH-mm-ss-fff:") to an in-memory
// queue; the log thread writes them out in batches, when 4,096 lines have
// gathered or when the logic tick finds 10 s passed since the last request.
//
// Producers only touch memory: a flush request moves the collected lines to
// the hand-over queue under the lock, and the log thread takes that queue
// under the lock and writes it with the lock released.  Lines reach the file
// in the order they were appended, whichever thread appended them.
//
// Once written, the lines' texts and the batch's list go back to the logger
// emptied, and new lines are built in them.  The logger starts with as many
// emptied texts as it keeps (two batches' worth, as many as can be out at
// once while the log thread keeps up): a burst of lines larger than any
// before (a trace of every character, on top of the lines gathered since the
// last flush) is built in them too, so the logger appends without
// allocating from its start, not only after its bursts have grown the store.

#include <atomic>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/Format.h"
#include "Common/Foundation/MyClientThread.h"

class LogicLogger {
public:
    static constexpr std::size_t c_FlushLineCount = 4096;
    static constexpr std::int64_t c_FlushIntervalMs = 10000;

    LogicLogger();
    ~LogicLogger();
    LogicLogger(const LogicLogger&) = delete;
    LogicLogger& operator=(const LogicLogger&) = delete;

    // Opens (appends to) the day's file, starts the log thread and logs the
    // start banner.  False, with the reason on stderr, when the file cannot be
    // opened; lines are then still collected and dropped at flush.
    bool Init(const std::string& logPath);

    template <class... Args>
    void Log(std::string_view format, const Args&... args)
    {
        AppendLine(StringFormat(format, args...));
    }
    void Log(std::string_view format, const ObjectArray& args) { AppendLine(StringFormat(format, args)); }
    // The text as the line, as Log("{0}", text) writes it.
    void LogText(std::string_view text) { AppendLine(text); }

    // Emptied texts kept for new lines: at most this many, each of at most
    // this many bytes (a longer one is let go once written).
    static constexpr std::size_t c_KeptLineCount = 2 * c_FlushLineCount;
    static constexpr std::size_t c_KeptLineBytes = 1024;
    // A kept text has room for a line of this many bytes at least, so that
    // a usual line does not grow the shorter one's text it is built in.
    static constexpr std::size_t c_KeptLineRoom = 256;
    // Emptied texts kept now (tests).
    std::size_t KeptLineCount() const;

    // The logic thread's ten-second flush check.
    void Tick();
    // Hands the collected lines to the log thread.
    void RequestFlush();
    // Runs the action on the log thread (on the caller's before Init or
    // after Release), for work no game thread should wait for.
    void RunOnLogThread(MyAction<> action);
    // Stops the log thread (which writes what is left) and closes the file.
    // Lines logged afterwards are dropped.
    void Release();

    bool IsOpen() const { return m_IsOpen.load(); }
    const std::string& FilePath() const { return m_FilePath; }
    // Lines waiting in memory (collected plus handed over).
    std::size_t PendingLineCount() const;

    // Milliseconds of the clock the flush timing reads; the client clock
    // (TimeUtility::GetLocalMilliseconds) unless replaced (tests).
    void SetClock(std::function<std::int64_t()> clock);

    // "HH-mm-ss-fff:" of the local time now.
    static std::string TimePrefix();
    // The file name's date, "yyyy-MM-dd", of the local date now.
    static std::string DateText();

private:
    void AppendLine(std::string_view message);
    void FlushToFile();
    // Fills the store of emptied texts up to c_KeptLineCount.
    void KeepTextsAhead();
    // Under m_LogQueueLock: the written batch's texts and list come back.
    void KeepWritten(std::vector<std::string>& batch);
    void OnThreadQuit();
    void WriteLines(const std::vector<std::string>& lines);
    std::int64_t Now() const;

    mutable std::mutex m_LogQueueLock;
    std::vector<std::string> m_LogQueue;     // collects new lines
    std::vector<std::string> m_HandedQueue;  // handed to the log thread
    std::vector<std::string> m_KeptLines;    // written, emptied, for new lines
    std::atomic<std::int64_t> m_LastFlushTime{0};
    std::atomic<bool> m_IsInRequestFlush{false};
    std::atomic<bool> m_IsOpen{false};
    std::atomic<bool> m_IsReleased{false};
    std::function<std::int64_t()> m_Clock;

    std::mutex m_WriteLock;  // the file writer: log thread, and Release after it
    std::ofstream m_LogStream;
    std::string m_FilePath;
    std::unique_ptr<MyClientThread> m_Thread;
    MyAction<> m_FlushAction;
};
