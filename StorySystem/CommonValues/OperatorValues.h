#pragma once
// The operators: arithmetic, comparison, logic and the null test.  An
// operand is an integer only when it holds exactly a 32-bit signed integer;
// an unsigned hexadecimal literal, a float, a text or a bool takes the float
// path.  Integers wrap on overflow.  Integer division or remainder by zero
// logs an error and gives null.  The comparisons and the logic operators
// give the integer 1 or 0, "isnull" a bool.

#include "StorySystem/CommonValues/ValueSupport.h"
#include "StorySystem/IStoryValue.h"

// The two-operand shape; Derived supplies c_Keyword, Compute(x, y) and
// whether a single operand means 0 op x.
template <class Derived, bool AllowUnary>
class BinaryOperatorValue : public StoryValueBase<Derived> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override
    {
        const auto* call = StoryValueSupport::AcceptCall(param, Derived::c_Keyword);
        if (call == nullptr)
            return;
        const int num = call->GetParamNum();
        if (AllowUnary && num == 1) {
            m_X.InitFromDsl(StoryValueSupport::ZeroLiteral());
            m_Y.InitFromDsl(*call->GetParam(0));
        } else if (num == 2) {
            m_X.InitFromDsl(*call->GetParam(0));
            m_Y.InitFromDsl(*call->GetParam(1));
        } else {
            return;
        }
        TryUpdateValue();
    }
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        m_X.Evaluate(iterator, args);
        m_Y.Evaluate(iterator, args);
        TryUpdateValue();
    }
    void Evaluate(StoryInstance& instance) override
    {
        m_X.Evaluate(instance);
        m_Y.Evaluate(instance);
        TryUpdateValue();
    }

private:
    void TryUpdateValue()
    {
        if (!m_X.HaveValue() || !m_Y.HaveValue())
            return;
        // An error leaves the operator as it was.
        StoryObject result = Derived::Compute(m_X.Value(), m_Y.Value());
        this->m_Value = std::move(result);
        this->m_HaveValue = true;
    }

    StoryValue<> m_X;
    StoryValue<> m_Y;
};

#define STORY_BINARY_OPERATOR(Class, Keyword, AllowUnary)                          \
    class Class final : public BinaryOperatorValue<Class, AllowUnary> {            \
    public:                                                                        \
        static constexpr std::string_view c_Keyword = Keyword;                     \
        static StoryObject Compute(const StoryObject& x, const StoryObject& y);    \
    }

STORY_BINARY_OPERATOR(AddOperator, "+", true);
STORY_BINARY_OPERATOR(SubOperator, "-", true);
STORY_BINARY_OPERATOR(MulOperator, "*", false);
STORY_BINARY_OPERATOR(DivOperator, "/", false);
STORY_BINARY_OPERATOR(ModOperator, "%", false);
STORY_BINARY_OPERATOR(GreaterThanOperator, ">", false);
STORY_BINARY_OPERATOR(GreaterEqualThanOperator, ">=", false);
STORY_BINARY_OPERATOR(LessThanOperator, "<", false);
STORY_BINARY_OPERATOR(LessEqualThanOperator, "<=", false);
STORY_BINARY_OPERATOR(EqualOperator, "==", false);
STORY_BINARY_OPERATOR(NotEqualOperator, "!=", false);
STORY_BINARY_OPERATOR(AndOperator, "&&", false);
STORY_BINARY_OPERATOR(OrOperator, "||", false);

#undef STORY_BINARY_OPERATOR

// !x: 1 when x converted strictly to an integer is 0.  Takes the first of
// one or more operands.
class NotOperator final : public StoryValueBase<NotOperator> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override;
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void Evaluate(StoryInstance& instance) override;

private:
    void TryUpdateValue();
    StoryValue<> m_X;
};

// isnull(x): true when x has no result or its result is null.
class IsNullOperator final : public StoryValueBase<IsNullOperator> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override;
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void Evaluate(StoryInstance& instance) override;

private:
    void TryUpdateValue();
    StoryValue<> m_X;
};
