#include "ScriptableData/FunctionData.h"

#include "ScriptableData/NullSyntax.h"

namespace ScriptableData {

const std::shared_ptr<FunctionData>& FunctionData::NullFunctionData()
{
    static const std::shared_ptr<FunctionData> s_NullFunctionData = std::make_shared<FunctionData>();
    return s_NullFunctionData;
}

bool FunctionData::IsValid() const
{
    return HaveId() || (m_Call && m_Call->GetParamClass() != ParamClass::None) || m_ExtentClass == ExtentClass::Statement;
}

void FunctionData::SetExtentClass(int type)
{
    if (static_cast<unsigned>(type) <= static_cast<unsigned>(ExtentClass::Statement))
        m_ExtentClass = type;
}

const SyntaxComponentPtr& FunctionData::GetStatement(int index) const
{
    if (index < 0 || index >= GetStatementNum())
        return NullSyntax::Instance();
    return m_Statements[static_cast<std::size_t>(index)];
}

void FunctionData::SetStatement(int index, SyntaxComponentPtr data)
{
    if (index < 0 || index >= GetStatementNum())
        return;
    m_Statements[static_cast<std::size_t>(index)] = std::move(data);
}

void FunctionData::AddStatement(SyntaxComponentPtr statement)
{
    m_Statements.push_back(std::move(statement));
    m_ExtentClass = ExtentClass::Statement;
}

void FunctionData::Clear()
{
    m_Call.reset();
    m_Statements.clear();
    m_ExtentClass = ExtentClass::None;
}

}
