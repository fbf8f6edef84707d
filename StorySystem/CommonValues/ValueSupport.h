#pragma once
// Small pieces the built-in value classes share.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "ScriptableData/CallData.h"
#include "StorySystem/StoryValue.h"

namespace StoryValueSupport {

// The call node when the node is a call of that keyword; null otherwise.
inline const ScriptableData::CallData* AcceptCall(const ScriptableData::ISyntaxComponent& param,
                                                  std::string_view keyword)
{
    if (param.GetSyntaxKind() != ScriptableData::SyntaxKind::Call || param.GetId() != keyword)
        return nullptr;
    return static_cast<const ScriptableData::CallData*>(&param);
}

// Truncates toward zero; beyond the range gives the nearest end, NaN 0.
inline std::int32_t SaturateToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    if (value >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

inline float ToFloat(const StoryObject& value) { return StoryValueHelper::CastTo<float>(value); }

}  // namespace StoryValueSupport
