/*
 * Counts the UTF-16 units that UTF-8 texts need, including texts that are not valid UTF-8. The
 * table of cases feeds one parameterised test, which compares the count with a fixed number and
 * then with the size of the real conversion, so the two functions cannot drift apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Foundation/Utf8.h"

namespace {

struct LengthCase {
    const char* Name;
    std::string Text;
    std::size_t Units;
};

// Lets gtest print a failing parameter by its case name and not as raw bytes.
std::ostream& operator<<(std::ostream& os, const LengthCase& c) { return os << c.Name; }

class Utf16Length : public ::testing::TestWithParam<LengthCase> { };

TEST_P(Utf16Length, CountsUnitsAndEachIllFormedSequenceAsOne)
{
    EXPECT_EQ(Utf8::Utf16Length(GetParam().Text), GetParam().Units);
    EXPECT_EQ(Utf8::Utf16Length(GetParam().Text), Utf8::ToUtf16(GetParam().Text).size());
}

// OutsideTheBmp needs a surrogate pair plus one unit for the exclamation mark, so 3. CutAtTheEnd
// is x plus one unit for the whole cut sequence of three bytes, so 2, while FF and FE can start no
// sequence and count one each. The LoneLead literal is split because a hex escape would otherwise
// take the following b as another digit.
INSTANTIATE_TEST_SUITE_P(Utf8, Utf16Length,
                         ::testing::Values(LengthCase{"Empty", "", 0}, LengthCase{"Ascii", "abc", 3},
                                           LengthCase{"TwoByte", "h\xC3\xA9llo", 5},
                                           LengthCase{"ThreeByte", "\xE4\xB8\x87", 1},
                                           LengthCase{"OutsideTheBmp", "\xF0\x9F\x98\x80!", 3},
                                           LengthCase{"LoneLead",
                                                      "a\xE4"
                                                      "b",
                                                      3},
                                           LengthCase{"CutAtTheEnd", "x\xF0\x9F\x98", 2},
                                           LengthCase{"NoLeads", "\xFF\xFE", 2}, LengthCase{"LoneTrail", "\x80", 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
