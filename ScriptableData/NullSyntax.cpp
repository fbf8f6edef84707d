/*
 * Creates the shared empty node on first use and returns its address.
 */
#include "ScriptableData/NullSyntax.h"

namespace ScriptableData {

NullSyntax* NullSyntax::Instance()
{
    static NullSyntax s_Instance;
    return &s_Instance;
}

}
