/*
 * Builds a value node from bare text, choosing its type by the text's form.
 */
#include "ScriptableData/ValueData.h"

#include "ScriptableData/Utility.h"

namespace ScriptableData {

namespace {
int InferType(std::string_view val)
{
    if (val == "true" || val == "false")
        return ValueIdType::Boolean;
    // Must precede the number test: 3.x starts with a digit but is a String, while 12 goes on to
    // Number.
    if (Utility::needQuote(val))
        return ValueIdType::String;
    const char first = val.empty() ? '\0' : val[0];
    if ((first >= '0' && first <= '9') || first == '.' || first == '-')
        return ValueIdType::Number;
    return ValueIdType::Identifier;
}
}

ValueData::ValueData(std::string_view val)
    : AbstractSyntaxCompoent(SyntaxKind::Value)
    , m_Type(InferType(val))
    , m_Id(val)
{ }

}
