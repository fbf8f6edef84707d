/*
 * Judges a statement by its functions: an empty list or one invalid function fails it.
 */
#include "ScriptableData/StatementData.h"

namespace ScriptableData {

bool StatementData::IsValid() const
{
    if (m_Functions.empty())
        return false;
    for (const auto& function : m_Functions)
        if (!function->IsValid())
            return false;
    return true;
}

}
