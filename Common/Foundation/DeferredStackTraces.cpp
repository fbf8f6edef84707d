#include "Common/Foundation/DeferredStackTraces.h"

#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <utility>

#include <boost/stacktrace.hpp>

namespace {

// Told of each symbolisation, on the thread that did it (tests).
struct SymbolisingObserver {
    std::mutex m_Mutex;
    std::function<void()> m_Observer;

    static SymbolisingObserver& Instance()
    {
        static SymbolisingObserver s_Instance;
        return s_Instance;
    }
    std::function<void()> Load()
    {
        std::lock_guard lock(m_Mutex);
        return m_Observer;
    }
};

std::string Symbolise(const boost::stacktrace::stacktrace& trace)
{
    std::ostringstream out;
    std::size_t index = 0;
    for (const auto& frame : trace) {
        out << "  at #" << index++ << ' ' << frame << '\n';
    }
    std::string text = out.str();
    if (!text.empty())
        text.pop_back();
    if (std::function<void()> observer = SymbolisingObserver::Instance().Load())
        observer();
    return text;
}

// A placeholder is "\x1E" "stack:<number>" "\x1F": control characters that
// no log text holds.
constexpr char c_Open = '\x1E';
constexpr char c_Close = '\x1F';
constexpr std::string_view c_Tag = "stack:";

// The stacks the placeholders stand for, the oldest dropped first.
class HeldStacks {
public:
    static HeldStacks& Instance()
    {
        static HeldStacks s_Instance;
        return s_Instance;
    }

    std::string Hold(const boost::stacktrace::stacktrace& trace)
    {
        std::lock_guard lock(m_Mutex);
        const std::uint64_t number = m_Next++;
        m_Stacks.emplace(number, Held{trace, std::nullopt});
        m_Order.push_back(number);
        if (m_Order.size() > c_Capacity) {
            m_Stacks.erase(m_Order.front());
            m_Order.pop_front();
        }
        std::string placeholder(1, c_Open);
        placeholder.append(c_Tag).append(std::to_string(number)).push_back(c_Close);
        return placeholder;
    }

    // The frames of a held stack, symbolised here on first use; nothing for
    // a stack no longer held.
    std::optional<std::string> Text(std::uint64_t number)
    {
        boost::stacktrace::stacktrace trace;
        {
            std::lock_guard lock(m_Mutex);
            auto it = m_Stacks.find(number);
            if (it == m_Stacks.end())
                return std::nullopt;
            if (it->second.Text)
                return it->second.Text;
            trace = it->second.Trace;
        }
        // Symbolised outside the lock, so that other threads hold and resolve
        // meanwhile; two writers of one line may both symbolise it, once each.
        std::string text = Symbolise(trace);
        std::lock_guard lock(m_Mutex);
        if (auto it = m_Stacks.find(number); it != m_Stacks.end())
            it->second.Text = text;
        return text;
    }

private:
    struct Held {
        boost::stacktrace::stacktrace Trace;
        std::optional<std::string> Text;
    };
    static constexpr std::size_t c_Capacity = 4096;

    std::mutex m_Mutex;
    std::unordered_map<std::uint64_t, Held> m_Stacks;
    std::deque<std::uint64_t> m_Order;
    std::uint64_t m_Next = 1;
};

thread_local bool t_Defer = false;
std::atomic<bool> s_LogWriterResolves{false};

// The number of the placeholder that "inside" (the text between its two
// marks) names, if it is one.
std::optional<std::uint64_t> PlaceholderNumber(std::string_view inside)
{
    if (!inside.starts_with(c_Tag))
        return std::nullopt;
    inside.remove_prefix(c_Tag.size());
    std::uint64_t number = 0;
    auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), number);
    if (inside.empty() || error != std::errc() || end != inside.data() + inside.size())
        return std::nullopt;
    return number;
}

// The thread that resolves and writes the texts of WriteResolved, in the
// order they came.  Started with the first text that needs it; at exit it
// writes what is left, then ends.
class SymbolisingWriter {
public:
    static SymbolisingWriter& Instance()
    {
        static SymbolisingWriter s_Instance;
        return s_Instance;
    }

    // The held stacks outlive the writer, which resolves from them at exit.
    SymbolisingWriter() { HeldStacks::Instance(); }
    SymbolisingWriter(const SymbolisingWriter&) = delete;
    SymbolisingWriter& operator=(const SymbolisingWriter&) = delete;

    ~SymbolisingWriter()
    {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Wake.notify_all();
        if (m_Thread.joinable())
            m_Thread.join();
    }

    // Whether the text was queued; false when it is to be written at once.
    bool Queue(std::string& text, std::function<void(std::string)>& write)
    {
        std::lock_guard lock(m_Mutex);
        if (m_Stopping || (m_Pending == 0 && !DeferredStackTraces::Holds(text)))
            return false;
        if (!m_Thread.joinable())
            m_Thread = std::thread([this] { Run(); });
        m_Queue.emplace_back(std::move(text), std::move(write));
        ++m_Pending;
        m_Wake.notify_all();
        return true;
    }

    void Flush()
    {
        std::unique_lock lock(m_Mutex);
        m_Idle.wait(lock, [this] { return m_Pending == 0; });
    }

private:
    void Run()
    {
        std::unique_lock lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
            if (m_Queue.empty())
                return;
            auto [text, write] = std::move(m_Queue.front());
            m_Queue.pop_front();
            lock.unlock();
            try {
                write(DeferredStackTraces::Resolve(text));
            } catch (...) {
                // A writer that fails loses its line, not the thread.
            }
            lock.lock();
            if (--m_Pending == 0)
                m_Idle.notify_all();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<std::pair<std::string, std::function<void(std::string)>>> m_Queue;
    // Queued or being written.
    std::size_t m_Pending = 0;
    bool m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace

void DeferredStackTraces::WriteResolved(std::string text, std::function<void(std::string)> write)
{
    if (!write)
        return;
    if (!SymbolisingWriter::Instance().Queue(text, write))
        write(Holds(text) ? Resolve(text) : std::move(text));
}

void DeferredStackTraces::FlushWrites() { SymbolisingWriter::Instance().Flush(); }

void DeferredStackTraces::DeferOnThisThread(bool defer) { t_Defer = defer; }

bool DeferredStackTraces::IsDeferredOnThisThread() { return t_Defer; }

std::string DeferredStackTraces::TextOf(const boost::stacktrace::stacktrace& trace)
{
    return t_Defer ? HeldStacks::Instance().Hold(trace) : Symbolise(trace);
}

bool DeferredStackTraces::Holds(std::string_view text) { return text.find(c_Open) != std::string_view::npos; }

std::string DeferredStackTraces::Resolve(std::string_view text)
{
    std::string resolved;
    std::size_t done = 0;
    for (std::size_t open = text.find(c_Open); open != std::string_view::npos; open = text.find(c_Open, done)) {
        const std::size_t close = text.find(c_Close, open);
        std::optional<std::uint64_t> number;
        if (close != std::string_view::npos)
            number = PlaceholderNumber(text.substr(open + 1, close - open - 1));
        if (!number) {
            // A mark that opens no placeholder is kept as it came.
            resolved.append(text.substr(done, open + 1 - done));
            done = open + 1;
            continue;
        }
        resolved.append(text.substr(done, open - done));
        std::optional<std::string> frames = HeldStacks::Instance().Text(*number);
        resolved += frames ? *frames : std::string("  (stack trace no longer held)");
        done = close + 1;
    }
    resolved.append(text.substr(done));
    return resolved;
}

void DeferredStackTraces::SetLogWriterResolves(bool resolves) { s_LogWriterResolves.store(resolves); }

bool DeferredStackTraces::LogWriterResolves() { return s_LogWriterResolves.load(); }

void DeferredStackTraces::SetSymbolisingObserver(std::function<void()> observer)
{
    SymbolisingObserver& holder = SymbolisingObserver::Instance();
    std::lock_guard lock(holder.m_Mutex);
    holder.m_Observer = std::move(observer);
}
