/*
 * Keeps a call's name and its callee mutually exclusive, and bounds indexed access to its
 * parameters.
 */
#include "ScriptableData/CallData.h"

namespace ScriptableData {

void CallData::SetName(ValueData* name)
{
    m_Name = name;
    m_Call = nullptr;
    m_IsHighOrder = false;
}

void CallData::SetCall(CallData* callee)
{
    m_Call = callee;
    // NamedCall stops at the first non-null name, so a leftover one would hide the callee's id.
    m_Name = nullptr;
    m_IsHighOrder = true;
}

void CallData::SetParamClass(int type)
{
    // The unsigned cast turns -1 into 4294967295, so one comparison rejects negatives as well as
    // values above 8.
    if (static_cast<unsigned>(type) <= static_cast<unsigned>(ParamClass::TernaryOperator))
        m_ParamClass = type;
}

std::string_view CallData::GetParamId(int index) const
{
    if (index < 0 || index >= GetParamNum())
        return EmptySyntaxId();
    return m_Params[static_cast<std::size_t>(index)]->GetId();
}

void CallData::SetParam(int index, ISyntaxComponent* data)
{
    if (index < 0 || index >= GetParamNum())
        return;
    m_Params[static_cast<std::size_t>(index)] = data;
}

void CallData::Clear()
{
    m_IsHighOrder = false;
    m_Name = nullptr;
    m_Call = nullptr;
    m_Params.clear();
    m_ParamClass = ParamClass::None;
}

}
