/*
 * Turns bytes into hex text, reads and sets single bits, converts angles, logs the call stack and
 * draws random numbers. The shorter hex overloads funnel into the one taking a start and a count,
 * which makes the final range check. Both bit functions share one bounds check that throws before
 * the array is touched. Random draws go through a generator owned by the calling thread, so they
 * need no lock.
 */
#include "Common/Foundation/Helper.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <numbers>
#include <thread>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"

std::string Helper::BinToHex(std::span<const std::uint8_t> bytes)
{
    return BinToHex(bytes, 0, static_cast<int>(bytes.size()));
}

std::string Helper::BinToHex(std::span<const std::uint8_t> bytes, int start)
{
    // The subtraction is done in 64 bits so that an extreme start cannot overflow. With 10 bytes,
    // start 12 gives -2 and the empty text; start -2 gives 12 and is turned down by the callee's
    // start check.
    const std::int64_t count = static_cast<std::int64_t>(bytes.size()) - start;
    if (count < 1 || count > INT32_MAX)
        return {};
    return BinToHex(bytes, start, static_cast<int>(count));
}

std::string Helper::BinToHex(std::span<const std::uint8_t> bytes, int start, int count)
{
    if (start < 0 || count < 1 || static_cast<std::int64_t>(start) + count > static_cast<std::int64_t>(bytes.size()))
        return {};
    static constexpr char c_Digits[] = "0123456789ABCDEF";
    std::string text;
    // Three characters per byte: two digits and one separator, which the last byte gets too, so
    // 0xAF alone becomes "AF ".
    text.reserve(static_cast<std::size_t>(count) * 3);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t value = bytes[static_cast<std::size_t>(start) + static_cast<std::size_t>(i)];
        text.push_back(c_Digits[value >> 4]);
        text.push_back(c_Digits[value & 0x0F]);
        text.push_back((i + 1) % 16 == 0 ? '\n' : ' ');
    }
    return text;
}

std::string Helper::CappedHexDump(std::span<const std::uint8_t> bytes)
{
    const std::size_t shown = std::min(bytes.size(), c_LoggedHexBytes);
    std::string text = BinToHex(bytes.first(shown));
    // The 256 bytes shown end exactly on a line break, so for 300 bytes the note "... 44 more
    // bytes" stands on its own line.
    if (shown < bytes.size())
        text += "... " + std::to_string(bytes.size() - shown) + " more bytes";
    return text;
}

namespace {
std::size_t CheckedByteIndex(std::size_t size, int bit)
{
    // The sign is tested first because division rounds toward zero: -3 / 8 is 0 and would pass for
    // byte 0. Bit 17 needs at least 3 bytes, as it lies in byte 2.
    if (bit < 0 || static_cast<std::size_t>(bit / 8) >= size)
        throw ArgumentException("Bit " + std::to_string(bit) + " is outside an array of " + std::to_string(size) +
                                " bytes.");
    return static_cast<std::size_t>(bit / 8);
}
}

bool Helper::GetBitValueFromBytes(std::span<const std::uint8_t> bytes, int bit)
{
    const std::size_t index = CheckedByteIndex(bytes.size(), bit);
    return (bytes[index] >> (bit % 8)) & 1u;
}

void Helper::SetBitValueForBytes(std::span<std::uint8_t> bytes, int bit)
{
    const std::size_t index = CheckedByteIndex(bytes.size(), bit);
    // OR leaves the other seven bits as they were; bit 10 sets mask 0x04 in byte 1.
    bytes[index] = static_cast<std::uint8_t>(bytes[index] | (1u << (bit % 8)));
}

float Helper::DegreeToRadian(float degrees)
{
    return static_cast<float>(static_cast<double>(degrees) * std::numbers::pi / 180.0);
}

void Helper::LogCallStack(bool useErrorLog)
{
    const std::string stack = CurrentStackTrace(1);
    if (useErrorLog)
        LogSystem::Error("LogCallStack:\n{0}\n", stack);
    else
        LogSystem::Info("LogCallStack:\n{0}\n", stack);
}

Helper::Random::Random()
{
    // The clock alone would give threads started in the same tick the same
    // sequence; the thread's id keeps them apart.
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const auto thread = static_cast<std::uint64_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                       static_cast<std::uint32_t>(thread), static_cast<std::uint32_t>(thread >> 32)};
    m_Generator.seed(seed);
}

Helper::Random& Helper::Random::Instance()
{
    thread_local Random s_Instance;
    return s_Instance;
}

int Helper::Random::Next(int max)
{
    if (max < 0)
        throw ArgumentException("Random.Next: max " + std::to_string(max) + " is negative.");
    return Next(0, max);
}

int Helper::Random::Next(int min, int max)
{
    if (min > max)
        throw ArgumentException("Random.Next: min " + std::to_string(min) + " is greater than max " +
                                std::to_string(max) + ".");
    // An empty range has to be handled here, since the distribution needs its lower bound not to
    // exceed the upper, which would be max - 1. This path uses up no random number.
    if (min == max)
        return min;
    // 64-bit bounds: max - 1 and the span of [INT_MIN, INT_MAX) cannot overflow.
    std::uniform_int_distribution<std::int64_t> distribution(min, static_cast<std::int64_t>(max) - 1);
    return static_cast<int>(distribution(Instance().m_Generator));
}

// Next and NextFloat draw from this same generator, so a replay matches only if the calls come in
// the same order.
void Helper::Random::Seed(std::uint32_t seed) { Instance().m_Generator.seed(seed); }

float Helper::Random::NextFloat()
{
    // 24 random bits scaled by 2^-24: every value is exact and below 1, which
    // std::generate_canonical<float> does not guarantee.
    return static_cast<float>(Instance().m_Generator() >> 8) * (1.0f / 16777216.0f);
}
