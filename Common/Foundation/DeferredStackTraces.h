#pragma once
// Symbolising a stack (names, files and lines for its addresses) is slow,
// and the first time on each thread very slow: the debug information is
// read.  A game thread that defers gets, from ExceptionStackTrace and
// CurrentStackTrace, a short placeholder that holds the captured addresses;
// whoever writes the text out (the log writer, on its own thread) calls
// Resolve, which puts the symbolised frames in its place.  Every writer of
// text that may hold one resolves it, so a line reads as it always did.

#include <functional>
#include <string>
#include <string_view>

#include <boost/stacktrace/stacktrace.hpp>

class DeferredStackTraces {
public:
    // Whether the calling thread defers; off on every thread until set.
    static void DeferOnThisThread(bool defer);
    static bool IsDeferredOnThisThread();

    // The text of a stack for the calling thread: its frames, one per line,
    // or on a thread that defers a placeholder for them.
    static std::string TextOf(const boost::stacktrace::stacktrace& trace);

    // Whether the text holds a placeholder.
    static bool Holds(std::string_view text);
    // The text with each placeholder replaced by its frames, symbolised on
    // the calling thread once and kept for the next writer of the same line.
    // The last 4,096 stacks are held; an older placeholder becomes a line
    // saying that its stack is gone.
    static std::string Resolve(std::string_view text);

    // Hands the text to a writer with its placeholders resolved.  A text
    // without one is written at once on the calling thread; one that holds
    // one is resolved and written on the symbolising thread, so the caller
    // never waits for the debug information.  Texts written through here
    // keep their order: while one is waiting, later ones wait behind it.
    // The writer must be safe to call from another thread.
    static void WriteResolved(std::string text, std::function<void(std::string)> write);
    // Waits until every text handed to WriteResolved has been written.
    static void FlushWrites();

    // Whether the LogSystem hook's writer resolves the lines it is handed.
    // Until it says so (LogSystem::SetOnOutput clears it), LogSystem resolves
    // a line before the hook sees it, on the thread that logs.
    static void SetLogWriterResolves(bool resolves);
    static bool LogWriterResolves();

    // Called on the thread that symbolises, after each stack it symbolises
    // (tests).
    static void SetSymbolisingObserver(std::function<void()> observer);
};
