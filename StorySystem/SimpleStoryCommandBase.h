#pragma once
// The base of commands that are one call with a fixed tuple of typed
// arguments: the base loads, clones, binds and evaluates the tuple
// (StoryValueParam<P...>, zero to six holders; there is no five-holder
// tuple), and the concrete command supplies only its action:
//
//   class LevelToCommand final : public SimpleStoryCommandBase<LevelToCommand, StoryValueParam<int>> {
//   protected:
//       bool ExecCommand(StoryInstance& instance, StoryValueParam<int>& params, std::int64_t delta) override;
//   };
//
// A call with fewer parameters than the tuple holds loads nothing; the
// action then reads each holder's default.

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include "Common/Foundation/ClonableWith.h"
#include "ScriptableData/CallData.h"
#include "StorySystem/IStoryCommand.h"
#include "StorySystem/StoryValue.h"

class IStoryValueParam {
public:
    virtual ~IStoryValueParam() = default;
    virtual void InitFromDsl(const ScriptableData::ISyntaxComponent& param, int startIndex) = 0;
    virtual std::unique_ptr<IStoryValueParam> Clone() const = 0;
    virtual void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) = 0;
    virtual void Evaluate(StoryInstance& instance) = 0;
    virtual bool HaveValue() const = 0;
};

template <class... P>
class StoryValueParam final : public IStoryValueParam {
    static_assert(sizeof...(P) <= 6 && sizeof...(P) != 5, "a parameter tuple holds 0 to 4 or 6 holders");
    static constexpr std::size_t N = sizeof...(P);

public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param, int startIndex) override
    {
        if (param.GetSyntaxKind() != ScriptableData::SyntaxKind::Call)
            return;
        const auto& call = static_cast<const ScriptableData::CallData&>(param);
        if (startIndex < 0 || call.GetParamNum() < startIndex + static_cast<int>(N))
            return;
        std::apply(
            [&](auto&... holder) {
                int i = startIndex;
                (holder.InitFromDsl(*call.GetParam(i++)), ...);
            },
            m_Params);
    }
    std::unique_ptr<IStoryValueParam> Clone() const override { return std::make_unique<StoryValueParam>(*this); }
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        std::apply([&](auto&... holder) { (holder.Evaluate(iterator, args), ...); }, m_Params);
    }
    void Evaluate(StoryInstance& instance) override
    {
        std::apply([&](auto&... holder) { (holder.Evaluate(instance), ...); }, m_Params);
    }
    bool HaveValue() const override
    {
        return std::apply([](const auto&... holder) { return (holder.HaveValue() && ...); }, m_Params);
    }

    template <std::size_t I>
    const auto& ParamValue() const
    {
        return std::get<I>(m_Params).Value();
    }
    const auto& Param1Value() const requires(N >= 1) { return ParamValue<0>(); }
    const auto& Param2Value() const requires(N >= 2) { return ParamValue<1>(); }
    const auto& Param3Value() const requires(N >= 3) { return ParamValue<2>(); }
    const auto& Param4Value() const requires(N >= 4) { return ParamValue<3>(); }
    const auto& Param5Value() const requires(N >= 5) { return ParamValue<4>(); }
    const auto& Param6Value() const requires(N >= 6) { return ParamValue<5>(); }

private:
    std::tuple<StoryValue<P>...> m_Params;
};

template <class ValueParamType>
class SimpleStoryCommand : public IStoryCommand {
public:
    void Init(const ScriptableData::ISyntaxComponent* config) final
    {
        if (config != nullptr)
            m_Params.InitFromDsl(*config, 0);
    }
    void Reset() final
    {
        m_LastExecResult = false;
        ResetState();
    }
    void Prepare(StoryInstance&, const StoryObject& iterator, const StoryArgsPtr& args) final
    {
        m_Params.Evaluate(iterator, args);
    }
    bool Execute(StoryInstance& instance, std::int64_t delta) final
    {
        if (!m_LastExecResult)
            m_Params.Evaluate(instance);
        const bool result = ExecCommand(instance, m_Params, delta);
        m_LastExecResult = result;
        return result;
    }

protected:
    virtual void ResetState() { }
    virtual bool ExecCommand(StoryInstance& /*instance*/, ValueParamType& /*params*/, std::int64_t /*delta*/)
    {
        return false;
    }
    // A clone copies the loaded parameters and starts its run afresh.
    void PrepareClone() { Reset(); }

private:
    bool m_LastExecResult = false;
    ValueParamType m_Params;
};

template <class SubClassType, class ValueParamType>
using SimpleStoryCommandBase = ClonableWith<SubClassType, SimpleStoryCommand<ValueParamType>>;
