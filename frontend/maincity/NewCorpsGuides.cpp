#include "frontend/maincity/NewCorpsGuides.h"

#include <array>

#include "frontend/maincity/UIBeginnerGuideManager.h"

void CorpsGuideTrigger::OnShow()
{
    UIBeginnerGuideManager& manager = UIBeginnerGuideManager::Instance();
    for (int id : Guides())
        if (!manager.IsGuideFinished(id)) {
            manager.TriggerNewbieGuide(Trigger(), &GetGameObject());
            return;
        }
}

std::span<const int> NewCorpsCreateGuide::Guides() const
{
    static constexpr std::array<int, 6> s_Guides{55, 56, 57, 58, 59, 60};
    return s_Guides;
}

std::span<const int> NewCorpsJoinGuide::Guides() const
{
    static constexpr std::array<int, 2> s_Guides{53, 54};
    return s_Guides;
}
