#pragma once
// The operators: arithmetic, comparison, logic and the null test.  An
// operand is an integer only when it holds exactly a 32-bit signed integer;
// an unsigned hexadecimal literal, a float, a text or a bool takes the float
// path.  Integers wrap on overflow.  Integer division or remainder by zero
// logs an error and gives null.  The comparisons and the logic operators
// give the integer 1 or 0, "isnull" a bool.

#include <limits>

#include "StorySystem/CommonValues/OperandValue.h"

#define STORY_BINARY_OPERATOR(Class, Keyword)                                                                          \
    class Class final : public OperandValue<Class, StoryObject, 2> {                                                   \
    public:                                                                                                            \
        static constexpr std::string_view c_Keyword = Keyword;                                                         \
        static StoryObject Compute(const StoryObject& x, const StoryObject& y);                                        \
    }

// "+" and "-" of one operand mean 0 + x and 0 - x.
#define STORY_SIGN_OPERATOR(Class, Keyword)                                                                            \
    class Class final : public OperandValue<Class, StoryObject, 2> {                                                   \
    public:                                                                                                            \
        static constexpr std::string_view c_Keyword = Keyword;                                                         \
        static constexpr int c_MinParamNum = 1;                                                                        \
        static StoryObject Compute(const StoryObject& x) { return Compute(std::int32_t{0}, x); }                       \
        static StoryObject Compute(const StoryObject& x, const StoryObject& y);                                        \
    }

STORY_SIGN_OPERATOR(AddOperator, "+");
STORY_SIGN_OPERATOR(SubOperator, "-");
STORY_BINARY_OPERATOR(MulOperator, "*");
STORY_BINARY_OPERATOR(DivOperator, "/");
STORY_BINARY_OPERATOR(ModOperator, "%");
STORY_BINARY_OPERATOR(GreaterThanOperator, ">");
STORY_BINARY_OPERATOR(GreaterEqualThanOperator, ">=");
STORY_BINARY_OPERATOR(LessThanOperator, "<");
STORY_BINARY_OPERATOR(LessEqualThanOperator, "<=");
STORY_BINARY_OPERATOR(EqualOperator, "==");
STORY_BINARY_OPERATOR(NotEqualOperator, "!=");
STORY_BINARY_OPERATOR(AndOperator, "&&");
STORY_BINARY_OPERATOR(OrOperator, "||");

#undef STORY_SIGN_OPERATOR
#undef STORY_BINARY_OPERATOR

// !x: 1 when x converted strictly to an integer is 0.  Takes the first of
// one or more operands.
class NotOperator final : public OperandValue<NotOperator, StoryObject, 1> {
public:
    static constexpr std::string_view c_Keyword = "!";
    static constexpr int c_MaxParamNum = std::numeric_limits<int>::max();
    static StoryObject Compute(const StoryObject& x);
};

// isnull(x): true when x has no result or its result is null.
class IsNullOperator final : public OperandValue<IsNullOperator, StoryObject, 1> {
public:
    static constexpr std::string_view c_Keyword = "isnull";
    static StoryObject Compute(const StoryObject& x) { return x.IsNull(); }
    static StoryObject ComputeWithoutOperands() { return true; }
};
