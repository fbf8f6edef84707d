/*
 * Bounds-checked access to a single rest; the reference points into the group's vector, so a later
 * Add may invalidate it.
 */
#include "Common/Foundation/WordGroup.h"

#include "Common/Foundation/ClientException.h"

const std::u16string& WordGroup::GetWord(int index) const
{
    if (index < 0 || index >= Count())
        throw ArgumentException("WordGroup.GetWord: index " + std::to_string(index) + " is outside a group of " +
                                std::to_string(Count()) + ".");
    return groupList[static_cast<std::size_t>(index)];
}
