#pragma once
// Parameters of trigger statements that are themselves calls: a position
// written as vector3(x, y, z), a colour as Color(r, g, b, a), a rotation as
// eular(x, y, z) in degrees.  A number that does not parse raises
// FormatException, which ends the load of the skill script.

#include <cstdint>
#include <string>

#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"

namespace ScriptableData {
class CallData;
class ISyntaxComponent;
}

class ScriptableDataUtility {
public:
    ScriptableDataUtility() = delete;

    // The zero vector unless the node is a "vector3" call of 3 parameters.
    static Engine::Vector3 CalcVector3(const ScriptableData::CallData* callData);
    static Engine::Vector3 CalcVector3(const ScriptableData::ISyntaxComponent* node);
    // White unless the node is a "Color" call of 4 parameters.
    static Engine::Color CalcColor(const ScriptableData::CallData* callData);
    static Engine::Color CalcColor(const ScriptableData::ISyntaxComponent* node);
    // The identity unless the node is an "eular" call of 3 parameters.
    static Engine::Quaternion CalcEularRotation(const ScriptableData::CallData* callData);
    static Engine::Quaternion CalcEularRotation(const ScriptableData::ISyntaxComponent* node);

    // Parameter i of a trigger statement as decimal text with a point, read
    // as the motion triggers read it (TriggerParams.h); the empty text (out
    // of range) or any other text that is not a number of the type raises
    // FormatException naming the parameter.
    static std::int64_t ParamInt64(const ScriptableData::CallData& callData, int index);
    static int ParamInt(const ScriptableData::CallData& callData, int index);
    static float ParamFloat(const ScriptableData::CallData& callData, int index);
    // "true" or "false".
    static bool ParamBool(const ScriptableData::CallData& callData, int index);
    static std::string ParamString(const ScriptableData::CallData& callData, int index);
};
