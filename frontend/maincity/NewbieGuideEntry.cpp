/*
 * Passes the toolkit root's guide calls on through one function-local instance. Everything except
 * DoInitGuid goes through Manager(), which fills the window-guide manager's data if that has not
 * been done yet, so callers need no set-up call of their own.
 */
#include "frontend/maincity/NewbieGuideEntry.h"

#include "Common/Foundation/LogSystem.h"
#include "frontend/maincity/NewbieGuideManager.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"

namespace {

UIBeginnerGuideManager& Manager()
{
    UIBeginnerGuideManager& manager = UIBeginnerGuideManager::Instance();
    if (!manager.IsInited())
        manager.InitNewbieGuideData();
    return manager;
}

}  // namespace

NewbieGuideEntry& NewbieGuideEntry::Instance()
{
    static NewbieGuideEntry s_Instance;
    return s_Instance;
}

void NewbieGuideEntry::SetBeginnerGuiderStarted(bool started)
{
    UIBeginnerGuideManager& manager = Manager();
    // The root clears the flag on every scene entry: a frozen guide thaws.
    if (!started)
        manager.OnSceneChanged();
    manager.SetBeginnerGuiderStarted(started);
}

void NewbieGuideEntry::TriggerNewbieGuide(std::int32_t triggerType, Engine::GameObject& root)
{
    // The number comes from outside the enum, so it is checked before the cast. T_None itself
    // still passes; -1 or T_None + 1 is logged and dropped without touching the manager.
    if (triggerType < 0 || triggerType > static_cast<std::int32_t>(UINewbieGuideTriggerType::T_None)) {
        LogSystem::Warn("NewbieGuideEntry: trigger kind {0} is none of the guide's", triggerType);
        return;
    }
    Manager().TriggerNewbieGuide(static_cast<UINewbieGuideTriggerType>(triggerType), &root);
}

void NewbieGuideEntry::ResetLocalTriggerData() { Manager().ResetLocalTriggerData(); }

void NewbieGuideEntry::DoInitGuid(Engine::GameObject& root, const std::vector<std::int32_t>& guideIds)
{
    NewbieGuideManager::Start(root, guideIds);
}
