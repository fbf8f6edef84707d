/*
 * Formats times, counts and money into texts that are kept and handed out again. The time text is
 * one shared buffer patched in place, while numbers and money amounts go through two caches that
 * call a formatter only for a value they do not hold. Both money functions share AppendShortMoney
 * for the large amounts. All this state lives in function statics, which Reset puts back.
 */
#include "frontend/hallui/UIStrBuilder.h"

#include <array>
#include <charconv>

#include "Common/Foundation/Format.h"
#include "frontend/hallui/RecentTextCache.h"

namespace {

// lastMin must always match the first two characters of Builder, since the minutes are rewritten
// only when they differ from it.
struct TimeText {
    std::string Builder = "00:00";
    int lastMin = 0;
};

TimeText& MMSS()
{
    static TimeText s_Time;
    return s_Time;
}

const std::array<std::string, 11>& CachedNum()
{
    static const std::array<std::string, 11> s_ChachedNum = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return s_ChachedNum;
}

RecentTextCache<UIStrBuilder::c_CacheSize>& NumCache()
{
    static RecentTextCache<UIStrBuilder::c_CacheSize> s_Cache;
    return s_Cache;
}

// Kept apart from the number cache because one key has two texts: 1500 is "1500" there and "1.5K"
// here.
RecentTextCache<UIStrBuilder::c_CacheSize>& MoneyCache()
{
    static RecentTextCache<UIStrBuilder::c_CacheSize> s_Cache;
    return s_Cache;
}

void AppendDecimal(std::string& out, std::int64_t value)
{
    // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
    // of room.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// The value must lie in 0 to 99; anything else would give characters that are not digits.
void WriteTwoDigits(std::string& text, std::size_t at, int value)
{
    text[at] = char('0' + value / 10);
    text[at + 1] = char('0' + value % 10);
}

// The short text of a magnitude of 1,000 and more.
void AppendShortMoney(std::string& out, std::int64_t money)
{
    // Each divisor is a tenth of its unit, so the quotient counts tenths: 12,345 / 100 is 123,
    // shown as 12.3K.
    std::int64_t divisor = 100;
    const char* format = "{0:F1}K";
    if (money >= 1'000'000'000) {
        divisor = 100'000'000;
        format = "{0:F1}B";
    } else if (money >= 1'000'000) {
        divisor = 100'000;
        format = "{0:F1}M";
    }
    // Whole division first: the tenths are cut, never rounded up.
    const std::int64_t tenths = money / divisor;
    const float value = static_cast<float>(tenths) * 0.1f;
    out += StringFormat(format, value);
}

}

const std::string& UIStrBuilder::GetTimeStr_MMSS(int iTime)
{
    TimeText& time = MMSS();
    if (iTime < 0)
        iTime = 0;
    // Only the minutes stop at 99 while the seconds run on, so 6,005 seconds show 99:05.
    const int minutes = iTime < 6000 ? iTime / 60 : 99;
    if (minutes != time.lastMin) {
        WriteTwoDigits(time.Builder, 0, minutes);
        time.lastMin = minutes;
    }
    WriteTwoDigits(time.Builder, 3, iTime % 60);
    return time.Builder;
}

const std::string& UIStrBuilder::GetNumStr(int num)
{
    if (num >= 0 && num <= 10)
        return CachedNum()[std::size_t(num)];
    return NumCache().Get(num, [num](std::string& out) { AppendDecimal(out, num); });
}

const std::string& UIStrBuilder::GetMoneyStr(int money)
{
    if (money >= 0 && money < 1000)
        return GetNumStr(money);
    return MoneyCache().Get(money, [money](std::string& out) {
        // Widened before the sign is turned, because the lowest int has no positive counterpart in
        // 32 bits.
        const std::int64_t amount = money;
        if (amount < 0)
            out.push_back('-');
        const std::int64_t magnitude = amount < 0 ? -amount : amount;
        if (magnitude < 1000)
            AppendDecimal(out, magnitude);
        else
            AppendShortMoney(out, magnitude);
    });
}

std::string UIStrBuilder::GetRealMoneyStr(std::int64_t money)
{
    std::string out;
    // Negative amounts of any size take this branch, so -5,000 stays "-5000" here while
    // GetMoneyStr gives "-5.0K".
    if (money < 1000)
        AppendDecimal(out, money);
    else
        AppendShortMoney(out, money);
    return out;
}

void UIStrBuilder::Reset()
{
    MMSS() = TimeText{};
    NumCache().Clear();
    MoneyCache().Clear();
}
