#pragma once
// A name with an optional parameter list, or a call of the result of another
// call (a high-order call such as f(1)(2), whose callee is f(1)).

#include <memory>
#include <string>

#include "ScriptableData/ISyntaxComponent.h"
#include "ScriptableData/ValueData.h"

namespace ScriptableData {

// How a call's parameter list was written.
struct ParamClass {
    enum : int {
        None = 0,              // name
        Parenthesis = 1,       // name(a, b)
        Bracket = 2,           // name[a, b]
        Period = 3,            // name.member
        PeriodParenthesis = 4, // name.(a, b)
        PeriodBracket = 5,     // name.[a, b]
        PeriodBrace = 6,       // name.{a, b}
        Operator = 7,          // a op b, op a, a op
        TernaryOperator = 8,   // a ? b : c
    };
};

class CallData final : public AbstractSyntaxCompoent {
public:
    CallData() : AbstractSyntaxCompoent(SyntaxKind::Call) {}

    bool IsHighOrder() const { return m_IsHighOrder; }
    // The name; null for a high-order call.
    const std::shared_ptr<ValueData>& GetName() const { return m_Name; }
    // Also makes the call an ordinary (not high-order) one.
    void SetName(std::shared_ptr<ValueData> name);
    // The callee of a high-order call; null otherwise.
    const std::shared_ptr<CallData>& GetCall() const { return m_Call; }
    // Makes the call a high-order call of callee, without a name of its own.
    void SetCall(std::shared_ptr<CallData> callee);

    // Whether the innermost named call of the chain has an id.
    bool HaveId() const;
    bool IsValid() const override;
    // Whether a parameter list was written, even an empty one as in f().
    bool HaveParam() const { return m_ParamClass != ParamClass::None; }
    // A high-order call answers with the innermost name: f(1)(2) has the id f.
    const std::string& GetId() const override;
    int GetIdType() const override;

    int GetParamClass() const { return m_ParamClass; }
    // Values outside ParamClass are ignored.
    void SetParamClass(int type);

    int GetParamNum() const { return static_cast<int>(m_Params.size()); }
    // The parameter, or null when index is out of range.
    SyntaxComponentPtr GetParam(int index) const;
    // The parameter's id, or "" when index is out of range.
    const std::string& GetParamId(int index) const;
    void SetParam(int index, SyntaxComponentPtr data);
    // Appends; a call without a parameter list gets a parenthesised one.
    void AddParams(SyntaxComponentPtr param);
    const SyntaxComponentList& GetParams() const { return m_Params; }
    // No name, no callee, no parameter list.
    void Clear();

private:
    // The call of the chain (this one or a callee) that carries a name.
    const CallData* NamedCall() const;

    bool m_IsHighOrder = false;
    std::shared_ptr<ValueData> m_Name;
    std::shared_ptr<CallData> m_Call;
    SyntaxComponentList m_Params;
    int m_ParamClass = ParamClass::None;
};

}
