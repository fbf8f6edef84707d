#include "ScriptableData/NullSyntax.h"

namespace ScriptableData {

const std::string& EmptySyntaxId()
{
    static const std::string s_Empty;
    return s_Empty;
}

const SyntaxComponentPtr& NullSyntax::Instance()
{
    static const SyntaxComponentPtr s_Instance = std::make_shared<NullSyntax>();
    return s_Instance;
}

}
