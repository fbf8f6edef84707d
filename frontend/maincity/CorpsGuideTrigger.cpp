/*
 * Starts the subclass's guide when the window shows and at least one of its guide ids is still
 * unfinished.
 */
#include "frontend/maincity/CorpsGuideTrigger.h"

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
