/*
 * Supplies the six guide ids, 55 to 60, as a view of static storage.
 */
#include "frontend/maincity/NewCorpsCreateGuide.h"

#include <array>

#include "frontend/maincity/UIBeginnerGuideManager.h"

std::span<const int> NewCorpsCreateGuide::Guides() const
{
    static constexpr std::array<int, 6> s_Guides{55, 56, 57, 58, 59, 60};
    return s_Guides;
}
