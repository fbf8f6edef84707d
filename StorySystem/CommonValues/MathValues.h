#pragma once
// The math functions.  "abs", "floor", "ceiling" and "round" keep an
// integer operand an integer; "floor", "ceiling" and "round" give an
// integer always (saturated to the 32-bit range, NaN 0); "pow" of two
// integers gives an integer; "min" and "max" give an integer when every
// operand is one.  The others give a float.

#include <vector>

#include "StorySystem/CommonValues/ValueSupport.h"
#include "StorySystem/IStoryValue.h"

template <class Derived>
class UnaryMathValue : public StoryValueBase<Derived> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override
    {
        const auto* call = StoryValueSupport::AcceptCall(param, Derived::c_Keyword);
        if (call == nullptr || call->GetParamNum() != 1)
            return;
        m_X.InitFromDsl(*call->GetParam(0));
        TryUpdateValue();
    }
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        m_X.Evaluate(iterator, args);
        TryUpdateValue();
    }
    void Evaluate(StoryInstance& instance) override
    {
        m_X.Evaluate(instance);
        TryUpdateValue();
    }

private:
    void TryUpdateValue()
    {
        if (!m_X.HaveValue())
            return;
        this->m_Value = Derived::Compute(m_X.Value());
        this->m_HaveValue = true;
    }
    StoryValue<> m_X;
};

#define STORY_UNARY_MATH(Class, Keyword)                               \
    class Class final : public UnaryMathValue<Class> {                 \
    public:                                                            \
        static constexpr std::string_view c_Keyword = Keyword;         \
        static StoryObject Compute(const StoryObject& x);              \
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
template <class Derived>
class OneOrTwoMathValue : public StoryValueBase<Derived> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override
    {
        const auto* call = StoryValueSupport::AcceptCall(param, Derived::c_Keyword);
        if (call == nullptr)
            return;
        const int num = call->GetParamNum();
        if (num < 1 || num > 2)
            return;
        m_ParamNum = num;
        m_X.InitFromDsl(*call->GetParam(0));
        if (num == 2)
            m_Y.InitFromDsl(*call->GetParam(1));
        TryUpdateValue();
    }
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        if (m_ParamNum >= 1)
            m_X.Evaluate(iterator, args);
        if (m_ParamNum == 2)
            m_Y.Evaluate(iterator, args);
        TryUpdateValue();
    }
    void Evaluate(StoryInstance& instance) override
    {
        if (m_ParamNum >= 1)
            m_X.Evaluate(instance);
        if (m_ParamNum == 2)
            m_Y.Evaluate(instance);
        TryUpdateValue();
    }

private:
    void TryUpdateValue()
    {
        if (m_ParamNum == 1 && m_X.HaveValue()) {
            this->m_Value = Derived::Compute(m_X.Value());
            this->m_HaveValue = true;
        } else if (m_ParamNum == 2 && m_X.HaveValue() && m_Y.HaveValue()) {
            this->m_Value = Derived::Compute(m_X.Value(), m_Y.Value());
            this->m_HaveValue = true;
        }
    }
    int m_ParamNum = 0;
    StoryValue<> m_X;
    StoryValue<> m_Y;
};

class PowOperator final : public OneOrTwoMathValue<PowOperator> {
public:
    static constexpr std::string_view c_Keyword = "pow";
    static StoryObject Compute(const StoryObject& x);
    static StoryObject Compute(const StoryObject& x, const StoryObject& y);
};

class LogOperator final : public OneOrTwoMathValue<LogOperator> {
public:
    static constexpr std::string_view c_Keyword = "log";
    static StoryObject Compute(const StoryObject& x);
    static StoryObject Compute(const StoryObject& x, const StoryObject& b);
};

// min(...) and max(...), any number of operands (none gives the far end of
// the integer range).
template <class Derived>
class ExtremumValue : public StoryValueBase<Derived> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override
    {
        const auto* call = StoryValueSupport::AcceptCall(param, Derived::c_Keyword);
        if (call == nullptr)
            return;
        m_List.resize(static_cast<std::size_t>(call->GetParamNum()));
        for (int i = 0; i < call->GetParamNum(); ++i)
            m_List[static_cast<std::size_t>(i)].InitFromDsl(*call->GetParam(i));
        TryUpdateValue();
    }
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        for (auto& value : m_List)
            value.Evaluate(iterator, args);
        TryUpdateValue();
    }
    void Evaluate(StoryInstance& instance) override
    {
        for (auto& value : m_List)
            value.Evaluate(instance);
        TryUpdateValue();
    }

private:
    void TryUpdateValue();
    std::vector<StoryValue<>> m_List;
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
