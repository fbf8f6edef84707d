#pragma once
// The ratio of two sides' wall times, measured in turns: a batch of one
// side, then a batch of the other, several times over, and the median of
// the per-turn ratios.  A busy machine then weighs on both sides alike,
// which two rows run a minute apart cannot promise.  Each batch starts
// with an untimed call, so that neither side pays for the caches the other
// left cold.  A brief run (BenchSupport::Brief) takes one short turn.

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/Support/BenchMain.h"

namespace TimeRatio {

// Seconds of one call of f.
template <class F>
double Seconds(F&& f)
{
    const auto begin = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Repetitions of f that take at least minBatch seconds, from a warm call.
template <class F>
int RepeatFor(F&& f, double minBatch)
{
    f();
    const double once = Seconds(f);
    return once >= minBatch ? 1 : int(minBatch / std::max(once, 1e-9)) + 1;
}

// Median over `turns` turns of the time of one call of side over that of
// one call of reference; each batch repeats its call until it has run at
// least minBatch seconds.
template <class Side, class Reference>
double Median(Side&& side, Reference&& reference, int turns = 7, double minBatch = 0.05)
{
    if (BenchSupport::Brief()) {
        turns = 1;
        minBatch = 0.0;
    }
    const int sideRepeat = RepeatFor(side, minBatch);
    const int referenceRepeat = RepeatFor(reference, minBatch);
    std::vector<double> ratios;
    for (int turn = 0; turn < turns; ++turn) {
        side();
        const double a = Seconds([&] {
            for (int i = 0; i < sideRepeat; ++i)
                side();
        });
        reference();
        const double b = Seconds([&] {
            for (int i = 0; i < referenceRepeat; ++i)
                reference();
        });
        ratios.push_back((a / sideRepeat) / (b / referenceRepeat));
    }
    std::nth_element(ratios.begin(), ratios.begin() + turns / 2, ratios.end());
    return ratios[std::size_t(turns / 2)];
}

// The same turns for sides that time only a part of their work: each call
// runs one batch of its side, with whatever untimed lead-in it needs, and
// returns the mean seconds of the side's timed part in that batch.
template <class SideBatch, class ReferenceBatch>
double MedianOfBatches(SideBatch&& side, ReferenceBatch&& reference, int turns = 7)
{
    if (BenchSupport::Brief())
        turns = 1;
    std::vector<double> ratios;
    for (int turn = 0; turn < turns; ++turn) {
        const double a = side();
        ratios.push_back(a / reference());
    }
    std::nth_element(ratios.begin(), ratios.begin() + turns / 2, ratios.end());
    return ratios[std::size_t(turns / 2)];
}

}
