#pragma once
// A call with an optional body block: f(x) { ... }.

#include <memory>
#include <string>

#include "ScriptableData/CallData.h"
#include "ScriptableData/ISyntaxComponent.h"

namespace ScriptableData {

struct ExtentClass {
    enum : int {
        None = 0,      // no body
        Statement = 1, // a body in braces (possibly empty), or a branch of a conditional
    };
};

class FunctionData final : public AbstractSyntaxCompoent {
public:
    FunctionData() : AbstractSyntaxCompoent(SyntaxKind::Function) {}

    // The shared empty function (no call, no body) that statements hand out
    // for a missing position.  Readers must not change it.
    static const std::shared_ptr<FunctionData>& NullFunctionData();

    const std::shared_ptr<CallData>& GetCall() const { return m_Call; }
    void SetCall(std::shared_ptr<CallData> call) { m_Call = std::move(call); }
    SyntaxComponentList& Statements() { return m_Statements; }
    const SyntaxComponentList& Statements() const { return m_Statements; }

    bool HaveId() const { return m_Call && m_Call->HaveId(); }
    bool IsValid() const override;
    bool HaveParam() const { return m_Call && m_Call->HaveParam(); }
    bool HaveStatement() const { return m_ExtentClass == ExtentClass::Statement; }
    const std::string& GetId() const override { return m_Call ? m_Call->GetId() : EmptySyntaxId(); }
    int GetIdType() const override { return m_Call ? m_Call->GetIdType() : ValueIdType::Identifier; }

    int GetExtentClass() const { return m_ExtentClass; }
    // Values other than 0 and 1 are ignored.
    void SetExtentClass(int type);

    int GetStatementNum() const { return static_cast<int>(m_Statements.size()); }
    // The body statement, or the NullSyntax instance when index is out of range.
    const SyntaxComponentPtr& GetStatement(int index) const;
    void SetStatement(int index, SyntaxComponentPtr data);
    // Appends, and marks the function as having a body.
    void AddStatement(SyntaxComponentPtr statement);
    // No call, an empty body, no body mark.
    void Clear();

private:
    std::shared_ptr<CallData> m_Call;
    SyntaxComponentList m_Statements;
    int m_ExtentClass = ExtentClass::None;
};

}
