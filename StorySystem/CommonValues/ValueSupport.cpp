/*
 * Supplies one shared number node reading "0", built on first use.
 */
#include "StorySystem/CommonValues/ValueSupport.h"

const ScriptableData::ValueData& StoryValueSupport::ZeroLiteral()
{
    static const ScriptableData::ValueData s_Zero("0", ScriptableData::ValueIdType::Number);
    return s_Zero;
}
