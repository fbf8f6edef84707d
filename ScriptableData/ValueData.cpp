#include "ScriptableData/ValueData.h"

#include "ScriptableData/Utility.h"

namespace ScriptableData {

namespace {
int InferType(const std::string& val)
{
    if (val == "true" || val == "false")
        return ValueIdType::Boolean;
    if (Utility::needQuote(val))
        return ValueIdType::String;
    const char first = val.empty() ? '\0' : val[0];
    if ((first >= '0' && first <= '9') || first == '.' || first == '-')
        return ValueIdType::Number;
    return ValueIdType::Identifier;
}
}

ValueData::ValueData(std::string val) : AbstractSyntaxCompoent(SyntaxKind::Value), m_Type(InferType(val)), m_Id(std::move(val)) {}

}
