// The sensitive-word check of a 200-character name-like text against a list
// of 10,000 words, against the obvious approach without the grouped table:
// one search of the normalised text for every word.  One text is clean, the
// other holds a listed word near its end.  The filter's rows print their
// ratio to the reference (vs_reference: the filter's time over the
// reference's), measured in the same run in alternating batches.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/Utf8.h"
#include "Common/Foundation/WordFilter.h"
#include "bench/Support/TimeRatio.h"

namespace {

constexpr int c_WordCount = 10000;
constexpr std::size_t c_TextLength = 200;

char16_t RandomIdeograph(std::mt19937& random)
{
    return static_cast<char16_t>(std::uniform_int_distribution<int>(0x4E00, 0x9FA5)(random));
}

char16_t RandomLetter(std::mt19937& random)
{
    return static_cast<char16_t>(u'a' + std::uniform_int_distribution<int>(0, 25)(random));
}

char16_t RandomDigit(std::mt19937& random)
{
    return static_cast<char16_t>(u'0' + std::uniform_int_distribution<int>(0, 9)(random));
}

// Mostly short ideograph words, then Latin words and words with digits.
std::vector<std::u16string> MakeWords()
{
    std::mt19937 random(20240601);
    std::vector<std::u16string> words;
    words.reserve(c_WordCount);
    for (int i = 0; i < c_WordCount; ++i) {
        std::u16string word;
        const int kind = i % 10;
        if (kind < 6) {
            const int length = std::uniform_int_distribution<int>(2, 4)(random);
            for (int k = 0; k < length; ++k)
                word.push_back(RandomIdeograph(random));
        } else if (kind < 9) {
            const int length = std::uniform_int_distribution<int>(5, 8)(random);
            for (int k = 0; k < length; ++k)
                word.push_back(RandomLetter(random));
        } else {
            for (int k = 0; k < 3; ++k)
                word.push_back(RandomLetter(random));
            for (int k = 0; k < 3; ++k)
                word.push_back(RandomDigit(random));
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::u16string MakeText(unsigned seed)
{
    static constexpr char16_t c_Separators[] = u" .-_!~\uFF01\u3001";
    std::mt19937 random(seed);
    std::u16string text;
    while (text.size() < c_TextLength) {
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        if (kind < 4)
            text.push_back(RandomIdeograph(random));
        else if (kind < 7)
            text.push_back(std::uniform_int_distribution<int>(0, 1)(random)
                               ? RandomLetter(random)
                               : static_cast<char16_t>(RandomLetter(random) - 32));
        else if (kind < 8)
            text.push_back(RandomDigit(random));
        else
            text.push_back(
                c_Separators[std::uniform_int_distribution<std::size_t>(0, std::size(c_Separators) - 2)(random)]);
    }
    return text;
}

bool ReferenceCheck(const std::vector<std::u16string>& words, const std::string& input)
{
    const std::u16string text = WordFilter::ToDBC(std::u16string_view(Utf8::ToUtf16(input)));
    const std::u16string_view view(text);
    for (const std::u16string& word : words)
        if (view.find(word) != std::u16string_view::npos)
            return true;
    return false;
}

struct Fixture {
    std::vector<std::u16string> words = MakeWords();
    WordFilter filter;
    std::string cleanText;
    std::string dirtyText;

    Fixture()
    {
        std::string list;
        for (const std::u16string& word : words)
            list += Utf8::FromUtf16(word) + "\n";
        filter.LoadFromText(list);
        // A clean text for both ways of checking.
        for (unsigned seed = 1;; ++seed) {
            cleanText = Utf8::FromUtf16(MakeText(seed));
            if (!filter.Check(cleanText) && !ReferenceCheck(words, cleanText))
                break;
        }
        std::u16string dirty = Utf8::ToUtf16(cleanText);
        // From the middle of the list, so that the reference's early exit
        // saves it an average share of its searches.
        const std::u16string& word = words[c_WordCount / 2];
        dirty.replace(c_TextLength - 8, word.size(), word);
        dirtyText = Utf8::FromUtf16(dirty);
    }
};

Fixture& Shared()
{
    static Fixture s_Fixture;
    return s_Fixture;
}

void Run(benchmark::State& state, bool own, bool dirty)
{
    Fixture& fixture = Shared();
    const std::string& text = dirty ? fixture.dirtyText : fixture.cleanText;
    const bool expected = dirty;
    const bool result = own ? fixture.filter.Check(text) : ReferenceCheck(fixture.words, text);
    if (result != expected) {
        state.SkipWithError("unexpected check result");
        return;
    }
    for (auto _ : state) {
        bool found = own ? fixture.filter.Check(text) : ReferenceCheck(fixture.words, text);
        benchmark::DoNotOptimize(found);
    }
    if (own)
        state.counters["vs_reference"] =
            TimeRatio::Median([&] { benchmark::DoNotOptimize(fixture.filter.Check(text)); },
                              [&] { benchmark::DoNotOptimize(ReferenceCheck(fixture.words, text)); });
}

void BM_WordFilter_Check_Clean(benchmark::State& state) { Run(state, true, false); }
void BM_Reference_Find_Clean(benchmark::State& state) { Run(state, false, false); }
void BM_WordFilter_Check_MatchNearEnd(benchmark::State& state) { Run(state, true, true); }
void BM_Reference_Find_MatchNearEnd(benchmark::State& state) { Run(state, false, true); }

BENCHMARK(BM_WordFilter_Check_Clean);
BENCHMARK(BM_Reference_Find_Clean);
BENCHMARK(BM_WordFilter_Check_MatchNearEnd);
BENCHMARK(BM_Reference_Find_MatchNearEnd);

}
