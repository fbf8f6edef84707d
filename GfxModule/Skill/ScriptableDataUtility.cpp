/*
 * Reads vectors, colors, rotations and plain parameters out of parsed script calls by handing them
 * to the parsers in TriggerParams and MotionTriggerParams. The overloads that take any syntax node
 * first narrow it with AsCall and then go through the call overload, so both forms share one
 * result.
 */
#include "GfxModule/Skill/ScriptableDataUtility.h"

#include "GfxModule/Skill/Triggers/TriggerParams.h"
#include "ScriptableData/CallData.h"

namespace {

// Returns null for a null node and for any kind other than a call. The kind test is what makes the
// static_cast valid, as the cast itself checks nothing.
const ScriptableData::CallData* AsCall(const ScriptableData::ISyntaxComponent* node)
{
    if (node == nullptr || node->GetSyntaxKind() != ScriptableData::SyntaxKind::Call)
        return nullptr;
    return static_cast<const ScriptableData::CallData*>(node);
}

}  // namespace

Engine::Vector3 ScriptableDataUtility::CalcVector3(const ScriptableData::CallData* callData)
{
    return TriggerParams::Vector3Of(callData);
}

// A node that is not a call arrives as a null call, so TriggerParams decides what it yields.
Engine::Vector3 ScriptableDataUtility::CalcVector3(const ScriptableData::ISyntaxComponent* node)
{
    return CalcVector3(AsCall(node));
}

Engine::Color ScriptableDataUtility::CalcColor(const ScriptableData::CallData* callData)
{
    return TriggerParams::ColorOf(callData);
}

Engine::Color ScriptableDataUtility::CalcColor(const ScriptableData::ISyntaxComponent* node)
{
    return CalcColor(AsCall(node));
}

Engine::Quaternion ScriptableDataUtility::CalcEularRotation(const ScriptableData::CallData* callData)
{
    return TriggerParams::EularOf(callData);
}

Engine::Quaternion ScriptableDataUtility::CalcEularRotation(const ScriptableData::ISyntaxComponent* node)
{
    return CalcEularRotation(AsCall(node));
}

// The Param readers take a reference, so a caller holding a pointer must rule out null first.
std::int64_t ScriptableDataUtility::ParamInt64(const ScriptableData::CallData& callData, int index)
{
    return MotionTriggerParams::Int64(callData, index);
}

int ScriptableDataUtility::ParamInt(const ScriptableData::CallData& callData, int index)
{
    return MotionTriggerParams::Int(callData, index);
}

float ScriptableDataUtility::ParamFloat(const ScriptableData::CallData& callData, int index)
{
    return MotionTriggerParams::Float(callData, index);
}

bool ScriptableDataUtility::ParamBool(const ScriptableData::CallData& callData, int index)
{
    return MotionTriggerParams::Bool(callData, index);
}

std::string ScriptableDataUtility::ParamString(const ScriptableData::CallData& callData, int index)
{
    return MotionTriggerParams::Text(callData, index);
}
