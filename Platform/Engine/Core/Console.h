#pragma once
// The engine's console: log, warning and error lines.  Lines are kept (up to
// a bound, oldest dropped first) so that tests and an on-screen console can
// read them back, and are echoed to stderr when asked.  Any thread may write.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ConsoleLevel : std::uint8_t { Log, Warning, Error };

struct ConsoleLine {
    ConsoleLevel Level = ConsoleLevel::Log;
    std::string Text;
    // Frame in which the line was written (0 before the first frame).
    int Frame = 0;
};

class Console {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(ConsoleLevel level, std::string_view text);

    // A copy of the kept lines, oldest first.
    static std::vector<ConsoleLine> Lines();
    // Kept lines of exactly that level, or containing a fragment.
    static std::vector<std::string> Texts(ConsoleLevel level);
    static bool Contains(std::string_view fragment);
    static bool Contains(ConsoleLevel level, std::string_view fragment);
    static std::size_t ErrorCount();
    static void Clear();

    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();
    // How many lines are kept; 0 keeps none (the default is 10,000).
    static void SetMaxKeptLines(std::size_t count);
};

}
