#pragma once
// The platform's debug diagnostic channel: lines meant for a developer
// watching a debug build, apart from the game's own log. By default they go
// to stderr in debug builds and nowhere in release builds; tests install a
// sink to read them.

#include <string>
#include <string_view>

#include "Common/Foundation/Delegate.h"

class DebugOutput {
public:
    using Sink = MyAction<std::string>;

    static void WriteLine(std::string_view text);
    // A failed debug assertion: the message is written with an "Assert:" mark.
    static void Assert(bool condition, std::string_view message);

    // Replaces the sink; an empty sink restores the default.
    static void SetSink(Sink sink);
};
