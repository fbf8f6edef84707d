#include "frontend/ConsoleLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const ConsoleLines& lines) { return {lines.begin(), lines.end()}; }

// Lines are read oldest first whatever slot of the ring the oldest is in;
// a full console drops its oldest line for each new one, and a line built
// in an older, longer line's text reads as its own.
TEST(ConsoleLinesTest, KeepsTheNewestLinesOldestFirstAsTheRingTurns)
{
    struct Case {
        std::size_t capacity;
        std::vector<std::string> pushed;
        std::vector<std::string> kept;
    };
    const std::string longer(300, 'x');
    const Case cases[] = {
        {3, {}, {}},
        {3, {"a", "b"}, {"a", "b"}},
        {3, {"a", "b", "c"}, {"a", "b", "c"}},
        {3, {"a", "b", "c", "d"}, {"b", "c", "d"}},
        {3, {"a", "b", "c", "d", "e", "f", "g"}, {"e", "f", "g"}},
        {3, {longer, "b", "c", "d"}, {"b", "c", "d"}},
        {3, {longer, "b", "c", "short", longer}, {"c", "short", longer}},
        {1, {"a", "b"}, {"b"}},
        {0, {"a"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.capacity << " lines, " << c.pushed.size() << " pushed");
        ConsoleLines lines(c.capacity);
        for (const std::string& text : c.pushed)
            lines.Push(text);
        EXPECT_EQ(Lines(lines), c.kept);
        ASSERT_EQ(lines.size(), c.kept.size());
        if (!c.kept.empty()) {
            EXPECT_EQ(lines.front(), c.kept.front());
            EXPECT_EQ(lines.back(), c.kept.back());
        }
    }
}

}  // namespace
