#include "GfxModule/Skill/ScriptableDataUtility.h"

#include "Common/Foundation/ClientException.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

Engine::Vector3 ScriptableDataUtility::CalcVector3(const ScriptableData::CallData* callData)
{
    throw ClientException("not built yet: ScriptableDataUtility::CalcVector3");
}

Engine::Vector3 ScriptableDataUtility::CalcVector3(const ScriptableData::ISyntaxComponent* node)
{
    throw ClientException("not built yet: ScriptableDataUtility::CalcVector3");
}

Engine::Color ScriptableDataUtility::CalcColor(const ScriptableData::CallData* callData)
{
    throw ClientException("not built yet: ScriptableDataUtility::CalcColor");
}

Engine::Color ScriptableDataUtility::CalcColor(const ScriptableData::ISyntaxComponent* node)
{
    throw ClientException("not built yet: ScriptableDataUtility::CalcColor");
}

Engine::Quaternion ScriptableDataUtility::CalcEularRotation(const ScriptableData::CallData* callData)
{
    throw ClientException("not built yet: ScriptableDataUtility::CalcEularRotation");
}

Engine::Quaternion ScriptableDataUtility::CalcEularRotation(const ScriptableData::ISyntaxComponent* node)
{
    throw ClientException("not built yet: ScriptableDataUtility::CalcEularRotation");
}

std::int64_t ScriptableDataUtility::ParamInt64(const ScriptableData::CallData& callData, int index)
{
    throw ClientException("not built yet: ScriptableDataUtility::ParamInt64");
}

int ScriptableDataUtility::ParamInt(const ScriptableData::CallData& callData, int index)
{
    throw ClientException("not built yet: ScriptableDataUtility::ParamInt");
}

float ScriptableDataUtility::ParamFloat(const ScriptableData::CallData& callData, int index)
{
    throw ClientException("not built yet: ScriptableDataUtility::ParamFloat");
}

bool ScriptableDataUtility::ParamBool(const ScriptableData::CallData& callData, int index)
{
    throw ClientException("not built yet: ScriptableDataUtility::ParamBool");
}

std::string ScriptableDataUtility::ParamString(const ScriptableData::CallData& callData, int index)
{
    throw ClientException("not built yet: ScriptableDataUtility::ParamString");
}

std::int64_t ScriptableDataUtility::ParseInt64(std::string_view text)
{
    throw ClientException("not built yet: ScriptableDataUtility::ParseInt64");
}

bool ScriptableDataUtility::ParseBool(std::string_view text)
{
    throw ClientException("not built yet: ScriptableDataUtility::ParseBool");
}
