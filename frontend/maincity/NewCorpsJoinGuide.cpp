/*
 * Supplies the two guide ids, 53 and 54, from static storage.
 */
#include "frontend/maincity/NewCorpsJoinGuide.h"

#include <array>

#include "frontend/maincity/UIBeginnerGuideManager.h"

std::span<const int> NewCorpsJoinGuide::Guides() const
{
    static constexpr std::array<int, 2> s_Guides{53, 54};
    return s_Guides;
}
