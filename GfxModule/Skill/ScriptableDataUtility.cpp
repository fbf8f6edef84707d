#include "GfxModule/Skill/ScriptableDataUtility.h"

#include <charconv>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Format.h"
#include "ScriptableData/CallData.h"

namespace {

const ScriptableData::CallData* AsCall(const ScriptableData::ISyntaxComponent* node)
{
    if (node == nullptr || node->GetSyntaxKind() != ScriptableData::SyntaxKind::Call)
        return nullptr;
    return static_cast<const ScriptableData::CallData*>(node);
}

bool IsCallOf(const ScriptableData::CallData* callData, std::string_view name, int params)
{
    return callData != nullptr && callData->GetId() == name && callData->GetParamNum() == params;
}

[[noreturn]] void ThrowBadParam(const ScriptableData::CallData& callData, int index, std::string_view type)
{
    throw FormatException(StringFormat("parameter {0} '{1}' of {2} is not a {3}", index, callData.GetParamId(index),
                                       callData.GetId(), type));
}

}  // namespace

Engine::Vector3 ScriptableDataUtility::CalcVector3(const ScriptableData::CallData* callData)
{
    if (!IsCallOf(callData, "vector3", 3))
        return Engine::Vector3::Zero();
    return {Converter::ParseFloat(callData->GetParamId(0)), Converter::ParseFloat(callData->GetParamId(1)),
            Converter::ParseFloat(callData->GetParamId(2))};
}

Engine::Vector3 ScriptableDataUtility::CalcVector3(const ScriptableData::ISyntaxComponent* node)
{
    return CalcVector3(AsCall(node));
}

Engine::Color ScriptableDataUtility::CalcColor(const ScriptableData::CallData* callData)
{
    if (!IsCallOf(callData, "Color", 4))
        return Engine::Color::White();
    return {Converter::ParseFloat(callData->GetParamId(0)), Converter::ParseFloat(callData->GetParamId(1)),
            Converter::ParseFloat(callData->GetParamId(2)), Converter::ParseFloat(callData->GetParamId(3))};
}

Engine::Color ScriptableDataUtility::CalcColor(const ScriptableData::ISyntaxComponent* node)
{
    return CalcColor(AsCall(node));
}

Engine::Quaternion ScriptableDataUtility::CalcEularRotation(const ScriptableData::CallData* callData)
{
    if (!IsCallOf(callData, "eular", 3))
        return Engine::Quaternion::Identity();
    return Engine::Quaternion::Euler(Converter::ParseFloat(callData->GetParamId(0)),
                                     Converter::ParseFloat(callData->GetParamId(1)),
                                     Converter::ParseFloat(callData->GetParamId(2)));
}

Engine::Quaternion ScriptableDataUtility::CalcEularRotation(const ScriptableData::ISyntaxComponent* node)
{
    return CalcEularRotation(AsCall(node));
}

std::int64_t ScriptableDataUtility::ParamInt64(const ScriptableData::CallData& callData, int index)
{
    try {
        return ParseInt64(callData.GetParamId(index));
    } catch (const FormatException&) {
        ThrowBadParam(callData, index, "64-bit integer");
    }
}

int ScriptableDataUtility::ParamInt(const ScriptableData::CallData& callData, int index)
{
    const std::optional<int> value = Converter::TryParseInt(callData.GetParamId(index));
    if (!value)
        ThrowBadParam(callData, index, "32-bit integer");
    return *value;
}

float ScriptableDataUtility::ParamFloat(const ScriptableData::CallData& callData, int index)
{
    const std::optional<float> value = Converter::TryParseFloat(callData.GetParamId(index));
    if (!value)
        ThrowBadParam(callData, index, "number");
    return *value;
}

bool ScriptableDataUtility::ParamBool(const ScriptableData::CallData& callData, int index)
{
    const std::optional<bool> value = Converter::TryParseBool(callData.GetParamId(index));
    if (!value)
        ThrowBadParam(callData, index, "flag (true or false)");
    return *value;
}

std::string ScriptableDataUtility::ParamString(const ScriptableData::CallData& callData, int index)
{
    return std::string(callData.GetParamId(index));
}

std::int64_t ScriptableDataUtility::ParseInt64(std::string_view text)
{
    std::string_view number = text;
    while (!number.empty() && (number.front() == ' ' || number.front() == '\t'))
        number.remove_prefix(1);
    while (!number.empty() && (number.back() == ' ' || number.back() == '\t'))
        number.remove_suffix(1);
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    // from_chars takes one minus sign and nothing else before the digits.
    const std::string_view digits = !number.empty() && number.front() == '-' ? number.substr(1) : number;
    if (digits.empty() || digits.front() < '0' || digits.front() > '9')
        throw FormatException(StringFormat("'{0}' is not a 64-bit integer", text));
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        throw FormatException(StringFormat("'{0}' is not a 64-bit integer", text));
    return value;
}

bool ScriptableDataUtility::ParseBool(std::string_view text)
{
    const std::optional<bool> value = Converter::TryParseBool(text);
    if (!value)
        throw FormatException(StringFormat("'{0}' is not true or false", text));
    return *value;
}
