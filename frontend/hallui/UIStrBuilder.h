#pragma once
// The time, number and money texts of the hall windows and the mecha battle
// HUD, made without building new strings in the common cases: the HUD asks
// for them every frame.
//
//   GetTimeStr_MMSS   MM:SS in one shared text; only the digits that change
//                     are rewritten (the minutes only when they differ).
//   GetNumStr         decimal text; 0 to 10 fixed, other numbers kept for
//                     the c_CacheSize (4,096) most recently asked numbers;
//                     beyond that bound a number is formatted afresh.
//   GetMoneyStr       "-" and the short money text for a negative amount,
//                     else the short money text; kept like GetNumStr.
//
// The texts handed back are references: the time text is rewritten by the
// next call, and a cached text stays valid while its number is among the
// 4,096 most recent ones.  A caller that keeps a text copies it.  Texts
// already made allocate nothing.  Main thread only (no locks).

#include <cstddef>
#include <cstdint>
#include <string>

class UIStrBuilder {
public:
    // How many numbers (and, apart, money amounts) keep their texts.  A
    // bound, because a cache of every number ever shown grows for as long
    // as the game runs (the battle HUD's ever-changing scores and money).
    static constexpr std::size_t c_CacheSize = 4096;

    // Minutes and seconds of iTime seconds, two digits each: the minutes are
    // iTime / 60 below 6,000 seconds and 99 from there on.  A negative time
    // shows 00:00.  The text is rewritten by the next call.
    static const std::string& GetTimeStr_MMSS(int iTime);
    // The decimal text of num.
    static const std::string& GetNumStr(int num);
    // The short money text; for a negative amount "-" and the text of its
    // magnitude.
    static const std::string& GetMoneyStr(int money);
    // Below 1,000 the plain number; up to 999,999 "{0:F1}K" of (money / 100)
    // × 0.1, to 999,999,999 "{0:F1}M" of (money / 100,000) × 0.1, beyond
    // "{0:F1}B" of (money / 100,000,000) × 0.1: cut to one decimal, never
    // rounded up (1,250,000 gives 1.2M).  The product is a float.
    static std::string GetRealMoneyStr(std::int64_t money);

    // Empties the caches and puts the time text back to "00:00" (tests).
    static void Reset();
};
