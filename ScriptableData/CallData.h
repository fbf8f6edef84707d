#pragma once
// A name with an optional parameter list, or a call of the result of another
// call (a high-order call such as f(1)(2), whose callee is f(1)).

#include <string_view>

#include "ScriptableData/ISyntaxComponent.h"
#include "ScriptableData/ValueData.h"

namespace ScriptableData {

// How a call's parameter list was written.
struct ParamClass {
    enum : int {
        None = 0,               // name
        Parenthesis = 1,        // name(a, b)
        Bracket = 2,            // name[a, b]
        Period = 3,             // name.member
        PeriodParenthesis = 4,  // name.(a, b)
        PeriodBracket = 5,      // name.[a, b]
        PeriodBrace = 6,        // name.{a, b}
        Operator = 7,           // a op b, op a, a op
        TernaryOperator = 8,    // a ? b : c
    };
};

class CallData final : public AbstractSyntaxCompoent {
public:
    // The parameter list lives in the arena, or on the heap without one.
    explicit CallData(Parser::SyntaxNodeArena* arena = nullptr)
        : AbstractSyntaxCompoent(SyntaxKind::Call)
        , m_Params(Parser::SyntaxNodeAllocator<ISyntaxComponent*>(arena))
    { }

    bool IsHighOrder() const { return m_IsHighOrder; }
    // The name; null for a high-order call.
    ValueData* GetName() const { return m_Name; }
    // Also makes the call an ordinary (not high-order) one.
    void SetName(ValueData* name);
    // The callee of a high-order call; null otherwise.
    CallData* GetCall() const { return m_Call; }
    // Makes the call a high-order call of callee, without a name of its own.
    void SetCall(CallData* callee);

    // Whether the innermost named call of the chain has an id.
    bool HaveId() const
    {
        const CallData* named = NamedCall();
        return named != nullptr && named->m_Name->HaveId();
    }
    bool IsValid() const override { return HaveId() || m_ParamClass != ParamClass::None; }
    // Whether a parameter list was written, even an empty one as in f().
    bool HaveParam() const { return m_ParamClass != ParamClass::None; }
    // A high-order call answers with the innermost name: f(1)(2) has the id f.
    std::string_view GetId() const override
    {
        const CallData* named = NamedCall();
        return named != nullptr ? named->m_Name->GetId() : EmptySyntaxId();
    }
    int GetIdType() const override
    {
        const CallData* named = NamedCall();
        return named != nullptr ? named->m_Name->GetIdType() : ValueIdType::Identifier;
    }

    int GetParamClass() const { return m_ParamClass; }
    // Values outside ParamClass are ignored.
    void SetParamClass(int type);

    int GetParamNum() const { return static_cast<int>(m_Params.size()); }
    // The parameter, or null when index is out of range.
    ISyntaxComponent* GetParam(int index) const
    {
        return index < 0 || index >= GetParamNum() ? nullptr : m_Params[static_cast<std::size_t>(index)];
    }
    // The parameter's id, or "" when index is out of range.
    std::string_view GetParamId(int index) const;
    void SetParam(int index, ISyntaxComponent* data);
    // Appends; a call without a parameter list gets a parenthesised one.
    void AddParams(ISyntaxComponent* param)
    {
        m_Params.push_back(param);
        if (m_ParamClass == ParamClass::None)
            m_ParamClass = ParamClass::Parenthesis;
    }
    const SyntaxComponentList& GetParams() const { return m_Params; }
    // No name, no callee, no parameter list.
    void Clear();

private:
    // The call of the chain (this one or a callee) that carries a name.
    const CallData* NamedCall() const
    {
        const CallData* call = this;
        while (call != nullptr && call->m_Name == nullptr)
            call = call->m_Call;
        return call;
    }

    bool m_IsHighOrder = false;
    int m_ParamClass = ParamClass::None;
    ValueData* m_Name = nullptr;
    CallData* m_Call = nullptr;
    SyntaxComponentList m_Params;
};

}
