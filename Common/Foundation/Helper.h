#pragma once
// Small shared helpers: hex dumps, bit access in byte arrays, angles, call
// stack logging and the per-thread random generator.

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

class Helper {
public:
    // Two upper-case hex digits per byte, a blank after each byte and a line
    // break instead after every 16th, so 16 bytes make one line.
    static std::string BinToHex(std::span<const std::uint8_t> bytes);
    static std::string BinToHex(std::span<const std::uint8_t> bytes, int start);
    // The empty text when start is negative, count is below 1 or the range
    // runs past the end.
    static std::string BinToHex(std::span<const std::uint8_t> bytes, int start, int count);
    // The hex dump a log line may carry: the first c_LoggedHexBytes bytes as
    // BinToHex writes them, then, when there were more, how many were left out.
    static constexpr std::size_t c_LoggedHexBytes = 256;
    static std::string CappedHexDump(std::span<const std::uint8_t> bytes);

    // Bit number bit: byte bit / 8, bit bit % 8 from the least significant.
    // A bit outside the array raises ArgumentException.
    static bool GetBitValueFromBytes(std::span<const std::uint8_t> bytes, int bit);
    // Sets that bit to 1; there is deliberately no clearing counterpart.
    static void SetBitValueForBytes(std::span<std::uint8_t> bytes, int bit);

    static bool StringIsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    static bool StringIsNullOrEmpty(std::string_view text) { return text.empty(); }

    // Computed in double precision, then narrowed.
    static float DegreeToRadian(float degrees);

    // Logs "LogCallStack:\n<stack>\n" at level Error, or Info when
    // useErrorLog is false.
    static void LogCallStack(bool useErrorLog = true);

    // One generator per thread, made on the thread's first use.
    class Random {
    public:
        // The calling thread's generator.
        static Random& Instance();

        // In [0, max); 0 for max 0; a negative max raises ArgumentException.
        static int Next(int max);
        // In [min, max); min for min == max; min > max raises ArgumentException.
        static int Next(int min, int max);
        // In [0, 1).
        static float NextFloat();
        // Restarts the calling thread's generator from a fixed seed, so that
        // a test can replay a sequence of draws.
        static void Seed(std::uint32_t seed);

        Random(const Random&) = delete;
        Random& operator=(const Random&) = delete;

    private:
        Random();
        std::mt19937 m_Generator;
    };
};
