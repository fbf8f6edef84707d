#pragma once
// A call with an optional body block: f(x) { ... }.

#include <string_view>

#include "ScriptableData/CallData.h"
#include "ScriptableData/ISyntaxComponent.h"

namespace ScriptableData {

struct ExtentClass {
    enum : int {
        None = 0,       // no body
        Statement = 1,  // a body in braces (possibly empty), or a branch of a conditional
    };
};

class FunctionData final : public AbstractSyntaxCompoent {
public:
    // The body list lives in the arena, or on the heap without one.
    explicit FunctionData(Parser::SyntaxNodeArena* arena = nullptr)
        : AbstractSyntaxCompoent(SyntaxKind::Function)
        , m_Statements(Parser::SyntaxNodeAllocator<ISyntaxComponent*>(arena))
    { }

    // The shared empty function (no call, no body) that statements hand out
    // for a missing position.  Readers must not change it.
    static FunctionData* NullFunctionData();

    CallData* GetCall() const { return m_Call; }
    void SetCall(CallData* call) { m_Call = call; }
    SyntaxComponentList& Statements() { return m_Statements; }
    const SyntaxComponentList& Statements() const { return m_Statements; }

    bool HaveId() const { return m_Call != nullptr && m_Call->HaveId(); }
    bool IsValid() const override
    {
        return HaveId() || (m_Call != nullptr && m_Call->GetParamClass() != ParamClass::None) ||
               m_ExtentClass == ExtentClass::Statement;
    }
    bool HaveParam() const { return m_Call != nullptr && m_Call->HaveParam(); }
    bool HaveStatement() const { return m_ExtentClass == ExtentClass::Statement; }
    std::string_view GetId() const override { return m_Call != nullptr ? m_Call->GetId() : EmptySyntaxId(); }
    int GetIdType() const override { return m_Call != nullptr ? m_Call->GetIdType() : ValueIdType::Identifier; }

    int GetExtentClass() const { return m_ExtentClass; }
    // Values other than 0 and 1 are ignored.
    void SetExtentClass(int type);

    int GetStatementNum() const { return static_cast<int>(m_Statements.size()); }
    // The body statement, or the NullSyntax instance when index is out of range.
    ISyntaxComponent* GetStatement(int index) const;
    void SetStatement(int index, ISyntaxComponent* data);
    // Appends, and marks the function as having a body.
    void AddStatement(ISyntaxComponent* statement);
    // No call, an empty body, no body mark.
    void Clear();

private:
    CallData* m_Call = nullptr;
    int m_ExtentClass = ExtentClass::None;
    SyntaxComponentList m_Statements;
};

}
