#include "ScriptableData/CallData.h"

namespace ScriptableData {

void CallData::SetName(std::shared_ptr<ValueData> name)
{
    m_Name = std::move(name);
    m_Call.reset();
    m_IsHighOrder = false;
}

void CallData::SetCall(std::shared_ptr<CallData> callee)
{
    m_Call = std::move(callee);
    m_Name.reset();
    m_IsHighOrder = true;
}

const CallData* CallData::NamedCall() const
{
    const CallData* call = this;
    while (call != nullptr && !call->m_Name)
        call = call->m_Call.get();
    return call;
}

bool CallData::HaveId() const
{
    const CallData* named = NamedCall();
    return named != nullptr && named->m_Name->HaveId();
}

bool CallData::IsValid() const
{
    const CallData* named = NamedCall();
    if (named != nullptr && named->m_Name->HaveId())
        return true;
    return m_ParamClass != ParamClass::None;
}

const std::string& CallData::GetId() const
{
    const CallData* named = NamedCall();
    return named != nullptr ? named->m_Name->GetId() : EmptySyntaxId();
}

int CallData::GetIdType() const
{
    const CallData* named = NamedCall();
    return named != nullptr ? named->m_Name->GetIdType() : ValueIdType::Identifier;
}

void CallData::SetParamClass(int type)
{
    if (static_cast<unsigned>(type) <= static_cast<unsigned>(ParamClass::TernaryOperator))
        m_ParamClass = type;
}

SyntaxComponentPtr CallData::GetParam(int index) const
{
    if (index < 0 || index >= GetParamNum())
        return nullptr;
    return m_Params[static_cast<std::size_t>(index)];
}

const std::string& CallData::GetParamId(int index) const
{
    if (index < 0 || index >= GetParamNum())
        return EmptySyntaxId();
    return m_Params[static_cast<std::size_t>(index)]->GetId();
}

void CallData::SetParam(int index, SyntaxComponentPtr data)
{
    if (index < 0 || index >= GetParamNum())
        return;
    m_Params[static_cast<std::size_t>(index)] = std::move(data);
}

void CallData::Clear()
{
    m_IsHighOrder = false;
    m_Name.reset();
    m_Call.reset();
    m_Params.clear();
    m_ParamClass = ParamClass::None;
}

void CallData::AddParams(SyntaxComponentPtr param)
{
    m_Params.push_back(std::move(param));
    if (m_ParamClass == ParamClass::None)
        m_ParamClass = ParamClass::Parenthesis;
}

}
