#pragma once
// The two shapes most built-in values share, so that a value class says
// only what it computes.
//
// OperandValue<Derived, P, N>: up to N operands of type P, read from a call
// of Derived::c_Keyword with exactly N parameters, evaluated in both passes,
// and computed by Derived::Compute(operand values...) whenever every
// operand has a result, at load too, so that constant operands make the
// value a constant.  Derived may say otherwise with:
//   c_MinParamNum        fewer parameters it takes; Compute is then called
//                        with the operands written
//   c_MaxParamNum        more parameters it takes; those beyond N are ignored
//   ComputeWithoutOperands()
//                        the result of a pass in which an operand has no
//                        result (at load nothing is computed then)
//
// ListOperandValue<Derived>: any number of untyped operands, one per
// parameter, computed by Derived::Compute(operands) when all have results.

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "StorySystem/CommonValues/ValueSupport.h"
#include "StorySystem/IStoryValue.h"

template <class Derived, class P, std::size_t N>
class OperandValue : public StoryValueBase<Derived> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override
    {
        const auto* call = StoryValueSupport::AcceptCall(param, Derived::c_Keyword);
        if (call == nullptr)
            return;
        const int num = call->GetParamNum();
        if (num < MinParamNum() || num > MaxParamNum())
            return;
        m_OperandNum = std::min(static_cast<std::size_t>(num), N);
        for (std::size_t i = 0; i < m_OperandNum; ++i)
            m_Operands[i].InitFromDsl(*call->GetParam(static_cast<int>(i)));
        if (AllHaveValues())
            Update();
    }
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        for (std::size_t i = 0; i < m_OperandNum; ++i)
            m_Operands[i].Evaluate(iterator, args);
        TryUpdateValue();
    }
    void Evaluate(StoryInstance& instance) override
    {
        for (std::size_t i = 0; i < m_OperandNum; ++i)
            m_Operands[i].Evaluate(instance);
        TryUpdateValue();
    }

private:
    static constexpr int MinParamNum()
    {
        if constexpr (requires { Derived::c_MinParamNum; })
            return Derived::c_MinParamNum;
        else
            return static_cast<int>(N);
    }
    static constexpr int MaxParamNum()
    {
        if constexpr (requires { Derived::c_MaxParamNum; })
            return Derived::c_MaxParamNum;
        else
            return static_cast<int>(N);
    }

    // A value that rejected its node has no operands, and never all of them.
    bool AllHaveValues() const
    {
        if (m_OperandNum == 0)
            return false;
        for (std::size_t i = 0; i < m_OperandNum; ++i)
            if (!m_Operands[i].HaveValue())
                return false;
        return true;
    }
    void TryUpdateValue()
    {
        if (AllHaveValues()) {
            Update();
        } else if constexpr (requires { Derived::ComputeWithoutOperands(); }) {
            this->m_Value = Derived::ComputeWithoutOperands();
            this->m_HaveValue = true;
        }
    }
    // An error raised by Compute leaves the value as it was.
    void Update()
    {
        this->m_Value = ComputeWritten<static_cast<std::size_t>(MinParamNum() < 1 ? 1 : MinParamNum())>();
        this->m_HaveValue = true;
    }
    // Compute with the operands written, K of them or more.
    template <std::size_t K>
    StoryObject ComputeWritten() const
    {
        if constexpr (K < N) {
            if (m_OperandNum != K)
                return ComputeWritten<K + 1>();
        }
        return ComputeWith(std::make_index_sequence<K>());
    }
    template <std::size_t... I>
    StoryObject ComputeWith(std::index_sequence<I...>) const
    {
        return Derived::Compute(m_Operands[I].Value()...);
    }

    std::size_t m_OperandNum = 0;
    std::array<StoryValue<P>, N> m_Operands;
};

template <class Derived>
class ListOperandValue : public StoryValueBase<Derived> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override
    {
        const auto* call = StoryValueSupport::AcceptCall(param, Derived::c_Keyword);
        if (call == nullptr)
            return;
        m_Operands.resize(static_cast<std::size_t>(call->GetParamNum()));
        for (int i = 0; i < call->GetParamNum(); ++i)
            m_Operands[static_cast<std::size_t>(i)].InitFromDsl(*call->GetParam(i));
        TryUpdateValue();
    }
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        for (auto& operand : m_Operands)
            operand.Evaluate(iterator, args);
        TryUpdateValue();
    }
    void Evaluate(StoryInstance& instance) override
    {
        for (auto& operand : m_Operands)
            operand.Evaluate(instance);
        TryUpdateValue();
    }

private:
    void TryUpdateValue()
    {
        for (const auto& operand : m_Operands)
            if (!operand.HaveValue())
                return;
        this->m_Value = Derived::Compute(m_Operands);
        this->m_HaveValue = true;
    }

    std::vector<StoryValue<>> m_Operands;
};
