#pragma once
// The math functions.  "abs", "floor", "ceiling" and "round" keep an
// integer operand an integer; "floor", "ceiling" and "round" give an
// integer always (saturated to the 32-bit range, NaN 0); "pow" of two
// integers gives an integer; "min" and "max" give an integer when every
// operand is one.  The others give a float.

#include <vector>

#include "StorySystem/CommonValues/OperandValue.h"

#define STORY_UNARY_MATH(Class, Keyword)                                                                               \
    class Class final : public OperandValue<Class, StoryObject, 1> {                                                   \
    public:                                                                                                            \
        static constexpr std::string_view c_Keyword = Keyword;                                                         \
        static StoryObject Compute(const StoryObject& x);                                                              \
    }

STORY_UNARY_MATH(AbsOperator, "abs");
STORY_UNARY_MATH(FloorOperator, "floor");
STORY_UNARY_MATH(CeilingOperator, "ceiling");
STORY_UNARY_MATH(RoundOperator, "round");
STORY_UNARY_MATH(SqrtOperator, "sqrt");
STORY_UNARY_MATH(SinOperator, "sin");
STORY_UNARY_MATH(CosOperator, "cos");
STORY_UNARY_MATH(SinhOperator, "sinh");
STORY_UNARY_MATH(CoshOperator, "cosh");

#undef STORY_UNARY_MATH

// pow(x) is e^x, pow(x, y) x^y; log(x) is ln x, log(x, b) the logarithm to base b.
class PowOperator final : public OperandValue<PowOperator, StoryObject, 2> {
public:
    static constexpr std::string_view c_Keyword = "pow";
    static constexpr int c_MinParamNum = 1;
    static StoryObject Compute(const StoryObject& x);
    static StoryObject Compute(const StoryObject& x, const StoryObject& y);
};

class LogOperator final : public OperandValue<LogOperator, StoryObject, 2> {
public:
    static constexpr std::string_view c_Keyword = "log";
    static constexpr int c_MinParamNum = 1;
    static StoryObject Compute(const StoryObject& x);
    static StoryObject Compute(const StoryObject& x, const StoryObject& b);
};

// min(...) and max(...), any number of operands (none gives the far end of
// the integer range).
template <class Derived>
class ExtremumValue : public ListOperandValue<Derived> {
public:
    static StoryObject Compute(const std::vector<StoryValue<>>& operands);
};

class MinOperator final : public ExtremumValue<MinOperator> {
public:
    static constexpr std::string_view c_Keyword = "min";
    static constexpr bool c_IsMin = true;
};

class MaxOperator final : public ExtremumValue<MaxOperator> {
public:
    static constexpr std::string_view c_Keyword = "max";
    static constexpr bool c_IsMin = false;
};

extern template class ExtremumValue<MinOperator>;
extern template class ExtremumValue<MaxOperator>;
