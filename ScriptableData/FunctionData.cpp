/*
 * Edits a function node's body list and its body mark, and answers bad positions with shared empty
 * objects or by doing nothing.
 */
#include "ScriptableData/FunctionData.h"

#include "ScriptableData/NullSyntax.h"

namespace ScriptableData {

FunctionData* FunctionData::NullFunctionData()
{
    // Built on first use without an arena, so its list would use the heap.
    static FunctionData s_NullFunctionData;
    return &s_NullFunctionData;
}

void FunctionData::SetExtentClass(int type)
{
    if (static_cast<unsigned>(type) <= static_cast<unsigned>(ExtentClass::Statement))
        m_ExtentClass = type;
}

ISyntaxComponent* FunctionData::GetStatement(int index) const
{
    // Callers can query the result without a null check, unlike that of CallData::GetParam.
    if (index < 0 || index >= GetStatementNum())
        return NullSyntax::Instance();
    return m_Statements[static_cast<std::size_t>(index)];
}

void FunctionData::SetStatement(int index, ISyntaxComponent* data)
{
    if (index < 0 || index >= GetStatementNum())
        return;
    m_Statements[static_cast<std::size_t>(index)] = data;
}

void FunctionData::AddStatement(ISyntaxComponent* statement)
{
    m_Statements.push_back(statement);
    m_ExtentClass = ExtentClass::Statement;
}

void FunctionData::Clear()
{
    m_Call = nullptr;
    // Drops only the pointers; the statement nodes stay in their arena.
    m_Statements.clear();
    m_ExtentClass = ExtentClass::None;
}

}
